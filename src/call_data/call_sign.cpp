// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_sign.h"

#include "log_format/line_bytes.h"

#include <QByteArrayMatcher>

namespace ondalog {

// An empty call gives false, having neither a letter nor a digit.
bool isCallSign(QByteArrayView call) {
    bool letter = false;
    bool digit = false;
    for (const char c : call) {
        const char capital = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        if (!isCallCharacter(capital))
            return false;
        letter = letter || (capital >= 'A' && capital <= 'Z');
        digit = digit || (capital >= '0' && capital <= '9');
    }
    return letter && digit;
}

QByteArray callOf(QStringView text) {
    QByteArray call;
    call.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ')
            continue;
        const char16_t u = c.unicode();
        // Characters beyond ASCII become a zero byte, which isCallCharacter refuses. Merely
        // cutting them to a byte would turn Ł (U+0141) into 0x41, an A.
        const char ascii = u >= 'a' && u <= 'z' ? char(u - 'a' + 'A') : u < 0x80 ? char(u) : '\0';
        if (!isCallCharacter(ascii))
            return {};
        call.append(ascii);
    }
    return call;
}

CallParts callParts(QByteArrayView call) {
    // Starting from -1 lets even an empty part be taken, so an empty call gives three empty parts.
    // In "DL/K3LR/P" the parts are 2, 4 and 1 long: K3LR is the base, "DL/" stands before and "/P"
    // after.
    qsizetype bestAt = 0, bestLength = -1;
    for (qsizetype from = 0; from <= call.size();) {
        qsizetype end = call.indexOf('/', from);
        if (end < 0)
            end = call.size();
        if (end - from > bestLength) {
            bestAt = from;
            bestLength = end - from;
        }
        from = end + 1;
    }
    return {call.first(bestAt), call.sliced(bestAt, bestLength), call.sliced(bestAt + bestLength)};
}

QByteArray inCapitals(QByteArrayView bytes) {
    QByteArray capitals;
    appendInCapitals(capitals, bytes);
    return capitals;
}

void forEachCallHolding(QByteArrayView calls, QByteArrayView fragment,
                        const std::function<void(QByteArrayView call)> &visit) {
    if (fragment.isEmpty() || fragment.contains('\n'))
        return;
    // One scan of them all; a fragment without line feeds lies within one call.
    const QByteArrayMatcher matcher(fragment.data(), fragment.size());
    // In "\nK3LR\nW1AW\n" the fragment AW is found at 8; the line feeds around it give start 6 and
    // end 10. The last call needs its closing line feed too, or end would be -1.
    for (qsizetype from = 0, at; (at = matcher.indexIn(calls, from)) >= 0;) {
        const qsizetype start = calls.lastIndexOf('\n', at) + 1;
        const qsizetype end = calls.indexOf('\n', at + fragment.size());
        visit(calls.sliced(start, end - start));
        // Going on from the call's end visits it once, even if it holds the fragment twice.
        from = end;
    }
}

}  // namespace ondalog
