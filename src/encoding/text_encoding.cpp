// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoding/text_encoding.h"

#include "encoding/cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace ondalog::text_encoding {
namespace {

qsizetype firstLoneSurrogate(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else
            return i;
    }
    return -1;
}

}  // namespace

QString decode(TextEncoding encoding, QByteArrayView bytes) {
    if (encoding == TextEncoding::Windows1250)
        return cp1250::decode(bytes);
    // A line may begin with U+FEFF (the first line of a file written with a byte order
    // mark): kept as a character, so that the line is saved back as it was.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

qsizetype firstUnencodable(TextEncoding encoding, QStringView text) {
    return encoding == TextEncoding::Windows1250 ? cp1250::firstUnencodable(text)
                                                 : firstLoneSurrogate(text);
}

bool encodeAppend(TextEncoding encoding, QStringView text, QByteArray &out) {
    if (encoding == TextEncoding::Windows1250) {
        const qsizetype start = out.size();
        if (cp1250::encodeAppend(text, out))
            return true;
        out.truncate(start);
        return false;
    }
    if (firstLoneSurrogate(text) >= 0)
        return false;
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const qsizetype start = out.size();
    out.resize(start + utf8.requiredSpace(text.size()));
    char *end = utf8.appendToBuffer(out.data() + start, text);
    out.truncate(end - out.constData());
    return true;
}

void EncodingDetector::seeNonAscii(QByteArrayView line) {
    m_sawNonAscii = true;
    m_notUtf8 = !line.isValidUtf8();
}

}  // namespace ondalog::text_encoding
