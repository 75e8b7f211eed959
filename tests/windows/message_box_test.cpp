// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's message boxes as the program shows them: their titles, which answer
// Esc and the close box give, and which button Enter presses.
#include "app/application_name.h"
#include "support/program_fixture.h"
#include "support/real_message_box.h"

#include "platform/qt_dialogs.h"

#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QWindow>
#include <QTest>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// How a listener tries to leave a box without pressing one of its buttons.
enum class Leave { Esc, CloseBox };

// Tries to leave the box the given way; true when the box is still shown afterwards.
bool tryToLeave(QMessageBox *box, Leave way) {
    if (way == Leave::Esc)
        QTest::keyClick(keyTarget(box), Qt::Key_Escape);
    else
        box->windowHandle()->close();  // as the window system asks when its close box is clicked
    QApplication::processEvents();
    return box->isVisible();
}

}  // namespace

Q_DECLARE_METATYPE(ondalog::MessageButtons)
Q_DECLARE_METATYPE(ondalog::Answer)
Q_DECLARE_METATYPE(Leave)

// The whole program with the platform's own message boxes.
struct RealProgram {
    QtDialogs dialogs;
    Ondalog program{dialogs};
    TForm1 *f1 = program.Form1;
    TForm2 *f2 = program.Form2;

    RealProgram() { activate(f1); }

    // The header and one report, as the listener writes them.
    void writeLogWithOneReport() {
        writeHeader(f1, f2);
        addReport(f1, QStringLiteral("SP5ZZZ"), QStringLiteral("1"), QStringLiteral("OK1ABC"), QStringLiteral("123"));
    }
};

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { nameApplication(); }
    void noDisplayNameIsAddedToTitles();
    void titlesAreTheTextsAlone_data();
    void titlesAreTheTextsAlone();
    void escAndCloseBoxAnswerOnlyWhereTheyMayCancel_data();
    void escAndCloseBoxAnswerOnlyWhereTheyMayCancel();
    void exitQuestionWaitsForYesOrNo();
    void deleteQuestionKeepsTheReportUnlessYes_data();
    void deleteQuestionKeepsTheReportUnlessYes();
    void helpBoxLeadsToTheListOfKeys();
    void enterAtAFileThatIsNoTextLoadsNothing();
};

void MessageBoxTest::noDisplayNameIsAddedToTitles() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Ondalog"));
    // With no display name of its own the application's name stands in for it; a display
    // name set at start-up would stay put here, and the window system would append it
    // to the title of every window: "Uwaga — Ondalog".
    QCoreApplication::setApplicationName(QStringLiteral("renamed"));
    const QString displayName = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(QStringLiteral("Ondalog"));
    QCOMPARE(displayName, QStringLiteral("renamed"));
}

void MessageBoxTest::titlesAreTheTextsAlone_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("helpTitle");
    QTest::addColumn<QString>("headerTitle");
    QTest::newRow("Polish") << false << QStringLiteral("Pomoc") << QStringLiteral("Nagłówek Cabrillo");
    QTest::newRow("English") << true << QStringLiteral("Help") << QStringLiteral("Cabrillo Header");
}

void MessageBoxTest::titlesAreTheTextsAlone() {
    QFETCH(bool, english);
    QFETCH(QString, helpTitle);
    QFETCH(QString, headerTitle);
    RealProgram p;
    if (english)
        p.f1->RadioButton2->click();
    QString shownTitle;
    whenMessageBoxShown([&](QMessageBox *box) {
        shownTitle = box->windowTitle();
        QTest::keyClick(keyTarget(box), Qt::Key_Escape);
    });
    QTest::mouseClick(p.f1->Button3, Qt::LeftButton);
    QCOMPARE(shownTitle, helpTitle);
    p.f1->Button1->click();
    QCOMPARE(p.f2->windowTitle(), headerTitle);
    QCOMPARE(p.f1->windowTitle(), QStringLiteral("Ondalog"));
}

