// SPDX-License-Identifier: GPL-3.0-or-later
// A log continued from a loaded file that no longer gives the lines it was loaded with:
// the restore gives that file's lines as they are now, when it still holds a log, and
// after them the lines added or changed after the load; never less than those.
#include "log_format/log_file.h"
#include "recovery/lost_file_restore.h"
#include "support/gtest_qt_printers.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace ondalog::recovery {
namespace {

struct LostFileCase {
    const char *name;
    std::optional<QByteArray> fileNow;  // nothing: the file is gone
    std::optional<QStringList> fileLines;  // the lines it gives now; nothing: it gives none
    TextEncoding encoding;
};

class RestoreOverLostFile : public ::testing::TestWithParam<LostFileCase> {};

TEST_P(RestoreOverLostFile, GivesTheFileAsItIsThenTheChangedLines) {
    const LostFileCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sp9-1234.cbr"));
    if (c.fileNow) {
        ASSERT_TRUE(testing::writeBytes(path, *c.fileNow));
    }
    ReplayedLog lost;
    lost.lostFile = path;
    lost.fields = {true, false, QStringLiteral("SP9-1234"), FileOfLog{path, {3, 7}}};
    lost.lastChangeMs = 5000;
    lost.changedLines = {QStringLiteral("QSO: added"), QStringLiteral("NAME: Żółć")};

    const LostFileRestore restore = restoreOverLostFile(lost);
    EXPECT_EQ(restore.log.lines, c.fileLines.value_or(QStringList()) + lost.changedLines);
    EXPECT_EQ(restore.log.encoding, c.encoding);
    EXPECT_EQ(restore.log.lastChangeMs, 5000);
    EXPECT_EQ(restore.log.lostFile, QString());
    EXPECT_EQ(restore.log.fields.swlCall, QStringLiteral("SP9-1234"));
    EXPECT_TRUE(restore.log.fields.headerWritten);
    if (c.fileLines) {
        ASSERT_TRUE(restore.fileLines);
        EXPECT_EQ(*restore.fileLines, c.fileLines->size());
        // The file as it was read: a save over it warns of nothing already in the log.
        EXPECT_EQ(restore.log.fields.file, fileOfLog(path));
    } else {
        EXPECT_FALSE(restore.fileLines);
        EXPECT_EQ(restore.log.fields.file, lost.fields.file);
    }
}

const LostFileCase kLostFileCases[] = {
    {"rewritten by another program",
     QByteArray("START-OF-LOG: 2.0\r\nNAME: \xa3ukasz\r\nQSO: 7\r\nQSO: other\r\nEND-OF-LOG:\r\n"),
     QStringList{"START-OF-LOG: 2.0", QString::fromUtf8("NAME: Łukasz"), "QSO: 7", "QSO: other"},
     TextEncoding::Windows1250},
    {"rewritten in UTF-8", QByteArray("START-OF-LOG: 3.0\r\nNAME: Kr\xc3\xbcger\r\n"),
     QStringList{"START-OF-LOG: 3.0", QString::fromUtf8("NAME: Krüger")}, TextEncoding::Utf8},
    {"emptied", QByteArray(""), QStringList{""}, TextEncoding::Windows1250},
    {"deleted", std::nullopt, std::nullopt, TextEncoding::Windows1250},
    {"no text in its place", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16), std::nullopt,
     TextEncoding::Windows1250},
};

INSTANTIATE_TEST_SUITE_P(LostFileRestore, RestoreOverLostFile, ::testing::ValuesIn(kLostFileCases),
                         [](const auto &info) { return testName(info.param.name); });

// A folder where the file was gives no lines, and nothing is waited for.
TEST(LostFileRestoreTest, AFolderInTheFilesPlaceGivesTheChangedLinesOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sp9-1234.cbr"));
    ASSERT_TRUE(QDir().mkdir(path));
    ReplayedLog lost;
    lost.lostFile = path;
    lost.changedLines = {QStringLiteral("QSO: added")};
    const LostFileRestore restore = restoreOverLostFile(lost);
    EXPECT_FALSE(restore.fileLines);
    EXPECT_EQ(restore.log.lines, QStringList{"QSO: added"});
}

}  // namespace
}  // namespace ondalog::recovery
