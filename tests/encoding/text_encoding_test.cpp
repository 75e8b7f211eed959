// SPDX-License-Identifier: GPL-3.0-or-later
// Which encoding a loaded file is held in, and that a UTF-8 file comes back byte for byte.
#include "log_format/log_bytes.h"
#include "log_format/log_file.h"
#include "encoding/text_encoding.h"

#include "support/gtest_qt_printers.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace ondalog {
namespace {

QByteArray savedBytes(const LogBytes &log) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeLogBytes(buffer, log, QStringLiteral("memory"));
    return bytes;
}

struct EncodingCase {
    const char *name;
    QByteArray file;
    TextEncoding encoding;
    QString line;  // the file's second line as the load shows it
};

class LoadedEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(LoadedEncoding, IsFoundFromTheFileAndKeepsItsBytes) {
    const EncodingCase &c = GetParam();
    const LogBytes log = LogBytes::fromFileContent(c.file);
    EXPECT_EQ(log.encoding(), c.encoding);
    ASSERT_GE(log.count(), 2);
    EXPECT_EQ(log.line(1), c.line);
    EXPECT_TRUE(savedBytes(log) == testing::expectedFile(testing::expectedLines(c.file)))
        << savedBytes(log).toStdString();
}

const EncodingCase kEncodingCases[] = {
    {"ASCII", "START-OF-LOG: 2.0\r\nNAME: Kruger\r\nEND-OF-LOG:\r\n", TextEncoding::Windows1250,
     "NAME: Kruger"},
    {"UTF-8", "START-OF-LOG: 3.0\r\nNAME: Kr\xc3\xbcger \xc5\x81\xc3\xb3\x64\xc5\xba \xe2\x9c\x93\r\nEND-OF-LOG:\r\n",
     TextEncoding::Utf8, QString::fromUtf8("NAME: Krüger Łódź ✓")},
    {"Windows-1250", "START-OF-LOG: 2.0\r\nNAME: Kr\xfcger \xa3\xf3\x64\x9f\r\nEND-OF-LOG:\r\n",
     TextEncoding::Windows1250, QString::fromUtf8("NAME: Krüger Łódź")},
    // "Ĺ‚" in Windows-1250 are the bytes of "ł" in UTF-8: such pairs alone cannot tell.
    {"Windows-1250 pairs that are UTF-8", "START-OF-LOG: 2.0\r\nNAME: \xc5\x82\r\nEND-OF-LOG:\r\n",
     TextEncoding::Utf8, QString::fromUtf8("NAME: ł")},
    {"UTF-8 with one line in Windows-1250",
     "START-OF-LOG: 3.0\r\nNAME: Kr\xc3\xbcger\r\nSOAPBOX: \xa3\xf3\x64\x9f\r\nEND-OF-LOG:\r\n",
     TextEncoding::Windows1250, QStringLiteral(u"NAME: Kr\u0102\u013Dger")},
    {"byte order mark", "\xef\xbb\xbfSTART-OF-LOG: 3.0\r\nNAME: Kr\xc3\xbcger\r\nEND-OF-LOG:\r\n",
     TextEncoding::Utf8, QString::fromUtf8("NAME: Krüger")},
    {"a surrogate written as UTF-8", "START-OF-LOG: 3.0\r\nNAME: \xed\xa0\x80\r\nEND-OF-LOG:\r\n",
     TextEncoding::Windows1250, QStringLiteral(u"NAME: \u00ED\u00A0\u20AC")},
    {"an overlong form", "START-OF-LOG: 3.0\r\nNAME: \xc0\xafx\r\nEND-OF-LOG:\r\n",
     TextEncoding::Windows1250, QStringLiteral(u"NAME: \u0154\u017Bx")},
    {"a character cut short at the line end", "START-OF-LOG: 3.0\r\nNAME: \xc5\r\n\x82\r\nEND-OF-LOG:\r\n",
     TextEncoding::Windows1250, QStringLiteral(u"NAME: \u0139")},
    {"bytes above 127 only after the end of the file",
     "START-OF-LOG: 3.0\r\nNAME: Kruger\r\nEND-OF-LOG:\r\n\x1a\xc3\xbc", TextEncoding::Windows1250,
     "NAME: Kruger"},
};

INSTANTIATE_TEST_SUITE_P(, LoadedEncoding, ::testing::ValuesIn(kEncodingCases), [](const auto &info) { return testName(info.param.name); });

// Every character there is, in lines of a UTF-8 file: each shows as itself and the file
// saves back unchanged. Line ends and byte 26 stand out, as they split lines.
TEST(TextEncoding, EveryCharacterComesBackFromAUtf8File) {
    QByteArray file;
    QStringList expected;
    QString line;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c == '\r' || c == '\n' || c == 0x1a)
            continue;
        line += QString::fromUcs4(&c, 1);
        if (line.size() >= 200) {
            file += line.toUtf8() + "\r\n";
            expected << line;
            line.clear();
        }
    }
    file += line.toUtf8() + "\r\n";
    expected << line;
    const LogBytes log = LogBytes::fromFileContent(file);
    ASSERT_EQ(log.encoding(), TextEncoding::Utf8);
    ASSERT_EQ(log.count(), expected.size());
    for (qsizetype r = 0; r < log.count(); ++r)
        ASSERT_EQ(log.line(r), expected[r]) << r;
    EXPECT_TRUE(savedBytes(log) == file + "END-OF-LOG:\r\n");
}

TEST(TextEncoding, Utf8HoldsEveryCharacterButHalfAPair) {
    const QString whole = QString::fromUtf8("Łódź ✓ 😀 Ж");
    QString half = QStringLiteral("ab");
    half.insert(1, QChar(0xD83D));
    EXPECT_EQ(text_encoding::firstUnencodable(TextEncoding::Utf8, whole), -1);
    EXPECT_EQ(text_encoding::firstUnencodable(TextEncoding::Utf8, half), 1);
    EXPECT_EQ(text_encoding::firstUnencodable(TextEncoding::Windows1250, whole), 5);
    QByteArray out("x");
    EXPECT_TRUE(text_encoding::encodeAppend(TextEncoding::Utf8, whole, out));
    EXPECT_EQ(out, "x" + whole.toUtf8());
    EXPECT_FALSE(text_encoding::encodeAppend(TextEncoding::Utf8, half, out));
    EXPECT_FALSE(text_encoding::encodeAppend(TextEncoding::Windows1250, whole, out));
    EXPECT_EQ(out, "x" + whole.toUtf8()) << "nothing appended by a refusal";
}

}  // namespace
}  // namespace ondalog
