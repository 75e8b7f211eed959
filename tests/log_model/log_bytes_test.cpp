// SPDX-License-Identifier: GPL-3.0-or-later
// The log held as the file's bytes: every change leaves the same lines as a plain list
// would hold, and the save writes the same bytes, whether the lines still stand in
// file order or not.
#include "log_format/log_bytes.h"
#include "log_format/log_file.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <functional>

namespace ondalog {
namespace {

// The bytes a save writes of the lines.
QByteArray savedBytes(const LogBytes &log) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeLogBytes(buffer, log, QStringLiteral("memory"));
    return bytes;
}

QStringList linesOf(const LogBytes &log) {
    QStringList out;
    for (qsizetype r = 0; r < log.count(); ++r)
        out << log.line(r);
    return out;
}

// "Łódź" and the euro sign in Windows-1250, and a byte the code page leaves undefined.
const QByteArray kPolish("NAME: \xa3\xf3\x64\x9f \x80 \x81");

struct StorageCase {
    const char *name;
    QByteArray file;  // loaded first
    std::function<void(LogBytes &, QStringList &)> change;  // done to both
};

class LogBytesTest : public ::testing::TestWithParam<StorageCase> {};

TEST_P(LogBytesTest, HoldsWhatAListWouldAndSavesItsBytes) {
    const StorageCase &c = GetParam();
    QBuffer device;
    device.setData(c.file);
    device.open(QIODevice::ReadOnly);
    QStringList expected = readLogLines(device, QStringLiteral("memory"));
    LogBytes log = LogBytes::fromFileContent(c.file);
    ASSERT_EQ(linesOf(log), expected) << "as loaded";
    c.change(log, expected);
    EXPECT_EQ(linesOf(log), expected);
    EXPECT_TRUE(savedBytes(log) == logFileBytes(expected));
    for (qsizetype r = 0; r < log.count(); ++r)
        EXPECT_EQ(log.length(r), expected[r].size()) << r;
}

const QByteArray kThree("START-OF-LOG: 2.0\r\nQSO: a\r\nQSO: b\r\nEND-OF-LOG:\r\n");

const StorageCase kStorageCases[] = {
    {"load only", kThree, [](LogBytes &, QStringList &) {}},
    {"load of lone line ends, byte 26 and no last line end",
     QByteArray("A\nB\rC\r\n\r\nEND-OF-LOG:\nD\x1a" "E\r\n"), [](LogBytes &, QStringList &) {}},
    {"load without a last line end, then append", QByteArray("A\r\nB"),
     [](LogBytes &log, QStringList &l) { log.append(u"C"); l << "C"; }},
    {"empty file", QByteArray(), [](LogBytes &, QStringList &) {}},
    {"append", kThree, [](LogBytes &log, QStringList &l) { log.append(u"QSO: c"); l << "QSO: c"; }},
    {"replace in the middle", kThree,
     [](LogBytes &log, QStringList &l) { log.replaceRows(1, 1, {"QSO: x"}); l[1] = "QSO: x"; }},
    {"remove in the middle", kThree,
     [](LogBytes &log, QStringList &l) { log.replaceRows(1, 1, {}); l.removeAt(1); }},
    {"insert several", kThree,
     [](LogBytes &log, QStringList &l) {
         log.replaceRows(1, 0, {"x", "", "y"});
         l.insert(1, "y"); l.insert(1, ""); l.insert(1, "x");
     }},
    {"an empty line", QByteArray("A\r\n\r\nB\r\n"),
     [](LogBytes &log, QStringList &l) { log.append(u""); l << ""; }},
    {"non-ASCII bytes round trip", kPolish + "\r\n",
     [](LogBytes &log, QStringList &l) {
         const QString text = QString::fromUtf8("SOAPBOX: Zażółć gęślą jaźń €");
         log.append(text); l << text;
     }},
    {"many changes, old bytes collected", kThree,
     [](LogBytes &log, QStringList &l) {
         for (int i = 0; i < 3000; ++i) {
             const QString text = QStringLiteral("QSO: %1").arg(i);
             log.replaceRows(1, 1, {text});
             l[1] = text;
             log.append(text);
             l << text;
             log.replaceRows(log.count() - 2, 1, {});
             l.removeAt(l.size() - 2);
         }
     }},
    {"replace every line", kThree,
     [](LogBytes &log, QStringList &l) {
         log.replaceRows(0, log.count(), {"a", "b"});
         l = QStringList{"a", "b"};
     }},
    {"a 20 MB line", QByteArray(20 << 20, 'x') + "\r\nQSO: b\r\n",
     [](LogBytes &log, QStringList &l) { log.replaceRows(1, 1, {"QSO: c"}); l[1] = "QSO: c"; }},
};

INSTANTIATE_TEST_SUITE_P(, LogBytesTest, ::testing::ValuesIn(kStorageCases),
                         [](const auto &info) { return testName(info.param.name); });

TEST(LogBytes, KeepsTheFileBytesOfALoadByteForByte) {
    const QByteArray file = "START-OF-LOG: 2.0\r\n" + kPolish + "\r\nEND-OF-LOG:\r\n";
    const LogBytes log = LogBytes::fromFileContent(file);
    EXPECT_TRUE(log.bytes(1) == kPolish);
    EXPECT_TRUE(savedBytes(log) == file);
    EXPECT_TRUE(log.inOrderBytes() == file.left(file.size() - 13)) << "saved in one write";
}

TEST(LogBytes, KeepsALineTheFileCannotHoldAndTheSaveRefusesItByName) {
    LogBytes log;
    log.append(u"A");
    log.append(QString::fromUtf8("NAME: Ж"));
    log.append(u"B\rC");
    EXPECT_EQ(log.line(1), QString::fromUtf8("NAME: Ж"));
    EXPECT_EQ(log.line(2), QStringLiteral("B\rC"));
    EXPECT_EQ(log.firstUnwritable(), 1);
    try {
        savedBytes(log);
        FAIL() << "saved a line the code page cannot hold";
    } catch (const UnwritableLineError &e) {
        EXPECT_EQ(e.index(), 1);
    }
    log.replaceRows(1, 1, {});
    EXPECT_EQ(log.firstUnwritable(), 1);
    log.replaceRows(1, 1, {});
    EXPECT_EQ(log.firstUnwritable(), -1);
    EXPECT_TRUE(savedBytes(log) == QByteArray("A\r\nEND-OF-LOG:\r\n"));
}

// A log loaded from UTF-8 writes every line added or changed in UTF-8, also once its
// old bytes are collected, and its save is the file's lines with those changes.
TEST(LogBytes, AUtf8LogStaysInUtf8ThroughEveryChange) {
    const QByteArray name = "NAME: Kr\xc3\xbcger \xe2\x9c\x93";
    LogBytes log = LogBytes::fromFileContent("START-OF-LOG: 3.0\r\n" + name + "\r\nQSO: a\r\n");
    ASSERT_EQ(log.encoding(), TextEncoding::Utf8);
    QList<QByteArray> expected{"START-OF-LOG: 3.0", name, "QSO: a"};
    for (int i = 0; i < 3000; ++i) {
        const QString text = QStringLiteral("SOAPBOX: Żółć %1 ✓").arg(i);
        log.replaceRows(2, 1, {text});
        expected[2] = text.toUtf8();
        log.append(text);
        expected << text.toUtf8();
        log.replaceRows(log.count() - 2, 1, {});
        expected.removeAt(expected.size() - 2);
    }
    ASSERT_EQ(log.encoding(), TextEncoding::Utf8);
    EXPECT_EQ(log.line(1), QString::fromUtf8(name));
    EXPECT_EQ(log.line(3), QStringLiteral("SOAPBOX: Żółć 2999 ✓"));
    QByteArray file;
    for (const QByteArray &line : expected)
        file += line + "\r\n";
    EXPECT_TRUE(savedBytes(log) == file + "END-OF-LOG:\r\n");
    EXPECT_LT(log.bufferCapacity(), 64 * 1024) << "old bytes collected";
}

// A part of a long line, as the list draws it: in a UTF-8 log the part is counted in
// bytes, and a character cut at either end is left out rather than drawn as a stand-in.
TEST(LogBytes, APartOfAUtf8LineHoldsWholeCharactersOnly) {
    const QString line = QString::fromUtf8("ab ł€😀 cd");  // bytes: 3, 2, 3, 4, 3
    LogBytes log = LogBytes::fromFileContent(line.toUtf8() + "\r\n");
    ASSERT_EQ(log.encoding(), TextEncoding::Utf8);
    EXPECT_EQ(log.linePart(0, 0, 3), QStringLiteral("ab "));
    EXPECT_EQ(log.linePart(0, 3, 5), QStringLiteral("ł€"));
    EXPECT_EQ(log.linePart(0, 4, 5), QStringLiteral("€"));
    EXPECT_EQ(log.linePart(0, 3, 4), QStringLiteral("ł"));
    EXPECT_EQ(log.linePart(0, 5, 7), QString::fromUtf8("€😀"));
    EXPECT_EQ(log.linePart(0, 6, 9), QString::fromUtf8("😀 cd"));
    LogBytes windows1250 = LogBytes::fromFileContent("ab \xb3\x80 cd\r\n");
    EXPECT_EQ(windows1250.linePart(0, 3, 2), QStringLiteral("ł€"));
}

// The save names the line it refuses, and why, in the words of the log's encoding.
TEST(LogBytes, TheRefusedLineIsNamedForTheLogsEncoding) {
    QString half = QStringLiteral("NAME: ab");
    half.insert(7, QChar(0xD83D));
    struct Case {
        TextEncoding encoding;
        QString line;
        const char *reason;
    } cases[] = {
        {TextEncoding::Windows1250, QStringLiteral("NAME: ✓"), "(Windows-1250 code page)"},
        {TextEncoding::Utf8, half, "a Cabrillo file in UTF-8"},
        {TextEncoding::Utf8, QStringLiteral("NAME: ✓ a\rb"), "a line break"},
    };
    for (const Case &c : cases) {
        LogBytes log(c.encoding);
        log.append(u"START-OF-LOG: 3.0");
        log.append(QString::fromUtf8("NAME: Łódź"));
        log.append(c.line);
        ASSERT_EQ(log.firstUnwritable(), 2) << c.reason;
        try {
            savedBytes(log);
            ADD_FAILURE() << "saved a line it cannot write";
        } catch (const UnwritableLineError &e) {
            const QString text = e.describe(Language::English);
            EXPECT_TRUE(text.startsWith(QStringLiteral("Line 3 holds "))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace ondalog
