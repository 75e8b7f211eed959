// SPDX-License-Identifier: GPL-3.0-or-later
// The push buttons of both windows as the keyboard and the mouse use them.
#include "platform/qt_dialogs.h"
#include "support/program_fixture.h"
#include "support/real_message_box.h"

#include <QSignalSpy>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// One push button of the main window.
using MainWindowButton = QPushButton *TForm1::*;

// The buttons of the main window and the header dialog (the small edit dialog, a window
// of its own, takes Enter for its OK as such dialogs do).
QList<QPushButton *> allButtons(Program &p) {
    QList<QPushButton *> buttons;
    for (QPushButton *button : p.f1->findChildren<QPushButton *>() + p.f2->findChildren<QPushButton *>())
        if (button->window() == p.f1 || button->window() == p.f2)
            buttons << button;
    return buttons;
}

}  // namespace

Q_DECLARE_METATYPE(MainWindowButton)

class ButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void tabToSaveThenEnterSaves();
    void enterElsewherePressesNoButton();
    void buttonIsNotLeftPressedByAFailingCheck_data();
    void buttonIsNotLeftPressedByAFailingCheck();
};

void ButtonsTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<ControlOf>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const std::pair<const char *, ControlOf> buttons[] = {
        {"Header", [](Program &p) -> QWidget * { return p.f1->Button1; }},
        {"Add", [](Program &p) -> QWidget * { return p.f1->Button4; }},
        {"Load", [](Program &p) -> QWidget * { return p.f1->Button6; }},
        {"Save", [](Program &p) -> QWidget * { return p.f1->Button2; }},
        {"Info", [](Program &p) -> QWidget * { return p.f1->Button3; }},
        {"Exit", [](Program &p) -> QWidget * { return p.f1->Button5; }},
        {"header OK", [](Program &p) -> QWidget * { return p.f2->Button3; }},
        {"header Cancel", [](Program &p) -> QWidget * { return p.f2->Button1; }},
    };
    for (const auto &[name, button] : buttons) {
        QTest::addRow("%s, Enter", name) << button << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::addRow("%s, keypad Enter", name)
            << button << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

void ButtonsTest::enterPressesTheFocusedButton() {
    QFETCH(ControlOf, button);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Program p;
    auto *pushButton = qobject_cast<QPushButton *>(reach(p, button));
    QVERIFY(pushButton->hasFocus());
    QSignalSpy clicks(pushButton, &QPushButton::clicked);
    QTest::keyClick(pushButton, key, modifiers);
    QCOMPARE(clicks.count(), 1);
    // A held key presses once.
    QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
    if (pushButton->hasFocus())
        QApplication::sendEvent(pushButton, &repeat);
    QCOMPARE(clicks.count(), 1);
}

void ButtonsTest::tabToSaveThenEnterSaves() {
    Program p;
    focusTo(p.f1->Edit5);  // the Call 2 report, before Save in the tab order
    QTest::keyClick(p.f1->Edit5, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.f1->Button2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().text, QStringLiteral("Należy najpierw uzupełnic nagłówek pliku Cabrillo!"));
}

void ButtonsTest::enterElsewherePressesNoButton() {
    Program p;
    for (QPushButton *button : allButtons(p)) {
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->text()));
    }
    // In the main window's fields outside the Enter chain, and in the header dialog.
    for (ControlOf field : {ControlOf([](Program &q) -> QWidget * { return q.f1->Edit2; }),
                            ControlOf([](Program &q) -> QWidget * { return q.f1->Edit3; }),
                            ControlOf([](Program &q) -> QWidget * { return q.f1->Edit5; }),
                            ControlOf([](Program &q) -> QWidget * { return q.f2->Edit2; }),
                            ControlOf([](Program &q) -> QWidget * { return q.f2->Edit7; })}) {
        QWidget *w = reach(p, field);
        QList<std::shared_ptr<QSignalSpy>> clicks;
        for (QPushButton *button : allButtons(p))
            clicks << std::make_shared<QSignalSpy>(button, &QPushButton::clicked);
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
        for (const auto &spy : clicks)
            QCOMPARE(spy->count(), 0);
    }
    QVERIFY(p.dialogs.boxes.isEmpty());
}

void ButtonsTest::buttonIsNotLeftPressedByAFailingCheck_data() {
    QTest::addColumn<bool>("dateField");  // else the time field
    QTest::addColumn<QString>("typed");
    QTest::addColumn<MainWindowButton>("button");
    QTest::addColumn<QString>("message");
    const QString dateFormat = QStringLiteral("Błędny format daty!");
    QTest::newRow("bad date, Save") << true << QStringLiteral("2003-4-5") << &TForm1::Button2
                                    << dateFormat;
    QTest::newRow("bad date, Add") << true << QStringLiteral("2003-4-5") << &TForm1::Button4
                                   << dateFormat;
    QTest::newRow("bad time, Info") << false << QStringLiteral("15:0x") << &TForm1::Button3
                                    << QStringLiteral("Niewłaściwe dane w polu czasu!");
}

void ButtonsTest::buttonIsNotLeftPressedByAFailingCheck() {
    QFETCH(bool, dateField);
    QFETCH(QString, typed);
    QFETCH(MainWindowButton, button);
    QFETCH(QString, message);
    // The platform's own message box: modal, so the window behind it gets no mouse events
    // while it is up.
    QtDialogs dialogs;
    Ondalog program(dialogs);
    TForm1 *f = program.Form1;
    activate(f);
    EditBox *field = dateField ? f->Edit2 : f->Edit3;
    focusTo(field);
    field->selectAll();
    QTest::keyClicks(field, typed);

    QPushButton *pushButton = f->*button;
    QSignalSpy clicks(pushButton, &QPushButton::clicked);
    QStringList shown;
    const auto answering = onEveryMessageBox([&](QMessageBox *box) {
        shown << box->text();
        // The listener lets go of the mouse button while the box is up, then answers it.
        QTest::mouseRelease(pushButton, Qt::LeftButton);
        QTest::keyClick(keyTarget(box), Qt::Key_Return);
    });
    // The press takes the focus to the button; the field's check refuses it.
    QTest::mousePress(pushButton, Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(shown, QStringList{message});
    QCOMPARE(f->focusWidget(), field);  // the check put the focus back
    QVERIFY(!pushButton->isDown());
    QCOMPARE(clicks.count(), 0);

    // Once the field is right, the next click on the button goes through as usual.
    field->setText(dateField ? QStringLiteral("2003-04-05") : QStringLiteral("15:00"));
    activate(f);
    QTest::mouseClick(pushButton, Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!pushButton->isDown());
    QCOMPARE(shown.size(), 2);  // the box that the button itself shows
}

QTEST_MAIN(ButtonsTest)
#include "buttons_test.moc"
