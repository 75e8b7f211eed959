// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace ondalog {

// Whether c can stand in a call as the call lists write calls: a capital, a digit or
// the slash of a prefix or suffix.
constexpr bool isCallCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/';
}

// Whether a call as a log holds it can be a station's call sign: letters A-Z in either
// case, digits and the slash, with at least one letter and one digit. A robot refuses
// any other ("SPŁ3ĄBC", "201", "SP9\\XYZ").
bool isCallSign(QByteArrayView call);

// Typed text as the call lists spell calls: without spaces, in capitals. Empty when the
// text holds a character no call has.
QByteArray callOf(QStringView text);

// A call as its parts: the station's own call (the longest part between slashes, the
// first of two as long) and what is typed around it: a prefix of the place before
// ("DL/", "I2/"), marks after ("/P", "/MM", "/QRP", a call area "/3"). Empty parts
// leave the slashes to before or after: "OK1RR/" is OK1RR and "/".
struct CallParts {
    QByteArrayView before;
    QByteArrayView base;
    QByteArrayView after;
};
CallParts callParts(QByteArrayView call);

// The bytes with their ASCII letters in capitals.
QByteArray inCapitals(QByteArrayView bytes);

// Each call of calls ("\nCALL\nCALL…\n": every call between two line feeds) that
// holds fragment (not empty), in their order.
void forEachCallHolding(QByteArrayView calls, QByteArrayView fragment,
                        const std::function<void(QByteArrayView call)> &visit);

}  // namespace ondalog