// The help box's second button opens the list of every key; Esc leaves the help box
// as OK does.
void MessageBoxTest::helpBoxLeadsToTheListOfKeys() {
    RealProgram p;
    QStringList titles;
    whenMessageBoxShown([&](QMessageBox *box) {
        titles << box->windowTitle();
        QTest::keyClick(keyTarget(box), Qt::Key_Escape);
    });
    QTest::keyClick(p.f1->Edit1, Qt::Key_F1);
    QCOMPARE(titles, QStringList{"Pomoc"});
    activate(p.f1);
    whenMessageBoxShown([&](QMessageBox *box) {
        titles << box->windowTitle();
        for (QAbstractButton *button : box->buttons())
            if (button->text() == QString::fromUtf8("Klawisze…"))
                button->click();
        whenMessageBoxShown([&](QMessageBox *keys) {
            titles << keys->windowTitle();
            QVERIFY(keys->text().contains(QStringLiteral("Ctrl+I")));
            QTest::keyClick(keyTarget(keys), Qt::Key_Escape);
        });
    });
    QTest::keyClick(p.f1->Edit1, Qt::Key_F1);
    QCOMPARE(titles, (QStringList{"Pomoc", "Pomoc", "Klawisze"}));
}

void MessageBoxTest::escAndCloseBoxAnswerOnlyWhereTheyMayCancel_data() {
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<Leave>("way");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<Answer>("answer");  // what the box returns in the end
    const auto YesNo = MessageButtons::YesNo;
    QTest::newRow("Yes/No, Esc, then Yes") << YesNo << Leave::Esc << true << Answer::Yes;
    QTest::newRow("Yes/No, Esc, then No") << YesNo << Leave::Esc << true << Answer::No;
    QTest::newRow("Yes/No, close box, then Yes") << YesNo << Leave::CloseBox << true << Answer::Yes;
    QTest::newRow("Yes/No, close box, then No") << YesNo << Leave::CloseBox << true << Answer::No;
    const auto YesNoCancel = MessageButtons::YesNoCancel;
    QTest::newRow("Yes/No/Cancel, Esc") << YesNoCancel << Leave::Esc << false << Answer::Cancel;
    QTest::newRow("Yes/No/Cancel, close box") << YesNoCancel << Leave::CloseBox << false << Answer::Cancel;
    QTest::newRow("OK, Esc") << MessageButtons::Ok << Leave::Esc << false << Answer::Ok;
    QTest::newRow("OK, close box") << MessageButtons::Ok << Leave::CloseBox << false << Answer::Ok;
    // A question whose Yes risks something: leaving it is No.
    const auto DefaultNo = MessageButtons::YesNoDefaultNo;
    QTest::newRow("Yes/No default No, Esc") << DefaultNo << Leave::Esc << false << Answer::No;
    QTest::newRow("Yes/No default No, close box") << DefaultNo << Leave::CloseBox << false << Answer::No;
}

