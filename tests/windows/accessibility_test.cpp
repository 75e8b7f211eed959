// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader calls each field of the three windows, in both languages, after
// the language has been switched, and what it takes the windows and drop-down boxes for.
#include "edit_dialog/edit_dialog.h"
#include "platform/memo.h"
#include "main_window/call_field_help.h"
#include "support/program_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// The control of a window by its window and member name.
QWidget *control(Program &p, const QString &name) {
    TForm1 *f1 = p.f1;
    TForm2 *f2 = p.f2;
    EditDialog *e = f1->editDialog();
    const QHash<QString, QWidget *> controls{
        {"Form1.Edit1", f1->Edit1},         {"Form1.Edit2", f1->Edit2},
        {"Form1.ComboBox1", f1->ComboBox1}, {"Form1.ComboBox2", f1->ComboBox2},
        {"Form1.Edit3", f1->Edit3},         {"Form1.Edit4", f1->Edit4},
        {"Form1.Edit7", f1->Edit7},         {"Form1.Edit8", f1->Edit8},
        {"Form1.Edit9", f1->Edit9},         {"Form1.Edit5", f1->Edit5},
        {"Form1.Edit6", f1->Edit6},         {"Form1.ListBox1", f1->ListBox1},
        {"Form2.Edit1", f2->Edit1},         {"Form2.Edit10", f2->Edit10},
        {"Form2.Edit7", f2->Edit7},         {"Form2.Edit9", f2->Edit9},
        {"Form2.Edit2", f2->Edit2},         {"Form2.Edit3", f2->Edit3},
        {"Form2.Edit4", f2->Edit4},         {"Form2.Edit5", f2->Edit5},
        {"Form2.Edit6", f2->Edit6},         {"Form2.Edit8", f2->Edit8},
        {"Form2.Memo1", f2->Memo1},         {"Edit.bandBox", e->bandBox},
        {"Edit.modeBox", e->modeBox},       {"Edit.dateField", e->dateField},
        {"Edit.timeField", e->timeField},   {"Edit.call1Field", e->call1Field},
        {"Edit.report1Field", e->report1Field}, {"Edit.serial1Field", e->serial1Field},
        {"Edit.call2Field", e->call2Field}, {"Edit.report2Field", e->report2Field},
        {"Edit.serial2Field", e->serial2Field}, {"Edit.lineField", e->lineField},
        {"Form1.ComboBox2.edit", f1->ComboBox2->lineEdit()},
        {"Form1.UpDown1.up", f1->UpDown1->upButton()},
        {"Form1.UpDown1.down", f1->UpDown1->downButton()}};
    return controls.value(name);
}

