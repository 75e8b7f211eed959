// SPDX-License-Identifier: GPL-3.0-or-later
// The call list: its reading, whether a call is in it, the calls holding a typed text
// and those one character away, with the calls of the log counted as known.
#include "call_data/call_list.h"
#include "call_data/call_suggestions.h"
#include "call_data/log_calls.h"
#include "log_format/qso_line.h"
#include "log_model/log_model.h"
#include "call_data/call_data_files.h"
#include "support/gtest_qt_printers.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace ondalog {
namespace {

using testing::contentOf;
const QString kFixtures = testing::kCallDataFixtures;

CallList fixture() { return *CallList::read(contentOf(kFixtures + QStringLiteral("/MASTER.SCP"))).data; }

QByteArrayList containing(const CallList &list, QByteArrayView fragment) {
    QByteArrayList calls;
    list.forEachContaining(fragment, [&](QByteArrayView call) { calls << call.toByteArray(); });
    return calls;
}

TEST(CallList, ReadsTheCallsAndPassesOverComments) {
    const CallList list = fixture();
    EXPECT_EQ(list.count(), 20);
    EXPECT_TRUE(list.contains("SP9XYZ"));
    EXPECT_TRUE(list.contains("YL2AB"));  // the last line
    EXPECT_TRUE(list.contains("DL1ABC"));  // the first call, after the comments
    EXPECT_FALSE(list.contains("SP9XZY"));
    EXPECT_FALSE(list.contains("SP9XY"));
    EXPECT_FALSE(list.contains("# Release 2024.01.15.00"));
}

TEST(CallList, TakesCrLfSmallLettersBlankLinesAndRepeatsAsTheyAre) {
    const DataReading<CallList> reading = CallList::read("# list\r\nsp9xyz\r\n\r\n  DL1ABC  \r\nSP9XYZ\r\n");
    ASSERT_TRUE(reading.data);
    EXPECT_EQ(reading.data->count(), 2);
    EXPECT_TRUE(reading.data->contains("SP9XYZ"));
    EXPECT_TRUE(reading.data->contains("DL1ABC"));
    EXPECT_EQ(containing(*reading.data, "SP9"), QByteArrayList{"SP9XYZ"});
}

TEST(CallList, RefusesADamagedFileAtItsLine) {
    const testing::DamagedFile cases[] = {
        {"empty", "", 0},
        {"comments only", "#\n# Release 2024.01.15.00\n#\n", 0},
        {"a web page", "<html>\n<body>SP9XYZ</body>\n", 1},
        {"a call with a hyphen", "SP9XYZ\nSP9-1234\n", 2},
        {"two calls on a line", "SP9XYZ DL1ABC\n", 1},
        {"a NUL byte", QByteArray("SP9XYZ\nDL1\0ABC\n", 15), 2},
    };
    testing::expectRefused<CallList>(cases);
}

TEST(CallList, FindsTheCallsHoldingAText) {
    const CallList list = fixture();
    EXPECT_EQ(containing(list, "SP9X"), (QByteArrayList{"SP9XYA", "SP9XYZ", "SP9XZ"}));
    EXPECT_EQ(containing(list, "9XY"), (QByteArrayList{"SP9XYA", "SP9XYZ"}));
    EXPECT_EQ(containing(list, "ABC"),
              (QByteArrayList{"DL1ABC", "EA8ABC", "JA1ABC", "K1ABC", "OK1ABC", "SQ9ABC", "UA9ABC", "VE3ABC"}));
    EXPECT_EQ(containing(list, "YL2AB"), QByteArrayList{"YL2AB"});  // the last call whole
    EXPECT_EQ(containing(list, "DL1"), QByteArrayList{"DL1ABC"});  // the first
    EXPECT_TRUE(containing(list, "QQ").isEmpty());
    EXPECT_TRUE(containing(list, "").isEmpty());
    EXPECT_TRUE(containing(list, "Z\nD").isEmpty());  // across two calls
}

TEST(CallList, FindsTheCallsOneCharacterAway) {
    const CallList list = fixture();
    const auto known = [&](QByteArrayView c) { return list.contains(c); };
    struct Case {
        const char *typed;
        QByteArrayList found;
    } cases[] = {
        {"SP9XZY", {"SP9XYZ", "SP9XZ"}},      // two neighbours swapped, one dropped
        {"SP9XYX", {"SP9XYA", "SP9XYZ"}},     // one changed
        {"SQ9XYZ", {"SP9XYZ"}},
        {"SP9XYZZ", {"SP9XYZ"}},              // one added
        {"SP9XY", {"SP9XZ", "SP9XYA", "SP9XYZ"}},  // changed, then added
        {"SP99XZ", {"SP9XZ"}},
        {"P9XYZ", {"SP9XYZ"}},                // one dropped
        {"SP9XYZ", {"SP9XYA", "SP9XZ"}},      // a known call has its neighbours too
        {"QQ9QQQ", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(callsOneAway(c.typed, known, 9), c.found) << c.typed;
    EXPECT_EQ(callsOneAway("SP9XY", known, 2), (QByteArrayList{"SP9XZ", "SP9XYA"}));
}

QString qso(const QString &call1, const QString &call2) {
    Report r;
    r.date = QStringLiteral("2003-04-05");
    r.time = QStringLiteral("15:00");
    r.call1 = {call1, QStringLiteral("59"), QStringLiteral("1")};
    r.call2 = {call2, QStringLiteral("59"), QStringLiteral("2")};
    return composeQsoLine(r);
}

TEST(CallSuggestions, OfferTheCallsHoldingTheTextFirstWhileItIsTyped) {
    const CallList list = fixture();
    // A call area without its suffix, or three characters, are still being typed.
    const CallSuggestions s = suggestCalls("SP9", &list, nullptr, 1, 9);
    EXPECT_TRUE(s.checked);
    EXPECT_FALSE(s.known);
    EXPECT_EQ(s.containing, (QByteArrayList{"SP9XZ", "SP9XYA", "SP9XYZ"}));  // shorter first
    EXPECT_EQ(s.containingCount, 3);
    // Calls that start with the text before those that only hold it.
    EXPECT_EQ(suggestCalls("ABC", &list, nullptr, 1, 9).containing.first(5),
              (QByteArrayList{"K1ABC", "DL1ABC", "EA8ABC", "JA1ABC", "OK1ABC"}));
    // No call of those one away is offered twice.
    const CallSuggestions typing = suggestCalls("LY1", &list, nullptr, 1, 9);
    EXPECT_EQ(typing.containing, QByteArrayList{"LY1X"});
    EXPECT_TRUE(typing.alike.isEmpty());
    // A call typed whole ranks the calls holding it with the others, by the slip.
    const CallSuggestions whole = suggestCalls("SP9X", &list, nullptr, 1, 9);
    EXPECT_TRUE(whole.containing.isEmpty());
    EXPECT_EQ(whole.containingCount, 3);
    EXPECT_EQ(whole.alike, (QByteArrayList{"SP9XZ", "SP9XYA", "SP9XYZ"}));
}

TEST(CallSuggestions, KeepRoomForTheCallsOneAway) {
    const CallList list = fixture();
    const CallSuggestions s = suggestCalls("ABC", &list, nullptr, 1, 4);
    EXPECT_EQ(s.containing.size(), 4);  // none one away: all room for those holding it
    EXPECT_EQ(s.containingCount, 8);
    const CallList small = *CallList::read("SP9XYZ\nSP9XYA\nSP9XZ\nSQ9\n").data;
    const CallSuggestions x = suggestCalls("SP9", &small, nullptr, 1, 2);
    EXPECT_EQ(x.containing, QByteArrayList{"SP9XZ"});
    EXPECT_EQ(x.alike, QByteArrayList{"SQ9"});
}

TEST(CallSuggestions, SayNothingWithoutACallListOrForAShortText) {
    const CallList list = fixture();
    EXPECT_FALSE(suggestCalls("SP9XZY", nullptr, nullptr, 1, 9).checked);
    EXPECT_FALSE(suggestCalls("SP", &list, nullptr, 1, 9).checked);
    EXPECT_TRUE(suggestCalls("SP9", &list, nullptr, 1, 9).checked);
    const CallSuggestions known = suggestCalls("SP9XYZ", &list, nullptr, 1, 9);
    EXPECT_TRUE(known.known);
    EXPECT_TRUE(known.containing.isEmpty());
    EXPECT_TRUE(known.alike.isEmpty());
}

TEST(CallSuggestions, CountTheCallsOfTheLogAsKnown) {
    const CallList list = fixture();
    LogModel model;
    LogCalls calls(model);
    model.append(QStringLiteral("START-OF-LOG: 2.0"));
    model.append(qso(QStringLiteral("SP9ABC"), QStringLiteral("DL2XX")));
    // A call heard earlier in the log is known while typing, and offered.
    EXPECT_TRUE(suggestCalls("SP9ABC", &list, &calls, 1, 9).known);
    EXPECT_EQ(suggestCalls("SP9A", &list, &calls, 1, 9).alike.value(0), "SP9ABC");
    EXPECT_EQ(suggestCalls("SP9ACB", &list, &calls, 1, 9).alike, QByteArrayList{"SP9ABC"});
    // A line's own call needs another line to be known.
    EXPECT_FALSE(suggestCalls("SP9ABC", &list, &calls, 2, 9).known);
    EXPECT_TRUE(suggestCalls("SP9ABC", &list, &calls, 2, 9).containing.isEmpty());
    model.append(qso(QStringLiteral("OK1ABC"), QStringLiteral("sp9abc")));
    EXPECT_TRUE(suggestCalls("SP9ABC", &list, &calls, 2, 9).known);
}

TEST(LogCalls, FollowTheLogLineByLine) {
    LogModel model;
    model.append(QStringLiteral("START-OF-LOG: 2.0"));
    model.append(qso(QStringLiteral("SP9ABC"), QStringLiteral("DL2XX")));
    LogCalls calls(model);  // taken up from the lines there
    EXPECT_EQ(calls.linesWith("SP9ABC"), 1);
    EXPECT_EQ(calls.linesWith("START-OF-LOG:"), 0);
    model.append(qso(QStringLiteral("sp9abc"), QStringLiteral("OK1ABC")));
    EXPECT_EQ(calls.linesWith("SP9ABC"), 2);  // calls compare in capitals
    model.append(qso(QStringLiteral("G4AAA"), QStringLiteral("G4AAA")));
    EXPECT_EQ(calls.linesWith("G4AAA"), 1);  // a line is counted once
    model.replaceLine(1, qso(QStringLiteral("SP9ABD"), QStringLiteral("DL2XX")));
    EXPECT_EQ(calls.linesWith("SP9ABC"), 1);
    EXPECT_EQ(calls.linesWith("SP9ABD"), 1);
    model.insertLine(1, qso(QStringLiteral("HA5X"), QStringLiteral("DL2XX")));
    EXPECT_EQ(calls.linesWith("DL2XX"), 2);
    model.removeLine(2);
    EXPECT_EQ(calls.linesWith("SP9ABD"), 0);
    EXPECT_EQ(calls.linesWith("DL2XX"), 1);
    // A line of another program, its fields one space apart.
    model.append(QStringLiteral("QSO: 14000 PH 2003-04-05 1500 LY1X 59 1 YL2AB 59 2"));
    EXPECT_EQ(calls.linesWith("LY1X"), 1);
    EXPECT_EQ(calls.linesWith("YL2AB"), 1);
    QByteArrayList held;
    calls.forEachContaining("A", [&](QByteArrayView c) { held << c.toByteArray(); });
    // SP9ABD left the log with its line.
    EXPECT_EQ(held, (QByteArrayList{"SP9ABC", "OK1ABC", "G4AAA", "HA5X", "YL2AB"}));
    model.replaceAll({qso(QStringLiteral("S51A"), QStringLiteral("9A1A"))});
    EXPECT_EQ(calls.linesWith("LY1X"), 0);
    EXPECT_EQ(calls.linesWith("S51A"), 1);
}

TEST(CallList, ReadsThePublishedList) {
    const QString path = QStringLiteral("/usr/share/hamradio-files/MASTER.SCP");
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "Debian's hamradio-files is not installed: no " << path.toStdString();
    const DataReading<CallList> reading = CallList::read(contentOf(path));
    ASSERT_TRUE(reading.data) << "damaged at line " << reading.damagedLine;
    EXPECT_GT(reading.data->count(), 80000);
    EXPECT_TRUE(reading.data->contains("W1AW"));
}

}  // namespace
}  // namespace ondalog