void MessageBoxTest::escAndCloseBoxAnswerOnlyWhereTheyMayCancel() {
    QFETCH(MessageButtons, buttons);
    QFETCH(Leave, way);
    QFETCH(bool, staysOpen);
    QFETCH(Answer, answer);
    QtDialogs dialogs;
    QWidget parent;
    activate(&parent);
    bool open = false;
    whenMessageBoxShown([&](QMessageBox *box) {
        // Twice, as a listener does who sees nothing happen.
        open = tryToLeave(box, way) && tryToLeave(box, way);
        if (box->isVisible())
            box->button(answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    const Answer given = dialogs.message(&parent, QStringLiteral("Uwaga"), QStringLiteral("Zapisać?"),
                                         MessageIcon::Question, buttons);
    QCOMPARE(open, staysOpen);
    QCOMPARE(given, answer);
}

void MessageBoxTest::exitQuestionWaitsForYesOrNo() {
    RealProgram p;
    p.program.session.setLogModified(true);  // reports not yet saved
    QSignalSpy ended(p.f1, &TForm1::programEndRequested);
    bool endedWhileAsking = true;
    QString question;
    whenMessageBoxShown([&](QMessageBox *box) {
        question = box->text();
        tryToLeave(box, Leave::Esc);
        tryToLeave(box, Leave::Esc);
        tryToLeave(box, Leave::CloseBox);
        endedWhileAsking = !box->isVisible() || ended.count() > 0;
        if (box->isVisible())
            box->button(QMessageBox::No)->click();
    });
    QTest::keyClick(p.f1->Button5, Qt::Key_Space);
    QCOMPARE(question, QStringLiteral("Plik Cabrillo nie został zapisany!\nZapisać?"));
    QVERIFY(!endedWhileAsking);
    QCOMPARE(ended.count(), 1);  // No, chosen by the listener, ends the program
}

// How the listener answers the Delete question of a report.
enum class DeleteAnswer { Enter, Esc, CloseBox, Yes };
Q_DECLARE_METATYPE(DeleteAnswer)

void MessageBoxTest::deleteQuestionKeepsTheReportUnlessYes_data() {
    QTest::addColumn<DeleteAnswer>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Enter") << DeleteAnswer::Enter << false;
    QTest::newRow("Esc") << DeleteAnswer::Esc << false;
    QTest::newRow("close box") << DeleteAnswer::CloseBox << false;
    QTest::newRow("Yes") << DeleteAnswer::Yes << true;
}

// Delete on a QSO: line asks first; only Yes, chosen on purpose, deletes the report.
void MessageBoxTest::deleteQuestionKeepsTheReportUnlessYes() {
    QFETCH(DeleteAnswer, answer);
    QFETCH(bool, deleted);
    RealProgram p;
    p.writeLogWithOneReport();
    LogListBox *list = p.f1->ListBox1;
    const int lines = list->count();
    activate(p.f1);
    focusTo(list);
    list->selectLast();
    QString title;
    bool defaultIsNo = false;
    bool accessibleDefault = false;
    bool yesAccessibleDefault = true;
    whenMessageBoxShown([&](QMessageBox *box) {
        title = box->windowTitle();
        QAbstractButton *noButton = box->button(QMessageBox::No);
        defaultIsNo = noButton && box->defaultButton() == noButton;
        // What a screen reader is told of the two buttons.
        accessibleDefault = QAccessible::queryAccessibleInterface(noButton)->state().defaultButton;
        yesAccessibleDefault =
            QAccessible::queryAccessibleInterface(box->button(QMessageBox::Yes))->state().defaultButton;
        // The keys go to the question once it is the active window, as they do when a
        // listener types (under Wine the main window may still hold the focus until then).
        box->activateWindow();
        QApplication::processEvents();
        switch (answer) {
        case DeleteAnswer::Enter: QTest::keyClick(keyTarget(box), Qt::Key_Return); break;
        case DeleteAnswer::Esc: QTest::keyClick(keyTarget(box), Qt::Key_Escape); break;
        case DeleteAnswer::CloseBox: box->windowHandle()->close(); break;
        case DeleteAnswer::Yes: box->button(QMessageBox::Yes)->click(); break;
        }
        QApplication::processEvents();
        // Still open after the key: answered No by the test, so that it goes on.
        if (box->isVisible()) {
            QWidget *focus = QApplication::focusWidget();
            title += QStringLiteral(" (stayed open; focus on %1)")
                         .arg(focus ? QString::fromLatin1(focus->metaObject()->className()) : QStringLiteral("nothing"));
            box->button(QMessageBox::No)->click();
        }
    });
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(title, QStringLiteral("Usuwanie raportu"));
    QVERIFY(defaultIsNo);
    QVERIFY(accessibleDefault);
    QVERIFY(!yesAccessibleDefault);
    QCOMPARE(list->count(), deleted ? lines - 1 : lines);
}

// The question whether to load a file that is no text: a listener who presses Enter
// without reading it keeps the log he has.
void MessageBoxTest::enterAtAFileThatIsNoTextLoadsNothing() {
    RealProgram p;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("program.cbr"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20).repeated(50));
    file.close();
    p.f1->Edit1->setText(QStringLiteral("SP9XYZ"));
    bool asked = false;
    whenMessageBoxShown([&](QMessageBox *box) {
        asked = true;
        QTest::keyClick(keyTarget(box), Qt::Key_Return);
    });
    p.program.loadLogNamedAtStart(path);
    QVERIFY(asked);
    QCOMPARE(p.f1->ListBox1->count(), 0);
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9XYZ"));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
