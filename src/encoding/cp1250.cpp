// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoding/cp1250.h"

#include <array>
#include <cstring>

namespace ondalog::cp1250 {
namespace {

// Characters of the bytes 0x80-0xFF; bytes 0x00-0x7F are ASCII.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

// Reverse table over the whole Basic Multilingual Plane: the byte of each character,
// 0 for a character the code page cannot hold (U+0000 itself is ASCII, handled first).
struct ReverseTable {
    std::array<unsigned char, 0x10000> byteOf{};
    ReverseTable() {
        for (int i = 0; i < 128; ++i)
            byteOf[kUpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
    }
};

const ReverseTable &reverseTable() {
    static const ReverseTable table;
    return table;
}

}  // namespace

namespace {

// Index of the first byte of 0x80 or above, or the size; eight bytes at a time.
qsizetype firstNonAscii(QByteArrayView bytes) {
    const char *const data = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        if (word & 0x8080808080808080ULL)
            break;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return i;
    return n;
}

}  // namespace

QString decode(QByteArrayView bytes) {
    // Bytes below 0x80 mean the same in Latin-1, which Qt decodes in bulk; only the
    // upper half is then put right from the table.
    QString text = QString::fromLatin1(bytes.data(), bytes.size());
    const qsizetype from = firstNonAscii(bytes);
    if (from == bytes.size())
        return text;
    QChar *out = text.data();
    for (qsizetype i = from; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80)
            out[i] = QChar(kUpperHalf[b - 0x80]);
    }
    return text;
}

qsizetype firstUnencodable(QStringView text) {
    const auto &table = reverseTable();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x80 && table.byteOf[u] == 0)
            return i;
    }
    return -1;
}

bool encodeAppend(QStringView text, QByteArray &out) {
    const auto &table = reverseTable();
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *dst = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            dst[i] = static_cast<char>(u);
        } else if (const unsigned char b = table.byteOf[u]; b != 0) {
            dst[i] = static_cast<char>(b);
        } else {
            out.resize(start + i);
            return false;
        }
    }
    return true;
}

}  // namespace ondalog::cp1250
