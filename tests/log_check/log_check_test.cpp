// SPDX-License-Identifier: GPL-3.0-or-later
// The log check: which QSO: lines a robot would refuse or misread, kept up to date line
// by line as the log changes.
#include "log_check/log_check.h"
#include "log_check/time_order.h"
#include "encoding/cp1250.h"
#include "log_format/qso_line.h"
#include "log_model/log_model.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <random>

namespace ondalog {
namespace {

constexpr LineFaults F(LineFault f) { return static_cast<LineFaults>(f); }
constexpr LineFaults kNone = 0;
constexpr LineFaults kMissing = F(LineFault::MissingExchange);
constexpr LineFaults kDate = F(LineFault::BadDate);
constexpr LineFaults kTime = F(LineFault::BadTime);
constexpr LineFaults kOrder = F(LineFault::OutOfOrder);
constexpr LineFaults kDuplicate = F(LineFault::Duplicate);
constexpr LineFaults kCall = F(LineFault::MissingCall);
constexpr LineFaults kNoCallSign = F(LineFault::NotACallSign);

QString qso(const QString &date, const QString &time, const QString &call1, const QString &call2,
            int band = 3, Mode mode = Mode::SSB, const QString &serial1 = "1",
            const QString &serial2 = "2", const QString &report2 = "59") {
    Report r;
    r.band = band;
    r.mode = mode;
    r.date = date;
    r.time = time;
    r.call1 = {call1, "59", serial1};
    r.call2 = {call2, report2, serial2};
    return composeQsoLine(r);
}

std::vector<LineFaults> marks(const LogCheck &check, qsizetype n) {
    std::vector<LineFaults> all;
    for (qsizetype r = 0; r < n; ++r)
        all.push_back(check.faults(r));
    return all;
}

struct CheckCase {
    const char *name;
    QStringList lines;
    std::vector<LineFaults> faults;
};

class LogCheckCases : public ::testing::TestWithParam<CheckCase> {};

// The same marks whether the lines come one by one, as entry adds them, or all at
// once, as a load gives them.
TEST_P(LogCheckCases, MarksEachLine) {
    const CheckCase &c = GetParam();
    LogModel added;
    LogCheck addedCheck(added);
    for (const QString &line : c.lines)
        added.append(line);
    EXPECT_EQ(marks(addedCheck, c.lines.size()), c.faults);

    LogModel loaded;
    loaded.replaceAll(c.lines);
    const LogCheck loadedCheck(loaded);
    EXPECT_EQ(marks(loadedCheck, c.lines.size()), c.faults);
}

const CheckCase kCases[] = {
    {"clean log",
     {"START-OF-LOG: 2.0", qso("2003-04-05", "15:00", "SP5ZZZ", "OK1ABC"),
      qso("2003-04-05", "15:01", "DL2XX", "G4AAA")},
     {kNone, kNone, kNone}},
    {"empty serial of Call 1", {qso("2003-04-05", "15:00", "SP5ZZZ", "OK1ABC", 3, Mode::SSB, "")},
     {kMissing}},
    {"empty serial of Call 2", {qso("2003-04-05", "15:00", "SP5ZZZ", "OK1ABC", 3, Mode::SSB, "1", "")},
     {kMissing}},
    {"empty report of Call 2",
     {qso("2003-04-05", "15:00", "SP5ZZZ", "OK1ABC", 3, Mode::SSB, "1", "2", "")},
     {kMissing}},
    {"empty call of Call 1", {qso("2003-04-05", "15:00", "", "OK1ABC")}, {kCall}},
    {"empty call of Call 2", {qso("2003-04-05", "15:00", "SP5ZZZ", "")}, {kCall}},
    {"both calls empty", {qso("2003-04-05", "15:00", "", "")}, {kCall}},
    {"empty call and serial", {qso("2003-04-05", "15:00", "", "OK1ABC", 3, Mode::SSB, "")},
     {kCall | kMissing}},
    {"empty call, report and serial of Call 2",
     {qso("2003-04-05", "15:00", "SP5ZZZ", "", 3, Mode::SSB, "1", "", "")},
     {kCall | kMissing}},
    {"no calendar date", {qso("2003-02-30", "15:00", "A1A", "B1B"), qso("2003-13-01", "15:00", "C1C", "D1D"),
                          qso("2003/04/05", "15:00", "E1E", "F1F")},
     {kDate, kDate, kDate}},
    {"no time of day", {qso("2003-04-05", "24:00", "A1A", "B1B"), qso("2003-04-05", "15:60", "C1C", "D1D")},
     {kTime, kTime}},
    {"earlier than the line before",
     {qso("2003-04-05", "15:00", "A1A", "B1B"), qso("2003-04-05", "14:59", "C1C", "D1D"),
      qso("2003-04-05", "15:30", "E1E", "F1F")},
     {kNone, kOrder, kNone}},
    {"order across a day", {qso("2003-04-05", "23:59", "A1A", "B1B"), qso("2003-04-06", "00:00", "C1C", "D1D"),
                            qso("2003-04-04", "23:59", "E1E", "F1F")},
     {kNone, kNone, kOrder}},
    {"order across the calendar's whole range",
     {qso("0001-01-01", "00:00", "A1A", "B1B"), qso("9999-12-31", "23:59", "C1C", "D1D"),
      qso("5000-06-15", "12:00", "E1E", "F1F")},
     {kNone, kNone, kOrder}},
    {"equal times are in order", {qso("2003-04-05", "15:00", "A1A", "B1B"), qso("2003-04-05", "15:00", "C1C", "D1D")},
     {kNone, kNone}},
    {"duplicate: same calls, band and mode",
     {qso("2003-04-05", "15:00", "SP5ZZZ", "OK1ABC"), qso("2003-04-05", "15:05", "SP5ZZZ", "OK1ABC")},
     {kNone, kDuplicate}},
    {"duplicate with the calls swapped",
     {qso("2003-04-05", "15:00", "SP5ZZZ", "OK1ABC"), qso("2003-04-05", "15:05", "OK1ABC", "SP5ZZZ")},
     {kNone, kDuplicate}},
    {"duplicate whatever the case of the calls",
     {qso("2003-04-05", "15:00", "SP9AAA", "OK1BBB"), qso("2003-04-05", "15:05", "sp9aaa", "ok1bbb")},
     {kNone, kDuplicate}},
    {"duplicate in another case with the calls swapped",
     {qso("2003-04-05", "15:00", "SP9AAA", "OK1BBB"), qso("2003-04-05", "15:05", "ok1bbb", "Sp9aaA")},
     {kNone, kDuplicate}},
    {"another program's lines in another case",
     {"QSO: 7006 CW 2009-05-30 0015 AA1ZZZ 599 2 EF8M 599 34",
      "QSO: 7006 CW 2009-05-30 0016 aa1zzz 599 3 ef8m 599 35"},
     {kNone, kDuplicate}},
    {"no duplicate on another band or mode",
     {qso("2003-04-05", "15:00", "SP5ZZZ", "OK1ABC"),
      qso("2003-04-05", "15:01", "SP5ZZZ", "OK1ABC", 2),
      qso("2003-04-05", "15:02", "SP5ZZZ", "OK1ABC", 3, Mode::CW)},
     {kNone, kNone, kNone}},
    {"several faults on one line",
     {qso("2003-04-05", "15:00", "A1A", "B1B"), qso("2003-04-05", "14:00", "A1A", "B1B", 3, Mode::SSB, "")},
     {kNone, kMissing | kOrder | kDuplicate}},
    {"header lines are not checked", {"CATEGORY: SWL", "SOAPBOX: ", ""}, {kNone, kNone, kNone}},
    {"a call padded with a no-break space is the same call",
     {qso("2003-04-05", "15:00", "SP5ZZZ", "OK1ABC", 3, Mode::SSB, ""),
      qso("2003-04-05", "15:01", QString::fromUtf16(u"SP5ZZZ\u00A0"), "OK1ABC", 3, Mode::SSB, "")},
     {kMissing, kMissing | kDuplicate}},
    {"calls with letters of the code page",
     {qso("2003-04-05", "15:00", QString::fromUtf8("SQ9ĄĘ"), "OK1ABC"),
      qso("2003-04-05", "15:01", "SQ9AE", "OK1ABC"),
      qso("2003-04-05", "15:02", "OK1ABC", QString::fromUtf8("SQ9ĄĘ"))},
     {kNoCallSign, kNone, kNoCallSign | kDuplicate}},
    {"another program's line", {"QSO: 7006 CW 2009-05-30 0015 AA1ZZZ 599 2 EF8M 599 34",
                                "QSO: 7006 CW 2009-05-30 0016 AA1ZZZ 599 2 EF8M 599"},
     {kNone, kMissing}},
};

INSTANTIATE_TEST_SUITE_P(LogCheck, LogCheckCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return testName(info.param.name); });

struct CallSignCase {
    const char *name;
    QString call;
    bool callSign;
};

class CallSignCases : public ::testing::TestWithParam<CallSignCase> {};

// A call sign is letters A-Z, digits and the slash, with at least one letter and one
// digit; any other call is marked, as either station's, in Ondalog's own line and in
// another program's, and a line with it is no fault of another kind.
TEST_P(CallSignCases, MarksACallNoStationCanHave) {
    const CallSignCase &c = GetParam();
    const LineFaults expected = c.callSign ? kNone : kNoCallSign;
    for (const bool first : {true, false}) {
        const QString call1 = first ? c.call : QStringLiteral("OK1ABC");
        const QString call2 = first ? QStringLiteral("SP5ZZZ") : c.call;
        LogModel model;
        const LogCheck check(model);
        model.append(qso("2003-04-05", "15:00", call1, call2));
        model.append(QStringLiteral("QSO: 7000 PH 2003-04-05 1501 %1 59 1 %2 59 2").arg(call1, call2));
        EXPECT_EQ(marks(check, 2), (std::vector<LineFaults>{expected, expected})) << (first ? "Call 1" : "Call 2");
        EXPECT_EQ(check.count(LineFault::NotACallSign), c.callSign ? 0 : 2);
    }
}

const CallSignCase kCallSignCases[] = {
    {"a call", "SP9XYZ", true},
    {"prefix and suffix", "DL/SP9XYZ/P", true},
    {"a call beginning with a digit", "3D2AG/P", true},
    {"small letters of another program", "sp9xyz", true},
    {"one letter, one digit", "A1", true},
    {"Polish letters as typed", QString::fromUtf8("SPŁ3ĄBC"), false},
    {"Polish small letters", QString::fromUtf8("spł3ąbc"), false},
    {"a letter beyond the code page", QString::fromUtf16(u"SP5Ж"), false},
    {"digits only", "201", false},
    {"letters only", "SPXYZ", false},
    {"a backslash", "SP9\\XYZ", false},
    {"a hyphen", "SP9-XYZ", false},
    {"a full stop", "SP9.XYZ", false},
    {"a slash alone", "/", false},
};

INSTANTIATE_TEST_SUITE_P(LogCheck, CallSignCases, ::testing::ValuesIn(kCallSignCases),
                         [](const auto &info) { return testName(info.param.name); });

TEST(LogCheckTest, CountsAndFirstMarkedFollowChanges) {
    LogModel model;
    LogCheck check(model);
    int told = 0;
    QObject::connect(&check, &LogCheck::marksChanged, [&] { ++told; });
    model.append("START-OF-LOG: 2.0");
    model.append(qso("2003-04-05", "15:00", "A1A", "B1B"));
    model.append(qso("2003-04-05", "14:00", "A1A", "B1B"));
    EXPECT_EQ(told, 3);
    EXPECT_EQ(check.markedLines(), 1);
    EXPECT_EQ(check.count(LineFault::OutOfOrder), 1);
    EXPECT_EQ(check.count(LineFault::Duplicate), 1);
    EXPECT_EQ(check.firstMarked(), 2);
    // Removing the first report leaves the second alone and unmarked.
    model.removeLine(1);
    EXPECT_EQ(check.markedLines(), 0);
    EXPECT_EQ(check.count(LineFault::Duplicate), 0);
    EXPECT_EQ(check.firstMarked(), -1);
}

// How a random change is shaped: where it starts, how many lines go, how many come.
struct ChangeShape {
    const char *name;
    int maxRemoved;   // fewer than this many
    int maxInserted;  // fewer than this many
    bool oneForOne;   // as many come as go, as an edit or a sort
    bool foreign;     // some lines hold characters the file cannot (kept as text)
};

void PrintTo(const ChangeShape &shape, std::ostream *out) { *out << shape.name; }

class IncrementalCheck : public ::testing::TestWithParam<ChangeShape> {};

// Whatever the changes, the marks kept up to date are the marks of a fresh check.
TEST_P(IncrementalCheck, MarksEqualAFreshCheck) {
    const ChangeShape &shape = GetParam();
    std::mt19937 random(20261216);
    QStringList calls{"SP5ZZZ", "OK1ABC", "DL2XX", "G4AAA"};
    if (shape.foreign)  // two calls a byte-per-character mapping alone would confuse
        calls << QString::fromUtf16(u"SP5\u0416") << QString::fromUtf16(u"SP5\u042F");
    calls << "sp5zzz" << "";  // the same call in small letters, and a missing call
    const int callCount = int(calls.size());
    auto randomLine = [&]() -> QString {
        switch (random() % (shape.foreign ? 9 : 8)) {
        case 0: return QStringLiteral("SOAPBOX: comment");
        case 1: return qso("2003-04-05", "15:00", calls[random() % callCount], calls[random() % callCount], 3,
                           Mode::SSB, "");
        case 2:
            if (shape.foreign)  // a line kept as text for a character outside its calls
                return qso("2003-04-05", "15:10", calls[random() % 2], calls[2], 3, Mode::SSB,
                           QString::fromUtf16(u"\u20AD1"));
            [[fallthrough]];
        default:
            return qso(QStringLiteral("2003-04-0%1").arg(4 + random() % 3),
                       QStringLiteral("1%1:%2").arg(random() % 10).arg(random() % 6 * 10, 2, 10, QChar(u'0')),
                       calls[random() % callCount], calls[random() % callCount], int(random() % 2),
                       Mode(random() % 2));
        }
    };
    LogModel model;
    LogCheck check(model);
    if (shape.oneForOne) {  // lines to replace
        for (int i = 0; i < 30; ++i)
            model.append(randomLine());
    }
    for (int step = 0; step < 2000; ++step) {
        const qsizetype n = model.count();
        const qsizetype first = n == 0 ? 0 : qsizetype(random() % (n + 1));
        qsizetype removed = first == n ? 0
                                       : qsizetype(random() % std::min<qsizetype>(shape.maxRemoved, n - first + 1));
        const int inserting = shape.oneForOne ? int(removed) : int(random() % shape.maxInserted);
        QStringList inserted;
        for (int i = inserting; i > 0; --i)
            inserted << randomLine();
        model.replaceRows(first, removed, inserted);
        LogModel copy;
        copy.replaceAll(model.lines());
        const LogCheck fresh(copy);
        ASSERT_EQ(marks(check, model.count()), marks(fresh, copy.count())) << "step " << step;
        ASSERT_EQ(check.markedLines(), fresh.markedLines());
        ASSERT_EQ(check.firstMarked(), fresh.firstMarked());
        for (const LineFault kind : {LineFault::MissingExchange, LineFault::BadDate, LineFault::BadTime,
                                     LineFault::OutOfOrder, LineFault::Duplicate, LineFault::MissingCall})
            ASSERT_EQ(check.count(kind), fresh.count(kind));
    }
}

const ChangeShape kShapes[] = {
    {"any change", 3, 3, false, false},
    {"edits of a few lines", 4, 0, true, false},
    {"long runs replaced one for one", 40, 0, true, false},
    {"any change with lines kept as text", 3, 3, false, true},
    {"edits with lines kept as text", 3, 0, true, true},
};

INSTANTIATE_TEST_SUITE_P(LogCheck, IncrementalCheck, ::testing::ValuesIn(kShapes),
                         [](const auto &info) { return testName(info.param.name); });

// Lines kept as text because of a character the file cannot hold are told apart by
// that character: two calls differing only there are no duplicates, the same call
// is one.
TEST(LogCheckTest, LinesKeptAsTextCompareByTheirText) {
    const QString zhe = QString::fromUtf16(u"SP5\u0416");
    const QString ya = QString::fromUtf16(u"SP5\u042F");
    LogModel model;
    LogCheck check(model);
    model.append(qso("2003-04-05", "15:00", zhe, "OK1ABC"));
    model.append(qso("2003-04-05", "15:01", ya, "OK1ABC"));
    model.append(qso("2003-04-05", "15:02", "OK1ABC", zhe));
    // A line held as bytes with the same calls as a line kept as text for its serial.
    model.append(qso("2003-04-05", "15:03", "SP5ZZZ", "OK1ABC"));
    model.append(qso("2003-04-05", "15:04", "SP5ZZZ", "OK1ABC", 3, Mode::SSB, QString::fromUtf16(u"\u20AD1")));
    EXPECT_EQ(marks(check, 5), (std::vector<LineFaults>{kNoCallSign, kNoCallSign, kNoCallSign | kDuplicate,
                                                         kNone, kDuplicate}));
}

}  // namespace
}  // namespace ondalog

