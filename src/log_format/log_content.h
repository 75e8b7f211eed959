// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

namespace ondalog {

// What the bytes of a file say of it before they are taken up as the lines of a log.
// A log is text in Windows-1250 or UTF-8; a file chosen by mistake (a program, a
// picture) or text in an encoding of two or four bytes a character would load as lines
// of garbage.
enum class LogContent {
    Text,
    Utf16,    // by its byte order mark, or a zero in every other byte
    Utf32,    // by its byte order mark
    NotText,  // NUL bytes, or mostly bytes that no text holds
};

// Looks at the start of the content, up to the byte 26 where a load stops reading.
LogContent inspectLogContent(QByteArrayView content);

}  // namespace ondalog