// The text of the label that a control is labelled by, as a screen reader finds it.
QString labelledBy(QAccessibleInterface *field) {
    const auto labels = field->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

// What a screen reader announces a control by: its accessible name.
QString announcedName(QWidget *widget) {
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(widget);
    if (!field)
        return QStringLiteral("(no accessible interface)");
    return field->text(QAccessible::Name);
}

// Shows the control's window in the language now chosen: the main window is relabelled
// at once, the two dialogs when they open on a line of the log (the first is the
// header's, the last a report).
void showWindowOf(Program &p, const QString &name) {
    if (name.startsWith(u"Form2."))
        p.f1->ListBox1->select(0);
    else if (name.startsWith(u"Edit."))
        p.f1->ListBox1->selectLast();
    else
        return;
    p.f1->editSelectedLine();
}

void closeWindowOf(Program &p, const QString &name) {
    if (name.startsWith(u"Form2."))
        p.f2->Button1->click();
    if (name.startsWith(u"Edit."))
        p.f1->editDialog()->reject();
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void fieldsAreNamedInTheCurrentLanguage_data();
    void fieldsAreNamedInTheCurrentLanguage();
    void titlesLabelTheirFields();
    void windowsAreAFrameAndDialogs_data();
    void windowsAreAFrameAndDialogs();
    void dropDownsTellTheItemTheyShow_data();
    void dropDownsTellTheItemTheyShow();
};

void AccessibilityTest::fieldsAreNamedInTheCurrentLanguage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    auto row = [](const char *name, const char *polish, const char *english) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(polish)
                            << QString::fromUtf8(english);
    };
    row("Form1.Edit1", "Używany znak", "Used call");
    row("Form1.Edit2", "Data (rrrr-mm-dd)", "Date (yyyy-mm-dd)");
    row("Form1.ComboBox1", "Pasmo", "Band");
    row("Form1.ComboBox2", "Emisja", "Mode");
    row("Form1.ComboBox2.edit", "Emisja", "Mode");
    row("Form1.Edit3", "Czas UTC (gg:mm)", "Time UTC (hh:mm)");
    row("Form1.UpDown1.up", "Czas UTC, o minutę później", "Time UTC, one minute later");
    row("Form1.UpDown1.down", "Czas UTC, o minutę wcześniej", "Time UTC, one minute earlier");
    row("Form1.Edit4", "Znak 1, znak", "Call 1, call sign");
    row("Form1.Edit7", "Znak 1, Raport nad.", "Call 1, Report Sent");
    row("Form1.Edit8", "Znak 1, Grupa nad.", "Call 1, Group Sent");
    row("Form1.Edit9", "Znak 2, znak", "Call 2, call sign");
    row("Form1.Edit5", "Znak 2, Raport nad.", "Call 2, Report Sent");
    row("Form1.Edit6", "Znak 2, Grupa nad.", "Call 2, Group Sent");
    row("Form1.ListBox1", "Plik wyjściowy:", "Output file:");
    row("Form2.Edit1", "Używany znak", "Used call");
    row("Form2.Edit10", "Zawody", "Contest's Name");
    row("Form2.Edit7", "Liczba punktów", "Claimed Score");
    row("Form2.Edit9", "Kategoria", "Category");
    row("Form2.Edit2", "Imię i nazwisko", "Name and Surname");
    row("Form2.Edit3", "E-mail", "E-mail");
    row("Form2.Edit4", "Ulica", "Street");
    row("Form2.Edit5", "Miasto", "City");
    row("Form2.Edit6", "Kraj", "Country");
    row("Form2.Edit8", "Znaki wszystkich operatorów (oddzielone spacjami)",
        "Calls of all operators (separated by SPACE)");
    row("Form2.Memo1", "Komentarz", "Soapbox comments");
    row("Edit.bandBox", "Pasmo", "Band");
    row("Edit.modeBox", "Emisja", "Mode");
    row("Edit.dateField", "Data (rrrr-mm-dd)", "Date (yyyy-mm-dd)");
    row("Edit.timeField", "Czas UTC (gg:mm)", "Time UTC (hh:mm)");
    row("Edit.call1Field", "Znak 1, znak", "Call 1, call sign");
    row("Edit.report1Field", "Znak 1, Raport nad.", "Call 1, Report Sent");
    row("Edit.serial1Field", "Znak 1, Grupa nad.", "Call 1, Group Sent");
    row("Edit.call2Field", "Znak 2, znak", "Call 2, call sign");
    row("Edit.report2Field", "Znak 2, Raport nad.", "Call 2, Report Sent");
    row("Edit.serial2Field", "Znak 2, Grupa nad.", "Call 2, Group Sent");
    row("Edit.lineField", "Tego wiersza nie da się odczytać jako raportu. Popraw jego tekst:",
        "This line cannot be read as a report. Edit its text:");
}

void AccessibilityTest::fieldsAreNamedInTheCurrentLanguage() {
    QFETCH(QString, name);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    QWidget *field = control(p, name);
    QVERIFY(field);
    // To English and back: the name follows each switch.
    for (const auto &[button, expected] :
         {std::pair{p.f1->RadioButton2, english}, std::pair{p.f1->RadioButton1, polish}}) {
        button->click();
        showWindowOf(p, name);
        QCOMPARE(announcedName(field), expected);
        closeWindowOf(p, name);
    }
}

