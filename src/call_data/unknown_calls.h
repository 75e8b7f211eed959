// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

namespace ondalog {

class CallList;
class LogCalls;
class LogModel;

// A call of a QSO: line that the call list does not hold and no other line of the log
// does: where it stands in the line, in characters, and the call in capitals.
struct UnknownCall {
    qsizetype at = 0;
    qsizetype length = 0;
    QByteArray call;
};

QList<UnknownCall> unknownCallsOf(const LogModel &model, qsizetype row, const CallList &list,
                                  const LogCalls &logCalls);

// A known call that the listener may have meant: one character away, else the likeliest
// one holding it; empty for none.
QByteArray likelyMeant(QByteArrayView call, const CallList &list, const LogCalls &logCalls);

}  // namespace ondalog
