// SPDX-License-Identifier: GPL-3.0-or-later
// A modal window belongs to the main window it blocks: it has no minimise button of
// its own, minimised anyway it takes the main window with it, and when the main window
// comes back, so does the modal window, in front and active. Never a blocked main
// window with nothing on screen to say why.
#include "edit_dialog/edit_dialog.h"
#include "platform/qt_dialogs.h"
#include "support/program_fixture.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// The whole program with the platform's own boxes and file dialogs, a header and one
// report in its log.
struct RealProgram {
    QtDialogs dialogs;
    Ondalog program{dialogs};
    TForm1 *f1 = program.Form1;
    TForm2 *f2 = program.Form2;

    explicit RealProgram(bool withLog = true) {
        activate(f1);
        if (!withLog)
            return;
        writeHeader(f1, f2);
        addReport(f1, QStringLiteral("SP5ZZZ"), QStringLiteral("1"), QStringLiteral("OK1ABC"), QStringLiteral("123"));
        program.session.setLogModified(false);  // nothing to ask about before a load
        activate(f1);
    }

    // Presses a key on a row of the log list, as the listener does.
    void keyOnRow(int row, Qt::Key key) {
        focusTo(f1->ListBox1);
        f1->ListBox1->select(row);
        QTest::keyClick(f1->ListBox1, key);
    }
};

// How a modal window is opened from the main window.
using Opening = void (*)(RealProgram &);

// Closes whatever modal window is open, as its Cancel or No would.
void leave(QWidget *modal) {
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        box->button(QMessageBox::No)->click();
    else if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else if (auto *header = qobject_cast<TForm2 *>(modal))
        header->Button1->click();
}

// What was seen of the modal window while it was open.
struct Seen {
    bool opened = false;
    bool minimizeButton = true;
    bool mainWindowLeftBlockedAndShown = true;
    bool backInFrontAndActive = false;
};

}  // namespace

class ModalWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void minimisedModalWindowComesBackWithTheMainWindow_data();
    void minimisedModalWindowComesBackWithTheMainWindow();
    void activatingTheMainWindowBringsTheModalWindowToTheFront();
    void theHeaderDialogOpenedBesideTheMainWindowKeepsItsMinimiseButton();
};

Q_DECLARE_METATYPE(Opening)

void ModalWindowsTest::minimisedModalWindowComesBackWithTheMainWindow_data() {
    QTest::addColumn<Opening>("opening");
    // Enter on a header line: the header dialog, modal, to correct the header.
    QTest::newRow("header dialog") << Opening([](RealProgram &p) { p.keyOnRow(1, Qt::Key_Return); });
    // Enter on a report: the edit dialog.
    QTest::newRow("edit dialog") << Opening([](RealProgram &p) { p.keyOnRow(12, Qt::Key_Return); });
    // Delete on a report: the question whether to delete it.
    QTest::newRow("delete question") << Opening([](RealProgram &p) { p.keyOnRow(12, Qt::Key_Delete); });
    QTest::newRow("Load's file dialog") << Opening([](RealProgram &p) { p.f1->Button6->click(); });
}

void ModalWindowsTest::minimisedModalWindowComesBackWithTheMainWindow() {
    QFETCH(Opening, opening);
    RealProgram p;
    Seen seen;
    // The boxes and file dialogs run their own loop: act from inside it, as a user would.
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &poll, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll.stop();
        seen.opened = true;
        seen.minimizeButton = modal->windowFlags().testFlag(Qt::WindowMinimizeButtonHint) ||
                              !modal->windowFlags().testFlag(Qt::CustomizeWindowHint);
        // Minimised as a window manager's menu or keys would.
        modal->showMinimized();
        QApplication::processEvents();
        seen.mainWindowLeftBlockedAndShown = !p.f1->isMinimized();
        // The listener brings the program back from the taskbar.
        p.f1->showNormal();
        p.f1->activateWindow();
        QTest::qWait(50);
        seen.backInFrontAndActive = modal && modal->isVisible() && !modal->isMinimized() &&
                                    QApplication::activeWindow() == modal;
        leave(modal);
    });
    poll.start();
    opening(p);
    QTRY_VERIFY(seen.opened);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY2(!seen.minimizeButton, "a modal window shows a minimise button of its own");
    QVERIFY2(!seen.mainWindowLeftBlockedAndShown,
             "the main window stayed on screen, blocked, behind a minimised modal window");
    QVERIFY2(seen.backInFrontAndActive, "the modal window did not come back with the main window");
    // And the main window takes keys again.
    QVERIFY(activate(p.f1));
    focusTo(p.f1->Edit4);
    typeText(p.f1->Edit4, QStringLiteral("dl1a"));
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("DL1A"));
}

void ModalWindowsTest::activatingTheMainWindowBringsTheModalWindowToTheFront() {
    RealProgram p;
    p.keyOnRow(12, Qt::Key_Return);
    EditDialog *dialog = p.f1->editDialog();
    QVERIFY(dialog->isVisible());
    // Alt+Tab or a click on the main window.
    p.f1->activateWindow();
    QApplication::setActiveWindow(p.f1);
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    dialog->reject();
}

void ModalWindowsTest::theHeaderDialogOpenedBesideTheMainWindowKeepsItsMinimiseButton() {
    RealProgram p(false);
    // Opened to fill in the first header, it stands beside the main window and blocks
    // nothing: minimised, it goes alone.
    p.f1->Button1->click();
    QVERIFY(p.f2->isVisible());
    QCOMPARE(p.f2->windowModality(), Qt::NonModal);
    QVERIFY(!p.f2->windowFlags().testFlag(Qt::CustomizeWindowHint));
    p.f2->showMinimized();
    QApplication::processEvents();
    QVERIFY(!p.f1->isMinimized());
    p.f2->Button1->click();
}

QTEST_MAIN(ModalWindowsTest)
#include "modal_windows_test.moc"
