// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/unknown_calls.h"

#include "call_data/call_list.h"
#include "call_data/call_sign.h"
#include "call_data/call_suggestions.h"
#include "call_data/log_calls.h"
#include "log_check/qso_field_spans.h"
#include "log_format/text_encoding.h"
#include "log_model/log_model.h"

namespace ondalog {

QList<UnknownCall> unknownCallsOf(const LogModel &model, qsizetype row, const CallList &list,
                                  const LogCalls &logCalls) {
    const bool writable = model.isWritable(row);
    const QByteArray text = writable ? QByteArray() : model.line(row).toUtf8();
    const QByteArrayView line = writable ? model.lineBytes(row) : QByteArrayView(text);
    QList<UnknownCall> unknown;
    if (!line.startsWith("QSO:"))
        return unknown;
    const bool utf8 = !writable || model.storage().encoding() == TextEncoding::Utf8;
    const QsoFieldSpans spans(line);
    for (int station = 0; station < 2; ++station) {
        const Field field = qsoCallField(line, spans, station);
        if (field.length == 0)
            continue;
        const QByteArray call = inCapitals(line.sliced(field.at, field.length));
        // The line's own call is one line of the log; another makes it known.
        if (list.contains(call) || logCalls.linesWith(call) > 1)
            continue;
        if (!unknown.isEmpty() && unknown.constFirst().call == call)
            continue;
        // Columns count characters; in UTF-8 a letter may take more than one byte.
        const auto characters = [&](QByteArrayView bytes) {
            return utf8 && !text_encoding::isAscii(bytes) ? text_encoding::decode(TextEncoding::Utf8, bytes).size()
                                                          : bytes.size();
        };
        unknown << UnknownCall{characters(line.first(field.at)),
                               characters(line.sliced(field.at, field.length)), call};
    }
    return unknown;
}

QByteArray likelyMeant(QByteArrayView call, const CallList &list, const LogCalls &logCalls) {
    const auto known = [&](QByteArrayView c) { return list.contains(c) || logCalls.linesWith(c) > 0; };
    const QByteArrayList oneAway = callsOneAway(call, known, 1);
    if (!oneAway.isEmpty())
        return oneAway.constFirst();
    const CallSuggestions holding = suggestCalls(call, &list, &logCalls, 2, 1);
    return holding.containing.value(0);
}

}  // namespace ondalog