// Every title that stands for one field is linked to it, so that a screen reader finds
// the title from the field; the address heading stands over three and titles none.
void AccessibilityTest::titlesLabelTheirFields() {
    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    p.f1->ListBox1->selectLast();
    p.f1->editSelectedLine();  // the edit dialog labels itself when it opens
    for (QWidget *window : {static_cast<QWidget *>(p.f1), static_cast<QWidget *>(p.f2),
                            static_cast<QWidget *>(p.f1->editDialog())}) {
        // The call help's country lines and the duplicate hint are texts of
        // their own, which the fields' and the Add button's descriptions carry.
        const QList<QLabel *> notes{p.f1->call1Help()->countryLabel(), p.f1->call2Help()->countryLabel(),
                                    p.f1->duplicateHint};
        for (QLabel *title : window->findChildren<QLabel *>()) {
            if (title == p.f2->Label7 || notes.contains(title))
                continue;
            QVERIFY2(title->buddy(), qPrintable(title->text()));
            QAccessibleInterface *field = QAccessible::queryAccessibleInterface(title->buddy());
            QCOMPARE(labelledBy(field), title->text());
        }
    }
}

void AccessibilityTest::windowsAreAFrameAndDialogs_data() {
    QTest::addColumn<QString>("name");  // a control of the window
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::newRow("main window") << "Form1.Edit1" << int(QAccessible::Window) << "Ondalog"
                                 << "Ondalog";
    QTest::newRow("header dialog") << "Form2.Edit1" << int(QAccessible::Dialog)
                                   << QString::fromUtf8("Nagłówek Cabrillo") << "Cabrillo Header";
    QTest::newRow("edit dialog") << "Edit.call1Field" << int(QAccessible::Dialog) << "Popraw raport"
                                 << "Edit report";
}

// A screen reader names the window the focus is in by its title, in the language it
// shows, and takes a dialog for a dialog.
void AccessibilityTest::windowsAreAFrameAndDialogs() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    for (const auto &[button, title] :
         {std::pair{p.f1->RadioButton2, english}, std::pair{p.f1->RadioButton1, polish}}) {
        button->click();
        showWindowOf(p, name);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(control(p, name)->window());
        QVERIFY(window);
        QCOMPARE(int(window->role()), role);
        QCOMPARE(window->text(QAccessible::Name), title);
        closeWindowOf(p, name);
    }
}

void AccessibilityTest::dropDownsTellTheItemTheyShow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");  // at start, or as the report was logged
    QTest::addColumn<QString>("next");   // after the Down key
    QTest::newRow("band") << "Form1.ComboBox1" << "20M" << "15M";
    QTest::newRow("mode") << "Form1.ComboBox2" << "SSB" << "CW";
    QTest::newRow("report's band") << "Edit.bandBox" << "20M" << "15M";
    QTest::newRow("report's mode") << "Edit.modeBox" << "SSB" << "CW";
}

// Named by its title, a drop-down box still gives a screen reader the item it shows:
// as its value, and as the text of the box or of its edit box.
void AccessibilityTest::dropDownsTellTheItemTheyShow() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QString, next);
    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    showWindowOf(p, name);
    auto *box = qobject_cast<QComboBox *>(control(p, name));
    QVERIFY(box);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(int(field->role()), int(QAccessible::ComboBox));
    auto shownText = [field] {
        QAccessibleInterface *text = field;
        if (!text->textInterface())  // an editable box: its edit box holds the text
            text = field->child(1);
        return text && text->textInterface()
                   ? text->textInterface()->text(0, text->textInterface()->characterCount())
                   : QStringLiteral("(no text)");
    };
    QCOMPARE(field->text(QAccessible::Value), shown);
    QCOMPARE(shownText(), shown);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(field->text(QAccessible::Value), next);
    QCOMPARE(shownText(), next);
    QVERIFY(field->text(QAccessible::Name) != next);
    closeWindowOf(p, name);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
