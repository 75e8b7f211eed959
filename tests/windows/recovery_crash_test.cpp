// SPDX-License-Identifier: GPL-3.0-or-later
// A real program killed outright (SIGKILL; TerminateProcess on Windows), then started
// again: the log it had comes back byte for byte. The killed program is recovery_child,
// the real windows with the journal in the user's data folder; both it and this test
// take HOME from a temporary folder (on Windows, Qt's test-mode folder, emptied for each
// case), so nothing of the developer's own is read or written.
#include "app/recovery_controller.h"
#include "app/user_storage.h"
#include "log_format/log_file.h"
#include "log_format/qso_line.h"
#include "support/program_fixture.h"
#include "support/test_files.h"
#include "ui_text/main_window_texts.h"
#include "ui_text/recovery_texts.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// A running recovery_child.
class Child {
public:
    Child(const QString &home, const QStringList &arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/recovery_child"), arguments);
    }
    ~Child() {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }

    // Waits for the line that says where the child is; the log's bytes it printed before.
    bool waitFor(const QByteArray &word) {
        QByteArray out;
        while (!out.endsWith('\n' + word + '\n')) {
            if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(60000)) {
                qWarning() << "child said:" << out << "and" << m_process.readAll();
                return false;
            }
            out += m_process.readAll();
            // Windows' C library ends each printed line with CR LF.
            out.replace("\r\n", "\n");
        }
        const QList<QByteArray> lines = out.split('\n');
        m_log = QByteArray::fromHex(lines[lines.size() - 3]);
        return true;
    }
    const QByteArray &log() const { return m_log; }

    void kill() {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    bool killedBySignal() const { return m_process.exitStatus() == QProcess::CrashExit; }

private:
    QProcess m_process;
    QByteArray m_log;
};

// What another program does to the loaded file after the crash, before the start.
enum class FileAfterCrash { Left, Deleted, EditedKeepingSizeAndTime };

}  // namespace

Q_DECLARE_METATYPE(FileAfterCrash)

class RecoveryCrashTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("Ondalog"));
        QCoreApplication::setApplicationName(kApplicationTitle);
        QStandardPaths::setTestModeEnabled(true);
        m_home = qgetenv("HOME");
    }
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
#ifdef Q_OS_WIN
        // Windows finds the user's data folder in the registry, whatever the environment.
        m_storage = userStorage();
        QVERIFY2(m_storage.recoveryFolder.contains(QStringLiteral("/qttest/")), qPrintable(m_storage.recoveryFolder));
        QVERIFY(QDir(m_storage.recoveryFolder).removeRecursively());
        // What an earlier case's child remembered would be typed onto.
        m_storage.settings->clear();
        m_storage.settings->sync();
#else
        qputenv("HOME", m_dir->path().toLocal8Bit());
        m_storage = userStorage();
        QVERIFY2(m_storage.recoveryFolder.startsWith(m_dir->path()), qPrintable(m_storage.recoveryFolder));
#endif
    }
    void cleanupTestCase() { qputenv("HOME", m_home); }

    void killedAfterAddingReports();
    void killedAfterChangingALoadedUtf8Log();
    void killedDuringCompaction_data();
    void killedDuringCompaction();
    void aRunningProgramKeepsItsJournal();
    void killedRightAfterTheFirstReportAfterALoad_data();
    void killedRightAfterTheFirstReportAfterALoad();
    void aLoadedFileChangedBeforeItsCopyIsToldNotRestored_data();
    void aLoadedFileChangedBeforeItsCopyIsToldNotRestored();
    void aFileSavedByAnotherProgramAfterTheKilledOneIsNotReplacedUnasked();

