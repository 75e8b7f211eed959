// SPDX-License-Identifier: GPL-3.0-or-later
// The program the crash tests kill: Ondalog with its real windows and the recovery
// journal in the user's data folder (the test points HOME at a folder of its own).
// It writes a header and adds reports through the real widgets, prints the bytes a save
// of its log would write, in hex, then "ready", and waits to be killed.
//
//   recovery_child <reports>
//   recovery_child <reports> pause-in-compaction <part|whole>
//       with compaction after every few reports; once the reports are added, the next
//       compaction stops half written ("part") or written but not renamed ("whole"),
//       prints the log's bytes and "compacting", and waits there to be killed.
//   recovery_child load <file> <held|copied> [saved-over]
//       loads the file through the Load button and adds a report. The copy of the
//       loaded file into the journal stops half way and waits there ("held"), or is
//       waited for until the journal holds it ("copied"). With saved-over, the log is
//       then saved over the loaded file and one more report added.
//   recovery_child <reports> load <file>
//       loads the file instead of writing a header, and corrects the name in its
//       header (its fifth line) to "Żółć" through the header dialog.
//   recovery_child open <file> <free|held>
//       starts as with the file named on the command line, prints "loaded" and waits
//       for a line on its input; then adds one report by the Enter chain and prints
//       that report's bytes, in hex, then "ready" at once. The copy of the loaded file
//       into the journal runs on ("free") or stops half way ("held").
#include "app/recovery_controller.h"
#include "app/user_storage.h"
#include "log_format/log_file.h"
#include "platform/memo.h"
#include "support/program_fixture.h"

