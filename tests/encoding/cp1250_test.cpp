// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1250 code page of log files.
#include "encoding/cp1250.h"

#include <QSet>

#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

using namespace ondalog;

TEST(Cp1250, EveryByteDecodesToOneCharacterAndBack) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = cp1250::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);  // no two bytes alike
    QByteArray back;
    ASSERT_TRUE(cp1250::encodeAppend(text, back));
    EXPECT_EQ(back, all);
}

TEST(Cp1250, PolishLettersAndSigns) {
    const QString polish = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż€„”");
    QByteArray bytes;
    ASSERT_TRUE(cp1250::encodeAppend(polish, bytes));
    EXPECT_EQ(bytes, QByteArray("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\x80\x84\x94"));
    EXPECT_EQ(cp1250::decode(bytes), polish);
}

TEST(Cp1250, UndefinedBytesAreTheirControlCharacters) {
    for (unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98})
        EXPECT_EQ(cp1250::decode(QByteArray(1, char(b))).at(0).unicode(), b);
}

TEST(Cp1250, CharactersOutsideTheCodePageAreFound) {
    EXPECT_EQ(cp1250::firstUnencodable(u"SP9ABC"), -1);
    EXPECT_EQ(cp1250::firstUnencodable(u"Łódź"), -1);
    EXPECT_EQ(cp1250::firstUnencodable(u"AB Ж"), 3);           // Cyrillic
    EXPECT_EQ(cp1250::firstUnencodable(u"x\U0001F600"), 1);   // an emoji
    EXPECT_EQ(cp1250::firstUnencodable(u"\u00E6"), 0);        // æ is not in 1250
    QByteArray out("keep");
    EXPECT_FALSE(cp1250::encodeAppend(u"ab\u0416cd", out));
    EXPECT_EQ(out, "keepab");
}
