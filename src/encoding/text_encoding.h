// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>

namespace ondalog {

// How the lines of a log stand as bytes in its file. Ondalog writes Windows-1250; a log
// loaded from a file in UTF-8 stays in UTF-8, so that its lines show as written and
// the save gives back the bytes it was loaded from.
enum class TextEncoding : quint8 { Windows1250, Utf8 };

namespace text_encoding {

QString decode(TextEncoding encoding, QByteArrayView bytes);

// Index of the first character of text that the encoding cannot hold, or -1: in
// UTF-8, only half of a surrogate pair.
qsizetype firstUnencodable(TextEncoding encoding, QStringView text);

// Appends the bytes of text to out. Returns false, with out as it was, when the
// encoding cannot hold a character of text.
bool encodeAppend(TextEncoding encoding, QStringView text, QByteArray &out);

// Whether every byte is below 128; eight bytes at a time.
inline bool isAscii(QByteArrayView bytes) {
    const char *data = bytes.data();
    qsizetype n = bytes.size();
    quint64 any = 0;
    for (; n >= 8; n -= 8, data += 8) {
        quint64 word;
        std::memcpy(&word, data, 8);
        any |= word;
    }
    for (; n > 0; --n, ++data)
        any |= uchar(*data);
    return (any & 0x8080808080808080ULL) == 0;
}

// Decides the encoding of a file from its lines, seen one after the other: UTF-8 when
// they hold bytes above 127 and every one of them is valid UTF-8, Windows-1250
// otherwise. Each line is looked at once, as it is split off and still in the cache,
// so a long file is not read a second time: an ASCII line costs a test of eight
// bytes at a time, and once a line is no UTF-8 the rest are not looked at.
class EncodingDetector {
public:
    void see(QByteArrayView line) {
        if (!m_notUtf8 && !isAscii(line))
            seeNonAscii(line);
    }
    TextEncoding encoding() const {
        return m_sawNonAscii && !m_notUtf8 ? TextEncoding::Utf8 : TextEncoding::Windows1250;
    }

private:
    void seeNonAscii(QByteArrayView line);

    bool m_sawNonAscii = false;
    bool m_notUtf8 = false;
};

}  // namespace text_encoding

}  // namespace ondalog
