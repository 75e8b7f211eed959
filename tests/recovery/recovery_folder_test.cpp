// SPDX-License-Identifier: GPL-3.0-or-later
// The folder of journals: each program its own journal under a lock, the journals of
// programs that are gone found by their locks, and nothing deleted unasked.
#include "recovery/recovery_folder.h"
#include "support/gtest_qt_printers.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

namespace ondalog::recovery {
namespace {

using testing::readBytes;
using testing::writeBytes;

// Runs the journal folder against real files: journals are claimed under lock files, orphans are
// taken over from programs that are gone, then released, set aside or discarded. Every test has
// its own temporary directory. Abandoned journals mostly come from a helper process run to its
// end, since the lock has to be left by a process that no longer runs. A second RecoveryFolder on
// the same path stands for another start of the program; what it may claim depends on the locks
// still held through the first one's ClaimedJournal objects.
class RecoveryFolderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Built from dir, so it has to be declared after it; members are initialised in the order of
    // declaration.
    RecoveryFolder folder{dir.filePath(QStringLiteral("recovery"))};

    // Hidden files are listed too, so that no leftover escapes the comparisons with an exact list.
    QStringList files() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A program that claims a journal, writes it and dies without a word, leaving its
    // lock file behind. The journal's path.
    QString journalOfAProgramThatIsGone(const QByteArray &content) {
        QProcess program;
        // Only the error channel is passed on: standard output carries the path, and a message
        // mixed into it would become part of the file name.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/claim_journal_and_vanish"),
                      {folder.path(), QString::fromUtf8(content)});
        EXPECT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        // Used as a file name without trimming, so the helper has to print the bare path with no
        // line end.
        return QString::fromUtf8(program.readAllStandardOutput());
    }
};

TEST_F(RecoveryFolderTest, EachProgramClaimsAJournalOfItsOwn) {
    const std::unique_ptr<ClaimedJournal> first = folder.claimNew();
    const std::unique_ptr<ClaimedJournal> second = folder.claimNew();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->path(), second->path());
    EXPECT_TRUE(first->path().endsWith(QStringLiteral(".journal")));
    EXPECT_TRUE(QFile::exists(first->path() + QStringLiteral(".lock")));
    EXPECT_FALSE(QFile::exists(first->path()));  // made at the first unsaved change
}

TEST_F(RecoveryFolderTest, TheJournalOfARunningProgramIsNoOrphan) {
    const std::unique_ptr<ClaimedJournal> running = folder.claimNew();
    // Claiming makes only the lock file, so the test writes the journal itself; without it the
    // search would find nothing whatever the lock says.
    ASSERT_TRUE(writeBytes(running->path(), "journal"));
    ASSERT_TRUE(writeBytes(running->path() + QStringLiteral(".new"), "rewrite under way"));
    EXPECT_TRUE(RecoveryFolder(folder.path()).claimOrphans().empty());
    EXPECT_TRUE(QFile::exists(running->path() + QStringLiteral(".new")));
}

TEST_F(RecoveryFolderTest, TheJournalOfAProgramThatIsGoneIsFoundOnceAndItsScratchRemoved) {
    const QString gone = journalOfAProgramThatIsGone("journal of the gone");
    ASSERT_FALSE(gone.isEmpty());
    ASSERT_TRUE(writeBytes(gone + QStringLiteral(".new"), "cut short"));
    std::vector<ClaimedJournal> orphans = folder.claimOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].path(), gone);
    EXPECT_FALSE(QFile::exists(gone + QStringLiteral(".new")));
    // Held by this program now: another start does not take it too.
    EXPECT_TRUE(RecoveryFolder(folder.path()).claimOrphans().empty());
    // Gives up the lock but leaves the file, so the next search finds the same journal again.
    orphans[0].release();
    EXPECT_EQ(RecoveryFolder(folder.path()).claimOrphans().size(), 1u);
    EXPECT_EQ(readBytes(gone), QByteArray("journal of the gone"));
}

