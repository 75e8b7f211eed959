// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving the program: the Exit button and closing the main window.
#include "adif_export/adif_export_window.h"
#include "adif_export/unreadable_lines_model.h"
#include "log_summary/summary_window.h"
#include "support/program_fixture.h"
#include "support/test_files.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace ondalog;
using namespace ondalog::testing;

namespace {


// How a listener leaves: by the Exit button or by the window's close box.
enum class Way { ExitButton, CloseBox };

// Leaves the program the given way; true when the program ends.
bool leave(Program &p, Way way) {
    QSignalSpy ended(p.f1, &TForm1::programEndRequested);
    if (way == Way::ExitButton)
        p.f1->Button5->click();
    else
        p.f1->close();
    return ended.count() == 1;
}

// Leaves the program the given way inside the running message loop, as a listener
// does; true when the loop ended by the program's own end, not by the watchdog.
bool leaveForReal(Program &p, Way way) {
    QTimer::singleShot(0, p.f1, [&p, way] {
        if (way == Way::ExitButton)
            p.f1->Button5->click();
        else
            p.f1->close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    return QApplication::exec() == 0;
}

int questionsAsked(const Program &p) {
    return int(std::count_if(p.dialogs.boxes.begin(), p.dialogs.boxes.end(),
                             [](const ShownBox &box) { return box.icon == MessageIcon::Question; }));
}

}  // namespace

Q_DECLARE_METATYPE(Way)

class ExitTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void savedLogEndsAtOnce_data();
    void savedLogEndsAtOnce();
    void questionWordings_data();
    void questionWordings();
    void noEndsWithoutWriting_data() { ways(); }
    void noEndsWithoutWriting();
    void yesSavesThenEnds_data() { ways(); }
    void yesSavesThenEnds();
    void yesWithCancelledSaveStaysOpen_data() { ways(); }
    void yesWithCancelledSaveStaysOpen();
    void yesWithFailingSaveKeepsRunning_data() { ways(); }
    void yesWithFailingSaveKeepsRunning();
    void endsAfterOneQuestion_data();
    void endsAfterOneQuestion();
    void endsWithItsOtherWindowsOpen_data() { ways(); }
    void endsWithItsOtherWindowsOpen();

private:
    void ways() {
        QTest::addColumn<Way>("way");
        QTest::newRow("Exit button") << Way::ExitButton;
        QTest::newRow("close box") << Way::CloseBox;
    }
    QStringList files() const { return QDir(m_dir->path()).entryList(QDir::Files); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void ExitTest::savedLogEndsAtOnce_data() {
    ways();
}

void ExitTest::savedLogEndsAtOnce() {
    QFETCH(Way, way);
    Program p;
    QVERIFY(leave(p, way));  // fresh
    Program q;
    q.writeHeader();
    q.session.setLogModified(false);  // as after a save or a load
    QVERIFY(leave(q, way));
    QVERIFY(q.dialogs.boxes.isEmpty());
}

void ExitTest::questionWordings_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("Exit, Polish") << Way::ExitButton << false << "Uwaga"
                                  << "Plik Cabrillo nie został zapisany!\nZapisać?";
    QTest::newRow("close, Polish") << Way::CloseBox << false << "Uwaga"
                                   << "Plik Cabrillo nie jest jeszcze zapisany!\nZapisać?";
    QTest::newRow("Exit, English") << Way::ExitButton << true << "Attention"
                                   << "Cabrillo file is not saved now!\nSave it?";
    QTest::newRow("close, English") << Way::CloseBox << true << "Attention"
                                    << "Cabrillo file is not saved now!\nSave it?";
}

void ExitTest::questionWordings() {
    QFETCH(Way, way);
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Program p;
    p.writeHeader();
    p.f1->RadioButton2->click();
    if (!english)
        p.f1->RadioButton1->click();
    leave(p, way);
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().title, title);
    QCOMPARE(p.lastBox().text, text);
    QCOMPARE(p.lastBox().icon, MessageIcon::Question);
    QCOMPARE(p.lastBox().buttons, MessageButtons::YesNo);
}

void ExitTest::noEndsWithoutWriting() {
    QFETCH(Way, way);
    Program p;
    p.writeHeader();
    p.dialogs.answer(Answer::No);
    QVERIFY(leave(p, way));
    QVERIFY(p.dialogs.fileDialogs.isEmpty());
    QCOMPARE(files(), QStringList());
}

void ExitTest::yesSavesThenEnds() {
    QFETCH(Way, way);
    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    p.dialogs.answer(Answer::Yes);
    p.dialogs.chooseFile(m_dir->filePath("log.cbr"));
    QVERIFY(leave(p, way));
    QCOMPARE(files(), QStringList{"log.cbr"});
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik Cabrillo został zapisany!"));
    QVERIFY(!p.session.LogModified());
}

void ExitTest::yesWithCancelledSaveStaysOpen() {
    QFETCH(Way, way);
    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    const QStringList log = p.f1->ListBox1->lines();
    // The Save dialog cancelled...
    p.dialogs.answer(Answer::Yes);
    p.dialogs.cancelFileDialog();
    QVERIFY(!leave(p, way));
    QVERIFY(p.f1->isVisible());
    // ... or Cancel at the overwrite question.
    QFile existing(m_dir->filePath("log.cbr"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    p.dialogs.answer(Answer::Yes);
    p.dialogs.chooseFile(existing.fileName());
    p.dialogs.answer(Answer::Cancel);
    QVERIFY(!leave(p, way));
    QVERIFY(p.f1->isVisible());
    QCOMPARE(p.f1->ListBox1->lines(), log);
    QVERIFY(p.session.LogModified());
    QCOMPARE(QFileInfo(existing).size(), 0);
    // Asked again, No still ends.
    p.dialogs.answer(Answer::No);
    QVERIFY(leave(p, way));
}

void ExitTest::yesWithFailingSaveKeepsRunning() {
    QFETCH(Way, way);
    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    const QStringList log = p.f1->ListBox1->lines();
    p.f1->setSaveFileFactory([](const QString &target) {
        return std::make_unique<FailingSaveFile>(target);
    });
    p.dialogs.answer(Answer::Yes);
    p.dialogs.chooseFile(m_dir->filePath("log.cbr"));
    QVERIFY(!leave(p, way));
    QVERIFY(p.f1->isVisible());
    QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
    QVERIFY(p.lastBox().text.contains(QStringLiteral("brak miejsca na dysku")));
    QCOMPARE(p.f1->ListBox1->lines(), log);
    QVERIFY(p.session.LogModified());
    QCOMPARE(files(), QStringList());
}

void ExitTest::endsAfterOneQuestion_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("save");
    QTest::newRow("Exit, No") << Way::ExitButton << false;
    QTest::newRow("Exit, Yes and saved") << Way::ExitButton << true;
    QTest::newRow("close box, No") << Way::CloseBox << false;
    QTest::newRow("close box, Yes and saved") << Way::CloseBox << true;
}

// The program really ends, and the listener is asked about the unsaved log once only.
void ExitTest::endsAfterOneQuestion() {
    QFETCH(Way, way);
    QFETCH(bool, save);
    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    p.dialogs.answer(save ? Answer::Yes : Answer::No);
    if (save)
        p.dialogs.chooseFile(m_dir->filePath("log.cbr"));
    QVERIFY(leaveForReal(p, way));
    QCOMPARE(questionsAsked(p), 1);
    QCOMPARE(files(), save ? QStringList{"log.cbr"} : QStringList());
}

// The export and summary windows, open and following the log, go with the program and
// read nothing of it on their way out (make sanitize catches a window that does).
void ExitTest::endsWithItsOtherWindowsOpen() {
    QFETCH(Way, way);
    {
        Program p;
        p.writeHeader();
        p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
        // A line the export leaves out, so that its list shows a line of the log.
        p.f1->log().append(QStringLiteral("a note typed into the file"));
        AdifExportWindow *adif = p.f1->adifExportWindow();
        adif->open();
        SummaryWindow *summary = p.f1->summaryWindow();
        summary->open();
        QApplication::processEvents();
        QVERIFY(adif->isVisible());
        QVERIFY(summary->isVisible());
        QCOMPARE(adif->unreadableLines().rowCount(), 1);
        p.dialogs.answer(Answer::No);
        QVERIFY(leaveForReal(p, way));
    }
    QCOMPARE(files(), QStringList());
}

QTEST_MAIN(ExitTest)
#include "exit_test.moc"
