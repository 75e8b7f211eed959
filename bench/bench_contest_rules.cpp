// SPDX-License-Identifier: GPL-3.0-or-later
// The contest rules on a long log: an added report judged at 0, 100,000 and 1,000,000
// lines, a report edited, inserted and removed in the middle of as many, and a loaded
// log of 1,000,000 lines judged whole, with the memory it takes a line.
#include "call_data/country_file.h"
#include "contest_rules/listener_score.h"
#include "contest_rules/rules_file.h"
#include "log_format/qso_line.h"
#include "system_measures.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <map>

using namespace ondalog;

namespace {

const CountryFile &countries() {
    static const CountryFile file = [] {
        QFile f(QStringLiteral(ONDALOG_CONTEST_FIXTURES "/cty.dat"));
        f.open(QIODevice::ReadOnly);
        return *CountryFile::read(f.readAll()).data;
    }();
    return file;
}

const ContestRules &spDx() {
    static const ContestRules rules = *readRulesFile(QStringLiteral(ONDALOG_CONTEST_RULES_DIR "/sp-dx.yaml")).rules;
    return rules;
}

// A night of SP DX heard in Germany: Polish stations of every province working the
// world, some 20,000 different Polish calls, a report every few seconds of the 24
// hours.
const QStringList &night(int lines) {
    static std::map<int, QStringList> made;
    auto found = made.find(lines);
    if (found != made.end())
        return found->second;
    static const char *const kProvinces = "BCDFGRJKLMOPSUWZ";
    static const char *const kPrefixes[] = {"DL", "G", "F", "EA", "W", "JA", "OK", "I", "PA", "VE"};
    QStringList l{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CONTEST: SPDX"),
                  QStringLiteral("CALLSIGN: DE1ABC")};
    l.reserve(lines + 3);
    for (int i = 0; i < lines; ++i) {
        Report r;
        r.band = 1 + i % 5;
        r.mode = i % 3 ? Mode::SSB : Mode::CW;
        const int minute = int(qint64(i) * 24 * 60 / std::max(lines, 1));
        r.date = QDateTime(QDate(2025, 4, 5), QTime(15, 0), Qt::UTC).addSecs(minute * 60).date().toString(Qt::ISODate);
        r.time = QDateTime(QDate(2025, 4, 5), QTime(15, 0), Qt::UTC).addSecs(minute * 60).time().toString(u"HH:mm");
        const int n = i * 7 % 20000;
        r.call1 = {QStringLiteral("SP%1%2%3").arg(n % 10).arg(QChar('A' + n / 10 % 26)).arg(QChar('A' + n / 260 % 26)),
                   QStringLiteral("59"), QString(QChar::fromLatin1(kProvinces[n % 16]))};
        // Some 68,000 stations abroad, each heard fifteen times or so.
        const int m = i / 10 % 6760;
        r.call2 = {QStringLiteral("%1%2%3%4")
                       .arg(QLatin1String(kPrefixes[i % 10]))
                       .arg(m % 10)
                       .arg(QChar('A' + m / 10 % 26))
                       .arg(QChar('A' + m / 260 % 26)),
                   QStringLiteral("59"), QString::number(i % 10000)};
        l << composeQsoLine(r);
    }
    return made.emplace(lines, std::move(l)).first->second;
}

ListenerScore scorer() {
    const PlaceLookup lookup = placesIn(countries());
    return ListenerScore(spDx(), *lookup(u"DL"), lookup);
}

// An added report judged against what the lines before it left: flat from 0 to
// 1,000,000 lines.
void BM_ContestRulesAddReport(benchmark::State &state) {
    ListenerScore score = scorer();
    score.setLines(night(int(state.range(0))));
    const QStringList &extra = night(1000);
    qsizetype i = 0;
    for (auto _ : state)
        score.appendLine(extra[3 + i++ % 1000]);
    state.counters["lines"] = double(score.lineCount());
    state.counters["points"] = double(score.score().points);
}
BENCHMARK(BM_ContestRulesAddReport)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("lines")
    ->Arg(0)
    ->Arg(100'000)
    ->Arg(1'000'000);

// A loaded log of 1,000,000 lines judged whole: every line read and judged; and what
// the judging keeps of a line, in bytes.
void BM_ContestRulesScoreLoadedLog(benchmark::State &state) {
    const QStringList &lines = night(1'000'000);
    double bytesPerLine = 0;
    for (auto _ : state) {
        const long before = bench::residentKb();
        ListenerScore score = scorer();
        score.setLines(lines);
        // The first judging only: later ones get the memory the one before gave back.
        if (bytesPerLine == 0)
            bytesPerLine = double(bench::residentKb() - before) * 1024 / 1'000'000;
        benchmark::DoNotOptimize(score.score().total);
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
    state.counters["bytes_per_line"] = bytesPerLine;
}
BENCHMARK(BM_ContestRulesScoreLoadedLog)->Unit(benchmark::kMillisecond)->Iterations(3);

// An edited report in the middle of 0, 100,000 and 1,000,000 lines, and the last one of
// a million: only the reports of its keys are judged again.
void BM_ContestRulesEditReport(benchmark::State &state) {
    ListenerScore score = scorer();
    score.setLines(night(int(state.range(0))));
    const qsizetype row = state.range(1) ? score.lineCount() - 1 : score.lineCount() / 2;
    const QStringList &extra = night(1000);
    qsizetype i = 0;
    for (auto _ : state)
        score.replaceLine(row, extra[3 + i++ % 1000]);
    state.counters["points"] = double(score.score().points);
}
BENCHMARK(BM_ContestRulesEditReport)
    ->Unit(benchmark::kMicrosecond)
    ->ArgNames({"lines", "last"})
    ->Args({0, 0})
    ->Args({100'000, 0})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1});

// A report inserted in the middle of 0, 100,000 and 1,000,000 lines and removed again:
// the time of the two.
void BM_ContestRulesInsertAndRemoveReport(benchmark::State &state) {
    ListenerScore score = scorer();
    score.setLines(night(int(state.range(0))));
    const qsizetype row = score.lineCount() / 2;
    const QStringList &extra = night(1000);
    qsizetype i = 0;
    for (auto _ : state) {
        score.insertLine(row, extra[3 + i++ % 1000]);
        score.removeLine(row);
    }
    state.counters["points"] = double(score.score().points);
}
BENCHMARK(BM_ContestRulesInsertAndRemoveReport)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("lines")
    ->Arg(0)
    ->Arg(100'000)
    ->Arg(1'000'000);

// The longest group a log can give: 1,000,000 reports of the IOTA contest's listeners,
// every one with the same partner, of which only the first three count. A report
// inserted in the middle and removed again moves that partner's million appearances.
void BM_ContestRulesInsertAndRemoveOnePartner(benchmark::State &state) {
    static const ContestRules rules =
        *readRulesFile(QStringLiteral(ONDALOG_CONTEST_RULES_DIR "/iota-swl.yaml")).rules;
    static const QStringList lines = [] {
        QStringList l;
        l.reserve(1'000'000);
        for (int i = 0; i < 1'000'000; ++i) {
            Report r;
            r.band = 1 + i % 5;
            r.mode = Mode::SSB;
            const QDateTime at = QDateTime(QDate(2025, 7, 26), QTime(12, 0), Qt::UTC).addSecs(qint64(i) * 86 / 1000);
            r.date = at.date().toString(Qt::ISODate);
            r.time = at.time().toString(u"HH:mm");
            r.call1 = {QStringLiteral("G%1%2%3").arg(i % 10).arg(QChar('A' + i / 10 % 26)).arg(QChar('A' + i / 260 % 26)),
                       QStringLiteral("59"), QString::number(i % 1000)};
            r.call2 = {QStringLiteral("EA8AB"), QStringLiteral("59"), QStringLiteral("AF004")};
            l << composeQsoLine(r);
        }
        return l;
    }();
    const PlaceLookup lookup = placesIn(countries());
    ListenerScore score(rules, *lookup(u"I"), lookup);
    score.setLines(lines);
    const qsizetype row = score.lineCount() / 2;
    for (auto _ : state) {
        score.insertLine(row, lines[0]);
        score.removeLine(row);
    }
    state.counters["points"] = double(score.score().points);
}
BENCHMARK(BM_ContestRulesInsertAndRemoveOnePartner)->Unit(benchmark::kMicrosecond);

}  // namespace
