// The log model: every change is one replacement of a run of rows, told to listeners.
#include "log_model/log_model.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ondalog
