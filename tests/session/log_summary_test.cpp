// SPDX-License-Identifier: GPL-3.0-or-later
// The summary's counts, compared after every change of a log with counts made here
// afresh from the log's lines: added, edited, deleted and inserted lines, undo and redo,
// loads, and a country file read or taken away.
#include "call_data/country_file.h"
#include "log_model/log_command.h"
#include "log_model/log_model.h"
#include "session/log_summary.h"
#include "session/summary_chart_texts.h"
#include "session/summary_texts.h"

#include <QDateTime>
#include <QFile>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using namespace ondalog;

namespace {

// Checks the running counts of LogSummary against a Recount, worked out slowly from nothing but
// the log's lines and the country file. The table of steps changes one log and its undo history,
// and expectSameCounts compares the two reckonings after each step. Steps build on the log the
// earlier ones left, so their row numbers hold only in this order. The whole run is made with and
// without a country file, and the tests after it compare the best hour, the longest gap and the
// charts in words with answers written out by hand.
std::shared_ptr<const CountryFile> fixtureCountries() {
    QFile file(QStringLiteral(ONDALOG_CALL_DATA_FIXTURES "/cty.dat"));
    // Null stands both for a file that does not open and for one that yields no data. Callers
    // assert on it, since a null passed on would quietly turn the test into the one without
    // countries.
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    DataReading<CountryFile> read = CountryFile::read(file.readAll());
    return read.data ? std::make_shared<const CountryFile>(std::move(*read.data)) : nullptr;
}

// A QSO: line with every field, as another program may write it.
QString qso(const char *freq, const char *mode, const char *date, const char *time, const char *call1,
            const char *call2) {
    // The fixed texts take places 5, 6, 8 and 9 after the tag, counted from 0, which leaves the
    // calls at 4 and 7, where recount picks them up.
    return QStringLiteral("QSO: %1 %2 %3 %4 %5 59 001 %6 59 002")
        .arg(QLatin1String(freq), QLatin1String(mode), QLatin1String(date), QLatin1String(time),
             QLatin1String(call1), QLatin1String(call2));
}

// The counts made afresh, the straightforward way.
struct Recount {
    int reports[kSummaryBands][kSummaryModes] = {};
    int total = 0;
    std::set<QString> stations;
    std::set<QString> stationsOnBand[kSummaryBands];
    std::set<int> countries;
    std::set<int> countriesOnBand[kSummaryBands];
    std::set<int> continentsOnBand[kSummaryBands];
    // Has a place for kUnknownContinent too, unlike the sets of continents per band, which leave
    // it out.
    int onContinent[kSummaryContinents] = {};
    std::map<qint64, std::array<int, kSummaryBands>> hours;  // seconds since 1970 / 3600
    std::vector<QDateTime> times;
    int untimed = 0;
};

int bandOf(const QString &freq) {
    // Holds the frequencies the recounted logs use, not the limits of the bands. A new frequency
    // in exampleLog or kSteps needs an entry here, or it is counted under kOtherBand, as 50000 is
    // on purpose.
    static const std::map<QString, int> kBandsByFrequency{
        {QStringLiteral("1800"), 0},  {QStringLiteral("1850"), 0},  {QStringLiteral("3500"), 1},
        {QStringLiteral("3799"), 1},  {QStringLiteral("7000"), 2},  {QStringLiteral("7006"), 2},
        {QStringLiteral("14000"), 3}, {QStringLiteral("14250"), 3}, {QStringLiteral("21000"), 4},
        {QStringLiteral("28000"), 5}, {QStringLiteral("28500"), 5}};
    const auto found = kBandsByFrequency.find(freq);
    return found == kBandsByFrequency.end() ? kOtherBand : found->second;
}

int continentIndex(const QByteArray &code) {
    for (int c = 0; c < int(kContinentCodes.size()); ++c)
        if (code == kContinentCodes[size_t(c)])
            return c;
    return kUnknownContinent;
}

Recount recount(const QStringList &lines, const CountryFile *countries) {
    Recount r;
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("QSO:")))
            continue;
        // The fields are taken by position with no check of their number, so a QSO: line given to
        // recount must reach at least to the second call, f[7].
        const QStringList f = line.mid(4).split(u' ', Qt::SkipEmptyParts);
        const int band = bandOf(f[0]);
        const QString mode = f[1].toUpper();
        // The numbers 0, 1 and 2 must keep to the order of SummaryMode, because expectSameCounts
        // casts the index to it. Any other mode, such as RY, falls under 2.
        const int m = mode == QLatin1String("PH") || mode == QLatin1String("SSB") ? 0
                      : mode == QLatin1String("CW")                               ? 1
                                                                                  : 2;
        ++r.reports[band][m];
        ++r.total;
        // Date and time are joined without a space, as in "2024-03-161200". The 30th of February
        // and the time 2560 give an invalid QDateTime, and such a report counts as untimed but
        // still in all the other counts.
        const QDateTime at = QDateTime::fromString(f[2] + f[3], QStringLiteral("yyyy-MM-ddhhmm"));
        if (at.isValid()) {
            QDateTime utc = at;
            // Changes only the zone the clock reading belongs to: 1200 stays 1200. A conversion to
            // UTC would move it by the offset of the machine running the test.
            utc.setTimeSpec(Qt::UTC);
            r.times.push_back(utc);
            ++r.hours[utc.toSecsSinceEpoch() / 3600][size_t(band)];
        } else {
            ++r.untimed;
        }
        // A set, so that a report counts once for a continent even when both calls are there:
        // SP5ZZZ with DL2XX adds 1 to Europe, while W1AW with JA1ABC adds 1 to North America and 1
        // to Asia. The sum over the continents may therefore exceed the number of reports.
        std::set<int> continents;
        for (const QString &call : {f[4].toUpper(), f[7].toUpper()}) {
            r.stations.insert(call);
            r.stationsOnBand[band].insert(call);
            int continent = kUnknownContinent;
            if (countries) {
                if (const auto place = countries->country(call)) {
                    // A place with a negative entity adds no country, yet its continent is still
                    // used below.
                    if (place->entity >= 0) {
                        r.countries.insert(place->entity);
                        r.countriesOnBand[band].insert(place->entity);
                    }
                    continent = continentIndex(place->facts.continent);
                }
            }
            if (continent != kUnknownContinent)
                r.continentsOnBand[band].insert(continent);
            continents.insert(continent);
        }
        for (const int c : continents)
            ++r.onContinent[c];
    }
    // The lines need not stand in order of time, and the search for the longest gap compares only
    // neighbours.
    std::sort(r.times.begin(), r.times.end());
    return r;
}

