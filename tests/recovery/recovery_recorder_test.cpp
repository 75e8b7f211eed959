// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder keeps the journal equal to the log model while the log is unsaved:
// one record per action, a snapshot after a load, nothing once the log is saved.
#include "log_format/log_file.h"
#include "log_model/log_model.h"
#include "recovery/recovery_recorder.h"
#include "support/file_size_limit.h"
#include "support/gtest_qt_printers.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace ondalog::recovery {
namespace {

using testing::readBytes;

const QStringList kHeader{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CONTEST: SP DX"),
                          QStringLiteral("CALLSIGN: SP9-1234"), QStringLiteral("NAME: Jan Kowalski")};

QString qso(int i) {
    return QStringLiteral("QSO: 14000 PH 2003-04-05 %1 SP5ZZZ        59  %2   OK1ABC        59  %3")
        .arg(1500 + i % 60, 4, 10, QChar(u'0'))
        .arg(i, 3, 10, QChar(u'0'))
        .arg(i + 1, 3, 10, QChar(u'0'));
}

class RecoveryRecorderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("recovery/log.journal"));
    LogModel model;
    LogState state;
    JournalOptions options;
    std::unique_ptr<RecoveryRecorder> recorder;

    void start() {
        recorder = std::make_unique<RecoveryRecorder>(model, path, options, [this] { return state; });
    }
    std::optional<ReplayedLog> onDisk() const { return replayJournal(readBytes(path)); }
    // Checks that the journal on disk gives the log and the fields as they are.
    void expectJournalIsTheLog() const {
        const std::optional<ReplayedLog> log = onDisk();
        ASSERT_TRUE(log);
        EXPECT_EQ(log->lines, model.lines());
        EXPECT_EQ(log->fields, state.fields);
    }
    // Loads a log file of the header and some reports as the window does, the recorder
    // told which file it was.
    QString load(const QByteArray &lineEnd = "\r\n") {
        QByteArray bytes;
        for (const QString &line : kHeader)
            bytes += line.toLatin1() + lineEnd;
        for (int i = 0; i < 500; ++i)
            bytes += qso(i).toLatin1() + lineEnd;
        bytes += "END-OF-LOG:" + lineEnd;
        const QString file = dir.filePath(QStringLiteral("sp9-1234.cbr"));
        testing::writeBytes(file, bytes);
        model.replaceAll(readLogFileBytes(file));
        recorder->followLoadedFile(file);
        state.fields = {true, false, QStringLiteral("SP9-1234")};
        return file;
    }
    // Runs the event loop until the journal holds the loaded file's bytes.
    bool waitForTheFileCopied() const {
        QDeadlineTimer deadline(20000);
        while (recorder->journalNamesLoadedFile() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return !recorder->journalNamesLoadedFile();
    }
    // The header dialog's OK: the header lines, then the flags.
    void writeHeader() {
        for (const QString &line : kHeader)
            model.append(line);
        state.unsaved = true;
        state.fields = {true, true, QStringLiteral("SP9-1234")};
    }
};

TEST_F(RecoveryRecorderTest, NoJournalWhileNothingIsUnsaved) {
    start();
    state.fields.swlCall = QStringLiteral("SP9-1234");
    EXPECT_TRUE(recorder->flush());
    model.replaceAll(kHeader);  // a load of a saved file
    EXPECT_TRUE(recorder->flush());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath()));
}

TEST_F(RecoveryRecorderTest, EveryKindOfChangeReachesTheJournal) {
    start();
    writeHeader();
    ASSERT_TRUE(recorder->flush());
    expectJournalIsTheLog();
    const std::vector<std::function<void()>> actions{
        [&] { model.append(qso(1)); },
        [&] { model.appendLines({qso(2), qso(3), qso(4)}); },
        [&] { model.insertLine(5, qso(5)); },
        [&] { model.replaceLine(4, QStringLiteral("QSO: Zażółć gęślą jaźń")); },
        [&] { model.removeLine(6); },
        [&] { model.replaceRows(1, 3, {QStringLiteral("CONTEST: SP DX CW")}); },
        [&] { state.fields.swlCall = QStringLiteral("SQ9ABC"); },
        [&] { model.replaceAll({QStringLiteral("loaded"), qso(9)}); },
        [&] { model.append(qso(10)); },
        [&] {
            model.removeLine(0);
            model.removeLine(0);
            model.removeLine(0);
        },
    };
    for (const auto &action : actions) {
        action();
        ASSERT_TRUE(recorder->flush());
        expectJournalIsTheLog();
    }
}

