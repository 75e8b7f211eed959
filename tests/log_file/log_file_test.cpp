// Reading and writing log files: exact bytes, round trips and atomic replacement.
#include "log_format/log_file.h"

#include "support/gtest_qt_printers.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

QStringList readBuffer(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readLogLines(buffer, QStringLiteral("memory"));
}

}  // namespace

TEST(LogFile, WritesEachLineWithCrLfAndOneClosingLine) {
    const QByteArray bytes = logFileBytes({"START-OF-LOG: 2.0", "NAME: Łukasz Ż", "QSO: x "});
    EXPECT_EQ(bytes, QByteArray("START-OF-LOG: 2.0\r\nNAME: \xA3ukasz \xAF\r\nQSO: x \r\nEND-OF-LOG:\r\n"));
    EXPECT_EQ(logFileBytes({}), QByteArray("END-OF-LOG:\r\n"));
}

TEST(LogFile, ReadingDropsExactClosingLinesOnly) {
    const QStringList lines = readBuffer(
        "A\r\nEND-OF-LOG:\r\n END-OF-LOG:\r\nEND-OF-LOG: \r\nB\r\nEND-OF-LOG:\r\n\r\n");
    EXPECT_EQ(lines, (QStringList{"A", " END-OF-LOG:", "END-OF-LOG: ", "B", ""}));
    EXPECT_EQ(readBuffer(""), QStringList{""});
    EXPECT_EQ(readBuffer("END-OF-LOG:\r\n"), QStringList{});
}

TEST(LogFile, LinesEndedByLfAloneLoadLineByLine) {
    EXPECT_EQ(readBuffer("START-OF-LOG: 2.0\nCALLSIGN: SP9ABC\nEND-OF-LOG:\n"),
              (QStringList{"START-OF-LOG: 2.0", "CALLSIGN: SP9ABC"}));
}

TEST(LogFile, ArbitraryBytesComeBackLineForLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath("in.cbr");
    const QString out = dir.filePath("out.cbr");
    auto *random = QRandomGenerator::global();
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        const int size = int(random->bounded(400));
        for (int i = 0; i < size; ++i) {
            // Plenty of line ends and closing lines among arbitrary bytes.
            switch (random->bounded(12)) {
            case 0: bytes += "\r\n"; break;
            case 1: bytes += '\n'; break;
            case 2: bytes += '\r'; break;
            case 3: bytes += "\r\nEND-OF-LOG:\r\n"; break;
            default: bytes += char(random->bounded(256)); break;
            }
        }
        ASSERT_TRUE(writeBytes(in, bytes));
        writeLogFile(out, readLogFile(in));
        ASSERT_EQ(readBytes(out), expectedFile(expectedLines(bytes))) << "round " << round;
    }
}

TEST(LogFile, MissingFileIsAnOpenErrorNamingTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.cbr");
    try {
        readLogFile(path);
        FAIL() << "no error";
    } catch (const FileError &e) {
        EXPECT_EQ(e.operation(), FileError::Operation::Open);
        const QString text = e.describe(Language::English);
        EXPECT_TRUE(text.startsWith("Cannot open file " + QDir::toNativeSeparators(path) + ": "))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(".")) << text.toStdString();
        EXPECT_FALSE(text.endsWith("..")) << text.toStdString();
        EXPECT_TRUE(e.describe(Language::Polish).startsWith("Nie można otworzyć pliku "));
    }
}

namespace {

// A device that gives some bytes and then fails, like a disk with a bad sector.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(QByteArray head) : m_head(std::move(head)) { open(ReadOnly); }

protected:
    qint64 readData(char *data, qint64 max) override {
        if (m_head.isEmpty()) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 n = std::min<qint64>(max, m_head.size());
        memcpy(data, m_head.constData(), size_t(n));
        m_head.remove(0, n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_head;
};

}  // namespace

TEST(LogFile, ReadErrorPartWayIsAReadErrorNamingTheFile) {
    FailingDevice device("START-OF-LOG: 2.0\r\nQSO: 14000 PH");
    try {
        readLogLines(device, QStringLiteral("/logs/a.cbr"));
        FAIL() << "no error";
    } catch (const FileError &e) {
        EXPECT_EQ(e.operation(), FileError::Operation::Read);
        EXPECT_EQ(e.describe(Language::English),
                  "Cannot read file " + QDir::toNativeSeparators("/logs/a.cbr") + ": Input/output error.");
    }
}

TEST(LogFile, FailedWriteLeavesTheOldFileAndNoOtherFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.cbr");
    ASSERT_TRUE(writeBytes(path, "OLD CONTENT\r\n"));
    QStringList lines;
    for (int i = 0; i < 50000; ++i)
        lines << QStringLiteral("QSO: line %1").arg(i);
    for (qint64 room : {qint64(0), qint64(10), qint64(300000)}) {
        try {
            writeLogFile(path, lines, [room](const QString &p) {
                return std::make_unique<FailingSaveFile>(p, room);
            });
            FAIL() << "no error";
        } catch (const FileError &e) {
            EXPECT_EQ(e.operation(), FileError::Operation::Write);
            EXPECT_TRUE(e.describe(Language::English).contains("No space left on device"));
        }
        EXPECT_EQ(readBytes(path), "OLD CONTENT\r\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"log.cbr"});
    }
}

TEST(LogFile, WriteIntoMissingFolderFails) {
    QTemporaryDir dir;
    EXPECT_THROW(writeLogFile(dir.filePath("no/such/folder/log.cbr"), {"A"}), FileError);
}

TEST(LogFile, UnwritableCharacterWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.cbr");
    ASSERT_TRUE(writeBytes(path, "OLD\r\n"));
    const QStringList lines{"A", "NAME: Иван", "B"};
    EXPECT_EQ(firstUnwritableLine(lines), 1);
    try {
        writeLogFile(path, lines);
        FAIL() << "no error";
    } catch (const UnwritableLineError &e) {
        EXPECT_EQ(e.index(), 1);
        EXPECT_TRUE(e.describe(Language::English).startsWith("Line 2 holds a character"));
        EXPECT_TRUE(e.describe(Language::English).contains("NAME: Иван"));
    }
    EXPECT_EQ(readBytes(path), "OLD\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"log.cbr"});
}