void expectSameCounts(const LogSummary &s, const LogModel &log, const CountryFile *countries) {
    const Recount r = recount(log.lines(), countries);
    EXPECT_EQ(s.reports(), r.total);
    std::set<int> allContinents;
    for (int band = 0; band < kSummaryBands; ++band) {
        SCOPED_TRACE(band);
        for (int mode = 0; mode < kSummaryModes; ++mode)
            EXPECT_EQ(s.reports(band, SummaryMode(mode)), r.reports[band][mode]);
        EXPECT_EQ(s.stationsOnBand(band), int(r.stationsOnBand[band].size()));
        EXPECT_EQ(s.countriesOnBand(band), int(r.countriesOnBand[band].size()));
        EXPECT_EQ(s.continentsOnBand(band), int(r.continentsOnBand[band].size()));
        // The continents of the whole log are the union of those of the bands, as Recount keeps no
        // set of its own for them.
        allContinents.insert(r.continentsOnBand[band].begin(), r.continentsOnBand[band].end());
    }
    EXPECT_EQ(s.stations(), int(r.stations.size()));
    EXPECT_EQ(s.countries(), int(r.countries.size()));
    EXPECT_EQ(s.continents(), int(allContinents.size()));
    for (int c = 0; c < kSummaryContinents; ++c)
        EXPECT_EQ(s.reportsOnContinent(c), r.onContinent[c]) << c;

    const std::vector<HourOfReports> hours = s.hours();
    // The loop below steps through both lists together, so an unequal length has to end the
    // comparison here, before the iterator could run past the end of the map.
    ASSERT_EQ(hours.size(), r.hours.size());
    auto expected = r.hours.begin();
    for (const HourOfReports &hour : hours) {
        // The hour goes through summaryDateTime as minutes and comes back as hours since 1970, so
        // the comparison does not depend on the moment from which the summary counts. The map runs
        // in ascending order, and the summary's hours must do so too.
        EXPECT_EQ(summaryDateTime(hour.hour * 60).toSecsSinceEpoch() / 3600, expected->first);
        for (int band = 0; band < kSummaryBands; ++band)
            EXPECT_EQ(hour.reports[size_t(band)], expected->second[size_t(band)]);
        ++expected;
    }

    const TimesOfReports t = s.times();
    EXPECT_EQ(t.untimed, r.untimed);
    // With no timed report there is no gap or best hour to compare, and front() on the empty list
    // would be undefined.
    if (r.times.empty()) {
        EXPECT_EQ(t.first, -1);
        return;
    }
    EXPECT_EQ(summaryDateTime(t.first), r.times.front());
    EXPECT_EQ(summaryDateTime(t.last), r.times.back());
    // The longest gap between neighbours, the earliest of equal ones.
    qint64 gap = 0;
    // Starting both ends at the first report gives the answer for a single report, or for several
    // in the same minute: a gap from that time to itself. Only a strictly longer gap replaces it.
    QDateTime gapFrom = r.times.front(), gapTo = r.times.front();
    for (size_t i = 1; i < r.times.size(); ++i)
        if (const qint64 g = r.times[i - 1].secsTo(r.times[i]); g > gap) {
            gap = g;
            gapFrom = r.times[i - 1];
            gapTo = r.times[i];
        }
    EXPECT_EQ(summaryDateTime(t.gapFrom), gapFrom);
    EXPECT_EQ(summaryDateTime(t.gapTo), gapTo);
    // The 60 minutes from each report on, the earliest of the best.
    int best = 0;
    QDateTime bestFrom;
    for (const QDateTime &from : r.times) {
        // Every report is tried as a start and counts itself, so n is at least 1 and bestFrom is
        // always set. As the starts ascend and only a larger n wins, the earliest of equal hours
        // stays.
        const int n = int(std::count_if(r.times.begin(), r.times.end(), [&](const QDateTime &at) {
            return at >= from && from.secsTo(at) < 3600;
        }));
        if (n > best) {
            best = n;
            bestFrom = from;
        }
    }
    EXPECT_EQ(t.bestReports, best);
    EXPECT_EQ(summaryDateTime(t.bestFrom), bestFrom);
}

