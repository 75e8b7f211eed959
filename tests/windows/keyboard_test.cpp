// SPDX-License-Identifier: GPL-3.0-or-later
// Entering reports from the keyboard alone: the Enter chain and the shortcuts.
#include "platform/memo.h"
#include "support/program_fixture.h"

using namespace ondalog;
using namespace ondalog::testing;

namespace {

QWidget *focused() { return QApplication::focusWidget(); }

// Band, mode and both reports, which only the four call and serial fields may change.
QStringList reportSettings(Program &p) {
    return {p.f1->ComboBox1->currentText(), p.f1->ComboBox2->currentText(), p.f1->Edit7->text(),
            p.f1->Edit5->text()};
}

// Types a text into the field that has the focus, then presses Enter.
void typeAndEnter(const char *text) {
    QTest::keyClicks(focused(), text);
    QTest::keyClick(focused(), Qt::Key_Return);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void wholeSessionFromTheKeyboard();
    void enterChainMovesWithoutChecking();
    void enterInCall1ReportGoesToCall2();
    void refusedReportKeepsFocusInCall2Serial();
    void altBCyclesTheBands();
    void altMTogglesModeAndResetsReports();
    void altWithShiftOrCtrlDoesNothing();
    void pageKeysStepWithAnyShiftAndRepeat();
    void shortcutsOnlyInTheFourFields();
    void altShortcutsTypeNothingAnywhere_data();
    void altShortcutsTypeNothingAnywhere();
    void keyFlagsFollowEveryKeyDown();
    void call2ReportRejectsLettersWithABeep();
};

void KeyboardTest::wholeSessionFromTheKeyboard() {
    Program p;
    TForm1 *f = p.f1;
    QTest::keyClicks(f->Edit1, "sp9-1234");
    QTest::keyClick(f->Edit1, Qt::Key_Tab);
    QVERIFY(p.f2->isVisible());
    activate(p.f2);
    p.f2->Edit1->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClicks(focused(), "Jan");  // name
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClicks(focused(), "Polna 1");  // street
    p.f2->Edit10->setFocus();
    QTest::keyClicks(focused(), "sp dx");
    QTest::mouseClick(p.f2->Button3, Qt::LeftButton);
    QVERIFY(p.session.HeaderWritten());
    activate(f);
    QCOMPARE(focused(), f->Edit4);
    const qsizetype header = f->ListBox1->count();

    typeAndEnter("sp5zzz");
    typeAndEnter("1");
    typeAndEnter("ok1abc");
    typeAndEnter("001");
    QCOMPARE(focused(), f->Edit4);
    QTest::keyClick(focused(), Qt::Key_PageUp);
    typeAndEnter("dl2xx");
    QTest::keyClick(focused(), Qt::Key_PageUp);
    typeAndEnter("2");
    QTest::keyClick(focused(), Qt::Key_B, Qt::AltModifier);
    typeAndEnter("g4aaa");
    typeAndEnter("15");
    QTest::keyClick(focused(), Qt::Key_M, Qt::AltModifier);
    typeAndEnter("ha5x");
    QTest::keyClick(focused(), Qt::Key_PageDown);
    typeAndEnter("003");
    typeAndEnter("s51a");
    typeAndEnter("abc12");
    QCOMPARE(focused(), f->Edit4);
    QVERIFY(p.dialogs.boxes.isEmpty());

    const QStringList expected{
        "QSO: 14000 PH 2003-04-05 1500 SP5ZZZ        59       1 OK1ABC        59     001 ",
        "QSO: 21000 PH 2003-04-05 1502 DL2XX         59       2 G4AAA         59      15 ",
        "QSO: 21000 CW 2003-04-05 1501 HA5X          599    003 S51A          599  ABC12 ",
    };
    QCOMPARE(f->ListBox1->lines().mid(header), expected);
    QCOMPARE(f->ListBox1->selectedRow(), int(f->ListBox1->count()) - 1);
    QVERIFY(p.session.LogModified());
}

void KeyboardTest::enterChainMovesWithoutChecking() {
    Program p;
    focusTo(p.f1->Edit4);
    for (QWidget *next : std::initializer_list<QWidget *>{p.f1->Edit8, p.f1->Edit9, p.f1->Edit6}) {
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), next);
    }
    QVERIFY(p.dialogs.boxes.isEmpty());
    for (EditBox *field : {p.f1->Edit4, p.f1->Edit8, p.f1->Edit9})
        QCOMPARE(field->text(), QString());  // the Enter character never reaches a field
}

void KeyboardTest::enterInCall1ReportGoesToCall2() {
    Program p;
    focusTo(p.f1->Edit7);
    QTest::keyClick(p.f1->Edit7, Qt::Key_Return);
    QCOMPARE(focused(), p.f1->Edit9);
    focusTo(p.f1->Edit5);
    QTest::keyClick(p.f1->Edit5, Qt::Key_Return);  // Enter in the Call 2 report stays
    QCOMPARE(focused(), p.f1->Edit5);
}

