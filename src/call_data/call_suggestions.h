// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_format/qso_line.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

#include <functional>

namespace ondalog {

class CallList;
class LogCalls;

// The calls one character away from call: one changed, added or dropped, or two
// neighbours swapped (the slip of a hurried hand), that known says are calls. Each
// once, swaps first, then changes, drops and additions, position by position; at most
// limit of them.
QByteArrayList callsOneAway(QByteArrayView call, const std::function<bool(QByteArrayView)> &known,
                            qsizetype limit);

// A known call the listener may have meant, with what the slip would cost.
struct LikelyCall {
    QByteArray call;
    int cost = 0;
};

// The calls one slip away from call (as callsOneAway), each with the cost of its
// likeliest slip in the mode, in no order.
QList<LikelyCall> callsOneSlipAway(QByteArrayView call, Mode mode,
                                   const std::function<bool(QByteArrayView)> &known);

// Where a call was heard, for the calls offered: its mode, and its band (an index into
// kBands, -1 for none).
struct HeardOn {
    Mode mode = Mode::SSB;
    int band = -1;
    bool whole = false;  // the call is no longer being typed: a line's
};

// What the known calls say of a call being typed.
struct CallSuggestions {
    bool checked = false;   // there was a call list to ask, and the call is long enough
    bool known = false;     // the call list or a line of the log holds it, or its base call
    // While a call is still being typed: the known calls holding the typed text, the
    // likeliest first. Empty for a call typed whole, whose calls holding it are ranked
    // with the rest.
    QByteArrayList containing;
    qsizetype containingCount = 0;  // how many known calls hold it in all
    QByteArrayList alike;  // known calls like it, the likeliest miscopy first, none of containing
};

// The shortest text that is looked up: fewer characters hold too many calls to help.
inline constexpr qsizetype kShortestLookedUp = 3;

// Whether a base call is still being typed rather than typed whole: it is shorter
// than the shortest calls (four characters), or ends in its call area's digit.
bool stillBeingTyped(QByteArrayView base);

// Whether the call list or knownLines lines of the log hold the call or its base call
// (the call without its prefix and marks: K3LR of DL/K3LR/P).
bool isKnownCall(QByteArrayView call, const CallList &list, const LogCalls *log, int knownLines);

// Asks the call list and the calls of the log about call (in capitals). The call is
// known as isKnownCall says (knownLines 2 for a call of the log itself, which one line
// always holds); another call, when the
// list or any line holds it. For an unknown call, the calls like its base call are
// offered inside its own prefix and marks, the likeliest miscopy in the mode first
// (those heard on the band, then those of the log, before the rest at equal cost);
// while it is still being typed, the calls holding it come first, those that start
// with it first, then the shorter, then in the order of the alphabet, leaving room for
// the others. At most limit of them in all.
CallSuggestions suggestCalls(QByteArrayView call, const CallList *list, const LogCalls *log,
                             int knownLines, qsizetype limit, HeardOn heard = {});

}  // namespace ondalog
