// SPDX-License-Identifier: GPL-3.0-or-later
// The date and time fields as the listener meets them: checks on leaving, the arrows.
#include "support/program_fixture.h"

#include <QRadioButton>
#include <QToolButton>

using namespace ondalog;
using namespace ondalog::testing;

class DateTimeFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void checksOnLeaving_data();
    void checksOnLeaving();
    void errorBoxesFollowTheLanguage();
    void failedCheckDoesNotSetOffTheNextField();
    void checkRunsWhenHeaderDialogMovesTheFocus();
    void arrowsStepTheTime();
    void arrowsDoNothingWhileTimeFieldHasFocus();
    void acceptedMinutesOf60();
};

void DateTimeFieldsTest::checksOnLeaving_data() {
    QTest::addColumn<bool>("date");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");  // empty when the check passes
    QTest::addColumn<int>("counter");
    QTest::newRow("date ok") << true << "2003-04-05" << "2003-04-05" << "" << 0;
    QTest::newRow("date other separators") << true << "2003/04/05" << "2003/04/05" << "" << 0;
    QTest::newRow("date out of range passes") << true << "2003-13-45" << "2003-13-45" << "" << 0;
    QTest::newRow("date with spaces") << true << " 2003-04-05 " << "2003-04-05" << "" << 0;
    QTest::newRow("date too short") << true << "2003-4-5" << "2003-4-5" << "Błędny format daty!" << 0;
    QTest::newRow("length before digits") << true << "x003-4-5" << "x003-4-5" << "Błędny format daty!" << 0;
    QTest::newRow("date non-digit") << true << "2003-04-3q" << "2003-04-3q" << "Niewłaściwe dane w polu daty!" << 0;
    QTest::newRow("time ok") << false << "15:30" << "15:30" << "" << 30;
    QTest::newRow("time with spaces") << false << "15 : 30" << "15:30" << "" << 30;
    QTest::newRow("time with a dot") << false << "15.30" << "15.30" << "" << 30;
    QTest::newRow("hour 25 passes") << false << "25:00" << "25:00" << "" << 0;
    QTest::newRow("minutes 75 held at 60") << false << "15:75" << "15:75" << "" << 60;
    QTest::newRow("time too short") << false << "9:05" << "9:05" << "Błędny format czasu!" << 0;
    QTest::newRow("time non-digit") << false << "1a:05" << "1a:05" << "Niewłaściwe dane w polu czasu!" << 0;
}

void DateTimeFieldsTest::checksOnLeaving() {
    QFETCH(bool, date);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    QFETCH(int, counter);
    Program p;
    EditBox *field = date ? p.f1->Edit2 : p.f1->Edit3;
    focusTo(field);
    field->selectAll();
    QTest::keyClicks(field, typed.toLatin1().constData());
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->text(), shown);
    QCOMPARE(p.f1->UpDown1->position(), counter);
    if (error.isEmpty()) {
        QVERIFY(p.dialogs.boxes.isEmpty());
        QVERIFY(!field->hasFocus());
    } else {
        QCOMPARE(p.dialogs.boxes.size(), 1);
        QCOMPARE(p.lastBox().title, QStringLiteral("Błąd"));
        QCOMPARE(p.lastBox().text, error);
        QCOMPARE(p.lastBox().icon, MessageIcon::Error);
        QCOMPARE(p.lastBox().buttons, MessageButtons::Ok);
        QVERIFY(field->hasFocus());
    }
}

void DateTimeFieldsTest::errorBoxesFollowTheLanguage() {
    Program p;
    p.f1->RadioButton2->click();
    const std::tuple<EditBox *, QString, QString> cases[] = {
        {p.f1->Edit2, "2003-4-5", "Incorrect date format!"},
        {p.f1->Edit2, "2003-04-3q", "Incorrect data in Date field!"},
        {p.f1->Edit3, "9:05", "Incorrect time format!"},
        {p.f1->Edit3, "1a:05", "Incorrect data in Time field!"},
    };
    for (const auto &[field, text, message] : cases) {
        field->setText(text);
        focusTo(field);
        focusTo(p.f1->Edit4);
        QCOMPARE(p.lastBox().title, QStringLiteral("Error"));
        QCOMPARE(p.lastBox().text, message);
        field->setText(field == p.f1->Edit2 ? "2003-04-05" : "15:00");
        focusTo(p.f1->Edit4);
    }
    p.f1->RadioButton1->click();
    p.f1->Edit3->setText("9:05");
    focusTo(p.f1->Edit3);
    focusTo(p.f1->Edit4);
    QCOMPARE(p.lastBox().text, QStringLiteral("Błędny format czasu!"));
}