// The header dialog appends its lines one by one; a crash while they are written
// leaves the log without any of them or with all of them and the flags set.
TEST_F(RecoveryRecorderTest, TheChangesOfOneActionAreOneRecord) {
    start();
    writeHeader();
    ASSERT_TRUE(recorder->flush());
    const QByteArray before = readBytes(path);
    const QStringList linesBefore = model.lines();
    for (int i = 0; i < 14; ++i)
        model.append(qso(i));
    state.fields.swlCall = QStringLiteral("SP9-9999");
    ASSERT_TRUE(recorder->flush());
    const QByteArray after = readBytes(path);
    ASSERT_TRUE(after.startsWith(before));
    for (qsizetype cut = before.size(); cut <= after.size(); ++cut) {
        const std::optional<ReplayedLog> log = replayJournal(QByteArrayView(after).first(cut));
        ASSERT_TRUE(log);
        if (cut < after.size()) {
            EXPECT_EQ(log->lines, linesBefore);
            EXPECT_EQ(log->fields.swlCall, QStringLiteral("SP9-1234"));
        } else {
            EXPECT_EQ(log->lines, model.lines());
            EXPECT_EQ(log->fields.swlCall, QStringLiteral("SP9-9999"));
        }
    }
}

TEST_F(RecoveryRecorderTest, ASaveEndsTheJournalAndTheNextChangeStartsOne) {
    start();
    writeHeader();
    ASSERT_TRUE(recorder->flush());
    ASSERT_TRUE(QFile::exists(path));
    state.unsaved = false;  // the save wrote the file
    ASSERT_TRUE(recorder->flush());
    EXPECT_FALSE(QFile::exists(path));
    model.append(qso(1));
    state.unsaved = true;
    ASSERT_TRUE(recorder->flush());
    expectJournalIsTheLog();
}

class LoadedWithLineEnds : public RecoveryRecorderTest, public ::testing::WithParamInterface<const char *> {};

// The first change after a load writes what any change writes, at any length of the
// log: the journal names the file, and takes in its bytes aside; then it needs the file
// no more, and grows by its records as before. Also for a file of another program,
// whose lines end in LF.
TEST_P(LoadedWithLineEnds, TheFirstChangeAfterALoadNamesTheFile) {
    start();
    const QString file = load(GetParam());
    EXPECT_TRUE(recorder->flush());
    EXPECT_FALSE(QFile::exists(path));  // nothing unsaved yet
    model.append(qso(1000));
    state.unsaved = true;
    ASSERT_TRUE(recorder->flush());
    ASSERT_TRUE(recorder->journalNamesLoadedFile());
    EXPECT_LT(QFileInfo(path).size(), 400);
    EXPECT_EQ(replayJournal(readBytes(path), rereadLoadedFile)->lines, model.lines());
    EXPECT_EQ(onDisk()->lostFile, file);
    model.append(qso(1001));
    ASSERT_TRUE(recorder->flush());

    ASSERT_TRUE(waitForTheFileCopied());
    EXPECT_GT(QFileInfo(path).size(), QFileInfo(file).size());
    ASSERT_TRUE(QFile::remove(file));
    expectJournalIsTheLog();
    const qint64 before = QFileInfo(path).size();
    model.append(qso(1002));
    ASSERT_TRUE(recorder->flush());
    EXPECT_LT(QFileInfo(path).size() - before, 200);
    expectJournalIsTheLog();
}

INSTANTIATE_TEST_SUITE_P(RecoveryRecorder, LoadedWithLineEnds, ::testing::Values("\r\n", "\n"),
                         [](const auto &info) { return std::string(info.param[0] == '\r' ? "CrLf" : "Lf"); });

// Whenever the loaded file cannot stand for the log, the journal holds the whole log:
// the file changed or gone before the first change, or while its bytes are copied in,
// or the log saved and changed since the load.
struct NotTheLoadedFileCase {
    const char *name;
    std::function<void(const QString &file)> beforeFirstChange;
    std::function<void(const QString &file)> whileCopying;  // on the copy's thread
    bool savedAfterFirstChange;
};

class LoadedFileNotAsLoaded : public RecoveryRecorderTest,
                              public ::testing::WithParamInterface<NotTheLoadedFileCase> {};

TEST_P(LoadedFileNotAsLoaded, TheJournalHoldsTheWholeLog) {
    const NotTheLoadedFileCase &c = GetParam();
    const QString file = dir.filePath(QStringLiteral("sp9-1234.cbr"));
    options.rewriteStageReached = [&](RewriteStage stage) {
        if (stage == RewriteStage::LoadedFileHalfCopied && c.whileCopying)
            c.whileCopying(file);
    };
    start();
    QSignalSpy failures(recorder.get(), &RecoveryRecorder::writeFailed);
    load();
    if (c.beforeFirstChange)
        c.beforeFirstChange(file);
    model.append(qso(1000));
    state.unsaved = true;
    ASSERT_TRUE(recorder->flush());
    if (c.savedAfterFirstChange) {
        state.unsaved = false;
        ASSERT_TRUE(recorder->flush());
        EXPECT_FALSE(QFile::exists(path));
        model.append(qso(1001));
        state.unsaved = true;
        ASSERT_TRUE(recorder->flush());
    }
    ASSERT_TRUE(waitForTheFileCopied());
    QFile::remove(file);
    expectJournalIsTheLog();
    EXPECT_EQ(onDisk()->lostFile, QString());
    EXPECT_EQ(failures.size(), 0);
}

