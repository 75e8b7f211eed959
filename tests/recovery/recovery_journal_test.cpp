// SPDX-License-Identifier: GPL-3.0-or-later
// The journal file: records on disk, rewrites that replace it in one step, and
// failing writes that leave it as it was.
#include "recovery/recovery_journal.h"
#include "log_model/log_model.h"
#include "support/file_size_limit.h"
#include "support/gtest_qt_printers.h"
#include "support/small_filesystem.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace ondalog::recovery {
namespace {

#ifdef Q_OS_UNIX
using testing::FileSizeLimit;
#else
// Drives the journal against real files and reads them back by replay, so the tests mostly compare
// the log a recovery would give. A rewrite starts the journal: it writes a snapshot to a scratch
// file and puts that in the journal's place. Appends then add change records, whose row numbers
// count in the log as the earlier records leave it, so their order matters. Writes are made to
// fail by a file size limit or a full disk: a failed rewrite leaves the old journal open, a failed
// append closes it until the next rewrite succeeds.
const char kNoFileSizeLimit[] = "a file size limit is a Unix resource limit (RLIMIT_FSIZE); on Windows, "
                                "OnAFullDiskFailedWritesLeaveTheJournalAsItWas fills a small disk instead";
#endif
using testing::readBytes;

// Reads by path and not through the journal object, so it sees only what has reached the file,
// even while the journal is open.
std::optional<ReplayedLog> replayFile(const QString &path) { return replayJournal(readBytes(path)); }

// One record that puts a line in at row `at` and takes none out. After the two header lines, 2
// adds at the end, and the next record needs 3.
QByteArray change(const QString &line, qsizetype at) {
    ChangeRecordBuilder builder;
    builder.addRows(at, 0, {line});
    return builder.take(5, {true, true, QStringLiteral("SP9-1234")});
}

class RecoveryJournalTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Neither sub nor folder exists at the start, so the first rewrite has to make both.
    QString path = dir.filePath(QStringLiteral("sub/folder/log.journal"));
    const QStringList header{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234")};
};

TEST_F(RecoveryJournalTest, ARewriteMakesItsFolderAndAppendsFollowIt) {
    RecoveryJournal journal(path);
    ASSERT_TRUE(journal.rewrite(1, {true, true, QStringLiteral("SP9-1234")}, header)) << journal.errorString().toStdString();
    ASSERT_TRUE(journal.append(change(QStringLiteral("QSO: 1"), 2)));
    ASSERT_TRUE(journal.append(change(QStringLiteral("QSO: 2"), 3)));
    const std::optional<ReplayedLog> log = replayFile(path);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->lines, header + QStringList({"QSO: 1", "QSO: 2"}));
    EXPECT_FALSE(QFile::exists(journal.scratchPath()));
}

TEST_F(RecoveryJournalTest, ARewriteReplacesEverythingBefore) {
    RecoveryJournal journal(path);
    ASSERT_TRUE(journal.rewrite(1, {}, header));
    ASSERT_TRUE(journal.append(change(QStringLiteral("QSO: 1"), 2)));
    ASSERT_TRUE(journal.rewrite(2, {}, {QStringLiteral("loaded")}));
    // Row 1, not 3: the second snapshot has a single line, and rows count from the latest
    // snapshot.
    ASSERT_TRUE(journal.append(change(QStringLiteral("QSO: 2"), 1)));
    EXPECT_EQ(replayFile(path)->lines, QStringList({"loaded", "QSO: 2"}));
}

// At each stage of a rewrite the journal on disk is still the old one, whole.
TEST_F(RecoveryJournalTest, DuringARewriteTheOldJournalStaysWhole) {
    JournalOptions options;
    QList<RewriteStage> seen;
    std::optional<ReplayedLog> onDisk[2];
    // Off during the first rewrite, when there is no old journal to look at yet.
    bool recording = false;
    options.rewriteStageReached = [&](RewriteStage stage) {
        if (!recording)
            return;
        seen << stage;
        // The stage's number is the index, and the array has room for 0 and 1 only, the two stages
        // this rewrite passes through.
        onDisk[int(stage)] = replayFile(path);
        EXPECT_TRUE(QFile::exists(path + QStringLiteral(".new")));
    };
    RecoveryJournal journal(path, options);
    ASSERT_TRUE(journal.rewrite(1, {}, header));
    ASSERT_TRUE(journal.append(change(QStringLiteral("QSO: 1"), 2)));
    recording = true;
    ASSERT_TRUE(journal.rewrite(2, {}, header + QStringList({"QSO: 1", "QSO: 2"})));
    ASSERT_EQ(seen, QList<RewriteStage>({RewriteStage::PartWritten, RewriteStage::WrittenNotRenamed}));
    for (const auto &log : onDisk) {
        ASSERT_TRUE(log);
        // The new snapshot also has QSO: 2, so its absence proves that the old file was read.
        EXPECT_EQ(log->lines, header + QStringList({"QSO: 1"}));
    }
    EXPECT_EQ(replayFile(path)->lines, header + QStringList({"QSO: 1", "QSO: 2"}));
}

