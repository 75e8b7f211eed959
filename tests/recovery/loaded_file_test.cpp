// SPDX-License-Identifier: GPL-3.0-or-later
// A loaded file stands for its log only while it is as it was loaded: read again, it
// gives the log when its size, time and lines are the same, and nothing otherwise.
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