void KeyboardTest::refusedReportKeepsFocusInCall2Serial() {
    Program p;
    focusTo(p.f1->Edit4);
    typeAndEnter("sp5zzz");
    typeAndEnter("1");
    typeAndEnter("");  // no Call 2
    typeAndEnter("12");
    QCOMPARE(p.lastBox().text, QStringLiteral("Należy najpierw uzupełnic nagłówek pliku Cabrillo!"));
    QCOMPARE(focused(), p.f1->Edit6);
    QCOMPARE(p.f1->Edit6->text(), QStringLiteral("12"));
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP5ZZZ"));
}

void KeyboardTest::altBCyclesTheBands() {
    Program p;
    focusTo(p.f1->Edit8);
    QStringList seen;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(focused(), Qt::Key_B, Qt::AltModifier);
        seen << p.f1->ComboBox1->currentText();
    }
    QCOMPARE(seen, (QStringList{"15M", "10M", "160M", "80M", "40M", "20M"}));
    p.f1->ComboBox1->setItemIndex(-1);
    QTest::keyClick(focused(), Qt::Key_B, Qt::AltModifier);
    QCOMPARE(p.f1->ComboBox1->currentText(), QStringLiteral("160M"));
    QCOMPARE(p.f1->Edit8->text(), QString());
}

void KeyboardTest::altMTogglesModeAndResetsReports() {
    Program p;
    p.f1->Edit7->setText("57");
    focusTo(p.f1->Edit9);
    QTest::keyClick(focused(), Qt::Key_M, Qt::AltModifier);
    QCOMPARE(p.f1->ComboBox2->currentText(), QStringLiteral("CW"));
    QCOMPARE(p.f1->Edit7->text(), QStringLiteral("599"));
    QCOMPARE(p.f1->Edit5->text(), QStringLiteral("599"));
    p.f1->Edit5->setText("579");
    QTest::keyClick(focused(), Qt::Key_M, Qt::AltModifier);
    QCOMPARE(p.f1->ComboBox2->currentText(), QStringLiteral("SSB"));
    QCOMPARE(p.f1->Edit7->text(), QStringLiteral("59"));
    QCOMPARE(p.f1->Edit5->text(), QStringLiteral("59"));
    QCOMPARE(p.f1->Edit5->lengthLimit(), 2);
    p.f1->ComboBox2->setItemIndex(-1);
    QTest::keyClick(focused(), Qt::Key_M, Qt::AltModifier);
    QCOMPARE(p.f1->ComboBox2->itemIndex(), 0);
}

void KeyboardTest::altWithShiftOrCtrlDoesNothing() {
    Program p;
    focusTo(p.f1->Edit6);
    for (Qt::KeyboardModifiers extra : {Qt::KeyboardModifiers(Qt::ShiftModifier),
                                        Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QTest::keyClick(focused(), Qt::Key_B, Qt::AltModifier | extra);
        QTest::keyClick(focused(), Qt::Key_M, Qt::AltModifier | extra);
    }
    QCOMPARE(p.f1->ComboBox1->currentText(), QStringLiteral("20M"));
    QCOMPARE(p.f1->ComboBox2->currentText(), QStringLiteral("SSB"));
}

void KeyboardTest::pageKeysStepWithAnyShiftAndRepeat() {
    Program p;
    focusTo(p.f1->Edit4);
    for (Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::NoModifier)})
        QTest::keyClick(focused(), Qt::Key_PageUp, mods);
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:04"));
    // A held key: one step for every auto-repeated key-down.
    for (int i = 0; i < 5; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(focused(), &repeat);
    }
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("14:59"));
    QCOMPARE(p.f1->UpDown1->position(), 59);
    // Across midnight into the next month, both ways.
    p.f1->Edit2->setText("2004-02-29");
    p.f1->Edit3->setText("23:59");
    p.f1->UpDown1->setPosition(59);
    QTest::keyClick(focused(), Qt::Key_PageUp);
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2004-03-01"));
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("00:00"));
    QTest::keyClick(focused(), Qt::Key_PageDown);
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2004-02-29"));
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("23:59"));
}