private:
    // The program started again as a user starts it, answering Yes to the restore.
    std::unique_ptr<Program> startAgainAndRestore() {
        m_storage = userStorage();
        auto p = std::make_unique<Program>(Persistence{m_storage.settings.get(), m_storage.recoveryFolder, {}});
        p->dialogs.answer(Answer::Yes);
        p->program->offerRecovery();
        return p;
    }
    void checkRestored(Program &p, const QByteArray &expected) {
        QCOMPARE(p.dialogs.boxes.size(), 1);
        QCOMPARE(p.dialogs.boxes[0].buttons, MessageButtons::YesNo);
        QByteArray held;
        QBuffer buffer(&held);
        buffer.open(QIODevice::WriteOnly);
        writeLogBytes(buffer, p.f1->log().storage(), QStringLiteral("restored"));
        QCOMPARE(held, expected);
        QVERIFY(p.flags.HeaderWritten);
        QVERIFY(p.flags.LogModified);
        QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9-1234"));
        // A save writes exactly the file the killed program would have written.
        const QString file = m_dir->filePath(QStringLiteral("saved.cbr"));
        p.dialogs.chooseFile(file);
        p.f1->Button2->click();
        QCOMPARE(readBytes(file), expected);
        QVERIFY(!p.flags.LogModified);
    }
    QStringList filesInRecovery() const {
        return QDir(m_storage.recoveryFolder).entryList(QDir::Files, QDir::Name);
    }
    // A log file of another session: a header and reports of calls of their own, in
    // order of time, so that nothing in it is marked.
    QString writeLoadedFile() {
        QStringList lines{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234"),
                          QStringLiteral("NAME: Łukasz Żółć")};
        for (int i = 0; i < 3000; ++i) {
            Report r;
            r.date = QStringLiteral("2003-04-%1").arg(5 + i / 1440, 2, 10, QChar(u'0'));
            r.time = QStringLiteral("%1:%2").arg(i / 60 % 24, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0'));
            r.call1 = {QStringLiteral("DL%1A").arg(i), QStringLiteral("59"), QString::number(i + 1)};
            r.call2 = {QStringLiteral("G%1B").arg(i), QStringLiteral("59"), QString::number(i + 2)};
            lines << composeQsoLine(r);
        }
        const QString file = m_dir->filePath(QStringLiteral("sp9-1234.cbr"));
        writeLogFile(file, lines);
        return file;
    }
    static void changeAfterCrash(const QString &file, FileAfterCrash change) {
        if (change == FileAfterCrash::Deleted) {
            QVERIFY(QFile::remove(file));
        } else if (change == FileAfterCrash::EditedKeepingSizeAndTime) {
            // One serial changed in place: only the bytes tell the file from the one loaded.
            QFile f(file);
            const QDateTime modified = QFileInfo(file).lastModified();
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            const qsizetype at = bytes.lastIndexOf("59  ") + 6;
            bytes[at] = bytes[at] == '7' ? '8' : '7';
            QVERIFY(f.seek(0) && f.write(bytes) == bytes.size());
            QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
        }
    }

    QByteArray m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    UserStorage m_storage;
};

void RecoveryCrashTest::killedAfterAddingReports() {
    QByteArray expected;
    {
        Child child(m_dir->path(), {QStringLiteral("25")});
        QVERIFY(child.waitFor("ready"));
        expected = child.log();
        child.kill();
        QVERIFY(child.killedBySignal());
    }
    QVERIFY(expected.contains("NAME: \xa3ukasz \xaf\xf3\xb3\xe6\r\n"));  // Windows-1250
    QCOMPARE(expected.count("\r\nQSO: "), 25);
    std::unique_ptr<Program> p = startAgainAndRestore();
    checkRestored(*p, expected);
}

// A log loaded from UTF-8 comes back in UTF-8: the file's own lines, the name typed into
// its header and the reports added, as the killed program would have saved them.
void RecoveryCrashTest::killedAfterChangingALoadedUtf8Log() {
    const QByteArray soapbox = "SOAPBOX: Kr\xc3\xbcger \xe2\x9c\x93\r\n";  // "Krüger ✓"
    const QString file = m_dir->filePath(QStringLiteral("sp9-1234.cbr"));
    QVERIFY(writeBytes(file, "START-OF-LOG: 2.0\r\nCONTEST: SP-DX\r\nCALLSIGN: SP9-1234\r\n"
                             "CATEGORY: SWL\r\nNAME: Jan\r\nADDRESS: Polna 1\r\n" + soapbox +
                                 "QSO: 14200 PH 2009-05-30 1200 SP9ABC 59 1 SP5ZZZ 59 2\r\n"
                                 "END-OF-LOG:\r\n"));
    QByteArray expected;
    {
        Child child(m_dir->path(), {QStringLiteral("6"), QStringLiteral("load"), file});
        QVERIFY(child.waitFor("ready"));
        expected = child.log();
        child.kill();
        QVERIFY(child.killedBySignal());
    }
    QVERIFY(expected.contains("\r\nNAME: \xc5\xbb\xc3\xb3\xc5\x82\xc4\x87\r\n"));  // UTF-8
    QVERIFY(expected.contains("\r\n" + soapbox));
    QCOMPARE(expected.count("\r\nQSO: "), 7);
    std::unique_ptr<Program> p = startAgainAndRestore();
    checkRestored(*p, expected);
}

