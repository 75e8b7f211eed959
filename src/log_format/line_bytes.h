// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace ondalog {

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

}  // namespace ondalog