// A long log edited in the middle no longer stands in file order; its snapshot is
// written a piece at a time from the log, gives the log back whole, and a write that
// fails in the middle of it leaves the old journal in use.
TEST_F(RecoveryJournalTest, ALongLogOutOfFileOrderIsWrittenInPieces) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << kNoFileSizeLimit;
#else
    LogModel model;
    QStringList lines = header;
    for (int i = 0; i < 40'000; ++i)  // some 3 MB: several pieces
        lines << QStringLiteral("QSO: 14000 PH 2003-04-05 1500 SP%1ŁÓDŹ       59     %1").arg(i, 6, 10, QChar(u'0'));
    model.replaceAll(lines);
    model.replaceLine(20'000, QStringLiteral("QSO: edited in the middle"));
    model.insertLine(5, QStringLiteral("SOAPBOX: inserted"));
    // No bytes in file order means the snapshot cannot be written from one block. Without this
    // check the test could pass without ever writing in pieces.
    ASSERT_FALSE(model.storage().inOrderBytes().data());

    JournalOptions options;
    std::optional<ReplayedLog> halfWay;
    options.rewriteStageReached = [&](RewriteStage stage) {
        if (stage == RewriteStage::PartWritten)
            halfWay = replayFile(path);
    };
    RecoveryJournal journal(path, options);
    ASSERT_TRUE(journal.rewrite(1, {}, header));
    {
        // Below the 3 MB or so of the log but far above one line, so the write fails after a good
        // part of it has gone out.
        FileSizeLimit limit(2'000'000);
        EXPECT_FALSE(journal.rewrite(2, {}, model.storage()));
    }
    EXPECT_FALSE(QFile::exists(journal.scratchPath()));
    EXPECT_EQ(replayFile(path)->lines, header);
    ASSERT_TRUE(journal.rewrite(3, {}, model.storage())) << journal.errorString().toStdString();
    ASSERT_TRUE(halfWay);
    // Set anew at each rewrite that gets this far, so here it comes from the third one, when the
    // file still held only the header.
    EXPECT_EQ(halfWay->lines, header);
    const std::optional<ReplayedLog> log = replayFile(path);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->lines, model.lines());
#endif
}

TEST_F(RecoveryJournalTest, AFailedAppendLeavesTheJournalAsBeforeAndClosesIt) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << kNoFileSizeLimit;
#else
    RecoveryJournal journal(path);
    ASSERT_TRUE(journal.rewrite(1, {}, header));
    ASSERT_TRUE(journal.append(change(QStringLiteral("QSO: 1"), 2)));
    const qint64 size = QFileInfo(path).size();
    {
        // The limit counts the whole file, not the bytes added, so it is reckoned from the present
        // size.
        FileSizeLimit limit(size + 10);  // room for part of the next record only
        EXPECT_FALSE(journal.append(change(QStringLiteral("QSO: 2 a line longer than ten bytes"), 3)));
    }
    EXPECT_FALSE(journal.isOpen());
    EXPECT_TRUE(journal.errorString().contains(QDir::toNativeSeparators(path)));
    // The system's own words for a file over the limit, so this rests on English system messages.
    EXPECT_TRUE(journal.errorString().contains(QStringLiteral("too large"))) << journal.errorString().toStdString();
    EXPECT_EQ(replayFile(path)->lines, header + QStringList({"QSO: 1"}));
    // Refused though the limit is gone: with QSO: 2 lost, a later record would be replayed on a
    // log that lacks it.
    EXPECT_FALSE(journal.append(change(QStringLiteral("QSO: 3"), 3)));
    // Once there is room again, a rewrite starts it afresh.
    ASSERT_TRUE(journal.rewrite(2, {}, header + QStringList({"QSO: 1", "QSO: 2"})));
    EXPECT_EQ(replayFile(path)->lines, header + QStringList({"QSO: 1", "QSO: 2"}));
#endif
}

TEST_F(RecoveryJournalTest, AFailedRewriteLeavesTheOldJournalInUse) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << kNoFileSizeLimit;
#else
    RecoveryJournal journal(path);
    ASSERT_TRUE(journal.rewrite(1, {}, header));
    QStringList big = header;
    for (int i = 0; i < 200; ++i)
        big << QStringLiteral("QSO: %1").arg(i);
    {
        // The 200 lines alone hold 1,490 characters (10 of 6, 90 of 7, 100 of 8), far more than
        // the 100 bytes of room above the old journal.
        FileSizeLimit limit(QFileInfo(path).size() + 100);
        EXPECT_FALSE(journal.rewrite(2, {}, big));
    }
    EXPECT_FALSE(QFile::exists(journal.scratchPath()));
    ASSERT_TRUE(journal.isOpen());
    // Row 2 follows the two header lines: the big log never took effect, so records still count
    // from the old snapshot.
    ASSERT_TRUE(journal.append(change(QStringLiteral("QSO: after"), 2)));
    EXPECT_EQ(replayFile(path)->lines, header + QStringList({"QSO: after"}));