// A log of a few hours: four bands and one frequency outside them, three modes, calls
// of five continents and one no file knows, in capitals and not, the same call on both
// sides, a date that is no date, a header and a line of text.
QStringList exampleLog() {
    // The steps refer to these lines by row from 0: the reports are rows 2 to 8, 10 and 11, and a
    // line put in or taken out here shifts the rows the steps edit.
    return {QStringLiteral("START-OF-LOG: 3.0"),
            QStringLiteral("CALLSIGN: SP9-1234"),
            qso("14000", "PH", "2024-03-16", "1200", "SP5ZZZ", "DL2XX"),
            qso("14250", "PH", "2024-03-16", "1201", "sp5zzz", "G4AAA"),
            qso("7000", "CW", "2024-03-16", "1230", "W1AW", "JA1ABC"),
            qso("7006", "CW", "2024-03-16", "1344", "VK2AB", "ZS6A"),
            qso("3500", "PH", "2024-03-16", "1345", "EA8XX", "EA8XX"),
            qso("50000", "RY", "2024-03-16", "1500", "LU1ABC", "Q1QQQ"),
            qso("21000", "SSB", "2024-02-30", "1500", "UA9CDE", "SP5ZZZ"),
            QStringLiteral("SOAPBOX: fine night"),
            qso("28000", "PH", "2024-03-17", "0010", "KH6XX", "PY2AA"),
            qso("14000", "PH", "2024-03-17", "0010", "DL2XX", "OK1ABC")};
}

