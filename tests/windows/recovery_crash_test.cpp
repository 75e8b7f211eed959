// SPDX-License-Identifier: GPL-3.0-or-later
// A real program killed with SIGKILL, then started again: the log it had comes back
// byte for byte. The killed program is recovery_child, the real windows with the
// journal in the user's data folder; both it and this test take HOME from a temporary
// folder, so nothing of the developer's own is read or written.
#include "app/recovery_controller.h"
#include "app/user_storage.h"
#include "log_format/log_file.h"
#include "support/program_fixture.h"
#include "support/test_files.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>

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
        }
        const QList<QByteArray> lines = out.split('\n');
        m_log = QByteArray::fromHex(lines[lines.size() - 3]);
        return true;
    }
    const QByteArray &log() const { return m_log; }

    void kill() {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(10000);
    }
    bool killedBySignal() const { return m_process.exitStatus() == QProcess::CrashExit; }

private:
    QProcess m_process;
    QByteArray m_log;
};

}  // namespace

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
        qputenv("HOME", m_dir->path().toLocal8Bit());
        m_storage = userStorage();
        QVERIFY2(m_storage.recoveryFolder.startsWith(m_dir->path()), qPrintable(m_storage.recoveryFolder));
    }
    void cleanupTestCase() { qputenv("HOME", m_home); }

    void killedAfterAddingReports();
    void killedDuringCompaction_data();
    void killedDuringCompaction();
    void aRunningProgramKeepsItsJournal();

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
        QCOMPARE(logFileBytes(p.f1->ListBox1->lines()), expected);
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

QTEST_MAIN(RecoveryCrashTest)
#include "recovery_crash_test.moc"
