// SPDX-License-Identifier: GPL-3.0-or-later
// A log file named on the command line is loaded at start exactly as the Load button
// loads the file chosen in its Open dialog, and the file dialogs show its folder.
#include "command_line/command_line.h"
#include "platform/qt_dialogs.h"
#include "support/program_fixture.h"
#include "support/real_message_box.h"
#include "support/test_files.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

const QByteArray kSavedLog =
    "START-OF-LOG: 2.0\r\n"
    "CALLSIGN: SP9-1234\r\n"
    "QSO:  3510 CW 2004-12-31 2359 SP5ZZZ        599      1 OK1ABC        599    123 \r\n"
    "END-OF-LOG:\r\n";

// Everything of the main window that a load may change, and the boxes it showed.
QStringList observe(Program &p) {
    TForm1 *f = p.f1;
    const QList<QWidget *> controls = f->findChildren<QWidget *>();
    QStringList seen{
        "lines: " + f->ListBox1->lines().join(u'|'),
        "selected row: " + QString::number(f->ListBox1->selectedRow()),
        "HeaderWritten: " + QString::number(p.session.HeaderWritten()),
        "LogModified: " + QString::number(p.session.LogModified()),
        "band: " + f->ComboBox1->currentText(),
        "mode: " + f->ComboBox2->currentText(),
        "reports: " + f->Edit7->text() + u' ' + f->Edit5->text(),
        "date: " + f->Edit2->text(),
        "time: " + f->Edit3->text(),
        "minute counter: " + QString::number(f->UpDown1->position()),
        "SWL call: " + f->Edit1->text(),
        "focus: control " + QString::number(controls.indexOf(f->focusWidget())),
    };
    for (const ShownBox &box : p.dialogs.boxes)
        seen << "box: " + box.title + " / " + box.text + " / " + QString::number(int(box.icon));
    // The Open dialog offers the loaded file next time.
    p.dialogs.cancelFileDialog();
    p.f1->Button6->click();
    seen << "Open dialog offers: " + p.dialogs.fileDialogs.constLast().request.fileName;
    return seen;
}

}  // namespace

class OpenAtStartTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void sameAsTheLoadButton_data();
    void sameAsTheLoadButton();
    void missingFileShowsTheErrorBoxAndLeavesAnEmptyLog();
    void ctrlSAndEnterSaveBesideTheLogNamed();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void OpenAtStartTest::sameAsTheLoadButton_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("create");
    QTest::newRow("saved log") << "dl1abc_p.cbr" << kSavedLog << true;
    QTest::newRow("empty file") << "empty.cbr" << QByteArray() << true;
    QTest::newRow("header only") << "a.cbr.bak" << QByteArray("START-OF-LOG: 2.0\r\nCALLSIGN: X\r\n") << true;
    QTest::newRow("minutes that are no number")
        << "other.cbr" << QByteArray("QSO: 21000 PH 2003-04-07 16ab SP\r\n") << true;
    QTest::newRow("missing file") << "missing.cbr" << QByteArray() << false;
}

void OpenAtStartTest::sameAsTheLoadButton() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, create);
    const QString path = m_dir->filePath(name);
    if (create)
        QVERIFY(writeBytes(path, bytes));

    QStringList byButton;
    {
        Program p;
        p.dialogs.chooseFile(path);
        p.f1->Button6->click();
        byButton = observe(p);
    }
    Program atStart;
    atStart.program->loadLogNamedAtStart(path);
    QVERIFY(atStart.dialogs.fileDialogs.isEmpty());
    QCOMPARE(observe(atStart), byButton);
}

void OpenAtStartTest::missingFileShowsTheErrorBoxAndLeavesAnEmptyLog() {
    const QString path = m_dir->filePath("missing.cbr");
    Program p;
    p.program->loadLogNamedAtStart(path);
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    QVERIFY(p.lastBox().text.startsWith(
        QStringLiteral("Nie można otworzyć pliku %1").arg(QDir::toNativeSeparators(path))));
    QCOMPARE(p.f1->ListBox1->count(), 0);
    QVERIFY(!p.session.HeaderWritten());
    QVERIFY(!p.session.LogModified());
    QCOMPARE(p.f1->Edit1->text(), QString());
    // The log can still be started as usual.
    p.writeHeader();
    QVERIFY(p.session.HeaderWritten());
}

// ondalog ../logs/sp9xyz.cbr, started from another folder: the Save dialog opens in
// the log's folder, so that Ctrl+S and Enter come to the question about replacing the
// log's own file, and never write a second file where the program was started.
void OpenAtStartTest::ctrlSAndEnterSaveBesideTheLogNamed() {
    const QString logs = m_dir->filePath(QStringLiteral("logs"));
    const QString startedIn = m_dir->filePath(QStringLiteral("started here"));
    QVERIFY(QDir().mkpath(logs) && QDir().mkpath(startedIn));
    QVERIFY(writeBytes(logs + QStringLiteral("/sp9xyz.cbr"), kSavedLog));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(startedIn));
    const CommandLine commandLine =
        readCommandLine({QStringLiteral("ondalog"), QStringLiteral("../logs/sp9xyz.cbr")});
    QtDialogs dialogs;
    Ondalog program(dialogs);
    activate(program.Form1);
    program.loadLogNamedAtStart(commandLine.fileToLoad);
    QCOMPARE(program.Form1->Edit1->text(), QStringLiteral("SP9XYZ"));

    QString shownFolder;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        shownFolder = dialog->directory().absolutePath();
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == dialog ? focus : dialog, Qt::Key_Return);
    });
    poll.start();
    QStringList questions;
    const auto answerBoxes = onEveryMessageBox([&](QMessageBox *box) {
        questions << box->text();
        QTest::keyClick(keyTarget(box), Qt::Key_Escape);  // Cancel: the file stays as it is
    });
    QTest::keyClick(program.Form1->Edit4, Qt::Key_S, Qt::ControlModifier);
    QDir::setCurrent(before);
    QCOMPARE(shownFolder, QDir(logs).absolutePath());
    QCOMPARE(questions, QStringList{QStringLiteral("Plik o tej nazwie już istnieje!\nZastąpić go?")});
    QCOMPARE(QDir(startedIn).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(logs).entryList(QDir::Files), QStringList{QStringLiteral("sp9xyz.cbr")});
    QCOMPARE(dialogs.directory(), QDir(logs).absolutePath());  // remembered for the next run
}

QTEST_MAIN(OpenAtStartTest)
#include "open_at_start_test.moc"
