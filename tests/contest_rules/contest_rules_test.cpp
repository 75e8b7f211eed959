// SPDX-License-Identifier: GPL-3.0-or-later
// The contests' rules for listeners: every shipped rules file's worked examples, the
// refusal of broken files, the contest's hours to the minute and the verdicts as a log
// is typed and edited.
#include "call_data/country_file.h"
#include "contest_rules/contest_window.h"
#include "contest_rules/line_order.h"
#include "contest_rules/listener_score.h"
#include "contest_rules/rules_file.h"
#include "contest_rules/rules_library.h"
#include "log_format/qso_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace ondalog {
namespace {

// Judges logs by the shipped contest rules and compares verdicts, reasons and totals with worked
// examples, with fixed expectations or with a second judging from scratch. shipped() turns a file
// into rules, scorer() joins them to the listener's place from the country file, and qsoLine()
// composes the lines that are fed to the resulting ListenerScore. The random edit tests keep a
// plain list of lines beside the score and apply each change to both. Further tests take the rules
// reader, the contest library, the contest's hours, the order of lines and the prefixes by
// themselves.
const QString kShipped = QStringLiteral(ONDALOG_CONTEST_RULES_DIR);

// The fixture is parsed on the first call and kept for the whole run. The random edit tests build
// a new scorer at every step, and all of them look places up in this one copy.
const CountryFile &countries() {
    static const CountryFile file = [] {
        QFile f(QStringLiteral(ONDALOG_CONTEST_FIXTURES "/cty.dat"));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("no cty.dat fixture");
        return *CountryFile::read(f.readAll()).data;
    }();
    return file;
}

// ASSERT macros need a function that returns void, so a helper that returns a value throws
// instead. The exception ends the calling test and carries the reader's own English reason into
// the output.
ContestRules shipped(const QString &file) {
    const RulesFileReading reading = readRulesFile(kShipped + u'/' + file);
    if (!reading.rules)
        throw std::runtime_error(reading.problem->describe(Language::English).toStdString());
    return *reading.rules;
}

// A report as the entry fields compose it into its QSO: line.
QString qsoLine(int band, bool cw, const QString &date, const QString &time, const QStringList &heard,
                const QStringList &partner) {
    Report report;
    // The band is an ordinal and not a frequency: 2 is 40 m in the edit test below, and the same
    // number indexes score().bands.
    report.band = band;
    report.mode = cw ? Mode::CW : Mode::SSB;
    report.date = date;
    report.time = time;
    // Each list holds the call, the report and the exchange in that order. value() gives an empty
    // string past the end, so a shorter list, or {} for no partner at all, leaves the remaining
    // fields blank.
    report.call1 = {heard.value(0), heard.value(1), heard.value(2)};
    report.call2 = {partner.value(0), partner.value(1), partner.value(2)};
    return composeQsoLine(report);
}

ListenerScore scorer(const ContestRules &rules, const QString &location) {
    const PlaceLookup lookup = placesIn(countries());
    // The listener's location goes through the same lookup that the score is given for the
    // stations, so a bare prefix such as "SP" or "DL" is enough.
    const std::optional<StationPlace> listener = lookup(location);
    if (!listener)
        throw std::runtime_error("unknown location " + location.toStdString());
    return ListenerScore(rules, *listener, lookup);
}

// Every rules file shipped, by its file name.
std::vector<std::string> shippedFiles() {
    std::vector<std::string> files;
    // Sorting by name keeps the order of the tests, and of the contests in the random edit test,
    // independent of the file system. Only .yaml names are taken here, although readContestLibrary
    // accepts .yml too.
    for (const QString &name : QDir(kShipped).entryList({QStringLiteral("*.yaml")}, QDir::Files, QDir::Name))
        files.push_back(name.toStdString());
    return files;
}

class ShippedRules : public ::testing::TestWithParam<std::string> {};

// Each file reads, names its rules' address and year, and its examples score as it says,
// whether the log is read whole or typed in a line at a time.
TEST_P(ShippedRules, ExamplesScoreAsTheFileSays) {
    const ContestRules rules = shipped(QString::fromStdString(GetParam()));
    EXPECT_TRUE(rules.officialRules.startsWith(u"http"));
    EXPECT_GT(rules.rulesYear, 1990);
    // Without examples the loops below would pass having checked nothing.
    // EditsGiveWhatAFreshJudgingGives also takes its listener's location from the first example of
    // every file.
    ASSERT_FALSE(rules.examples.empty()) << "a rules file carries worked examples";
    for (const RulesExample &example : rules.examples) {
        SCOPED_TRACE(GetParam() + ":" + std::to_string(example.line) + " " + example.name.toStdString());
        QStringList lines{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CONTEST: ") + rules.cabrillo.contest};
        // The two header lines take rows 0 and 1, so first is 2 and the example's report i stands
        // on row 2 + i: its third report is judged on row 4.
        const qsizetype first = lines.size();
        for (const RulesExample::Qso &qso : example.qsos)
            lines << qsoLine(qso.band, qso.cw, qso.date, qso.time, qso.heard, qso.partner);
        // One score gets the log in a single call and the other grows line by line. Both must
        // reach the verdicts the file states, so a difference between the two ways of judging
        // shows up as a failure of one of them.
        ListenerScore whole = scorer(rules, example.location);
        whole.setLines(lines);
        ListenerScore typed = scorer(rules, example.location);
        for (const QString &line : lines)
            typed.appendLine(line);
        for (size_t i = 0; i < example.qsos.size(); ++i) {
            const RulesExample::Qso &qso = example.qsos[i];
            SCOPED_TRACE("qso on line " + std::to_string(qso.line));
            for (const ListenerScore *score : {&whole, &typed}) {
                const LineVerdict &verdict = score->verdict(first + qsizetype(i));
                // The words are compared as std::string so that a failure prints them readably.
                // The first refusal's reason is added to the output, to tell why a line was turned
                // down; a line that counts has no refusal, hence the test for empty.
                EXPECT_EQ(verdictWord(verdict.kind()).toStdString(), qso.verdict.toStdString())
                    << (verdict.refusals.empty() ? std::string()
                                                 : verdict.refusals.front().reason.english.toStdString());
                // An example may leave out points, multipliers or totals. What it leaves out is
                // not compared, so a missing number does not mean zero.
                if (qso.points) {
                    EXPECT_EQ(verdict.points, *qso.points);
                }
                if (qso.multis) {
                    EXPECT_EQ(verdict.newMultis, *qso.multis);
                }
            }
        }
        for (const ListenerScore *score : {&whole, &typed}) {
            if (example.points) {
                EXPECT_EQ(score->score().points, *example.points);
            }
            if (example.multis) {
                EXPECT_EQ(score->score().multis, *example.multis);
            }
            if (example.total) {
                EXPECT_EQ(score->score().total, *example.total);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllFiles, ShippedRules, ::testing::ValuesIn(shippedFiles()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             // Test names may hold only letters, digits and underscores, so
                             // ok-om-dx-cw.yaml becomes ok_om_dx_cw. They must be unique as well:
                             // two files whose names differ only in punctuation or in what follows
                             // the first dot would clash.
                             std::string name = info.param.substr(0, info.param.find('.'));
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(ShippedRules, TheContestsOfTheIssueAreShipped) {
    // Folders are searched in the order given, the listener's own before the installed one. Any
    // refused file in them fails the test, even one whose contest is not in the list below.
    const ContestLibrary library = readContestLibrary({QString(), kShipped});
    EXPECT_TRUE(library.problems.empty());
    for (const char *id : {"SP-DX", "LZ-DX", "OK-OM-DX-CW", "OK-OM-DX-SSB", "ARI-DX", "PACC", "WAEDC-CW",
                           "WAEDC-SSB", "TARA-RUMBLE", "IOTA-SWL"})
        EXPECT_NE(library.byIdentifier(QString::fromLatin1(id)), nullptr) << id;
}

// A header's CONTEST: name chooses the contest as the ADIF export maps it.
TEST(ShippedRules, HeaderNamesChooseTheContest) {
    const ContestLibrary library = readContestLibrary({QString(), kShipped});
    const struct {
        const char *header;
        const char *identifier;
    } cases[] = {
        {"SPDX", "SP-DX"},          {"SP-DX-CONTEST", "SP-DX"}, {"SPDXContest", "SP-DX"},
        {"sp dx contest", "SP-DX"}, {"LZ DX", "LZ-DX"},         {"DARC-WAEDC-CW", "WAEDC-CW"},
        {"WAE-SSB", "WAEDC-SSB"},   {"ARI-DX", "ARI-DX"},       {"PACC", "PACC"},
    };
    for (const auto &c : cases) {
        const ContestRules *rules = library.byHeaderName(QString::fromLatin1(c.header));
        ASSERT_NE(rules, nullptr) << c.header;
        EXPECT_EQ(rules->identifier.toStdString(), c.identifier) << c.header;
    }
    // An unknown or empty name gives a null pointer and no default contest, so a caller has to
    // check before using the result.
    EXPECT_EQ(library.byHeaderName(u"NO-SUCH-CONTEST"), nullptr);
    EXPECT_EQ(library.byHeaderName(u""), nullptr);
}

// The smallest file the reader takes, with a line to add where a case wants one.
QByteArray minimalFile(const QByteArray &extra = {}) {
    return "identifier: TEST\n"
           "name: Test\n"
           "official_rules: https://example.org\n"
           "rules_year: 2025\n"
           "duration: 24h\n"
           "window:\n"
           "  calendar: {month: 4, weekend: first, day: saturday, time: \"15:00\"}\n"
           "bands: [40m]\n"
           "modes: [cw]\n" +
           extra;
}

TEST(RulesFile, BrokenFilesAreRefusedWithTheirLineAndReason) {
    const struct {
        const char *what;
        QByteArray content;
        int line;
        const char *reason;  // a part of the English reason
    } cases[] = {
        {"not YAML", minimalFile("listener: {scores: [per_report\n"), 11, "YAML syntax error"},
        {"an unknown key", minimalFile("colour: red\n"), 10, "unknown key \"colour\""},
        {"an unknown key inside", minimalFile("listener:\n  partnr: {max: 3}\n"), 11,
         "unknown key \"partnr\" in listener"},
        {"another encoding", minimalFile("assumed: [Zawody \xb3\xf3\x64\xbf]\n"), 10, "not written in UTF-8"},
        {"a missing key", QByteArray("identifier: TEST\nname: Test\n"), 1, "the key \"official_rules\" is missing"},
        {"a mode unknown", minimalFile().replace("modes: [cw]", "modes: [rtty]"), 9,
         "\"modes\" takes no value \"rtty\""},
        {"a number that is none", minimalFile("listener: {partner: {max: three}}\n"), 10,
         "\"max\" should be a number, not \"three\""},
        {"a bad duration", minimalFile().replace("24h", "a day"), 5, "the duration \"a day\""},
        {"a date that is none", minimalFile("").replace("window:\n", "window:\n  dates: {2025: \"April\"}\n"), 7,
         "should read yyyy-mm-dd hh:mm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const RulesFileReading reading = readRulesText(c.content, QStringLiteral("broken.yaml"));
        // A refused file gives a problem and no rules. These are asserts because the problem is
        // dereferenced right after them; a failure here ends the whole test, so the later cases
        // are not run.
        ASSERT_FALSE(reading.rules);
        ASSERT_TRUE(reading.problem);
        EXPECT_EQ(reading.problem->line, c.line);
        const QString english = reading.problem->describe(Language::English);
        EXPECT_TRUE(english.startsWith(QStringLiteral("Rules file broken.yaml, line %1: ").arg(c.line)))
            << english.toStdString();
        EXPECT_TRUE(english.contains(QString::fromUtf8(c.reason))) << english.toStdString();
        EXPECT_TRUE(reading.problem->describe(Language::Polish).startsWith(u"Plik zasad broken.yaml, wiersz"));
    }
    // The base text must be readable by itself. Otherwise the refusals above could come from it
    // and not from the fault that each case puts in.
    EXPECT_TRUE(readRulesText(minimalFile(), QStringLiteral("good.yaml")).rules);
}

TEST(RulesFile, TheReasonsComeInPolishToo) {
    // The file's name holds a letter outside ASCII and has to reach the message unchanged. The
    // whole sentence is compared, down to the Polish quotation marks.
    const RulesFileReading unknown = readRulesText(minimalFile("kolor: czerwony\n"), QStringLiteral("zły.yaml"));
    ASSERT_TRUE(unknown.problem);
    EXPECT_EQ(unknown.problem->describe(Language::Polish),
              QStringLiteral("Plik zasad zły.yaml, wiersz 10: nieznany klucz „kolor”"));
    const RulesFileReading encoding = readRulesText(minimalFile("name2: \xb3\n"), QStringLiteral("cp.yaml"));
    ASSERT_TRUE(encoding.problem);
    EXPECT_TRUE(encoding.problem->describe(Language::Polish).contains(u"nie jest zapisany w UTF-8"));
}

// An ASSERT in here returns only from this helper, and the calling test goes on. The file is
// closed when it goes out of scope, so its content is on disk before the library reads the folder.
void write(const QString &path, const QByteArray &content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A broken file is refused by its name while the others are read; the listener's own
// file of a contest stands in for the installed one.
TEST(RulesLibrary, ABrokenFileLeavesTheOthersWorking) {
    QTemporaryDir user;
    QTemporaryDir installed;
    write(installed.filePath(QStringLiteral("test.yaml")), minimalFile());
    write(installed.filePath(QStringLiteral("other.yaml")),
          minimalFile().replace("identifier: TEST", "identifier: OTHER"));
    write(installed.filePath(QStringLiteral("notes.txt")), "not a rules file");
    write(user.filePath(QStringLiteral("broken.yaml")), minimalFile("colour: red\n"));
    write(user.filePath(QStringLiteral("mine.yaml")), minimalFile().replace("name: Test", "name: Mine"));
    // This file and mine.yaml describe the same contest in one folder. The name sorts after
    // mine.yaml, so this is the one refused as already described. The installed test.yaml has that
    // identifier too, but giving way to the listener's own file is no problem and is not reported.
    write(user.filePath(QStringLiteral("zz-mine-again.yml")), minimalFile());
    const ContestLibrary library = readContestLibrary({user.path(), installed.path()});
    // The two are TEST, taken from mine.yaml, and OTHER from the installed folder. notes.txt must
    // appear neither here nor among the problems.
    ASSERT_EQ(library.contests.size(), 2u);
    // The identifier is found whatever its case. The name tells which of the files describing TEST
    // was taken.
    EXPECT_EQ(library.byIdentifier(u"test")->name, QStringLiteral("Mine"));
    EXPECT_NE(library.byIdentifier(u"OTHER"), nullptr);
    ASSERT_EQ(library.problems.size(), 2u);
    EXPECT_EQ(library.problems[0].path, user.filePath(QStringLiteral("broken.yaml")));
    EXPECT_EQ(library.problems[0].line, 10);
    EXPECT_TRUE(library.problems[1].describe(Language::English).contains(u"already described by"));
}

TEST(ContestWindow, CalendarRules) {
    const struct {
        int month;
        // Counted from the start of the month when positive and from its end when negative. A
        // weekend belongs to the month only with both its days: Sunday 1 April 2018 is left out,
        // so weekend 1 is the 7th and 8th. In November 2024 Saturday the 30th is left out, so -1
        // gives the 23rd and -2 the 16th.
        int weekend;
        Qt::DayOfWeek day;
        int year;
        QDate expected;
    } cases[] = {
        {4, 1, Qt::Saturday, 2025, QDate(2025, 4, 5)},    // SP DX
        {4, 1, Qt::Saturday, 2018, QDate(2018, 4, 7)},    // April begins on a Sunday
        {4, 1, Qt::Sunday, 2018, QDate(2018, 4, 8)},
        {11, -2, Qt::Saturday, 2024, QDate(2024, 11, 16)},  // LZ DX, the week before CQ WW CW
        {11, -1, Qt::Saturday, 2024, QDate(2024, 11, 23)},  // Saturday the 30th has its Sunday in December
        {11, 2, Qt::Saturday, 2024, QDate(2024, 11, 9)},    // OK-OM DX CW
        {7, -1, Qt::Saturday, 2006, QDate(2006, 7, 29)},    // IOTA 2006
        {5, 1, Qt::Saturday, 2012, QDate(2012, 5, 5)},      // ARI DX 2012
    };
    for (const auto &c : cases) {
        CalendarRule rule;
        rule.month = c.month;
        rule.weekend = c.weekend;
        rule.day = c.day;
        EXPECT_EQ(calendarDay(rule, c.year), c.expected) << c.month << " " << c.weekend << " " << c.year;
    }
}

// The hours hold from their first second up to, not including, their end; a year's own
// date stands before the calendar rule.
TEST(ContestWindow, EdgesToTheSecond) {
    const ContestRules rules = shipped(QStringLiteral("sp-dx.yaml"));
    const std::optional<ContestHours> hours = contestHours(rules.window, 2025);
    ASSERT_TRUE(hours);
    const QDateTime start(QDate(2025, 4, 5), QTime(15, 0), Qt::UTC);
    const QDateTime end(QDate(2025, 4, 6), QTime(15, 0), Qt::UTC);
    EXPECT_EQ(hours->start, start);
    // The end is the first moment outside. That is why the reason checked in
    // ReasonsNameTheLinesTheyCountAgainst gives 14:59 as the last minute of a contest whose end is
    // 15:00.
    EXPECT_EQ(hours->end, end);
    EXPECT_FALSE(hours->holds(start.addSecs(-1)));
    EXPECT_TRUE(hours->holds(start));
    EXPECT_TRUE(hours->holds(end.addSecs(-1)));
    EXPECT_FALSE(hours->holds(end));

    ContestWindow window = rules.window;
    // An entry for a year replaces both the day and the hour of the calendar rule, here the 5th at
    // 15:00 by the 12th at 12:00. 2026 has no entry and falls back to the first Saturday of April,
    // the 4th.
    window.startsByYear[2025] = QDateTime(QDate(2025, 4, 12), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(contestHours(window, 2025)->start, window.startsByYear[2025]);
    EXPECT_EQ(contestHours(window, 2026)->start, QDateTime(QDate(2026, 4, 4), QTime(15, 0), Qt::UTC));
}

// The reasons name the line a report repeats, the partner's earlier lines, and come in
// both languages.
TEST(ListenerScore, ReasonsNameTheLinesTheyCountAgainst) {
    ListenerScore ari = scorer(shipped(QStringLiteral("ari-dx.yaml")), QStringLiteral("SP"));
    // The partner stays the same while the heard station changes from line to line. No line
    // repeats another, so the partner's limit is the only refusal the fourth can get.
    const QStringList partner{QStringLiteral("I2XYZ"), QStringLiteral("59"), QStringLiteral("MI")};
    for (const char *heard : {"DL1AA", "F5AB", "G3CD", "EA1EF"})
        ari.appendLine(qsoLine(3, false, QStringLiteral("2025-05-03"), QStringLiteral("12:00"),
                               {QString::fromLatin1(heard), QStringLiteral("59"), QStringLiteral("001")}, partner));
    const LineVerdict &fourth = ari.verdict(3);
    ASSERT_EQ(fourth.refusals.size(), 1u);
    EXPECT_EQ(fourth.refusals[0].reason.english, QStringLiteral("I2XYZ as the partner for the 4th time (lines 1, 2, 3)"));
    EXPECT_EQ(fourth.refusals[0].reason.polish, QStringLiteral("I2XYZ jako korespondent po raz 4 (wiersze 1, 2, 3)"));

    ListenerScore sp = scorer(shipped(QStringLiteral("sp-dx.yaml")), QStringLiteral("DL"));
    const QStringList heard{QStringLiteral("SP1ABC"), QStringLiteral("59"), QStringLiteral("B")};
    sp.appendLine(QStringLiteral("START-OF-LOG: 2.0"));
    sp.appendLine(qsoLine(2, false, QStringLiteral("2025-04-05"), QStringLiteral("15:00"), heard,
                          {QStringLiteral("DL2XYZ"), QStringLiteral("59"), QStringLiteral("001")}));
    sp.appendLine(qsoLine(2, false, QStringLiteral("2025-04-05"), QStringLiteral("15:10"), heard,
                          {QStringLiteral("OK1AA"), QStringLiteral("59"), QStringLiteral("002")}));
    ASSERT_EQ(sp.verdict(2).kind(), VerdictKind::Duplicate);
    EXPECT_EQ(sp.verdict(2).refusals[0].reason.english,
              QStringLiteral("repeats line 2 (once per band and mode, unless it brings a new multiplier)"));
    EXPECT_EQ(sp.verdict(2).refusals[0].reason.polish,
              QStringLiteral("powtórzenie wiersza 2 (raz na pasmo i emisję, chyba że daje nowy mnożnik)"));
    // 15:00 on the second day is the first minute past the end. The line also hears again a
    // station already counted on this band and names no partner, yet the contest's hours must give
    // the verdict and the first reason.
    sp.appendLine(qsoLine(2, false, QStringLiteral("2025-04-06"), QStringLiteral("15:00"), heard, {}));
    EXPECT_EQ(sp.verdict(3).kind(), VerdictKind::OutsideWindow);
    EXPECT_EQ(sp.verdict(3).refusals[0].reason.english,
              QStringLiteral("outside the contest's hours (2025-04-05 15:00 – 2025-04-06 14:59 UTC)"));
    // A header line is no report, so callers must look at this field before they take a verdict
    // for that of a QSO.
    EXPECT_FALSE(sp.verdict(0).report);
}

// An edited, inserted or removed line judges again the lines it touches: the first
// report of a call gone, the next one counts.
TEST(ListenerScore, EditsJudgeTheLogAgain) {
    ListenerScore score = scorer(shipped(QStringLiteral("ok-om-dx-cw.yaml")), QStringLiteral("DL"));
    // Every line hears OK1AA on band 1 in CW with the same exchange. Any two of them repeat each
    // other whatever the partner and time, until the band is changed further down.
    const auto report = [](const char *partner, const char *time) {
        return qsoLine(1, true, QStringLiteral("2024-11-09"), QString::fromLatin1(time),
                       {QStringLiteral("OK1AA"), QStringLiteral("599"), QStringLiteral("BPZ")},
                       {QString::fromLatin1(partner), QStringLiteral("599"), QStringLiteral("001")});
    };
    score.setLines({report("DL1AB", "18:00"), report("G3AB", "19:00")});
    EXPECT_EQ(score.verdict(1).kind(), VerdictKind::Duplicate);
    EXPECT_EQ(score.score().points, 1);
    score.removeLine(0);
    // The line that was a duplicate has moved up to row 0 and now counts. The total stays 1
    // although it comes from another report, so the verdict has to be checked as well as the sum.
    EXPECT_EQ(score.verdict(0).kind(), VerdictKind::Counts);
    EXPECT_EQ(score.score().points, 1);
    EXPECT_EQ(score.score().bands[1].points, 1);
    // The new line stands before the other both by row and by time. It takes over the credit, and
    // the report that counted a moment ago is a duplicate again.
    score.insertLine(0, report("F5AB", "17:00"));
    EXPECT_EQ(score.verdict(0).kind(), VerdictKind::Counts);
    EXPECT_EQ(score.verdict(1).kind(), VerdictKind::Duplicate);
    // Moved to 40 m, the second report is a band of its own.
    score.replaceLine(1, qsoLine(2, true, QStringLiteral("2024-11-09"), QStringLiteral("19:00"),
                                 {QStringLiteral("OK1AA"), QStringLiteral("599"), QStringLiteral("BPZ")},
                                 {QStringLiteral("G3AB"), QStringLiteral("599"), QStringLiteral("002")}));
    EXPECT_EQ(score.verdict(1).kind(), VerdictKind::Counts);
    EXPECT_EQ(score.score().points, 2);
    // The same exchange gives a multiplier on each of the two bands. With one point for each
    // report the total is 2 points times 2 multipliers, 4.
    EXPECT_EQ(score.score().multis, 2);
    EXPECT_EQ(score.score().total, 4);
}

// Lines of other programs, their fields separated by single spaces, read as well; a
// QSO: line that gives no report is incomplete, never a crash.
TEST(ListenerScore, LinesOfOtherProgramsAndUnreadableOnes) {
    ListenerScore score = scorer(shipped(QStringLiteral("sp-dx.yaml")), QStringLiteral("DL"));
    score.setLines({QStringLiteral("QSO: 7012 CW 2025-04-05 1600 SP1ABC 599 B DL2XYZ 599 001"),
                    QStringLiteral("QSO: 7012 CW 2025-04-05"), QStringLiteral("QSO:"),
                    QStringLiteral("QSO: 7012 CW 2025-13-45 1600 SP1ABC 599 B DL2XYZ 599 001"),
                    QStringLiteral("SOAPBOX: a comment")});
    EXPECT_EQ(score.verdict(0).kind(), VerdictKind::Counts);
    EXPECT_EQ(score.verdict(0).points, 3);
    // Row 1 breaks off after the date, row 2 has nothing behind its tag, and row 3 has all its
    // fields but a date that does not exist.
    for (int row : {1, 2, 3})
        EXPECT_EQ(score.verdict(row).kind(), VerdictKind::Incomplete) << row;
    EXPECT_FALSE(score.verdict(4).report);
    // Incomplete QSO: lines are counted among the reports beside the good one; the SOAPBOX: line
    // is not.
    EXPECT_EQ(score.score().reports, 4);
}

// Random insertions, removals and edits anywhere in a log of the contest, each step
// checked against the same log judged from scratch.
void checkRandomEdits(const ContestRules &rules, const QString &location, int initialLines, int steps,
                      std::uint32_t firstSeed) {
    // Twelve calls and six exchanges are few enough for the lines to repeat stations and partners
    // often. Only then does an edit of one line change the verdicts of others, which is what these
    // steps have to reach.
    const QStringList calls{QStringLiteral("SP1ABC"), QStringLiteral("DL1AA"), QStringLiteral("I2XYZ"),
                            QStringLiteral("K1AB"),   QStringLiteral("G3AB"),  QStringLiteral("SP9XX"),
                            QStringLiteral("OK1AA"),  QStringLiteral("OM3AB"), QStringLiteral("LZ1AB"),
                            QStringLiteral("PA3AB"),  QStringLiteral("ON4AB"), QStringLiteral("JA1AB")};
    const QStringList exchanges{QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("MI"), QStringLiteral("NH"),
                                QStringLiteral("15"), QStringLiteral("28")};
    std::uint32_t seed = firstSeed;
    // Gives a number from 0 to n - 1, so n must not be 0. The sum wraps at 32 bits, and the upper
    // bits are used because the low ones of such a generator repeat after a few calls. A fixed
    // seed repeats the same edits on every run, so a failing step can be reached again.
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % std::uint32_t(n));
    };
    {
        SCOPED_TRACE(rules.identifier.toStdString() + " heard in " + location.toStdString());
        const std::optional<ContestHours> hours = contestHours(rules.window, 2025);
        // Rules that give no hours for 2025 still need times for their lines, so a fixed day takes
        // the place of the start.
        const QDateTime start = hours ? hours->start : QDateTime(QDate(2025, 7, 12), QTime(12, 0), Qt::UTC);
        auto randomLine = [&]() -> QString {
            // About one line in ten is no report, so rows and reports do not run in step. The
            // times of the others lie from 5 minutes before the start to 174 after it.
            if (next(10) == 0)
                return QStringLiteral("SOAPBOX: a comment");
            // Now and then a minute outside the contest's hours.
            const QDateTime at = start.addSecs(qint64(next(180) - 5) * 60);
            // One report in five lacks the heard station's exchange, one in three the partner's,
            // and one in twelve the partner's call. Lines with fields missing are thus mixed with
            // full ones, and an edit may turn one kind into the other.
            const QString exchange1 = next(5) ? exchanges[next(int(exchanges.size()))] : QString();
            const QString exchange2 = next(3) ? QString::number(next(999)) : QString();
            return qsoLine(1 + next(3), next(2), at.date().toString(Qt::ISODate), at.time().toString(u"HH:mm"),
                           {calls[next(int(calls.size()))], QStringLiteral("59"), exchange1},
                           {next(12) ? calls[next(int(calls.size()))] : QString(), QStringLiteral("59"), exchange2});
        };
        QStringList lines;
        for (int i = 0; i < initialLines; ++i)
            lines << randomLine();
        // Only this first log is given whole. From here on the score learns of changes through
        // single edits, while lines takes the same changes and serves as the reference.
        ListenerScore edited = scorer(rules, location);
        edited.setLines(lines);
        for (int step = 0; step < steps; ++step) {
            const int kind = next(4);
            // The row is always an existing one, so an insertion goes before some line and the end
            // is reached by appending. An empty log has no row to draw; any kind of step then
            // becomes an insertion at row 0.
            const qsizetype row = lines.isEmpty() ? 0 : next(int(lines.size()));
            if (kind == 0 || lines.isEmpty()) {
                const QString line = randomLine();
                lines.insert(row, line);
                edited.insertLine(row, line);
            } else if (kind == 1) {
                lines.removeAt(row);
                edited.removeLine(row);
            } else if (kind == 2) {
                const QString line = randomLine();
                lines[row] = line;
                edited.replaceLine(row, line);
            } else {
                const QString line = randomLine();
                lines << line;
                edited.appendLine(line);
            }
            ListenerScore fresh = scorer(rules, location);
            fresh.setLines(lines);
            // Checked first because the loop runs over the fresh score's rows and asks the edited
            // one for the same row.
            ASSERT_EQ(edited.lineCount(), fresh.lineCount());
            for (qsizetype r = 0; r < fresh.lineCount(); ++r) {
                const LineVerdict a = edited.verdict(r);
                const LineVerdict b = fresh.verdict(r);
                ASSERT_EQ(a.points, b.points) << "step " << step << " row " << r;
                ASSERT_EQ(a.newMultis, b.newMultis) << "step " << step << " row " << r;
                ASSERT_EQ(a.refusals.size(), b.refusals.size()) << "step " << step << " row " << r;
                // Reasons name other lines by number. An insertion or removal higher up must
                // therefore change the text of later refusals even where their verdict stays the
                // same.
                for (size_t i = 0; i < a.refusals.size(); ++i)
                    ASSERT_EQ(a.refusals[i].reason.english, b.refusals[i].reason.english) << "step " << step;
            }
            ASSERT_EQ(edited.score().points, fresh.score().points) << "step " << step;
            ASSERT_EQ(edited.score().multis, fresh.score().multis) << "step " << step;
            ASSERT_EQ(edited.score().total, fresh.score().total) << "step " << step;
            ASSERT_EQ(edited.score().reports, fresh.score().reports) << "step " << step;
            // Sums kept for each band could drift in opposite directions and still add up to the
            // right total, so they are compared one by one.
            for (size_t b = 0; b < kBands.size(); ++b) {
                ASSERT_EQ(edited.score().bands[b].points, fresh.score().bands[b].points);
                ASSERT_EQ(edited.score().bands[b].multis, fresh.score().bands[b].multis);
            }
        }
    }
}

// An edit judges again only the reports of the keys it touches, and theirs in turn:
// after every step of a random sequence of insertions, removals and edits anywhere in
// the log, the verdicts, their reasons and the score are those of the same log judged
// from scratch, for every shipped contest and for partners' limits of each kind.
TEST(ListenerScore, EditsGiveWhatAFreshJudgingGives) {
    std::vector<std::pair<ContestRules, QString>> contests;
    for (const std::string &file : shippedFiles()) {
        const ContestRules rules = shipped(QString::fromStdString(file));
        contests.emplace_back(rules, rules.examples.front().location);
    }
    // The rules are a copy, so limits can be set by hand without touching the shipped file. The
    // random times span about three hours, which puts a partner's appearances both within and
    // beyond a 5 minute gap.
    ContestRules gap = shipped(QStringLiteral("iota-swl.yaml"));
    gap.listener.partnerGapMinutes = 5;
    contests.emplace_back(gap, QStringLiteral("I"));
    ContestRules perBand = shipped(QStringLiteral("ari-dx.yaml"));
    // A maximum, a gap, duplicates judged by both stations and the exception for new multipliers
    // all apply at once, so lifting one refusal can uncover another.
    perBand.listener.partnerMax = 2;
    perBand.listener.partnerGapMinutes = 3;
    perBand.listener.duplicateBothStations = true;
    perBand.listener.duplicateUnlessNewMulti = true;
    contests.emplace_back(perBand, QStringLiteral("DL"));
    ContestRules spFromPoland = shipped(QStringLiteral("sp-dx.yaml"));
    contests.emplace_back(spFromPoland, QStringLiteral("SP"));

    // The same seed gives every contest the same kinds of steps on the same rows, and only the
    // dates follow the contest. The trace in checkRandomEdits tells which contest failed.
    for (const auto &[rules, location] : contests)
        checkRandomEdits(rules, location, 40, 300, 12345);
}

// The same, on a log long enough for its lines to be kept in several blocks.
TEST(ListenerScore, EditsOfALongLogGiveWhatAFreshJudgingGives) {
    // Every step judges about 2500 lines afresh, so the number of steps is kept far below that of
    // the short logs.
    checkRandomEdits(shipped(QStringLiteral("sp-dx.yaml")), QStringLiteral("DL"), 2500, 60, 4242);
}

// The same partner's appearances past the limit name their own ordinal and the lines
// that counted, however many came before.
TEST(ListenerScore, EveryAppearancePastTheLimitNamesItsOrdinal) {
    ListenerScore iota = scorer(shipped(QStringLiteral("iota-swl.yaml")), QStringLiteral("G"));
    // The day is taken from the rules' own hours, so the reports fall within the contest and are
    // left to the partner's limit.
    const QString day = contestHours(iota.rules().window, 2025)->start.date().toString(Qt::ISODate);
    const QStringList partner{QStringLiteral("EA8AB"), QStringLiteral("59"), QStringLiteral("AF004")};
    for (const char *heard : {"DL1AA", "F5AB", "G3CD", "EA1EF", "I1GH", "OK1IJ"})
        iota.appendLine(qsoLine(3, false, day, QStringLiteral("13:00"),
                                {QString::fromLatin1(heard), QStringLiteral("59"), QStringLiteral("EU005")}, partner));
    ASSERT_EQ(iota.verdict(5).kind(), VerdictKind::PartnerLimit);
    EXPECT_EQ(iota.verdict(5).refusals[0].reason.english,
              QStringLiteral("EA8AB as the partner for the 6th time (lines 1, 2, 3)"));
    // The first report gone, the fourth counts and the sixth is the fifth.
    iota.removeLine(0);
    EXPECT_EQ(iota.verdict(2).kind(), VerdictKind::Counts);
    EXPECT_EQ(iota.verdict(4).refusals[0].reason.english,
              QStringLiteral("EA8AB as the partner for the 5th time (lines 1, 2, 3)"));
}

// The order of a log's lines through blocks split and emptied: every row's id, every
// id's row and which of two comes first are those of a plain list after each step.
TEST(LineOrder, FollowsAPlainListThroughSplitsAndEmptiedBlocks) {
    LineOrder order;
    std::vector<LineOrder::Id> plain;
    // Ids given back by removals, used again before new ones are made. The order must therefore
    // forget where a removed id stood, or rowOf would give the place of its earlier use.
    std::vector<LineOrder::Id> free;
    LineOrder::Id nextId = 0;
    std::uint32_t seed = 777;
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    auto check = [&](int step) {
        ASSERT_EQ(order.size(), qsizetype(plain.size())) << step;
        for (size_t r = 0; r < plain.size(); ++r) {
            ASSERT_EQ(order.idAt(qsizetype(r)), plain[r]) << "step " << step << " row " << r;
            ASSERT_EQ(order.rowOf(plain[r]), qsizetype(r)) << "step " << step << " row " << r;
        }
        // The same row may be drawn twice; a line does not come before itself, so false is
        // expected then.
        for (int i = 0; i < 50 && plain.size() > 1; ++i) {
            const size_t a = next(std::uint32_t(plain.size()));
            const size_t b = next(std::uint32_t(plain.size()));
            ASSERT_EQ(order.before(plain[a], plain[b]), a < b) << step;
        }
    };
    // Typed in at the end, then edited anywhere: insertions in one place split a block
    // again and again, removals in one place empty blocks.
    for (int step = 0; step < 12000; ++step) {
        // Four phases of 3000 steps each: typing at the end, inserting at one third of the list,
        // then edits anywhere with two insertions to one removal, and last with two removals to
        // one insertion.
        const int phase = step / 3000;
        const bool insert = phase == 0 || phase == 1 || (phase == 2 ? next(3) != 0 : next(3) == 0);
        if (insert || plain.empty()) {
            // The row may equal the size, which inserts behind the last line.
            const size_t row = phase == 0 ? plain.size() : phase == 1 ? plain.size() / 3 : next(std::uint32_t(plain.size() + 1));
            LineOrder::Id id;
            if (!free.empty()) {
                id = free.back();
                free.pop_back();
            } else {
                id = nextId++;
            }
            order.insert(qsizetype(row), id);
            plain.insert(plain.begin() + qsizetype(row), id);
        } else {
            // In the last phase every odd step that removes takes row 0, which wears down the
            // blocks at the front; the even ones take any row.
            const size_t row = phase == 3 && step % 2 ? 0 : next(std::uint32_t(plain.size()));
            ASSERT_EQ(order.remove(qsizetype(row)), plain[row]);
            free.push_back(plain[row]);
            plain.erase(plain.begin() + qsizetype(row));
        }
        // The whole list is walked only after every 500th step, 24 times in all, since each walk
        // visits every line. Between the walks the id returned by remove is still compared at each
        // removal.
        if (step % 500 == 499)
            check(step);
    }
    // Emptied from the front, the order has to let go of every block it holds.
    while (!plain.empty()) {
        ASSERT_EQ(order.remove(0), plain.front());
        plain.erase(plain.begin());
    }
    EXPECT_EQ(order.size(), 0);
    // An emptied order must take lines again. Id 5 was in use earlier, so nothing of its former
    // place may remain.
    order.insert(0, 5);
    EXPECT_EQ(order.idAt(0), 5u);
}

TEST(ListenerScore, WpxPrefixes) {
    EXPECT_EQ(wpxPrefix(u"SP1ABC"), QStringLiteral("SP1"));
    // The prefix runs up to the last digit of the call, so the cut comes after the 9 and not after
    // the leading 3.
    EXPECT_EQ(wpxPrefix(u"3Z9X"), QStringLiteral("3Z9"));
    EXPECT_EQ(wpxPrefix(u"OK1AA/P"), QStringLiteral("OK1"));
    // A call without a digit gives its first two letters with a 0 added.
    EXPECT_EQ(wpxPrefix(u"RAEM"), QStringLiteral("RA0"));
}

}  // namespace
}  // namespace ondalog
