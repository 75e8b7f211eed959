// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_suggestions.h"

#include "call_data/call_list.h"
#include "call_data/log_calls.h"

#include <QSet>

#include <algorithm>

namespace ondalog {
namespace {

constexpr char kCallAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";

}  // namespace

QByteArrayList callsOneAway(QByteArrayView call, const std::function<bool(QByteArrayView)> &known,
                            qsizetype limit) {
    QByteArrayList found;
    QSet<QByteArray> seen;
    const QByteArray original = call.toByteArray();
    auto consider = [&](const QByteArray &candidate) {
        if (qsizetype(found.size()) >= limit || candidate.isEmpty() || candidate == original ||
            seen.contains(candidate) || !known(candidate))
            return;
        seen.insert(candidate);
        found << candidate;
    };
    QByteArray candidate;
    for (qsizetype i = 0; i + 1 < call.size(); ++i) {
        candidate = original;
        std::swap(candidate[i], candidate[i + 1]);
        consider(candidate);
    }
    for (qsizetype i = 0; i < call.size(); ++i) {
        candidate = original;
        for (const char c : std::string_view(kCallAlphabet)) {
            candidate[i] = c;
            consider(candidate);
        }
    }
    for (qsizetype i = 0; i < call.size(); ++i)
        consider(original.left(i) + original.mid(i + 1));
    for (qsizetype i = 0; i <= call.size(); ++i) {
        for (const char c : std::string_view(kCallAlphabet))
            consider(original.left(i) + c + original.mid(i));
    }
    return found;
}

CallSuggestions suggestCalls(QByteArrayView call, const CallList *list, const LogCalls *log,
                             int knownLines, qsizetype limit) {
    CallSuggestions s;
    if (!list || call.size() < kShortestLookedUp)
        return s;
    s.checked = true;
    // Another call counts as known when any line holds it.
    auto known = [&](QByteArrayView c) { return list->contains(c) || (log && log->linesWith(c) > 0); };
    s.known = list->contains(call) || (log && log->linesWith(call) >= knownLines);
    if (s.known)
        return s;

    QSet<QByteArray> containing;
    auto collect = [&](QByteArrayView c) {
        if (c != call)
            containing.insert(c.toByteArray());
    };
    list->forEachContaining(call, collect);
    if (log)
        log->forEachContaining(call, collect);
    s.containingCount = containing.size();
    QByteArrayList ranked(containing.begin(), containing.end());
    const auto likelier = [&](const QByteArray &a, const QByteArray &b) {
        const bool aStarts = a.startsWith(call), bStarts = b.startsWith(call);
        if (aStarts != bStarts)
            return aStarts;
        if (a.size() != b.size())
            return a.size() < b.size();
        return a < b;
    };
    // Room for some of the calls one away, which catch a miscopied letter.
    const qsizetype oneAwayRoom = limit / 2;
    QByteArrayList oneAway = callsOneAway(call, known, limit);
    oneAway.removeIf([&](const QByteArray &c) { return containing.contains(c); });
    const qsizetype containingShown =
        std::min<qsizetype>(ranked.size(), limit - std::min<qsizetype>(oneAway.size(), oneAwayRoom));
    std::partial_sort(ranked.begin(), ranked.begin() + containingShown, ranked.end(), likelier);
    ranked.resize(containingShown);
    s.containing = ranked;
    oneAway.resize(std::min<qsizetype>(oneAway.size(), limit - containingShown));
    s.oneAway = oneAway;
    return s;
}

}  // namespace ondalog
