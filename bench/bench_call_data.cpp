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
#include "miscopy_corpus.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSet>

#include <cstdio>
#include <map>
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
// and those one slip away, from the list and the log's own calls, ranked by the slip),
// for each of the texts typed on the way; the time is that of one keystroke. The calls
// one slip away are looked up, not searched for: each of the few hundred texts one
// slip away is one look into the list's table of hashes, so a keystroke costs the
// same at any length of the list but for the one scan for the calls holding the text.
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
    state.counters["alike"] = double(s.alike.size());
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

// How well the calls offered catch a miscopy: on the corpus of tools/miscopy_corpus.h
// (300 miscopies of each kind, seed 28, of the published list where it is installed),
// for each kind how often the call meant is offered first and among the six, as the
// call field offers them now; as it offered them before the ranking (the calls holding
// the text first, then those one away by position and alphabet); as a plain list of
// the calls holding the text and those one away in no order; and how often the log
// list's "did you mean" names it. Printed once; the time is that of the whole corpus.
struct Tally {
    int cases = 0, first = 0, six = 0;
    void count(const QByteArrayList &offered, const QByteArray &meant) {
        ++cases;
        first += !offered.isEmpty() && offered.first() == meant;
        six += offered.first(std::min<qsizetype>(offered.size(), 6)).contains(meant);
    }
    QByteArray figures() const {
        return QByteArray::number(100.0 * first / std::max(cases, 1), 'f', 1) + "% / " +
               QByteArray::number(100.0 * six / std::max(cases, 1), 'f', 1) + "%";
    }
};

// The order of the offers before they were ranked by the slip.
QByteArrayList offeredBefore(const QByteArray &call, const CallList &list) {
    QSet<QByteArray> holding;
    list.forEachContaining(call, [&](QByteArrayView c) {
        if (c != call)
            holding.insert(c.toByteArray());
    });
    QByteArrayList ranked(holding.begin(), holding.end());
    std::sort(ranked.begin(), ranked.end(), [&](const QByteArray &a, const QByteArray &b) {
        if (a.startsWith(call) != b.startsWith(call))
            return a.startsWith(call);
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    QByteArrayList oneAway = callsOneAway(call, [&](QByteArrayView c) { return list.contains(c); }, 6);
    oneAway.removeIf([&](const QByteArray &c) { return holding.contains(c); });
    ranked.resize(std::min<qsizetype>(ranked.size(), 6 - std::min<qsizetype>(oneAway.size(), 3)));
    return (ranked + oneAway).first(std::min<qsizetype>(ranked.size() + oneAway.size(), 6));
}

QByteArrayList offeredPlain(const QByteArray &call, const CallList &list) {
    QByteArrayList plain;
    list.forEachContaining(call, [&](QByteArrayView c) {
        if (c != call)
            plain << c.toByteArray();
    });
    for (const QByteArray &c : callsOneAway(call, [&](QByteArrayView c) { return list.contains(c); }, 400))
        if (!plain.contains(c))
            plain << c;
    return plain;
}

QByteArray groupName(const Miscopy &m) { return (m.mode == Mode::CW ? "  CW " : "  SSB ") + m.group; }

void BM_MiscopyRanking(benchmark::State &state) {
    const CallList &list = callList();
    const QList<Miscopy> corpus = makeMiscopies(plainCallsOf(callListContent()), list, 300, 28);
    struct Kind {
        Tally now, before, plain, meant, meantBefore;
    };
    std::map<QByteArray, Kind> kinds;
    for (auto _ : state) {
        kinds.clear();
        for (const Miscopy &m : corpus) {
            const CallSuggestions s = suggestCalls(m.typed, &list, nullptr, 1, 6, {m.mode, -1, false});
            const CallSuggestions line = suggestCalls(m.typed, &list, nullptr, 2, 1, {m.mode, -1, true});
            const QByteArrayList names = {QByteArray(nameOf(m.kind)), "all",
                                          m.group.isEmpty() ? QByteArray() : groupName(m)};
            for (const QByteArray &name : names) {
                if (name.isEmpty())
                    continue;
                Kind &k = kinds[name];
                k.now.count(s.containing + s.alike, m.meant);
                k.meant.count(line.containing + line.alike, m.meant);
                // Before, as now without the ranking: a portable call looked up whole.
                k.before.count(offeredBefore(m.typed, list), m.meant);
                k.plain.count(offeredPlain(m.typed, list), m.meant);
                const QByteArrayList oneAway =
                    callsOneAway(m.typed, [&](QByteArrayView c) { return list.contains(c); }, 1);
                k.meantBefore.count(oneAway.isEmpty() ? offeredBefore(m.typed, list).first(
                                                            std::min<qsizetype>(1, offeredBefore(m.typed, list).size()))
                                                      : oneAway,
                                    m.meant);
            }
        }
    }
    static bool printed = false;
    if (!printed) {
        printed = true;
        std::printf("\nMiscopies of %lld calls (first / among the six; the log list's \"did you mean\": first)\n",
                    qlonglong(list.count()));
        std::printf("%-14s %5s  %-17s %-17s %-17s %s\n", "kind", "cases", "offered now", "before", "plain list",
                    "did you mean (before)");
        auto row = [&](const QByteArray &name) {
            const Kind &k = kinds[name];
            std::printf("%-14s %5d  %-17s %-17s %-17s %.1f%% (%.1f%%)\n", name.constData(), k.now.cases,
                        k.now.figures().constData(), k.before.figures().constData(), k.plain.figures().constData(),
                        100.0 * k.meant.first / std::max(k.meant.cases, 1),
                        100.0 * k.meantBefore.first / std::max(k.meantBefore.cases, 1));
        };
        for (const MiscopyKind kind : kMiscopyKinds) {
            row(nameOf(kind));
            for (const auto &[name, k] : kinds)
                if (name.startsWith("  ") &&
                    std::any_of(corpus.begin(), corpus.end(), [&](const Miscopy &m) {
                        return m.kind == kind && groupName(m) == name;
                    }))
                    row(name);
        }
        row("all");
        std::fflush(stdout);
    }
    state.counters["cases"] = double(corpus.size());
    state.counters["first_pct"] = 100.0 * kinds["all"].now.first / std::max(kinds["all"].now.cases, 1);
    state.counters["six_pct"] = 100.0 * kinds["all"].now.six / std::max(kinds["all"].now.cases, 1);
}
BENCHMARK(BM_MiscopyRanking)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CountryOfCall(benchmark::State &state) {
    static const CountryFile file = *CountryFile::read(countryFileContent()).data;
    const QString calls[] = {QStringLiteral("SP9XYZ"), QStringLiteral("DL/SP9XYZ/P"), QStringLiteral("UA9ABC/1"),
                             QStringLiteral("W1AW/KH6"), QStringLiteral("3D2AG/P")};
    for (auto _ : state)
        for (const QString &call : calls)
            benchmark::DoNotOptimize(file.country(call));
}
BENCHMARK(BM_CountryOfCall)->Unit(benchmark::kMicrosecond);

// A load of 100,000 reports, each with calls of its own, into the log alone (0) and
// with the log's own calls taken up as well (1), as with a call list: the difference
// is what they cost.
void BM_LoadWithLogCalls(benchmark::State &state) {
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
    LogCalls calls(model, state.range(0) ? LogCalls::Following::Now : LogCalls::Following::NotYet);
    for (auto _ : state)
        model.replaceAll(lines);
}
BENCHMARK(BM_LoadWithLogCalls)->ArgName("log_calls")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ondalog