#include <QBuffer>
#include <QSettings>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// Stays where it is until the test kills the program.
[[noreturn]] void waitToBeKilled() {
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

void say(const QByteArray &text) {
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}

void typeAndEnter(const QString &text) {
    typeText(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void writeHeader(Program &p) {
    QTest::keyClicks(p.f1->Edit1, "sp9-1234");
    QTest::keyClick(p.f1->Edit1, Qt::Key_Tab);  // opens the header dialog with the call
    activate(p.f2);
    const std::pair<EditBox *, QString> fields[] = {
        {p.f2->Edit2, QStringLiteral("Łukasz Żółć")},
        {p.f2->Edit4, QStringLiteral("ul. Źródlana 7")},
        {p.f2->Edit5, QStringLiteral("Łódź")},
        {p.f2->Edit10, QStringLiteral("sp dx contest")},
    };
    for (const auto &[field, text] : fields) {
        focusTo(field);
        typeText(field, text);
    }
    focusTo(p.f2->Memo1);
    typeText(p.f2->Memo1, QStringLiteral("Pozdrawiam – 73!"));
    QTest::mouseClick(p.f2->Button3, Qt::LeftButton);
    activate(p.f1);
}

// Reports of every kind: both modes, several bands, stepped times.
void addReport(Program &p, int i) {
    if (i % 7 == 3)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    if (i % 5 == 4)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    typeAndEnter(QStringLiteral("sp%1abc").arg(i % 10));
    typeAndEnter(QString::number(i + 1));
    typeAndEnter(QStringLiteral("ok%1xyz").arg(i % 9));
    typeAndEnter(QStringLiteral("%1").arg(100 + i));
    QApplication::processEvents();
    Q_UNUSED(p);
}

QByteArray logBytes(Program &p) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeLogBytes(buffer, p.f1->log().storage(), QStringLiteral("child"));
    return bytes.toHex() + '\n';
}

void loadAndCorrectTheName(Program &p, const QString &file) {
    p.dialogs.chooseFile(file);
    QTest::mouseClick(p.f1->Button6, Qt::LeftButton);
    focusTo(p.f1->ListBox1);
    p.f1->ListBox1->select(4);
    QTest::keyClick(p.f1->ListBox1, Qt::Key_Return);
    activate(p.f2);
    focusTo(p.f2->Edit2);
    p.f2->Edit2->selectAll();
    typeText(p.f2->Edit2, QStringLiteral("Żółć"));
    QTest::mouseClick(p.f2->Button3, Qt::LeftButton);
    activate(p.f1);
    focusTo(p.f1->Edit4);
}

int loadAndAddReports(int argc, char *argv[], Persistence persistence) {
    const QString file = QString::fromLocal8Bit(argv[2]);
    const bool held = std::string(argv[3]) == "held";
    const bool savedOver = argc > 4 && std::string(argv[4]) == "saved-over";
    if (held) {
        // Runs on the copy's own thread, which stays here until the program is killed.
        persistence.journal.rewriteStageReached = [](recovery::RewriteStage stage) {
            if (stage == recovery::RewriteStage::LoadedFileHalfCopied)
                waitToBeKilled();
        };
    }
    Program p(std::move(persistence));
    p.program->offerRecovery();
    p.dialogs.chooseFile(file);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    addReport(p, 0);
    if (savedOver) {
        p.dialogs.chooseFile(file);
        p.dialogs.answer(Answer::Yes);  // replace the file
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        if (p.session.LogModified())
            return 4;
        addReport(p, 1);
    }
    const recovery::RecoveryRecorder &recorder = p.program->recovery()->recorder();
    if (!held)
        while (recorder.journalNamesLoadedFile())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    else if (!recorder.journalNamesLoadedFile())
        return 5;
    say(logBytes(p) + "ready\n");
    return QApplication::exec();
}

int openAtStartAndAddAReport(char *argv[], Persistence persistence) {
    const QString file = QString::fromLocal8Bit(argv[2]);
    const bool held = std::string(argv[3]) == "held";
    if (held) {
        persistence.journal.rewriteStageReached = [](recovery::RewriteStage stage) {
            if (stage == recovery::RewriteStage::LoadedFileHalfCopied)
                waitToBeKilled();
        };
    }
    Program p(std::move(persistence));
    p.program->offerRecovery();
    p.program->loadLogNamedAtStart(file);
    if (p.f1->ListBox1->count() == 0)
        return 6;
    say("loaded\n");
    char go[16];
    if (!std::fgets(go, sizeof go, stdin))
        return 7;
    focusTo(p.f1->Edit4);
    addReport(p, 0);
    const recovery::RecoveryRecorder &recorder = p.program->recovery()->recorder();
    if (!recorder.hasJournal() || (held && !recorder.journalNamesLoadedFile()))
        return 5;
    const LogBytes &log = p.f1->log().storage();
    say(log.bytes(log.count() - 1).toByteArray().toHex() + "\nready\n");
    return QApplication::exec();
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ondalog"));
    QApplication::setApplicationName(kApplicationTitle);
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 2)
        return 2;
    const int reports = std::atoi(argv[1]);
    const bool pauseInCompaction = argc == 4 && std::string(argv[2]) == "pause-in-compaction";
    const bool load = argc == 4 && std::string(argv[2]) == "load";
    const recovery::RewriteStage stage = pauseInCompaction && std::string(argv[3]) == "part"
                                             ? recovery::RewriteStage::PartWritten
                                             : recovery::RewriteStage::WrittenNotRenamed;

    UserStorage storage = userStorage();
    Persistence persistence{storage.settings.get(), storage.recoveryFolder, {}};
    if (argc >= 4 && std::string(argv[1]) == "load")
        return loadAndAddReports(argc, argv, std::move(persistence));
    if (argc == 4 && std::string(argv[1]) == "open")
        return openAtStartAndAddAReport(argv, std::move(persistence));
    bool armed = false;
    Program *program = nullptr;
    if (pauseInCompaction) {
        persistence.journal.compactionMinimum = 0;
        persistence.journal.rewriteStageReached = [&](recovery::RewriteStage reached) {
            if (!armed || reached != stage)
                return;
            say(logBytes(*program) + "compacting\n");
            waitToBeKilled();
        };
    }
    Program p(std::move(persistence));
    program = &p;
    p.program->offerRecovery();
    if (load)
        loadAndCorrectTheName(p, QString::fromLocal8Bit(argv[3]));
    else
        writeHeader(p);
    for (int i = 0; i < reports; ++i)
        addReport(p, i);
    if (pauseInCompaction) {
        armed = true;
        for (int i = reports; i < reports + 100; ++i)
            addReport(p, i);
        return 3;  // no compaction came
    }
    say(logBytes(p) + "ready\n");
    return QApplication::exec();
}
