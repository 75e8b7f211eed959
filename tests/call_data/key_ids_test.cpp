// SPDX-License-Identifier: GPL-3.0-or-later
// Numbering the duplicate keys of a log: one number per distinct key, kept through
// the table's growth.
#include "call_data/key_ids.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <vector>

namespace ondalog {
namespace {

QByteArray keyNumber(int n) { return "SP" + QByteArray::number(n) + "\nOK1ABC\nb3\nPH"; }

TEST(KeyIdsTest, OneNumberPerDistinctKeyThroughGrowth) {
    KeyIds ids;
    constexpr int kKeys = 50'000;  // the table grows from its first size many times
    for (int n = 0; n < kKeys; ++n)
        ASSERT_EQ(ids.idOf(keyNumber(n)), n) << "key " << n;
    EXPECT_EQ(ids.count(), kKeys);
    // Met again, in another order, every key keeps its number and no new one is made.
    for (int n = kKeys - 1; n >= 0; n -= 7)
        ASSERT_EQ(ids.idOf(keyNumber(n)), n) << "key " << n;
    EXPECT_EQ(ids.count(), kKeys);
}

TEST(KeyIdsTest, KeysDifferingInOneByteOrInLengthAreDifferent) {
    KeyIds ids;
    const std::vector<QByteArray> keys{"", "A", "B", "AB", "A\n", "SP5ZZZ\nOK1ABC\nb3\nPH",
                                       "SP5ZZZ\nOK1ABC\nb3\nCW", "SP5ZZZ\nOK1ABC\nb4\nPH",
                                       QByteArray("A\0", 2)};
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(ids.idOf(keys[i]), int(i));
}

TEST(KeyIdsTest, ClearStartsTheNumbersAgain) {
    KeyIds ids;
    ids.reserve(1000);
    ids.idOf("a");
    ids.idOf("b");
    ids.clear();
    EXPECT_EQ(ids.count(), 0);
    EXPECT_EQ(ids.idOf("b"), 0);
    EXPECT_EQ(ids.idOf("a"), 1);
}

}  // namespace
}  // namespace ondalog
