// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Windows-1250 (Central European), the code page in which log files are written.
// Decoding is total and reversible: every byte 0-255 stands for exactly one character,
// the five bytes the code page leaves undefined standing for the control character of
// the same number, so any file loads and saves back byte for byte.
namespace ondalog::cp1250 {

QString decode(QByteArrayView bytes);

// Index of the first character of text that the code page cannot hold, or -1.
qsizetype firstUnencodable(QStringView text);

// Appends the bytes of text to out. Returns false, appending nothing more than the
// characters before it, at the first character the code page cannot hold.
bool encodeAppend(QStringView text, QByteArray &out);

}  // namespace ondalog::cp1250
