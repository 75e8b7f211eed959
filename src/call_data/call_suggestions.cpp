// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_suggestions.h"

#include "call_data/call_list.h"
#include "call_data/call_sign.h"
#include "call_data/log_calls.h"
#include "call_data/miscopy_costs.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace ondalog {
namespace {

// The order here is the order in which callsOneAway tries characters. The loops go over it as a
// string_view, which leaves out the terminating zero.
constexpr char kCallAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

QByteArrayList callsOneAway(QByteArrayView call, const std::function<bool(QByteArrayView)> &known,
                            qsizetype limit) {
    QByteArrayList found;
    QSet<QByteArray> seen;
    const QByteArray original = call.toByteArray();
    auto consider = [&](const QByteArray &candidate) {
        // The limit is tested first, so once it is reached the loops run out without asking known
        // again. The call itself is never given, even when it is known.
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
    // Dropping the only character of a call leaves an empty candidate, which consider passes over.
    for (qsizetype i = 0; i < call.size(); ++i)
        consider(original.left(i) + original.mid(i + 1));
    // The position after the last character counts too, so that a character lost at the end is
    // found.
    for (qsizetype i = 0; i <= call.size(); ++i) {
        for (const char c : std::string_view(kCallAlphabet))
            consider(original.left(i) + c + original.mid(i));
    }
    return found;
}

QList<LikelyCall> callsOneSlipAway(QByteArrayView call, Mode mode,
                                   const std::function<bool(QByteArrayView)> &known) {
    QHash<QByteArray, int> cost;
    QByteArray candidate;
    // One buffer for every candidate: only the known ones are copied.
    auto consider = [&](int slip) {
        if (candidate.isEmpty() || !known(candidate))
            return;
        // Several slips can lead to the same call, and the cheapest one counts.
        const auto at = cost.find(candidate);
        if (at == cost.end())
            cost.insert(candidate, slip);
        else if (slip < *at)
            *at = slip;
    };
    const qsizetype n = call.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        // Swapping two equal neighbours would give the call itself, which consider does not filter
        // out here; the loop over changes skips the same character for that reason.
        if (call[i] == call[i + 1])
            continue;
        candidate = call.toByteArray();
        std::swap(candidate[i], candidate[i + 1]);
        consider(miscopy::swapped());
    }
    for (qsizetype i = 0; i < n; ++i) {
        candidate = call.toByteArray();
        for (const char c : std::string_view(kCallAlphabet)) {
            if (c == call[i])
                continue;
            candidate[i] = c;
            consider(miscopy::changed(mode, c, call[i]));
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        candidate.resize(0);
        candidate.append(call.first(i)).append(call.sliced(i + 1));
        // The known call lacks this character, so the slip is one the listener added; in the next
        // loop it is one he lost.
        consider(miscopy::added(mode, call[i]));
    }
    for (qsizetype i = 0; i <= n; ++i) {
        for (const char c : std::string_view(kCallAlphabet)) {
            candidate.resize(0);
            candidate.append(call.first(i)).append(c).append(call.sliced(i));
            // For K3LR typed in place of K3LRR, the R goes in at 3 without kLostAtTheEnd and at 4
            // with it. Both count as doubled, and consider keeps the cheaper.
            const bool doubled = (i > 0 && call[i - 1] == c) || (i < n && call[i] == c);
            consider(miscopy::lost(mode, c) + (i == n ? miscopy::kLostAtTheEnd : 0) -
                     (doubled ? miscopy::kLostOfTwo : 0));
        }
    }
    QList<LikelyCall> found;
    found.reserve(cost.size());
    for (auto at = cost.cbegin(); at != cost.cend(); ++at)
        found << LikelyCall{at.key(), at.value()};
    return found;
}

bool stillBeingTyped(QByteArrayView base) {
    // So K1A counts as still being typed, and K3LR, four characters ending in a letter, as whole.
    if (base.size() < 4)
        return true;
    // A prefix with its call area, the suffix still to come; without any digit it is
    // a call whose digit was lost, as no prefix is that long.
    return isDigit(base.back());
}

// knownLines must be at least 1: with 0, every call would count as known, even without a log.
bool isKnownCall(QByteArrayView call, const CallList &list, const LogCalls *log, int knownLines) {
    const QByteArrayView base = callParts(call).base;
    const auto linesWith = [&](QByteArrayView c) { return log ? log->linesWith(c) : 0; };
    return list.contains(call) || linesWith(call) >= knownLines || list.holdsBase(base) ||
           linesWith(base) >= knownLines;
}

CallSuggestions suggestCalls(QByteArrayView call, const CallList *list, const LogCalls *log,
                             int knownLines, qsizetype limit, HeardOn heard) {
    CallSuggestions s;
    const CallParts parts = callParts(call);
    const QByteArrayView base = parts.base;
    // The length is the base's, not the whole call's: K3/P has four characters, but its base only
    // two, so it is left unchecked.
    if (!list || base.size() < kShortestLookedUp)
        return s;
    s.checked = true;
    const auto linesWith = [&](QByteArrayView c) { return log ? log->linesWith(c) : 0; };
    s.known = isKnownCall(call, *list, log, knownLines);
    if (s.known)
        return s;

    // The calls offered are the base's, inside the typed prefix and marks.
    const bool wrapped = base.size() != call.size();
    // The wrapped calls share this one buffer, so what wrap returns holds only until its next use.
    QByteArray whole;
    const auto wrap = [&](QByteArrayView c) -> const QByteArray & {
        whole.resize(0);
        whole.append(parts.before).append(c).append(parts.after);
        return whole;
    };
    // Another call counts as known when any line holds it.
    const auto known = [&](QByteArrayView c) {
        return list->holdsBase(c) || linesWith(c) > 0 || (wrapped && list->contains(wrap(c)));
    };

    // A set, as the list may hold SP9XYZ and SP9XYZ/P, which both give SP9XYZ and must count once.
    QSet<QByteArray> containing;
    auto collect = [&](QByteArrayView c) {
        // The base itself can turn up here: with knownLines 2, a call held by one line of the log
        // is still unknown, and it must not be offered in its own place.
        if (c != base)
            containing.insert(c.toByteArray());
    };
    list->forEachContaining(base, [&](QByteArrayView c) {
        // A listed call with marks holds its base call: SP9XYZ/P is SP9XYZ.
        const QByteArrayView own = callParts(c).base;
        // The match may lie in the prefix or the marks, so the base call found is tested again.
        if (own.contains(base))
            collect(own);
    });
    if (log)
        log->forEachContaining(base, collect);
    // Counted before the lists are cut to the limit, so it can exceed the number of calls shown.
    s.containingCount = containing.size();

    QList<LikelyCall> alike = callsOneSlipAway(base, heard.mode, known);
    const bool typing = !heard.whole && stillBeingTyped(base);
    if (typing) {
        // A call with one character more than the base is in both sets; it stays among those
        // holding the text, so that it is not offered twice.
        alike.removeIf([&](const LikelyCall &c) { return containing.contains(c.call); });
    } else {
        // A call typed whole: those holding it are the slips of characters lost
        // before or after it.
        QSet<QByteArray> oneAway;
        for (const LikelyCall &c : alike)
            oneAway.insert(c.call);
        for (const QByteArray &c : std::as_const(containing)) {
            // Calls one slip away already have their cost from callsOneSlipAway.
            if (oneAway.contains(c))
                continue;
            const qsizetype at = c.indexOf(base);
            // For the base K3LR in WK3LRA, at is 1 and the base ends at 5 of 6 characters: the
            // cost is kLostAtTheEnd, once however many characters follow, plus that of losing the
            // W and the A.
            int cost = at + base.size() < c.size() ? miscopy::kLostAtTheEnd : 0;
            for (qsizetype i = 0; i < c.size(); ++i)
                if (i < at || i >= at + base.size())
                    cost += miscopy::lost(heard.mode, c[i]);
            alike << LikelyCall{c, cost};
        }
    }
    // At equal cost, a call heard on the band, then one of the log, then the shorter.
    struct Ranked {
        int cost;
        int rank;
        // Points into alike, which must stay unchanged until the suggestions have been copied out.
        const QByteArray *call;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(size_t(alike.size()));
    for (const LikelyCall &c : std::as_const(alike)) {
        const int rank = log && log->heardOn(c.call, heard.band) ? 0 : linesWith(c.call) > 0 ? 1 : 2;
        ranked.push_back({c.cost, rank, &c.call});
    }
    const auto likelier = [](const Ranked &a, const Ranked &b) {
        if (a.cost != b.cost)
            return a.cost < b.cost;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.call->size() != b.call->size())
            return a.call->size() < b.call->size();
        // The bytes settle what is left, so the order does not depend on that of the hashes the
        // calls came from.
        return *a.call < *b.call;
    };

    // Room for some of the calls alike, which catch a miscopied letter.
    const qsizetype alikeRoom = limit / 2;
    QByteArrayList holding;
    if (typing) {
        holding = QByteArrayList(containing.begin(), containing.end());
        const auto holdingLikelier = [&](const QByteArray &a, const QByteArray &b) {
            const bool aStarts = a.startsWith(base), bStarts = b.startsWith(base);
            if (aStarts != bStarts)
                return aStarts;
            if (a.size() != b.size())
                return a.size() < b.size();
            return a < b;
        };
        // With a limit of 10, 30 calls holding the text and 8 alike, 5 of the places are kept for
        // those alike and 5 calls holding it are shown; with only 3 alike, 7 are shown.
        const qsizetype shown = std::min<qsizetype>(
            holding.size(), limit - std::min<qsizetype>(qsizetype(ranked.size()), alikeRoom));
        std::partial_sort(holding.begin(), holding.begin() + shown, holding.end(), holdingLikelier);
        holding.resize(shown);
    }
    // The calls alike also take the places left over: with a limit of 10 and 2 calls holding the
    // text, up to 8 are shown. For a call typed whole, holding is empty and they may fill the
    // whole limit.
    const qsizetype alikeShown = std::min<qsizetype>(qsizetype(ranked.size()), limit - holding.size());
    std::partial_sort(ranked.begin(), ranked.begin() + alikeShown, ranked.end(), likelier);
    for (const QByteArray &c : std::as_const(holding))
        s.containing << (wrapped ? wrap(c) : c);
    for (qsizetype i = 0; i < alikeShown; ++i)
        s.alike << (wrapped ? wrap(*ranked[size_t(i)].call) : *ranked[size_t(i)].call);
    return s;
}

}  // namespace ondalog
