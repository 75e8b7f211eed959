// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>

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

// What the known calls say of a call being typed.
struct CallSuggestions {
    bool checked = false;   // there was a call list to ask, and the call is long enough
    bool known = false;     // the call list or a line of the log holds it
    QByteArrayList containing;  // known calls holding the typed text, the likeliest first
    qsizetype containingCount = 0;  // how many known calls hold it in all
    QByteArrayList oneAway;     // known calls one character away, none of containing
};

// The shortest text that is looked up: fewer characters hold too many calls to help.
inline constexpr qsizetype kShortestLookedUp = 3;

// Asks the call list and the calls of the log about call (in capitals). The call is
// known when the list holds it or at least knownLines lines of the log do (2 for a
// call of the log itself, which one line always holds); another call, when the list
// or any line holds it. The
// calls holding it come first when they start with it, then the shorter, then in the
// order of the alphabet; at most limit of the two kinds together, containing first
// but leaving room for one away.
CallSuggestions suggestCalls(QByteArrayView call, const CallList *list, const LogCalls *log,
                             int knownLines, qsizetype limit);

}  // namespace ondalog
