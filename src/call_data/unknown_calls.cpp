// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/unknown_calls.h"

#include "call_data/call_list.h"
#include "call_data/call_sign.h"
#include "call_data/call_suggestions.h"
#include "call_data/log_calls.h"
#include "log_format/qso_columns.h"
#include "log_format/qso_fields.h"
#include "encoding/text_encoding.h"
#include "log_model/log_model.h"

namespace ondalog {

// Picks out the calls of one QSO: line that neither the call list nor another line of the log
// knows, and proposes a known call for each. The line's bytes are split into fields, whose mode
// and band go into every result as the hearing conditions. likelyMeant later ranks its suggestions
// by those conditions.
QList<UnknownCall> unknownCallsOf(const LogModel &model, qsizetype row, const CallList &list,
                                  const LogCalls &logCalls) {
    const bool writable = model.isWritable(row);
    // Holds the converted bytes that line only views, so it must stay alive as long as line does.
    const QByteArray text = writable ? QByteArray() : model.line(row).toUtf8();
    const QByteArrayView line = writable ? model.lineBytes(row) : QByteArrayView(text);
    QList<UnknownCall> unknown;
    if (!line.startsWith("QSO:"))
        return unknown;
    // A row that is not writable was converted by toUtf8() above, so it counts as UTF-8 whatever
    // the storage's encoding.
    const bool utf8 = !writable || model.storage().encoding() == TextEncoding::Utf8;
    const QsoFieldSpans spans(line);
    HeardOn heard;
    heard.whole = true;
    heard.band = bandOfFrequencyField(spans.bytes(line, 0)).value_or(-1);
    const QByteArrayView mode = spans.bytes(line, 1);
    // Any other mode, an empty field included, is taken as CW.
    heard.mode = mode == "PH" || mode == "SSB" || mode == "FM" || mode == "AM" ? Mode::SSB : Mode::CW;
    for (int station = 0; station < 2; ++station) {
        const Field field = qsoCallField(line, spans, station);
        if (field.length == 0)
            continue;
        const QByteArray call = inCapitals(line.sliced(field.at, field.length));
        // The line's own call is one line of the log; another makes it known.
        if (isKnownCall(call, list, &logCalls, 2))
            continue;
        // The same call in both fields is reported once, at its first place.
        if (!unknown.isEmpty() && unknown.constFirst().call == call)
            continue;
        // Columns count characters; in UTF-8 a letter may take more than one byte.
        const auto characters = [&](QByteArrayView bytes) {
            // ASCII bytes are counted without decoding. With one two-byte letter before the field,
            // byte offset 30 becomes column 29.
            return utf8 && !text_encoding::isAscii(bytes) ? text_encoding::decode(TextEncoding::Utf8, bytes).size()
                                                          : bytes.size();
        };
        unknown << UnknownCall{characters(line.first(field.at)),
                               characters(line.sliced(field.at, field.length)), call, heard};
    }
    return unknown;
}

QByteArray likelyMeant(const UnknownCall &unknown, const CallList &list, const LogCalls &logCalls) {
    const CallSuggestions s = suggestCalls(unknown.call, &list, &logCalls, 2, 1, unknown.heard);
    // A call that merely contains the typed one is offered only when none is alike; value(0) gives
    // an empty call when both lists are empty.
    return s.alike.isEmpty() ? s.containing.value(0) : s.alike.constFirst();
}

}  // namespace ondalog
