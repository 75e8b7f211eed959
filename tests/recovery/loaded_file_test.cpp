// SPDX-License-Identifier: GPL-3.0-or-later
// A loaded file stands for its log only while it begins as it did at the load: read
// again, its first bytes (as many as it had) give the log when they give the same
// lines, also after another program has added to it; nothing otherwise.
#include "system/file_system.h"
#include "log_format/log_file.h"
#include "recovery/loaded_file.h"
#include "support/gtest_qt_printers.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace ondalog::recovery {
namespace {

const QByteArray kContent = "START-OF-LOG: 2.0\r\nNAME: \xa3ukasz\r\nQSO: 1\r\nQSO: 2\r\nEND-OF-LOG:\r\n";

// Rewrites the file's bytes in place, then gives it back the time it had.
void rewriteKeepingTime(const QString &path, const std::function<void(QByteArray &)> &edit) {
    const QDateTime modified = QFileInfo(path).lastModified();
    QByteArray bytes = testing::readBytes(path);
    edit(bytes);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

struct RereadCase {
    const char *name;
    std::function<void(const QString &path)> afterLoad;
    bool givesTheLog;
};

class RereadLoadedFile : public ::testing::TestWithParam<RereadCase> {};

TEST_P(RereadLoadedFile, GivesTheLogOnlyWhileTheFileIsAsLoaded) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sp9-1234.cbr"));
    ASSERT_TRUE(testing::writeBytes(path, kContent));
    const LogBytes loaded = readLogFileBytes(path);
    const LoadedFile file{path, *stampOf(path), *fingerprintOf(loaded)};
    GetParam().afterLoad(path);
    const std::optional<LogBytes> again = rereadLoadedFile(file);
    ASSERT_EQ(again.has_value(), GetParam().givesTheLog);
    if (again) {
        EXPECT_EQ(again->inOrderBytes(), loaded.inOrderBytes());
    }
}

const RereadCase kRereadCases[] = {
    {"left as it was", [](const QString &) {}, true},
    {"deleted", [](const QString &path) { QFile::remove(path); }, false},
    {"a line added", [](const QString &path) { rewriteKeepingTime(path, [](QByteArray &b) { b.insert(0, "X\r\n"); }); },
     false},
    {"one byte changed, same size and time",
     [](const QString &path) { rewriteKeepingTime(path, [](QByteArray &b) { b.replace("QSO: 2", "QSO: 3"); }); },
     false},
    {"the same bytes written again later",
     [](const QString &path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
     },
     true},
    {"a report appended by another program",
     [](const QString &path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::Append));
         ASSERT_EQ(file.write("QSO: 3\r\n"), 8);
     },
     true},
    {"replaced through a rename by a file that begins with its bytes",
     [](const QString &path) {
         const QString other = path + QStringLiteral(".tmp");
         ASSERT_TRUE(testing::writeBytes(other, testing::readBytes(path) + "QSO: 3\r\nEND-OF-LOG:\r\n"));
         ASSERT_EQ(renameOver(other, path), QString());
     },
     true},
    {"replaced through a rename by a file with one line changed",
     [](const QString &path) {
         const QString other = path + QStringLiteral(".tmp");
         ASSERT_TRUE(testing::writeBytes(other, QByteArray(kContent).replace("QSO: 1", "QSO: 7") + "QSO: 3\r\n"));
         ASSERT_EQ(renameOver(other, path), QString());
     },
     false},
    {"a report saved before the closing line by another program, through a rename",
     [](const QString &path) {
         const QString other = path + QStringLiteral(".tmp");
         ASSERT_TRUE(testing::writeBytes(other, QByteArray(kContent).replace("END-OF-LOG:", "QSO: 3\r\nEND-OF-LOG:")));
         ASSERT_EQ(renameOver(other, path), QString());
     },
     true},
    {"its last loaded line cut short",
     [](const QString &path) {
         rewriteKeepingTime(path, [](QByteArray &b) { b.chop(qsizetype(strlen("2\r\nEND-OF-LOG:\r\n"))); });
     },
     false},
    {"a folder in its place",
     [](const QString &path) {
         QFile::remove(path);
         QDir().mkdir(path);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(LoadedFile, RereadLoadedFile, ::testing::ValuesIn(kRereadCases),
                         [](const auto &info) { return testName(info.param.name); });

// Lines another program adds after the loaded ones leave the log as it was loaded: a
// line in another encoding changes not how the loaded lines read, and bytes written on
// at the end of a last line that had no line end are not taken for part of it.
TEST(LoadedFileTest, WhatAnotherProgramAddsLeavesTheLoadedLinesAsTheyWere) {
    struct Case {
        const char *name;
        QByteArray loaded;
        QByteArray added;
    };
    const Case cases[] = {
        {"a line in Windows-1250 after lines in UTF-8", "START-OF-LOG: 3.0\r\nNAME: Kr\xc3\xbcger\r\n",
         "SOAPBOX: \xa3\xf3" "d\xbc\r\n"},
        {"a line in UTF-8 after lines in Windows-1250", "START-OF-LOG: 2.0\r\nNAME: \xa3ukasz\r\n",
         "SOAPBOX: Kr\xc3\xbcger\r\n"},
        {"bytes after a last line without a line end", "START-OF-LOG: 2.0\r\nQSO: 1", "QSO: 2\r\n"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sp9-1234.cbr"));
        ASSERT_TRUE(testing::writeBytes(path, c.loaded));
        const LogBytes loaded = readLogFileBytes(path);
        const LoadedFile file{path, *stampOf(path), *fingerprintOf(loaded)};
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_EQ(f.write(c.added), c.added.size());
        f.close();
        const std::optional<LogBytes> again = rereadLoadedFile(file);
        ASSERT_TRUE(again) << c.name;
        EXPECT_EQ(again->encoding(), loaded.encoding()) << c.name;
        ASSERT_EQ(again->count(), loaded.count()) << c.name;
        for (qsizetype r = 0; r < loaded.count(); ++r)
            EXPECT_EQ(again->line(r), loaded.line(r)) << c.name;
    }
}

// A fingerprint is of the lines as a file holds them: the same lines give the same
// one whatever their line ends in the file and wherever they stand in the buffer, and
// a log with a line no file can hold has none.
TEST(LoadedFileTest, AFingerprintIsOfTheLinesAsTheFileHoldsThem) {
    const LogBytes loaded = LogBytes::fromFileContent(kContent);
    const std::optional<LogFingerprint> fingerprint = fingerprintOf(loaded);
    ASSERT_TRUE(fingerprint);
    EXPECT_EQ(fingerprint->lines, 4u);
    EXPECT_EQ(fingerprint->bytes, kContent.size() - qsizetype(strlen("END-OF-LOG:\r\n")));
    EXPECT_EQ(fingerprintOf(LogBytes::fromFileContent(QByteArray(kContent).replace("\r\n", "\n"))), fingerprint);
    LogBytes edited = loaded;
    edited.replaceRows(1, 1, {QStringLiteral("NAME: Jan")});
    ASSERT_FALSE(edited.inOrderBytes().data());
    EXPECT_NE(fingerprintOf(edited), fingerprint);
    edited.replaceRows(1, 1, {QStringLiteral("NAME: Łukasz")});
    EXPECT_EQ(fingerprintOf(edited), fingerprint);
    LogBytes foreign;
    foreign.append(QStringLiteral("QSO: 日本"));
    EXPECT_FALSE(fingerprintOf(foreign));
}

}  // namespace
}  // namespace ondalog::recovery