struct Step {
    const char *name;
    std::function<void(LogModel &, QUndoStack &)> run;
};

void add(LogModel &log, QUndoStack &history, const QString &line) {
    // QUndoStack takes ownership of the command, hence release(), and carries it out at once, so
    // the log has changed when push returns.
    history.push(LogCommand::addReport(log, line, QString()).release());
}

// The second pair repeats 9A1A in small letters, so the reports grow by one and the stations stay
// as they were. The time 2560 adds a report with no hour.
const Step kSteps[] = {
    {"load", [](LogModel &log, QUndoStack &) { log.replaceAll(exampleLog()); }},
    {"add", [](LogModel &log, QUndoStack &h) { add(log, h, qso("14000", "CW", "2024-03-17", "0030", "9A1A", "S51A")); }},
    {"add the same pair", [](LogModel &log, QUndoStack &h) { add(log, h, qso("14000", "CW", "2024-03-17", "0031", "9a1a", "S51A")); }},
    {"add untimed", [](LogModel &log, QUndoStack &h) { add(log, h, qso("1800", "CW", "2024-03-17", "2560", "VE3EJ", "K3LR")); }},
    {"edit a call", [](LogModel &log, QUndoStack &h) {
         // DL2XX leaves row 2 but is still heard on 20 metres in row 11, so the count of stations
         // may not drop it.
         h.push(LogCommand::editLine(log, 2, qso("14000", "PH", "2024-03-16", "1200", "SP5ZZZ", "VE3EJ"),
                                     LogChange::EditReport, QString()).release());
     }},
    {"edit the band and time", [](LogModel &log, QUndoStack &h) {
         // The calls stay the same, so the stations of the whole log do not change, while those of
         // each band do, and the report moves from the hour 12 to 17.
         h.push(LogCommand::editLine(log, 4, qso("21000", "CW", "2024-03-16", "1700", "W1AW", "JA1ABC"),
                                     LogChange::EditReport, QString()).release());
     }},
    {"edit a report into text", [](LogModel &log, QUndoStack &h) {
         // Row 5 held the last report on 7 MHz once row 4 had moved to 21000, so this empties a
         // band.
         h.push(LogCommand::editLine(log, 5, QStringLiteral("X-QSO: gone"), LogChange::EditLine,
                                     QString()).release());
     }},
    {"delete", [](LogModel &log, QUndoStack &h) {
         // G4AAA is heard in no other line and must vanish from the counts, while SP5ZZZ remains
         // through row 2.
         h.push(LogCommand::deleteLine(log, 3, LogChange::DeleteReport, QString()).release());
     }},
    {"insert in the middle", [](LogModel &log, QUndoStack &) {
         // Goes straight to the log and leaves no command in the history, so the undos that follow
         // work on a log one line longer than the commands left it. That needs no expected text,
         // as the recount reads whatever lines result.
         log.insertLine(6, qso("3799", "CW", "2024-03-16", "1346", "CN8XX", "5B4AH"));
     }},
    {"undo", [](LogModel &, QUndoStack &h) { h.undo(); }},
    {"undo again", [](LogModel &, QUndoStack &h) { h.undo(); }},
    {"undo everything", [](LogModel &, QUndoStack &h) { h.setIndex(0); }},
    {"redo everything", [](LogModel &, QUndoStack &h) { h.setIndex(h.count()); }},
    {"replace many", [](LogModel &log, QUndoStack &) {
         // Four rows give way to two, so the rows after them move up in the same change.
         log.replaceRows(2, 4, {qso("28500", "PH", "2024-03-16", "1100", "ZL1XX", "BY1AA"),
                                qso("1850", "PH", "2024-03-16", "1101", "VU2XX", "XE1XX")});
     }},
    {"delete the header", [](LogModel &log, QUndoStack &) { log.replaceRows(0, 2, {}); }},
    {"load another", [](LogModel &log, QUndoStack &h) {
         // The commands were made for rows of the log about to be replaced, so they are dropped
         // first. The new reports are one minute apart, yet fall in two hours and on two dates,
         // and the best 60 minutes must hold both.
         h.clear();
         log.replaceAll({qso("7000", "CW", "2024-05-01", "2359", "SP5ZZZ", "OK1ABC"),
                         qso("7000", "CW", "2024-05-02", "0000", "OK1ABC", "SP5ZZZ")});
     }},
    {"delete every line", [](LogModel &log, QUndoStack &) { log.replaceRows(0, log.count(), {}); }},
};