// The restarted program may be given the process number of the one that is gone (in a
// PID namespace): its lock file then names a running program of the same name, this
// one, which does not hold it.
TEST_F(RecoveryFolderTest, AJournalWhoseLockNamesARunningProgramThatDoesNotHoldItIsFound) {
    // No journal has been claimed here, so the folder has to be made by hand before a lock file
    // can be put in it.
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    const QString gone = QDir(folder.path()).filePath(QStringLiteral("ondalog-gone.journal"));
    QByteArray namingThisProcess;
    {
        QLockFile own(gone + QStringLiteral(".lock"));
        ASSERT_TRUE(own.tryLock(0));
        // Read while the lock is held: QLockFile deletes its file on unlocking, at the latest when
        // the block ends. Writing the bytes back afterwards gives a lock file that names this
        // process though nobody holds it.
        namingThisProcess = readBytes(gone + QStringLiteral(".lock"));
    }
    ASSERT_TRUE(writeBytes(gone + QStringLiteral(".lock"), namingThisProcess));
    ASSERT_TRUE(writeBytes(gone, "journal of the gone"));
    std::vector<ClaimedJournal> orphans = folder.claimOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].path(), gone);
    EXPECT_TRUE(orphans[0].isLocked());
    EXPECT_TRUE(RecoveryFolder(folder.path()).claimOrphans().empty());
}

TEST_F(RecoveryFolderTest, AScratchFileWithoutJournalOfAProgramThatIsGoneIsRemoved) {
    const QString gone = journalOfAProgramThatIsGone("x");
    // Leaves what a crash in the very first rewrite would: a scratch file and a lock, but no
    // journal beside them.
    ASSERT_TRUE(QFile::rename(gone, gone + QStringLiteral(".new")));
    EXPECT_TRUE(folder.claimOrphans().empty());
    EXPECT_FALSE(QFile::exists(gone + QStringLiteral(".new")));
}

TEST_F(RecoveryFolderTest, TheLockFileOfAProgramThatIsGoneWithoutJournalIsRemoved) {
    const QString gone = journalOfAProgramThatIsGone("x");
    ASSERT_TRUE(QFile::remove(gone));
    // A live claim also has a lock file and no journal yet, so the search has to tell the two
    // apart by the lock and not by the missing journal.
    const std::unique_ptr<ClaimedJournal> running = folder.claimNew();
    EXPECT_TRUE(folder.claimOrphans().empty());
    EXPECT_EQ(files(), QStringList{QFileInfo(running->path()).fileName() + QStringLiteral(".lock")});
}

TEST_F(RecoveryFolderTest, SettingAsideRenamesWithoutDeletingAndIsNotFoundAgain) {
    const QString gone = journalOfAProgramThatIsGone("journal of the gone");
    std::vector<ClaimedJournal> orphans = folder.claimOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    const QString aside = folder.setAside(orphans[0]);
    ASSERT_FALSE(aside.isEmpty());
    EXPECT_TRUE(RecoveryFolder::isSetAside(QFileInfo(aside).fileName()));
    EXPECT_TRUE(aside.endsWith(QStringLiteral(".journal")));
    EXPECT_EQ(readBytes(aside), QByteArray("journal of the gone"));
    EXPECT_FALSE(QFile::exists(gone));
    EXPECT_TRUE(folder.claimOrphans().empty());
    // The exact list shows that the orphan's lock file went as well; only the renamed journal
    // stays.
    EXPECT_EQ(files(), QStringList{QFileInfo(aside).fileName()});
}

TEST_F(RecoveryFolderTest, TwoJournalsSetAsideInTheSameSecondKeepBoth) {
    std::vector<QString> aside;
    for (int i = 0; i < 2; ++i) {
        journalOfAProgramThatIsGone(QByteArray::number(i));
        std::vector<ClaimedJournal> orphans = folder.claimOrphans();
        // On the second pass the journal set aside first is still in the folder, so a count of 1
        // also shows that it is not taken for an orphan.
        ASSERT_EQ(orphans.size(), 1u);
        aside.push_back(folder.setAside(orphans[0]));
    }
    EXPECT_NE(aside[0], aside[1]);
    // The contents, 0 and 1, show that the second renaming did not overwrite the first file.
    EXPECT_EQ(readBytes(aside[0]), QByteArray("0"));
    EXPECT_EQ(readBytes(aside[1]), QByteArray("1"));
}

TEST_F(RecoveryFolderTest, DiscardDeletesAJournalWhoseLogIsSafe) {
    journalOfAProgramThatIsGone("restored elsewhere");
    std::vector<ClaimedJournal> orphans = folder.claimOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_TRUE(folder.discard(orphans[0]));
    // Covers the lock file as well as the journal; on failure the message names what was left.
    EXPECT_TRUE(files().isEmpty()) << files().join(u' ').toStdString();
}

}  // namespace
}  // namespace ondalog::recovery
