// SPDX-License-Identifier: GPL-3.0-or-later
// The summary of a long log: its counts after a load, the window opened on them, and an
// added report with the summary following, at 0 and 100,000 lines.
#include "call_data/call_data.h"
#include "log_format/qso_line.h"
#include "log_model/log_model.h"
#include "session/log_summary.h"
#include "log_summary/summary_window.h"
#include "support/program_fixture.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

constexpr int kLines = 100'000;

// A night of a big contest: a report a few seconds over 48 hours, on every band, with
// some 20,000 different calls of the fixture's countries.
const QStringList &bigNight() {
    static const QStringList lines = [] {
        static const char *const kPrefixes[] = {"SP", "DL", "G", "F", "EA", "W", "JA", "VK", "ZS", "LU", "UA9", "VE"};
        QStringList l{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234")};
        l.reserve(kLines + 2);
        for (int i = 0; i < kLines; ++i) {
            Report r;
            r.band = i % 6;
            r.mode = i % 3 ? Mode::SSB : Mode::CW;
            const int minute = i * 48 * 60 / kLines;
            r.date = minute < 24 * 60 ? QStringLiteral("2024-03-16") : QStringLiteral("2024-03-17");
            r.time = QStringLiteral("%1:%2").arg(minute / 60 % 24, 2, 10, QChar('0')).arg(minute % 60, 2, 10, QChar('0'));
            auto call = [](int n) {
                return QStringLiteral("%1%2%3").arg(QLatin1String(kPrefixes[n % 12])).arg(n / 12 % 10).arg(
                    QChar('A' + n / 120 % 26)) + QChar('A' + n / 3120 % 26);
            };
            r.call1 = {call(i * 7 % 20000), QStringLiteral("59"), QString::number(i)};
            r.call2 = {call(i * 13 % 20000 + 1), QStringLiteral("59"), QString::number(i + 1)};
            l << composeQsoLine(r);
        }
        return l;
    }();
    return lines;
}

std::shared_ptr<const CallData> fixtureCallData() {
    static const auto data = std::make_shared<const CallData>(
        readCallData({QStringLiteral(ONDALOG_CALL_DATA_FIXTURES), QString()}));
    return data;
}

QString nextReport(int i) {
    Report r;
    r.date = QStringLiteral("2024-03-17");
    r.time = QStringLiteral("23:59");
    r.call1 = {QStringLiteral("SP%1ZZ").arg(i % 10), QStringLiteral("59"), QStringLiteral("1")};
    r.call2 = {QStringLiteral("OK1ABC"), QStringLiteral("59"), QStringLiteral("2")};
    return composeQsoLine(r);
}

// Counting every line of the log afresh, as after a load.
void BM_SummaryOfLoadedLog(benchmark::State &state) {
    LogModel log;
    LogSummary summary(log);
    summary.setCountries(std::shared_ptr<const CountryFile>(fixtureCallData(), &*fixtureCallData()->countries));
    for (auto _ : state)
        log.replaceAll(bigNight());
    state.counters["stations"] = summary.stations();
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_SummaryOfLoadedLog)->Unit(benchmark::kMillisecond);

// An added report, the summary following it alone: the same at 0 and 100,000 lines.
void BM_SummaryAddReport(benchmark::State &state) {
    LogModel log;
    LogSummary summary(log);
    summary.setCountries(std::shared_ptr<const CountryFile>(fixtureCallData(), &*fixtureCallData()->countries));
    if (state.range(0))
        log.replaceAll(bigNight());
    int i = 0;
    for (auto _ : state)
        log.append(nextReport(i++));
    state.counters["lines"] = double(log.count());
}
BENCHMARK(BM_SummaryAddReport)->Unit(benchmark::kMicrosecond)->ArgName("lines")->Arg(0)->Arg(kLines);

// The window opened on the summary of 100,000 lines, from the click until it is
// painted: the first opening (which makes the window) as a counter, reopenings timed.
void BM_SummaryWindowOpen(benchmark::State &state) {
    Program p;
    p.f1->setCallData(fixtureCallData());
    p.f1->log().replaceAll(bigNight());
    QApplication::processEvents();
    auto openUntilPainted = [&] {
        QElapsedTimer timer;
        timer.start();
        p.f1->summaryButton->click();
        SummaryWindow *w = p.f1->summaryWindow();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w->grab());  // painted whole, charts included
        return double(timer.nsecsElapsed()) / 1e6;
    };
    state.counters["first_ms"] = openUntilPainted();
    for (auto _ : state) {
        state.PauseTiming();
        p.f1->summaryWindow()->hide();
        QApplication::processEvents();
        state.ResumeTiming();
        openUntilPainted();
    }
}
BENCHMARK(BM_SummaryWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

// A report added with the window open, the window drawn again: what the listener waits
// for before the next key, at 0 and 100,000 lines.
void BM_AddReportWithSummaryWindow(benchmark::State &state) {
    Program p;
    p.f1->setCallData(fixtureCallData());
    if (state.range(0))
        p.f1->log().replaceAll(bigNight());
    p.session.setHeaderWritten(true);
    p.f1->summaryButtonClick();
    QApplication::processEvents();
    for (auto _ : state) {
        p.addReport(QStringLiteral("SP5ZZZ"), QStringLiteral("1"), QStringLiteral("OK1ABC"), QStringLiteral("2"));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AddReportWithSummaryWindow)->Unit(benchmark::kMillisecond)->ArgName("lines")->Arg(0)->Arg(kLines);

}  // namespace
