// SPDX-License-Identifier: GPL-3.0-or-later
// A real program killed outright (SIGKILL; TerminateProcess on Windows), then started
// again: the log it had comes back byte for byte, and when another program has changed
// the file it loaded, every report it added comes back all the same. The killed program is recovery_child,
// the real windows with the journal in the user's data folder; both it and this test
// take HOME from a temporary folder (on Windows, Qt's test-mode folder, emptied for each
// case), so nothing of the developer's own is read or written.
#include "app/recovery_controller.h"
#include "app/user_storage.h"
#include "system/file_system.h"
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
#include <QThread>

#include <cstdio>
#include <vector>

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
        QByteArray out = "\n";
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
    // A line on the child's input.
    void tell(const QByteArray &line) {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten(10000);
    }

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

// What another program does to a loaded file of a million lines while the program
// that loaded it adds a report.
enum class OtherProgram {
    Appends,                     // one report after the closing line, as ">>" adds it
    SavesAReportThroughARename,  // its own save with one report more, renamed over the file
    CorrectsALineThroughARename,  // the same, with one report's serial changed instead
    CorrectsALineInPlace,        // the file emptied and written again, one serial changed
};

// When it does so, around the first report after the load.
enum class Moment {
    BeforeTheReport,
    AfterTheReport,     // once the report is in the journal, which names the file
    WhileTheCopyWaits,  // the same, with the copy of the file into the journal held half way
};

constexpr int kMillionLines = 1'000'000;

// A log of a million lines, 50 MB: a header and reports, one of them (in the middle)
// the only one with the call SP5MID.
QByteArray millionLineLog() {
    QByteArray log = "START-OF-LOG: 2.0\r\nCONTEST: SP-DX\r\nCALLSIGN: SP9-1234\r\nCATEGORY: SWL\r\n"
                     "NAME: Jan Kowalski\r\n";
    log.reserve(56'000'000);
    char line[128];
    for (int i = 5; i < kMillionLines; ++i) {
        const int n = std::snprintf(line, sizeof line,
                                    "QSO: 14000 PH 2003-04-05 %02d%02d SP9-1234      59 %7d %-13s 59 %7d\r\n",
                                    i / 60 % 24, i % 60, i, i == kMillionLines / 2 ? "SP5MID" : "DL2ABC", i + 1);
        log.append(line, n);
    }
    return log + "END-OF-LOG:\r\n";
}

// Whether text is message with %1 a date and time as a restore shows them, and %2, %3…
// the rest, in order.
bool isMessage(const QString &text, const QString &message, const QStringList &rest) {
    QString filled = message;
    for (qsizetype i = 0; i < rest.size(); ++i)
        filled.replace(QStringLiteral("%%1").arg(i + 2), rest[i]);
    QStringList parts = filled.split(QStringLiteral("%1"));
    for (QString &part : parts)
        part = QRegularExpression::escape(part);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        parts.join(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"))));
    return pattern.match(text).hasMatch();
}

}  // namespace

Q_DECLARE_METATYPE(FileAfterCrash)
Q_DECLARE_METATYPE(OtherProgram)
Q_DECLARE_METATYPE(Moment)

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
    void aLoadedFileChangedBeforeItsCopyStillGivesBackTheReport_data();
    void aLoadedFileChangedBeforeItsCopyStillGivesBackTheReport();
    void aMillionLineFileChangedAroundTheFirstReport_data();
    void aMillionLineFileChangedAroundTheFirstReport();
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
        QVERIFY(p.session.HeaderWritten());
        QVERIFY(p.session.LogModified());
        QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9-1234"));
        // A save writes exactly the file the killed program would have written.
        const QString file = m_dir->filePath(QStringLiteral("saved.cbr"));
        p.dialogs.chooseFile(file);
        p.f1->Button2->click();
        QCOMPARE(readBytes(file), expected);
        QVERIFY(!p.session.LogModified());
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

    QByteArray restoredBytes(Program &p) const {
        QByteArray held;
        QBuffer buffer(&held);
        buffer.open(QIODevice::WriteOnly);
        writeLogBytes(buffer, p.f1->log().storage(), QStringLiteral("restored"));
        return held;
    }
    QString setAsideJournal() const {
        const QStringList kept = filesInRecovery().filter(QStringLiteral("-set-aside-"));
        return kept.size() == 1 ? QDir(m_storage.recoveryFolder).filePath(kept[0]) : QString();
    }

    QByteArray m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    UserStorage m_storage;
    QByteArray m_millionLines;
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
// changed before the next start: the log as it was is not given back, never another
// log in its place, but the report added is, after the file's lines as they are now
// if it is still there; the question says which, and the journal is kept.
void RecoveryCrashTest::aLoadedFileChangedBeforeItsCopyStillGivesBackTheReport_data() {
    QTest::addColumn<FileAfterCrash>("change");
    QTest::newRow("deleted") << FileAfterCrash::Deleted;
    QTest::newRow("edited, same size and time") << FileAfterCrash::EditedKeepingSizeAndTime;
}

