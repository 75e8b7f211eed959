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

// Only a log whose lines stand in file order has a fingerprint: one edited in the
// middle, or holding a line the file cannot hold, is never taken for its file.
TEST(LoadedFileTest, OnlyALogInFileOrderHasAFingerprint) {
    LogBytes log = LogBytes::fromFileContent(kContent);
    ASSERT_TRUE(fingerprintOf(log));
    EXPECT_EQ(fingerprintOf(log)->lines, 4u);
    EXPECT_EQ(fingerprintOf(log)->bytes, kContent.size() - qsizetype(strlen("END-OF-LOG:\r\n")));
    log.replaceRows(1, 1, {QStringLiteral("NAME: Jan")});
    EXPECT_FALSE(fingerprintOf(log));
    LogBytes foreign;
    foreign.append(QStringLiteral("QSO: 日本"));
    EXPECT_FALSE(fingerprintOf(foreign));
}

}  // namespace
}  // namespace ondalog::recovery