void RecoveryCrashTest::killedDuringCompaction_data() {
    QTest::addColumn<QString>("stage");
    QTest::newRow("half written") << QStringLiteral("part");
    QTest::newRow("written, not renamed") << QStringLiteral("whole");
}

void RecoveryCrashTest::killedDuringCompaction() {
    QFETCH(QString, stage);
    QByteArray expected;
    {
        Child child(m_dir->path(), {QStringLiteral("12"), QStringLiteral("pause-in-compaction"), stage});
        QVERIFY(child.waitFor("compacting"));
        expected = child.log();
        child.kill();
    }
    QVERIFY(expected.count("\r\nQSO: ") > 12);
    QVERIFY(filesInRecovery().filter(QStringLiteral(".journal.new")).size() == 1);
    std::unique_ptr<Program> p = startAgainAndRestore();
    checkRestored(*p, expected);
    QVERIFY(filesInRecovery().filter(QStringLiteral(".new")).isEmpty());
}

// Two programs at once: each keeps its own journal, and a start leaves the journal of
// a program that still runs alone until that program is gone.
void RecoveryCrashTest::aRunningProgramKeepsItsJournal() {
    Child child(m_dir->path(), {QStringLiteral("3")});
    QVERIFY(child.waitFor("ready"));
    const QStringList childJournals = filesInRecovery().filter(QRegularExpression(QStringLiteral("\\.journal$")));
    QCOMPARE(childJournals.size(), 1);
    const QString childJournal = QDir(m_storage.recoveryFolder).filePath(childJournals[0]);
    const QByteArray childBytes = readBytes(childJournal);
    {
        Program second(Persistence{nullptr, m_storage.recoveryFolder, {}});
        second.program->offerRecovery();
        QVERIFY(second.dialogs.boxes.isEmpty());
        second.writeHeader(QStringLiteral("SP2BBB"));
        QApplication::processEvents();
        QCOMPARE(filesInRecovery().filter(QRegularExpression(QStringLiteral("\\.journal$"))).size(), 2);
        QCOMPARE(readBytes(childJournal), childBytes);
        second.dialogs.answer(Answer::No);
        second.f1->Button5->click();  // leaves without saving: its journal goes
    }
    QCOMPARE(filesInRecovery().filter(QRegularExpression(QStringLiteral("\\.journal$"))), childJournals);
    child.kill();
    std::unique_ptr<Program> p = startAgainAndRestore();
    checkRestored(*p, child.log());
}

// The first report after a load writes no copy of the log: the journal names the file,
// whose bytes are copied in afterwards. A crash at any point of that gives the log back,
// also once the file has gone or changed, if its bytes are in.
void RecoveryCrashTest::killedRightAfterTheFirstReportAfterALoad_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<FileAfterCrash>("change");
    QTest::newRow("copy of the file under way") << QStringList{QStringLiteral("held")} << FileAfterCrash::Left;
    QTest::newRow("file copied in, then deleted")
        << QStringList{QStringLiteral("copied")} << FileAfterCrash::Deleted;
    QTest::newRow("file copied in, then edited")
        << QStringList{QStringLiteral("copied")} << FileAfterCrash::EditedKeepingSizeAndTime;
    QTest::newRow("saved over the file, then one more report")
        << QStringList{QStringLiteral("copied"), QStringLiteral("saved-over")} << FileAfterCrash::Left;
}

void RecoveryCrashTest::killedRightAfterTheFirstReportAfterALoad() {
    QFETCH(QStringList, arguments);
    QFETCH(FileAfterCrash, change);
    const QString file = writeLoadedFile();
    const QByteArray loaded = readBytes(file);
    QByteArray expected;
    {
        Child child(m_dir->path(), QStringList{QStringLiteral("load"), file} + arguments);
        QVERIFY(child.waitFor("ready"));
        expected = child.log();
        child.kill();
        QVERIFY(child.killedBySignal());
    }
    QCOMPARE(expected.count("\r\nQSO: "), 3000 + (arguments.contains(QStringLiteral("saved-over")) ? 2 : 1));
    QVERIFY(expected.startsWith(loaded.chopped(strlen("END-OF-LOG:\r\n"))));
    changeAfterCrash(file, change);
    std::unique_ptr<Program> p = startAgainAndRestore();
    checkRestored(*p, expected);
}

// Killed before the loaded file's bytes were in the journal, with the file deleted or
// changed before the next start: the log is not given back, never another log in its
// place, and the listener is told why; the journal is kept.
void RecoveryCrashTest::aLoadedFileChangedBeforeItsCopyIsToldNotRestored_data() {
    QTest::addColumn<FileAfterCrash>("change");
    QTest::newRow("deleted") << FileAfterCrash::Deleted;
    QTest::newRow("edited, same size and time") << FileAfterCrash::EditedKeepingSizeAndTime;
}