void RecoveryCrashTest::aLoadedFileChangedBeforeItsCopyStillGivesBackTheReport() {
    QFETCH(FileAfterCrash, change);
    const QString file = writeLoadedFile();
    QByteArray expected;
    {
        Child child(m_dir->path(), {QStringLiteral("load"), file, QStringLiteral("held")});
        QVERIFY(child.waitFor("ready"));
        expected = child.log();
        child.kill();
    }
    changeAfterCrash(file, change);
    const QStringList journals = filesInRecovery().filter(QRegularExpression(QStringLiteral("\\.journal$")));
    QCOMPARE(journals.size(), 1);
    const QByteArray journal = readBytes(QDir(m_storage.recoveryFolder).filePath(journals[0]));
    const QByteArray added = expected.sliced(expected.lastIndexOf("\r\nQSO: ") + 2).chopped(strlen("END-OF-LOG:\r\n"));
    const QByteArray fileNow = change == FileAfterCrash::Deleted ? QByteArray() : readBytes(file);

    std::unique_ptr<Program> p = startAgainAndRestore();
    QCOMPARE(p->dialogs.boxes.size(), 1);
    const ShownBox &box = p->dialogs.boxes[0];
    QCOMPARE(box.icon, MessageIcon::Question);
    QCOMPARE(box.buttons, MessageButtons::YesNo);
    QCOMPARE(box.title, QStringLiteral("Odzyskiwanie"));
    const QString kept = setAsideJournal();
    QVERIFY(!kept.isEmpty());
    QCOMPARE(readBytes(kept), journal);
    const QString shown = QDir::toNativeSeparators(file);
    if (change == FileAfterCrash::Deleted) {
        QVERIFY2(isMessage(box.text, recovery_text::kRestoreQuestionWithoutFile.text.polish,
                           {shown, QStringLiteral("1"), QDir::toNativeSeparators(kept)}),
                 qPrintable(box.text));
        QCOMPARE(restoredBytes(*p), added + "END-OF-LOG:\r\n");
    } else {
        QVERIFY2(isMessage(box.text, recovery_text::kRestoreQuestionOverChangedFile.text.polish,
                           {shown, QStringLiteral("3003"), QStringLiteral("1"), QDir::toNativeSeparators(kept)}),
                 qPrintable(box.text));
        QCOMPARE(restoredBytes(*p), fileNow.chopped(strlen("END-OF-LOG:\r\n")) + added + "END-OF-LOG:\r\n");
    }
    QVERIFY(p->session.LogModified());
    QVERIFY(p->session.HeaderWritten());
    QCOMPARE(p->f1->Edit1->text(), QStringLiteral("SP9-1234"));
}

void RecoveryCrashTest::aMillionLineFileChangedAroundTheFirstReport_data() {
    QTest::addColumn<OtherProgram>("other");
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<int>("killAfterMs");
    // Each some 2 s: a million lines loaded by the killed program, and again by the restore.
    struct Row {
        OtherProgram other;
        const char *name;
        bool before;
        std::vector<int> killAfterMs;
    };
    const Row rows[] = {
        {OtherProgram::Appends, "a report appended", true, {0, 10, 25}},
        {OtherProgram::SavesAReportThroughARename, "a report saved through a rename", false, {0, 25}},
        {OtherProgram::CorrectsALineThroughARename, "a line corrected through a rename", false, {0, 25}},
        {OtherProgram::CorrectsALineInPlace, "a line corrected in place", true, {0, 25}},
    };
    for (const Row &row : rows) {
        if (row.before)
            QTest::addRow("%s before the report", row.name) << row.other << Moment::BeforeTheReport << 0;
        for (const int ms : row.killAfterMs)
            QTest::addRow("%s after the report, killed %d ms later", row.name, ms)
                << row.other << Moment::AfterTheReport << ms;
        QTest::addRow("%s while the copy waits", row.name) << row.other << Moment::WhileTheCopyWaits << 0;
    }
}

