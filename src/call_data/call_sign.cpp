// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_sign.h"

namespace ondalog {

QByteArray callOf(QStringView text) {
    QByteArray call;
    call.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ')
            continue;
        const char16_t u = c.unicode();
        const char ascii = u >= 'a' && u <= 'z' ? char(u - 'a' + 'A') : u < 0x80 ? char(u) : '\0';
        if (!isCallCharacter(ascii))
            return {};
        call.append(ascii);
    }
    return call;
}

QByteArray inCapitals(QByteArrayView bytes) {
    QByteArray capitals = bytes.toByteArray();
    for (char &c : capitals)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return capitals;
}

}  // namespace ondalog