namespace ondalog {
namespace {

// The report being typed is told which earlier line it would repeat, by the same rule
// that marks the line once it is added.
TEST(LogCheckTest, TellsTheFirstLineAReportWouldRepeat) {
    LogModel model;
    LogCheck check(model);
    model.appendLines({"START-OF-LOG: 2.0", qso("2003-04-05", "15:00", "SP9XYZ", "DL1ABC"),
                       qso("2003-04-05", "15:01", "OK1ABC", "DL1ABC"),
                       qso("2003-04-05", "15:02", "SP9XYZ", "DL1ABC")});
    EXPECT_EQ(check.firstRepeatedBy(qso("2003-04-05", "16:00", "SP9XYZ", "DL1ABC")), 1);
    // The two calls in either order and in small letters, any date, time and exchange.
    EXPECT_EQ(check.firstRepeatedBy(qso("2004-01-01", "09:00", "dl1abc", "sp9xyz", 3, Mode::SSB, "7", "8")), 1);
    EXPECT_EQ(check.firstRepeatedBy(qso("2003-04-05", "16:00", "OK1ABC", "DL1ABC")), 2);
    EXPECT_EQ(check.firstRepeatedBy(qso("2003-04-05", "16:00", "SP9XYZ", "DL1ABC", 2)), -1);  // band
    EXPECT_EQ(check.firstRepeatedBy(qso("2003-04-05", "16:00", "SP9XYZ", "DL1ABC", 3, Mode::CW)), -1);
    EXPECT_EQ(check.firstRepeatedBy(qso("2003-04-05", "16:00", "SP9XYZ", "OK1ABC")), -1);
    EXPECT_EQ(check.firstRepeatedBy("CALLSIGN: SP9XYZ"), -1);
    // Asking leaves the marks as they were; the line it names follows the log.
    EXPECT_EQ(marks(check, 4), (std::vector<LineFaults>{kNone, kNone, kNone, kDuplicate}));
    model.removeLine(1);
    EXPECT_EQ(check.firstRepeatedBy(qso("2003-04-05", "16:00", "SP9XYZ", "DL1ABC")), 2);
    model.removeLine(2);
    EXPECT_EQ(check.firstRepeatedBy(qso("2003-04-05", "16:00", "SP9XYZ", "DL1ABC")), -1);
}

TEST(TimeOrderTest, SortsQsoLinesStablyAndLeavesTheRest) {
    const QString a = qso("2003-04-05", "15:00", "A", "B");
    const QString b = qso("2003-04-05", "14:00", "C", "D");
    const QString c = qso("2003-04-05", "15:00", "E", "F");  // same time as a, after it
    const QString d = qso("2003-04-04", "23:59", "G", "H");
    const QString bad = qso("2003-04-05", "25:00", "I", "J");  // follows c
    const QStringList lines{"START-OF-LOG: 2.0", "CALLSIGN: SP9-1234", a, b, c, bad, "SOAPBOX: x", d};
    EXPECT_EQ(inTimeOrder(lines),
              (QStringList{"START-OF-LOG: 2.0", "CALLSIGN: SP9-1234", d, b, a, c, "SOAPBOX: x", bad}));
    // A sorted log stays as it is.
    EXPECT_EQ(inTimeOrder(inTimeOrder(lines)), inTimeOrder(lines));
}

struct MinuteCase {
    const char *name;
    QString date;
    QString time;
    std::optional<qint64> minute;
};

// A field as the file holds it; one the code page cannot hold as its UTF-8.
QByteArray cp1250Bytes(const QString &text) {
    QByteArray bytes;
    return cp1250::encodeAppend(text, bytes) ? bytes : text.toUtf8();
}

class MinuteTest : public ::testing::TestWithParam<MinuteCase> {};

// The same minute from the fields as text and as the file's bytes.
TEST_P(MinuteTest, RealDatesAndTimesOnly) {
    const QByteArray date = cp1250Bytes(GetParam().date);
    const QByteArray time = cp1250Bytes(GetParam().time);
    for (const std::optional<qint64> minute :
         {minuteOf(GetParam().date, GetParam().time), minuteOf(QByteArrayView(date), QByteArrayView(time))}) {
        EXPECT_EQ(minute.has_value(), GetParam().minute.has_value());
        if (GetParam().minute && minute) {
            EXPECT_EQ(*minute - *minuteOf(u"2000-01-01", u"0000"), *GetParam().minute);
        }
    }
}

const MinuteCase kMinuteCases[] = {
    {"start", "2000-01-01", "0000", 0},
    {"leap day", "2000-02-29", "0001", (31 + 28) * 1440 + 1},
    {"last minute of a day", "2000-01-01", "2359", 1439},
    {"no leap day", "2001-02-29", "0000", std::nullopt},
    {"hour 24", "2000-01-01", "2400", std::nullopt},
    {"minute 60", "2000-01-01", "1260", std::nullopt},
    {"slashes", "2000/01/01", "0000", std::nullopt},
    {"short time", "2000-01-01", "000", std::nullopt},
    {"colon time", "2000-01-01", "00:0", std::nullopt},
    {"no year 0", "0000-01-01", "0000", std::nullopt},
    {"sign in the month", "2000--1-01", "0000", std::nullopt},
    {"sign in the time", "2000-01-01", "+100", std::nullopt},
    {"digits of another script", "2000-01-01", QString::fromUtf16(u"\u0661\u0662\u0663\u0664"), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(TimeOrder, MinuteTest, ::testing::ValuesIn(kMinuteCases),
                         [](const auto &info) { return testName(info.param.name); });

}  // namespace
}  // namespace ondalog