void DateTimeFieldsTest::failedCheckDoesNotSetOffTheNextField() {
    Program p;
    p.f1->Edit2->setText("2003-4-5");
    p.f1->Edit3->setText("1a:05");
    focusTo(p.f1->Edit2);
    QTest::keyClick(p.f1->Edit2, Qt::Key_Tab);  // towards the time field
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().text, QStringLiteral("Błędny format daty!"));
    QVERIFY(p.f1->Edit2->hasFocus());
}

// The header dialog's OK puts the cursor into Call 1 while the main window is
// inactive: the time field is left all the same, so its check runs.
void DateTimeFieldsTest::checkRunsWhenHeaderDialogMovesTheFocus() {
    Program p;
    p.f1->Button1->click();  // the header dialog stands open
    activate(p.f1);
    focusTo(p.f1->Edit3);
    p.f1->Edit3->selectAll();
    QTest::keyClicks(p.f1->Edit3, "9:05");
    activate(p.f2);  // a click into the open dialog
    focusTo(p.f2->Edit1);
    QTest::keyClicks(p.f2->Edit1, "SP9-1234");
    p.f2->Edit2->setText("Jan Kowalski");
    p.f2->Edit4->setText("Polna 1");
    p.f2->Edit10->setText("SP DX CONTEST");
    QVERIFY(p.dialogs.boxes.isEmpty());
    QTest::mouseClick(p.f2->Button3, Qt::LeftButton);
    activate(p.f1);  // the window manager hands the main window the focus again
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().text, QStringLiteral("Błędny format czasu!"));
    QVERIFY(p.f1->Edit3->hasFocus());
    // The bad time cannot reach a line: the report waits until the time is mended.
    p.f1->Edit3->setText("09:05");
    focusTo(p.f1->Edit4);
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    QCOMPARE(p.f1->ListBox1->lines().constLast().mid(25, 4), QStringLiteral("0905"));
}

void DateTimeFieldsTest::arrowsStepTheTime() {
    Program p;
    focusTo(p.f1->Edit2);  // the date field may hold the focus: arrows still step
    p.f1->UpDown1->click(UpDownArrows::Arrow::Up);
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:01"));
    p.f1->UpDown1->click(UpDownArrows::Arrow::Down);
    p.f1->UpDown1->click(UpDownArrows::Arrow::Down);
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("14:59"));
    QCOMPARE(p.f1->UpDown1->position(), 59);
    QVERIFY(p.f1->Edit2->hasFocus());
    // Across midnight and the end of the month with the mouse.
    p.f1->Edit2->setText("2003-04-30");
    p.f1->Edit3->setText("23:59");
    p.f1->UpDown1->setPosition(59);
    QTest::mouseClick(p.f1->UpDown1->upButton(), Qt::LeftButton);
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2003-05-01"));
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("00:00"));
    QTest::mouseClick(p.f1->UpDown1->downButton(), Qt::LeftButton);
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2003-04-30"));
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("23:59"));
    QVERIFY(p.dialogs.boxes.isEmpty());
}

void DateTimeFieldsTest::arrowsDoNothingWhileTimeFieldHasFocus() {
    Program p;
    focusTo(p.f1->Edit3);
    p.f1->Edit3->selectAll();
    QTest::keyClicks(p.f1->Edit3, "15:20");
    p.f1->UpDown1->click(UpDownArrows::Arrow::Up);
    p.f1->UpDown1->click(UpDownArrows::Arrow::Up);
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:20"));
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2003-04-05"));
    QCOMPARE(p.f1->UpDown1->position(), 2);  // the arrows moved the counter alone
    QVERIFY(p.f1->Edit3->hasFocus());
    focusTo(p.f1->Edit4);  // the check sets the counter from the text again
    QCOMPARE(p.f1->UpDown1->position(), 20);
    p.f1->UpDown1->click(UpDownArrows::Arrow::Up);
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:21"));
}

void DateTimeFieldsTest::acceptedMinutesOf60() {
    Program p;
    auto typeTime = [&] {
        p.f1->Edit3->setText("15:60");
        focusTo(p.f1->Edit3);
        focusTo(p.f1->Edit4);
        QCOMPARE(p.f1->UpDown1->position(), 60);
    };
    typeTime();
    QTest::keyClick(p.f1->Edit4, Qt::Key_PageUp);
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("16:00"));
    typeTime();
    QTest::keyClick(p.f1->Edit4, Qt::Key_PageDown);
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:59"));
    typeTime();
    p.f1->UpDown1->click(UpDownArrows::Arrow::Down);
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:59"));
    typeTime();
    p.f1->UpDown1->click(UpDownArrows::Arrow::Up);  // held at its end: nothing
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:60"));
    QCOMPARE(p.f1->UpDown1->position(), 60);
}

QTEST_MAIN(DateTimeFieldsTest)
#include "date_time_fields_test.moc"