class LogSummaryTest : public ::testing::TestWithParam<bool> {};

TEST_P(LogSummaryTest, countsFollowEveryChangeAsARecountFindsThem) {
    const std::shared_ptr<const CountryFile> countries = GetParam() ? fixtureCountries() : nullptr;
    if (GetParam()) {
        ASSERT_TRUE(countries);
    }
    LogModel log;
    QUndoStack history;
    LogSummary summary(log);
    summary.setCountries(countries);
    // The log is still empty here: no reports, no hours, and -1 for the first time.
    expectSameCounts(summary, log, countries.get());
    for (const Step &step : kSteps) {
        SCOPED_TRACE(step.name);
        step.run(log, history);
        expectSameCounts(summary, log, countries.get());
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutCountryFile, LogSummaryTest, ::testing::Bool());

TEST(LogSummary, aCountryFileReadLaterPlacesTheCallsAlreadyHeard) {
    LogModel log;
    log.replaceAll(exampleLog());
    // Built on a log already filled, so the summary has to count the lines it finds and not only
    // later changes.
    LogSummary summary(log);
    EXPECT_EQ(summary.countries(), 0);
    // Without a country file both calls of each report are unplaced, which counts the report once,
    // not twice.
    EXPECT_EQ(summary.reportsOnContinent(kUnknownContinent), summary.reports());
    const auto countries = fixtureCountries();
    ASSERT_TRUE(countries);
    summary.setCountries(countries);
    expectSameCounts(summary, log, countries.get());
    // The recount asks the same CountryFile, so the two could agree on having found nothing. This
    // shows that calls really were placed.
    EXPECT_GT(summary.countries(), 5);
    summary.setCountries(nullptr);
    expectSameCounts(summary, log, nullptr);
}

TEST(LogSummary, theBestHourAndTheGapOfKnownLogs) {
    struct Case {
        const char *name;
        QStringList times;  // "hhmm" on one day
        const char *bestFrom;
        int best;
        const char *gapFrom, *gapTo;
    };
    // In the second case 1300 is exactly 3600 seconds after 1200 and falls outside, which leaves
    // 2. The hour from 1259 also holds 2, and the earlier start wins. The gap there is the 59
    // minutes from 1200 to 1259, not the one minute after it.
    const Case cases[] = {
        {"one report", {"1200"}, "1200", 1, "1200", "1200"},
        {"the 60 minutes end before the 60th", {"1200", "1259", "1300"}, "1200", 2, "1200", "1259"},
        {"a later run is better", {"1000", "1200", "1210", "1220"}, "1200", 3, "1000", "1200"},
        {"equal runs: the earliest", {"1000", "1001", "1400", "1401"}, "1000", 2, "1001", "1400"},
        {"the same minute", {"1500", "1500", "1500"}, "1500", 3, "1500", "1500"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LogModel log;
        LogSummary summary(log);
        for (const QString &time : c.times)
            log.append(qso("14000", "PH", "2024-03-16", time.toLatin1().constData(), "SP5ZZZ", "DL2XX"));
        const TimesOfReports t = summary.times();
        auto at = [](const char *hhmm) {
            QDateTime utc = QDateTime::fromString(QStringLiteral("2024-03-16") + QLatin1String(hhmm),
                                                  QStringLiteral("yyyy-MM-ddhhmm"));
            utc.setTimeSpec(Qt::UTC);
            return utc;
        };
        // The ISO text ends in Z for a time in UTC, so this compares the zone as well as the
        // moment.
        EXPECT_EQ(summaryDateTime(t.bestFrom).toString(Qt::ISODate), at(c.bestFrom).toString(Qt::ISODate));
        EXPECT_EQ(t.bestReports, c.best);
        EXPECT_EQ(summaryDateTime(t.gapFrom).toString(Qt::ISODate), at(c.gapFrom).toString(Qt::ISODate));
        EXPECT_EQ(summaryDateTime(t.gapTo).toString(Qt::ISODate), at(c.gapTo).toString(Qt::ISODate));
    }
}

// The charts in words: each hour that has reports with its bands, the date where a
// day begins; the continents most first, in both languages.
TEST(LogSummary, theChartsInWords) {
    struct Case {
        const char *name;
        QStringList lines;
        bool countries;
        const char *hoursPolish, *hoursEnglish, *continentsPolish, *continentsEnglish;
    };
    // In "one night" 1800, 1830 and 1859 share the hour 18, where the bands stand in band order,
    // and the empty hour 19 is left out. Europe has 4 because each report has a European call.
    // Continents with equal counts, such as Asia and North America with 1, keep the order of the
    // list of zeros in the first case. The unknown continent appears only in the last case, where
    // it has reports.
    const Case cases[] = {
        {"no report", {}, true, "Żaden raport nie ma poprawnej daty i czasu.",
         "No report has a real date and time.",
         "Afryka 0, Antarktyda 0, Azja 0, Europa 0, Ameryka Północna 0, Oceania 0, Ameryka Południowa 0",
         "Africa 0, Antarctica 0, Asia 0, Europe 0, North America 0, Oceania 0, South America 0"},
        {"one night",
         {qso("14000", "PH", "2003-04-05", "1800", "SP5ZZZ", "DL2XX"),
          qso("14010", "CW", "2003-04-05", "1830", "W1AW", "DL2XX"),
          qso("7000", "CW", "2003-04-05", "1859", "JA1ABC", "G4AAA"),
          qso("3500", "PH", "2003-04-05", "2015", "SP5ZZZ", "OK1ABC")},
         true, "2003-04-05 godz. 18 UTC: 40M 1, 20M 2; godz. 20: 80M 1",
         "2003-04-05 18h UTC: 40M 1, 20M 2; 20h: 80M 1",
         "Europa 4, Azja 1, Ameryka Północna 1, Afryka 0, Antarktyda 0, Oceania 0, Ameryka Południowa 0",
         "Europe 4, Asia 1, North America 1, Africa 0, Antarctica 0, Oceania 0, South America 0"},
        {"over midnight, unplaced",
         {qso("14000", "PH", "2003-04-05", "2310", "SP5ZZZ", "DL2XX"),
          qso("50100", "PH", "2003-04-06", "0005", "SP5ZZZ", "DL2XX")},
         false, "2003-04-05 godz. 23 UTC: 20M 1; 2003-04-06 godz. 00: Inne 1",
         "2003-04-05 23h UTC: 20M 1; 2003-04-06 00h: Other 1",
         "nieznany kontynent 2, Afryka 0, Antarktyda 0, Azja 0, Europa 0, Ameryka Północna 0, Oceania 0, "
         "Ameryka Południowa 0",
         "unknown continent 2, Africa 0, Antarctica 0, Asia 0, Europe 0, North America 0, Oceania 0, South America 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LogModel log;
        LogSummary summary(log);
        if (c.countries) {
            const auto countries = fixtureCountries();
            ASSERT_TRUE(countries);
            summary.setCountries(countries);
        }
        // The lines come after the country file, so each call is placed as its line is added, the
        // reverse of the order in the test of a file read later.
        for (const QString &line : c.lines)
            log.append(line);
        EXPECT_EQ(hoursInWords(summary, Language::Polish).toStdString(), std::string(c.hoursPolish));
        EXPECT_EQ(hoursInWords(summary, Language::English).toStdString(), std::string(c.hoursEnglish));
        EXPECT_EQ(continentsInWords(summary, Language::Polish).toStdString(), std::string(c.continentsPolish));
        EXPECT_EQ(continentsInWords(summary, Language::English).toStdString(), std::string(c.continentsEnglish));
    }
}

}  // namespace
