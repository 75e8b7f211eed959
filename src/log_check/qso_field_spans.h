// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <array>

namespace ondalog {

// A whitespace-separated field of a line: where it starts and how long it is.
struct Field {
    qsizetype at = 0;
    qsizetype length = 0;
};

// The first fields of a QSO: line after "QSO:", split at spaces as a robot splits it.
struct QsoFieldSpans {
    std::array<Field, 10> fields;
    int count = 0;  // at most 10: a line with more has all that is checked

    explicit QsoFieldSpans(QByteArrayView line) {
        qsizetype i = 4;
        while (i < line.size() && count < int(fields.size())) {
            if (line[i] == ' ') {
                ++i;
                continue;
            }
            const qsizetype start = i;
            while (i < line.size() && line[i] != ' ')
                ++i;
            fields[size_t(count++)] = {start, i - start};
        }
    }
    QByteArrayView bytes(QByteArrayView line, int n) const {
        return n < count ? line.sliced(fields[size_t(n)].at, fields[size_t(n)].length) : QByteArrayView();
    }
    // A line with all its fields: its calls are the fifth and eighth.
    bool whole() const { return count >= int(fields.size()); }
};

// Whitespace as a line's text is trimmed: ASCII's, and the no-break space (0xA0 in
// the code page).
inline bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || uchar(c) == 0xA0;
}

inline QByteArrayView trimmed(QByteArrayView bytes) {
    while (!bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

// Appends bytes with their ASCII letters in capitals, in place: no copy of its own.
inline void appendInCapitals(QByteArray &to, QByteArrayView bytes) {
    const qsizetype from = to.size();
    to.append(bytes);
    for (char *c = to.data() + from, *end = to.data() + to.size(); c != end; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = char(*c - 'a' + 'A');
}

// Where the calls of Ondalog's own QSO: line stand, counted from 0, and how wide.
constexpr qsizetype kCall1Column = 30;
constexpr qsizetype kCall2Column = 55;
constexpr qsizetype kCallColumns = 14;

// Up to n bytes from from, fewer or none past the end, as QString::mid gives.
inline QByteArrayView midOf(QByteArrayView bytes, qsizetype from, qsizetype n) {
    if (from >= bytes.size())
        return {};
    return bytes.sliced(from, std::min(n, bytes.size() - from));
}

// Where the call of a station (0 or 1) stands in a QSO: line, as the log check reads
// it: the fifth or eighth field of a line with all its fields, else the trimmed text
// of the station's fixed columns (empty where they are blank).
inline Field qsoCallField(QByteArrayView line, const QsoFieldSpans &spans, int station) {
    if (spans.whole())
        return spans.fields[station == 0 ? 4 : 7];
    const qsizetype from = station == 0 ? kCall1Column : kCall2Column;
    const QByteArrayView columns = midOf(line, from, kCallColumns);
    const QByteArrayView call = trimmed(columns);
    if (call.isEmpty())
        return {std::min(from, line.size()), 0};
    return {from + (call.data() - columns.data()), call.size()};
}

}  // namespace ondalog