#endif
}

// The same on a disk that fills up for real, on every system: a rewrite that does not
// fit leaves the old journal in use, an append that does not fit leaves the journal as
// it was and closes it, and once there is room again a rewrite starts it afresh.
TEST_F(RecoveryJournalTest, OnAFullDiskFailedWritesLeaveTheJournalAsItWas) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("disk")));
    // Declared before the journal, so that it is destroyed after it and the journal is gone before
    // the disk is.
    testing::SmallFilesystem small(dir.filePath(QStringLiteral("disk")));
    if (!small.mounted())
        GTEST_SKIP() << small.whyNone();
    const QString onDisk = small.folder() + QStringLiteral("/log.journal");
    RecoveryJournal journal(onDisk);
    ASSERT_TRUE(journal.rewrite(1, {}, header)) << journal.errorString().toStdString();
    ASSERT_TRUE(journal.append(change(QStringLiteral("QSO: 1"), 2)));
    const QStringList before = header + QStringList({"QSO: 1"});
    ASSERT_TRUE(small.fillUp());
    // Longer than what is left of the journal's last block on the disk.
    const QString longLine = QStringLiteral("QSO: ") + QString(6000, u'x');

    // The rewrite has to be tried before the append, because a failed append closes the journal
    // and there would be no open one left to check.
    EXPECT_FALSE(journal.rewrite(2, {}, before + QStringList{longLine}));
    EXPECT_FALSE(QFile::exists(journal.scratchPath()));
    EXPECT_TRUE(journal.isOpen());
    EXPECT_EQ(replayFile(onDisk)->lines, before);

    EXPECT_FALSE(journal.append(change(longLine, 3)));
    EXPECT_FALSE(journal.isOpen());
    EXPECT_TRUE(journal.errorString().contains(QDir::toNativeSeparators(onDisk)))
        << journal.errorString().toStdString();
    EXPECT_EQ(replayFile(onDisk)->lines, before);

    // Deleting the filler gives the disk its room back; the rewrite below needs space for the
    // scratch file while the old journal still exists.
    ASSERT_TRUE(QFile::remove(small.folder() + QStringLiteral("/filler")));
    ASSERT_TRUE(journal.rewrite(3, {}, before + QStringList{longLine})) << journal.errorString().toStdString();
    EXPECT_EQ(replayFile(onDisk)->lines, before + QStringList{longLine});
}

TEST_F(RecoveryJournalTest, AJournalThatCannotBeCreatedSaysWhere) {
    // A plain file where the folder should be stops the folder from being made for any user, while
    // missing permissions would not stop an administrator.
    ASSERT_TRUE(testing::writeBytes(dir.filePath(QStringLiteral("file")), "x"));
    RecoveryJournal journal(dir.filePath(QStringLiteral("file/log.journal")));
    EXPECT_FALSE(journal.rewrite(1, {}, header));
    EXPECT_TRUE(journal.errorString().contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("file")))));
}

TEST_F(RecoveryJournalTest, CompactionIsWantedOnceTheRecordsOutgrowTheSnapshot) {
    JournalOptions options;
    // With no minimum, only the sizes of the records and the snapshot decide.
    options.compactionMinimum = 0;
    RecoveryJournal journal(path, options);
    QStringList lines = header;
    for (int i = 0; i < 100; ++i)
        lines << QStringLiteral("QSO: %1").arg(i, 70);
    ASSERT_TRUE(journal.rewrite(1, {}, lines));
    const qint64 snapshot = QFileInfo(path).size();
    qint64 appended = 0;
    while (!journal.wantsCompaction()) {
        // The row is the end of the log so far: 102 for the first record (2 header lines and 100
        // reports), then 103 and so on. The padding to 70 places keeps the records alike in
        // length.
        const QByteArray record = change(QStringLiteral("QSO: more %1").arg(appended, 70), lines.size());
        ASSERT_TRUE(journal.append(record));
        lines << QStringLiteral("QSO: more %1").arg(appended, 70);
        appended += record.size();
    }
    EXPECT_GT(appended, snapshot - 20);  // the snapshot less the header
    // The record that tips the balance may overshoot by its own length; 200 bytes leave room for
    // its 80 characters of text and what the record adds around them.
    EXPECT_LT(appended, snapshot + 200);
    journal.postponeCompaction();
    // The records are as large as before; only the postponing makes the answer no.
    EXPECT_FALSE(journal.wantsCompaction());
}

TEST_F(RecoveryJournalTest, RemoveDeletesTheJournalAndItsScratchFile) {
    RecoveryJournal journal(path);
    ASSERT_TRUE(journal.rewrite(1, {}, header));
    // Planted by hand, since a rewrite that succeeds leaves no scratch file to delete.
    ASSERT_TRUE(testing::writeBytes(journal.scratchPath(), "left over"));
    EXPECT_TRUE(journal.remove());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(journal.scratchPath()));
    EXPECT_FALSE(journal.isOpen());
}

}  // namespace
}  // namespace ondalog::recovery
