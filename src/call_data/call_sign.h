// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace ondalog {

// Whether c can stand in a call as the call lists write calls: a capital, a digit or
// the slash of a prefix or suffix.
constexpr bool isCallCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/';
}

// Typed text as the call lists spell calls: without spaces, in capitals. Empty when the
// text holds a character no call has.
QByteArray callOf(QStringView text);

// The bytes with their ASCII letters in capitals.
QByteArray inCapitals(QByteArrayView bytes);

}  // namespace ondalog
