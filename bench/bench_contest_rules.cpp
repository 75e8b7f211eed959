// SPDX-License-Identifier: GPL-3.0-or-later
// The contest rules on a long log: an added report judged at 0, 100,000 and 1,000,000
// lines, and a loaded log of 1,000,000 lines judged whole.
#include "call_data/country_file.h"
#include "contest_rules/listener_score.h"
#include "contest_rules/rules_file.h"
#include "log_format/qso_line.h"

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
// world, some 20,000 different calls, a report every few seconds of the 24 hours.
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
        r.call2 = {QStringLiteral("%1%2AB").arg(QLatin1String(kPrefixes[i % 10])).arg(i % 10), QStringLiteral("59"),
                   QString::number(i % 10000)};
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

// A loaded log of 1,000,000 lines judged whole: every line read and judged.
void BM_ContestRulesScoreLoadedLog(benchmark::State &state) {
    const QStringList &lines = night(1'000'000);
    for (auto _ : state) {
        ListenerScore score = scorer();
        score.setLines(lines);
        benchmark::DoNotOptimize(score.score().total);
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_ContestRulesScoreLoadedLog)->Unit(benchmark::kMillisecond)->Iterations(3);

// An edited report of 1,000,000 lines, the last one and one in the middle: the lines
// from it on are taken back and judged again.
void BM_ContestRulesEditReport(benchmark::State &state) {
    ListenerScore score = scorer();
    score.setLines(night(1'000'000));
    const qsizetype row = state.range(0) ? score.lineCount() - 1 : score.lineCount() / 2;
    const QStringList &extra = night(1000);
    qsizetype i = 0;
    for (auto _ : state)
        score.replaceLine(row, extra[3 + i++ % 1000]);
}
BENCHMARK(BM_ContestRulesEditReport)->Unit(benchmark::kMicrosecond)->ArgName("last")->Arg(1)->Arg(0)->Iterations(3);

}  // namespace
