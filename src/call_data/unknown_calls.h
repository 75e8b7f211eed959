// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/call_suggestions.h"

#include <QByteArray>
#include <QList>

namespace ondalog {

class CallList;
class LogCalls;
class LogModel;

// A call of a QSO: line that the call list does not hold and no other line of the log
// does, nor its base call: where it stands in the line, in characters, and the call in capitals.
struct UnknownCall {
    qsizetype at = 0;
    qsizetype length = 0;
    QByteArray call;
    HeardOn heard;  // the line's mode and band
};

QList<UnknownCall> unknownCallsOf(const LogModel &model, qsizetype row, const CallList &list,
                                  const LogCalls &logCalls);

// The known call that the listener most likely meant, ranked as the call fields rank
// their offers in the line's mode and band; empty for none.
QByteArray likelyMeant(const UnknownCall &unknown, const CallList &list, const LogCalls &logCalls);

}  // namespace ondalog