void RecoveryCrashTest::aLoadedFileChangedBeforeItsCopyIsToldNotRestored() {
    QFETCH(FileAfterCrash, change);
    const QString file = writeLoadedFile();
    {
        Child child(m_dir->path(), {QStringLiteral("load"), file, QStringLiteral("held")});
        QVERIFY(child.waitFor("ready"));
        child.kill();
    }
    changeAfterCrash(file, change);
    const QStringList journals = filesInRecovery().filter(QRegularExpression(QStringLiteral("\\.journal$")));
    QCOMPARE(journals.size(), 1);
    const QByteArray journal = readBytes(QDir(m_storage.recoveryFolder).filePath(journals[0]));

    std::unique_ptr<Program> p = startAgainAndRestore();
    QCOMPARE(p->dialogs.boxes.size(), 1);
    const ShownBox &box = p->dialogs.boxes[0];
    QCOMPARE(box.icon, MessageIcon::Warning);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QCOMPARE(box.title, QStringLiteral("Odzyskiwanie"));
    QVERIFY2(box.text.startsWith(QStringLiteral("Nie można przywrócić niezapisanych danych z ")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("\n%1\n").arg(QDir::toNativeSeparators(file))), qPrintable(box.text));
    QCOMPARE(p->f1->ListBox1->count(), 0);
    QVERIFY(!p->flags.LogModified);
    const QStringList kept = filesInRecovery().filter(QStringLiteral("-set-aside-"));
    QCOMPARE(kept.size(), 1);
    QVERIFY2(box.text.endsWith(QDir::toNativeSeparators(QDir(m_storage.recoveryFolder).filePath(kept[0]))),
             qPrintable(box.text));
    QCOMPARE(readBytes(QDir(m_storage.recoveryFolder).filePath(kept[0])), journal);
}

// The killed program had saved over the file it loaded and added a report; another
// program then loaded that file, added a report of its own and saved it. The restore
// names the file as changed since, and a save over it says what it would replace.
void RecoveryCrashTest::aFileSavedByAnotherProgramAfterTheKilledOneIsNotReplacedUnasked() {
    const QString file = writeLoadedFile();
    const QString shown = QDir::toNativeSeparators(file);
    QByteArray killedLog;
    {
        Child child(m_dir->path(), {QStringLiteral("load"), file, QStringLiteral("copied"),
                                    QStringLiteral("saved-over")});
        QVERIFY(child.waitFor("ready"));
        killedLog = child.log();
        QTest::qWait(20);  // a later time of change, whatever the file system keeps
        Program other;
        other.dialogs.chooseFile(file);
        other.f1->Button6->click();
        other.addReport("HA5X", "3", "S51A", "042");
        other.dialogs.chooseFile(file);
        other.dialogs.answer(Answer::Yes);
        other.f1->Button2->click();
        QVERIFY(!other.flags.LogModified);
        child.kill();
        QVERIFY(child.killedBySignal());
    }
    const QByteArray savedByTheOther = readBytes(file);
    QVERIFY(savedByTheOther.contains(" HA5X "));
    const QString changedAt = QFileInfo(file).lastModified().toString(recovery_text::kTimeFormat);

    std::unique_ptr<Program> p = startAgainAndRestore();
    QCOMPARE(p->dialogs.boxes.size(), 1);
    const QString question = p->dialogs.boxes[0].text;
    const QString expectedStart = recovery_text::kRestoreQuestionFileChanged.text.polish.section(u'%', 0, 0);
    QVERIFY2(question.startsWith(expectedStart), qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("\n%1\nzmieniono %2,").arg(shown, changedAt)), qPrintable(question));
    QByteArray held;
    QBuffer buffer(&held);
    buffer.open(QIODevice::WriteOnly);
    writeLogBytes(buffer, p->f1->log().storage(), QStringLiteral("restored"));
    QCOMPARE(held, killedLog);

    p->dialogs.chooseFile(file);
    p->dialogs.answer(Answer::Cancel);
    p->f1->Button2->click();
    QCOMPARE(p->lastBox().text, main_window_text::kFileChangedSince.text.polish.arg(shown, changedAt));
    QCOMPARE(readBytes(file), savedByTheOther);
    QVERIFY(p->flags.LogModified);
}

QTEST_MAIN(RecoveryCrashTest)
#include "recovery_crash_test.moc"
