// SPDX-License-Identifier: GPL-3.0-or-later
// The call list and the country file: reading them, and what one keystroke in a call
// field asks of them at 85,000 calls (the calls holding the typed text, those one
// character away, the call's country).
#include "call_data/call_data.h"
#include "call_data/call_sign.h"
#include "call_data/call_suggestions.h"
#include "call_data/log_calls.h"
#include "log_format/qso_line.h"
#include "log_model/log_model.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <random>

namespace ondalog {
namespace {

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The published list where Debian's hamradio-files is installed; else 85,460 calls of
// the same shapes, made up, so that the figures stand for the same size.
const QByteArray &callListContent() {
    static const QByteArray content = [] {
        QByteArray published = contentOf(installedCallDataFolder() + u'/' + kCallListFileName);
        if (!published.isEmpty())
            return published;
        std::mt19937 random(19);
        const char *prefixes[] = {"SP", "SQ", "DL", "DK", "G", "M", "K", "W", "N", "OK", "OM", "HA",
                                  "UA", "RA", "JA", "VE", "EA", "I", "F", "YO", "LZ", "9A", "S5"};
        QByteArray made = "# Release 2023.05.02.00\n";
        for (int i = 0; i < 85460; ++i) {
            made += prefixes[random() % std::size(prefixes)];
            made += char('0' + random() % 10);
            for (int letters = 1 + int(random() % 3); letters >= 0; --letters)
                made += char('A' + random() % 26);
            made += '\n';
        }
        return made;
    }();
    return content;
}

const QByteArray &countryFileContent() {
    static const QByteArray content = [] {
        QByteArray published = contentOf(installedCallDataFolder() + u'/' + kCountryFileName);
        return published.isEmpty() ? contentOf(QStringLiteral(ONDALOG_CALL_DATA_FIXTURES "/cty.dat"))
                                   : published;
    }();
    return content;
}

const CallList &callList() {
    static const CallList list = *CallList::read(callListContent()).data;
    return list;
}

void BM_ReadCallList(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CallList::read(callListContent()));
    state.counters["calls"] = double(callList().count());
}
BENCHMARK(BM_ReadCallList)->Unit(benchmark::kMillisecond);

void BM_ReadCountryFile(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CountryFile::read(countryFileContent()));
    state.counters["entities"] = double(CountryFile::read(countryFileContent()).data->entities().size());
}
BENCHMARK(BM_ReadCountryFile)->Unit(benchmark::kMillisecond);

// What one keystroke asks while a miscopied call is typed (the calls holding the text
// and those one character away, from the list and the log's own calls), for each of
// the texts typed on the way; the time is that of one keystroke.
const QByteArrayList kTyped = {"SP9", "SP9X", "SP9XZ", "SP9XZY", "9XZ", "DL1A", "W1AWX"};

void BM_SuggestForKeystroke(benchmark::State &state) {
    const CallList &list = callList();
    LogModel model;
    LogCalls logCalls(model);
    const QByteArray &text = kTyped[state.range(0)];
    CallSuggestions s;
    for (auto _ : state)
        benchmark::DoNotOptimize(s = suggestCalls(text, &list, &logCalls, 1, 9));
    state.SetLabel(text.toStdString());
    state.counters["calls"] = double(list.count());
    state.counters["holding"] = double(s.containingCount);
    state.counters["one_away"] = double(s.oneAway.size());
}
BENCHMARK(BM_SuggestForKeystroke)->DenseRange(0, 6)->ArgName("text")->Unit(benchmark::kMicrosecond);

// The two searches alone, for a call of six characters.
void BM_CallsHoldingText(benchmark::State &state) {
    const CallList &list = callList();
    qsizetype found = 0;
    for (auto _ : state)
        list.forEachContaining("9XZ", [&](QByteArrayView) { ++found; });
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_CallsHoldingText)->Unit(benchmark::kMicrosecond);

void BM_CallsOneAway(benchmark::State &state) {
    const CallList &list = callList();
    for (auto _ : state)
        benchmark::DoNotOptimize(callsOneAway("SP9XZY", [&](QByteArrayView c) { return list.contains(c); }, 9));
}
BENCHMARK(BM_CallsOneAway)->Unit(benchmark::kMicrosecond);

void BM_CountryOfCall(benchmark::State &state) {
    static const CountryFile file = *CountryFile::read(countryFileContent()).data;
    const QString calls[] = {QStringLiteral("SP9XYZ"), QStringLiteral("DL/SP9XYZ/P"), QStringLiteral("UA9ABC/1"),
                             QStringLiteral("W1AW/KH6"), QStringLiteral("3D2AG/P")};
    for (auto _ : state)
        for (const QString &call : calls)
            benchmark::DoNotOptimize(file.country(call));
}
BENCHMARK(BM_CountryOfCall)->Unit(benchmark::kMicrosecond);

// The log's own calls taken up by a load of 100,000 reports, each with calls of its own.
void BM_LogCallsOfALoad(benchmark::State &state) {
    QStringList lines;
    for (int i = 0; i < 100'000; ++i) {
        Report r;
        r.date = QStringLiteral("2003-04-05");
        r.time = QStringLiteral("15:00");
        r.call1 = {QStringLiteral("SP%1A%2").arg(i % 10).arg(i), QStringLiteral("59"), QString::number(i)};
        r.call2 = {QStringLiteral("DL%1B%2").arg(i % 10).arg(i), QStringLiteral("59"), QString::number(i)};
        lines << composeQsoLine(r);
    }
    LogModel model;
    LogCalls calls(model);
    for (auto _ : state)
        model.replaceAll(lines);
}
BENCHMARK(BM_LogCallsOfALoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ondalog