// A log of a million lines named on the command line, one report added by the Enter
// chain, and the file changed by another program in the moments around it; then the
// program killed. The start gives back the report whatever that program did: with the
// million lines as loaded, when the file still begins with them (a report appended,
// or saved by another program after them) or the journal came to hold them in time;
// else after the file's lines as they are now, as its question says.
void RecoveryCrashTest::aMillionLineFileChangedAroundTheFirstReport() {
    QFETCH(OtherProgram, other);
    QFETCH(Moment, moment);
    QFETCH(int, killAfterMs);
    if (m_millionLines.isEmpty())
        m_millionLines = millionLineLog();
    const QByteArray &loaded = m_millionLines;
    const QByteArray closing = "END-OF-LOG:\r\n";
    const QByteArray theirReport = "QSO: 14000 PH 2003-04-06 1200 SP9-1234      59       1 HA5X          59      42\r\n";
    QByteArray fileNow;
    switch (other) {
    case OtherProgram::Appends:
        fileNow = loaded + theirReport;
        break;
    case OtherProgram::SavesAReportThroughARename:
        fileNow = loaded.chopped(closing.size()) + theirReport + closing;
        break;
    case OtherProgram::CorrectsALineThroughARename:
    case OtherProgram::CorrectsALineInPlace:
        fileNow = QByteArray(loaded).replace("SP5MID ", "SP5MIE ");
        break;
    }
    const QString file = m_dir->filePath(QStringLiteral("sp9-1234.cbr"));
    const QString theirs = m_dir->filePath(QStringLiteral("theirs.cbr"));
    QVERIFY(writeBytes(file, loaded));
    const bool renamed = other == OtherProgram::SavesAReportThroughARename ||
                         other == OtherProgram::CorrectsALineThroughARename;
    if (renamed)
        QVERIFY(writeBytes(theirs, fileNow));  // written beforehand: the rename is the moment
    // What the other program does; the reason when it cannot.
    const auto change = [&]() -> QString {
        QFile f(file);
        switch (other) {
        case OtherProgram::Appends:
            if (!f.open(QIODevice::Append) || f.write(theirReport) != theirReport.size())
                return f.errorString();
            break;
        case OtherProgram::SavesAReportThroughARename:
        case OtherProgram::CorrectsALineThroughARename:
            return renameOver(theirs, file);
        case OtherProgram::CorrectsALineInPlace:
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(fileNow) != fileNow.size())
                return f.errorString();
            break;
        }
        return QString();
    };
#ifdef Q_OS_WIN
    if (renamed && moment != Moment::BeforeTheReport)
        QSKIP("Windows renames nothing over a file that another program holds open, as the copy into the journal does");
#endif

    QByteArray added;
    {
        Child child(m_dir->path(), {QStringLiteral("open"), file,
                                    moment == Moment::WhileTheCopyWaits ? QStringLiteral("held") : QStringLiteral("free")});
        QVERIFY(child.waitFor("loaded"));
        if (moment == Moment::BeforeTheReport) {
            const QString failure = change();
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        child.tell("go");
        QVERIFY(child.waitFor("ready"));
        if (moment != Moment::BeforeTheReport) {
            const QString failure = change();
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        if (killAfterMs > 0)
            QThread::msleep(ulong(killAfterMs));
        child.kill();
        QVERIFY(child.killedBySignal());
        added = child.log();
    }
    QVERIFY2(added.startsWith("QSO: 14000 PH ") && added.contains(" SP0ABC "), added.constData());
    QVERIFY(readBytes(file) == fileNow);
    const QByteArray asLoaded = loaded.chopped(closing.size()) + added + "\r\n" + closing;
    // The file's lines as a load gives them now (the closing line left out wherever it
    // stands), then the report.
    const QByteArray overFileNow = QByteArray(fileNow).replace(closing, "") + added + "\r\n" + closing;
    const QString countNow = QString::number(kMillionLines + (fileNow.size() > loaded.size() ? 1 : 0));

    std::unique_ptr<Program> p = startAgainAndRestore();
    QCOMPARE(p->dialogs.boxes.size(), 1);
    const ShownBox &box = p->dialogs.boxes[0];
    QCOMPARE(box.buttons, MessageButtons::YesNo);
    const QByteArray restored = restoredBytes(*p);
    const QString shown = QDir::toNativeSeparators(file);
    const QString changedAt = QFileInfo(file).lastModified().toString(recovery_text::kTimeFormat);
    const bool loadedLinesFirst =
        other == OtherProgram::Appends || other == OtherProgram::SavesAReportThroughARename;
    if (restored == asLoaded) {
        QVERIFY2(moment != Moment::WhileTheCopyWaits || loadedLinesFirst, "the journal held the file's bytes");
        QVERIFY2(isMessage(box.text, recovery_text::kRestoreQuestionFileChanged.text.polish, {shown, changedAt}),
                 qPrintable(box.text));
        qInfo("restored as it was loaded, with the report");
    } else {
        QVERIFY2(restored == overFileNow, qPrintable(QStringLiteral("restored %1 bytes of %2 lines; as loaded %3, "
                                                                    "over the file as it is now %4")
                                                         .arg(restored.size())
                                                         .arg(p->f1->ListBox1->count())
                                                         .arg(asLoaded.size())
                                                         .arg(overFileNow.size())));
        QVERIFY2(!loadedLinesFirst && moment != Moment::BeforeTheReport, "the loaded lines could be had");
        QVERIFY2(isMessage(box.text, recovery_text::kRestoreQuestionOverChangedFile.text.polish,
                           {shown, countNow, QStringLiteral("1"), QDir::toNativeSeparators(setAsideJournal())}),
                 qPrintable(box.text));
        qInfo("restored over the file as it is now, with the report");
    }
    QVERIFY(p->session.LogModified());
    QCOMPARE(p->f1->Edit1->text(), QStringLiteral("SP9-1234"));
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
        QVERIFY(!other.session.LogModified());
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
    QVERIFY(p->session.LogModified());
}

QTEST_MAIN(RecoveryCrashTest)
#include "recovery_crash_test.moc"