void appendToFile(const QString &file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("QSO: added by another program\r\n");
}

const NotTheLoadedFileCase kNotTheLoadedFileCases[] = {
    {"changed before the first change", appendToFile, {}, false},
    {"deleted before the first change", [](const QString &file) { QFile::remove(file); }, {}, false},
    {"changed while copied", {}, appendToFile, false},
    {"deleted while copied", {}, [](const QString &file) { QFile::remove(file); }, false},
    {"saved after the first change, then changed", {}, {}, true},
};

INSTANTIATE_TEST_SUITE_P(RecoveryRecorder, LoadedFileNotAsLoaded, ::testing::ValuesIn(kNotTheLoadedFileCases),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(RecoveryRecorderTest, AFlushIsScheduledForWhenTheActionIsDone) {
    start();
    writeHeader();
    EXPECT_FALSE(QFile::exists(path));
    QCoreApplication::processEvents();
    expectJournalIsTheLog();
    model.append(qso(1));
    QCoreApplication::processEvents();
    expectJournalIsTheLog();
}

// What one more report costs the journal does not depend on how long the log is.
TEST_F(RecoveryRecorderTest, AddingAReportWritesTheSameBytesAtAnyLogLength) {
    QList<qint64> growth;
    for (const int length : {0, 100'000}) {
        QTemporaryDir folder;
        LogModel log;
        LogState logState{true, {true, true, QStringLiteral("SP9-1234")}};
        RecoveryRecorder r(log, folder.filePath(QStringLiteral("log.journal")), options,
                           [&] { return logState; });
        QStringList lines = kHeader;
        for (int i = 0; i < length; ++i)
            lines << qso(i);
        log.replaceAll(lines);
        ASSERT_TRUE(r.flush());
        const qint64 before = QFileInfo(folder.filePath(QStringLiteral("log.journal"))).size();
        log.append(qso(7));
        ASSERT_TRUE(r.flush());
        growth << QFileInfo(folder.filePath(QStringLiteral("log.journal"))).size() - before;
    }
    EXPECT_EQ(growth[0], growth[1]);
    EXPECT_LT(growth[0], 200);
}

TEST_F(RecoveryRecorderTest, CompactionKeepsTheJournalSmallAndWhole) {
    options.compactionMinimum = 4096;
    start();
    writeHeader();
    ASSERT_TRUE(recorder->flush());
    qint64 largest = 0;
    bool shrank = false;
    qint64 previous = QFileInfo(path).size();
    for (int i = 0; i < 300; ++i) {
        model.append(qso(i));
        ASSERT_TRUE(recorder->flush());
        const qint64 size = QFileInfo(path).size();
        shrank = shrank || size < previous;
        previous = size;
        largest = std::max(largest, size);
        expectJournalIsTheLog();
    }
    EXPECT_TRUE(shrank);
    // Never more than the snapshot and its own size (or the minimum) of records.
    EXPECT_LT(largest, 2 * QFileInfo(path).size() + 4096 + 400);
}

TEST_F(RecoveryRecorderTest, AFailedWriteIsToldOnceAndTheJournalCatchesUpLater) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "a file size limit is a Unix resource limit (RLIMIT_FSIZE); on Windows, "
                    "RecoveryJournalTest.OnAFullDiskFailedWritesLeaveTheJournalAsItWas fills a small "
                    "disk instead";
#else
    start();
    QSignalSpy failures(recorder.get(), &RecoveryRecorder::writeFailed);
    writeHeader();
    ASSERT_TRUE(recorder->flush());
    {
        testing::FileSizeLimit limit(QFileInfo(path).size() + 20);
        model.append(qso(1));
        EXPECT_FALSE(recorder->flush());
        model.append(qso(2));
        EXPECT_FALSE(recorder->flush());
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0][0].toString().contains(QStringLiteral("log.journal")));
    // The journal on disk is the log as it was before the failure.
    EXPECT_EQ(onDisk()->lines, kHeader);
    model.append(qso(3));
    ASSERT_TRUE(recorder->flush());
    expectJournalIsTheLog();
    {
        testing::FileSizeLimit limit(QFileInfo(path).size() + 20);
        model.append(qso(4));
        EXPECT_FALSE(recorder->flush());
    }
    EXPECT_EQ(failures.size(), 2);  // told again after the success in between
#endif
}

TEST_F(RecoveryRecorderTest, AJournalThatCannotBeStartedIsTold) {
    ASSERT_TRUE(testing::writeBytes(dir.filePath(QStringLiteral("recovery")), "a file, not a folder"));
    start();
    QSignalSpy failures(recorder.get(), &RecoveryRecorder::writeFailed);
    writeHeader();
    EXPECT_FALSE(recorder->flush());
    EXPECT_EQ(failures.size(), 1);
}

}  // namespace
}  // namespace ondalog::recovery
