// SPDX-License-Identifier: GPL-3.0-or-later
// The log model: every change is one replacement of a run of rows, told to listeners.
#include "log_model/log_model.h"
#include "log_model/row_table.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace ondalog {
namespace {

struct Told {
    qsizetype first, removed, inserted;
    bool operator==(const Told &) const = default;
};

struct ReplaceCase {
    const char *name;
    QStringList before;
    qsizetype first;
    qsizetype removed;
    QStringList inserted;
    QStringList after;
};

class ReplaceRowsTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceRowsTest, GivesTheLinesAndTellsTheChange) {
    const ReplaceCase &c = GetParam();
    LogModel model;
    model.replaceAll(c.before);
    std::vector<Told> told;
    QObject::connect(&model, &LogModel::rowsReplaced,
                     [&](qsizetype f, qsizetype r, qsizetype i) { told.push_back({f, r, i}); });
    model.replaceRows(c.first, c.removed, c.inserted);
    EXPECT_EQ(model.lines(), c.after);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], (Told{c.first, c.removed, c.inserted.size()}));
}

const ReplaceCase kReplaceCases[] = {
    {"append to empty", {}, 0, 0, {"a"}, {"a"}},
    {"append at end", {"a", "b"}, 2, 0, {"c"}, {"a", "b", "c"}},
    {"insert in middle", {"a", "c"}, 1, 0, {"b"}, {"a", "b", "c"}},
    {"replace one", {"a", "x", "c"}, 1, 1, {"b"}, {"a", "b", "c"}},
    {"remove one", {"a", "x", "b"}, 1, 1, {}, {"a", "b"}},
    {"remove last", {"a", "b"}, 1, 1, {}, {"a"}},
    {"shorter block", {"h1", "h2", "h3", "q"}, 0, 3, {"H1", "H2"}, {"H1", "H2", "q"}},
    {"longer block", {"h1", "q"}, 0, 1, {"H1", "H2", "H3"}, {"H1", "H2", "H3", "q"}},
    {"whole list", {"a", "b"}, 0, 2, {"c"}, {"c"}},
    {"nothing for nothing", {"a"}, 1, 0, {}, {"a"}},
};

INSTANTIATE_TEST_SUITE_P(LogModel, ReplaceRowsTest, ::testing::ValuesIn(kReplaceCases),
                         [](const auto &info) { return testName(info.param.name); });

TEST(LogModelTest, ReplaceAllTellsAReset) {
    LogModel model;
    model.append("old");
    int resets = 0;
    QObject::connect(&model, &LogModel::reset, [&] { ++resets; });
    model.replaceAll({"x", "y"});
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model.lines(), (QStringList{"x", "y"}));
}

// The longest line is kept through every kind of change, also when the longest one
// goes and when lines far longer than a log's (a file that is no log) come and go.
TEST(LogModelTest, LongestLineFollowsEveryChange) {
    std::mt19937 random(1216);
    auto randomLine = [&] {
        const int kind = int(random() % 10);
        const qsizetype length = kind == 0 ? 1000 + qsizetype(random() % 50)   // near the table's end
                                 : kind == 1 ? 5000 + qsizetype(random() % 3)  // very long
                                             : qsizetype(random() % 90);
        return QString(length, QChar(u'a' + int(random() % 26)));
    };
    auto longestOf = [](const LogModel &m) {
        qsizetype longest = 0;
        for (qsizetype r = 0; r < m.count(); ++r)
            longest = std::max(longest, m.line(r).size());
        return longest;
    };
    LogModel model;
    EXPECT_EQ(model.longestLineLength(), 0);
    for (int step = 0; step < 3000; ++step) {
        const qsizetype n = model.count();
        if (step % 500 == 499) {
            QStringList all;
            for (int i = int(random() % 20); i > 0; --i)
                all << randomLine();
            model.replaceAll(all);
        } else {
            const qsizetype first = n == 0 ? 0 : qsizetype(random() % (n + 1));
            const qsizetype removed = first == n ? 0 : qsizetype(random() % std::min<qsizetype>(4, n - first + 1));
            QStringList inserted;
            // Removing more than adding now and then, so that the log also shrinks.
            for (int i = int(random() % (step % 3 == 0 ? 2 : 4)); i > 0; --i)
                inserted << randomLine();
            model.replaceRows(first, removed, inserted);
        }
        ASSERT_EQ(model.longestLineLength(), longestOf(model)) << "step " << step;
    }
}

// A per-row table filled after a load follows the lines added to it without being
// copied: the first new lines fit in the room made with it, and one that does not takes
// room for more at once rather than for itself alone.
TEST(RowTableTest, AddedLinesAfterALoadMoveNoTable) {
    for (const qsizetype loaded : {qsizetype(0), qsizetype(100), qsizetype(100000)}) {
        std::vector<int> rows;
        reserveRows(rows, loaded);
        rows.assign(size_t(loaded), 7);
        const int *table = rows.data();
        for (qsizetype added = 0; added < roomToGrow(loaded); ++added)
            spliceRows(rows, qsizetype(rows.size()), 0, 1);
        EXPECT_EQ(rows.data(), table) << loaded;
        EXPECT_EQ(rows.size(), size_t(loaded + roomToGrow(loaded))) << loaded;
        spliceRows(rows, 0, 0, 1);  // one more, at the top
        EXPECT_GE(rows.capacity(), rows.size() + size_t(roomToGrow(qsizetype(rows.size())) - 1)) << loaded;
        EXPECT_EQ(rows.front(), 0);
        EXPECT_EQ(rows[1], loaded ? 7 : 0);
    }
}

}  // namespace
}  // namespace ondalog
