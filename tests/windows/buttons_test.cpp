// The push buttons of both windows as the keyboard and the mouse use them.
#include "support/program_fixture.h"

#include <QSignalSpy>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

QList<QPushButton *> allButtons(Program &p) {
    return p.f1->findChildren<QPushButton *>() + p.f2->findChildren<QPushButton *>();
}

}  // namespace

class ButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void tabToSaveThenEnterSaves();
    void enterElsewherePressesNoButton();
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

QTEST_MAIN(ButtonsTest)
#include "buttons_test.moc"