void KeyboardTest::shortcutsOnlyInTheFourFields() {
    Program p;
    for (QWidget *w : std::initializer_list<QWidget *>{p.f1->Edit7, p.f1->Edit5, p.f1->Edit2,
                                                       p.f1->Edit3, p.f1->ComboBox1, p.f1->Edit1}) {
        focusTo(w);
        if (w != p.f1->ComboBox1)  // the box itself moves its selection on PgUp
            QTest::keyClick(w, Qt::Key_PageUp);
        QTest::keyClick(w, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(w, Qt::Key_M, Qt::AltModifier);
    }
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:00"));
    QCOMPARE(p.f1->ComboBox1->currentText(), QStringLiteral("20M"));
    QCOMPARE(p.f1->ComboBox2->currentText(), QStringLiteral("SSB"));
}

void KeyboardTest::altShortcutsTypeNothingAnywhere_data() {
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<bool>("shortcutField");  // one of the four fields that answer Alt+B, Alt+M
    auto row = [](const char *name, ControlOf control, bool shortcutField = false) {
        QTest::newRow(name) << control << shortcutField;
    };
    row("SWL call", [](Program &p) -> QWidget * { return p.f1->Edit1; });
    row("date", [](Program &p) -> QWidget * { return p.f1->Edit2; });
    row("band box", [](Program &p) -> QWidget * { return p.f1->ComboBox1; });
    row("mode box", [](Program &p) -> QWidget * { return p.f1->ComboBox2; });
    row("time", [](Program &p) -> QWidget * { return p.f1->Edit3; });
    row("Call 1", [](Program &p) -> QWidget * { return p.f1->Edit4; }, true);
    row("Call 1 report", [](Program &p) -> QWidget * { return p.f1->Edit7; });
    row("Call 1 serial", [](Program &p) -> QWidget * { return p.f1->Edit8; }, true);
    row("Call 2", [](Program &p) -> QWidget * { return p.f1->Edit9; }, true);
    row("Call 2 report", [](Program &p) -> QWidget * { return p.f1->Edit5; });
    row("Call 2 serial", [](Program &p) -> QWidget * { return p.f1->Edit6; }, true);
    row("header: used call", [](Program &p) -> QWidget * { return p.f2->Edit1; });
    row("header: contest", [](Program &p) -> QWidget * { return p.f2->Edit10; });
    row("header: claimed score", [](Program &p) -> QWidget * { return p.f2->Edit7; });
    row("header: category", [](Program &p) -> QWidget * { return p.f2->Edit9; });
    row("header: name", [](Program &p) -> QWidget * { return p.f2->Edit2; });
    row("header: e-mail", [](Program &p) -> QWidget * { return p.f2->Edit3; });
    row("header: street", [](Program &p) -> QWidget * { return p.f2->Edit4; });
    row("header: city", [](Program &p) -> QWidget * { return p.f2->Edit5; });
    row("header: country", [](Program &p) -> QWidget * { return p.f2->Edit6; });
    row("header: operators", [](Program &p) -> QWidget * { return p.f2->Edit8; });
    row("header: soapbox", [](Program &p) -> QWidget * { return p.f2->Memo1; });
}

void KeyboardTest::altShortcutsTypeNothingAnywhere() {
    QFETCH(ControlOf, control);
    QFETCH(bool, shortcutField);
    Program p;
    QWidget *w = reach(p, control);
    if (w == p.f1->ComboBox2)
        p.f1->ComboBox2->lineEdit()->setCursorPosition(2);  // "SS|B"
    const QString before = shownText(w);
    const QStringList settings = reportSettings(p);
    for (Qt::Key key : {Qt::Key_M, Qt::Key_B, Qt::Key_1, Qt::Key_S})
        QTest::keyClick(focused(), key, Qt::AltModifier);
    QCOMPARE(shownText(w), before);
    if (!shortcutField)
        QCOMPARE(reportSettings(p), settings);
}

void KeyboardTest::keyFlagsFollowEveryKeyDown() {
    Program p;
    focusTo(p.f1->Edit9);
    QKeyEvent pgUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    p.f1->Edit9->onKeyDown(pgUp.key(), pgUp.modifiers());
    QVERIFY(p.flags.TimeUpKey);
    QVERIFY(!p.flags.TimeDownKey);
    QTest::keyClick(p.f1->Edit9, Qt::Key_PageDown);
    QVERIFY(!p.flags.TimeUpKey);
    QVERIFY(p.flags.TimeDownKey);
    QTest::keyClick(p.f1->Edit9, Qt::Key_A);
    QVERIFY(!p.flags.TimeUpKey);
    QVERIFY(!p.flags.TimeDownKey);
}

void KeyboardTest::call2ReportRejectsLettersWithABeep() {
    Program p;
    focusTo(p.f1->Edit5);
    p.f1->Edit5->selectAll();
    QTest::keyClicks(p.f1->Edit5, "5NN");
    QCOMPARE(p.f1->Edit5->text(), QStringLiteral("5"));
    QCOMPARE(p.dialogs.beeps, 2);
    typeText(p.f1->Edit5, QStringLiteral("ą"));  // letters beyond A-Z pass
    QCOMPARE(p.f1->Edit5->text(), QStringLiteral("5Ą"));
    QCOMPARE(p.dialogs.beeps, 2);
    focusTo(p.f1->Edit7);
    p.f1->Edit7->selectAll();
    QTest::keyClicks(p.f1->Edit7, "5n");  // the Call 1 report takes any character
    QCOMPARE(p.f1->Edit7->text(), QStringLiteral("5N"));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
