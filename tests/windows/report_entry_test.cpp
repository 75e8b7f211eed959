// SPDX-License-Identifier: GPL-3.0-or-later
// Adding a report with the Add button.
#include "support/program_fixture.h"

#include <QRadioButton>

using namespace ondalog;
using namespace ondalog::testing;

class ReportEntryTest : public QObject {
    Q_OBJECT
private slots:
    void refusedWithoutHeaderInBothLanguages();
    void refusedWithoutBothCallsAndNothingCleaned_data();
    void refusedWithoutBothCallsAndNothingCleaned();
    void addsLineAndPreparesTheNextReport();
    void spacesAreRemovedFromLineAndFields();
    void callOfSpacesOnlyPassesAndLeavesBlankColumns();
    void sameReportTwiceGivesTwoLines();
    void modeWithNoEntryGivesCw();
    void bandBoxHoldsOnlyItsSixEntries();
    void newLineIsScrolledIntoView();
};

void ReportEntryTest::refusedWithoutHeaderInBothLanguages() {
    Program p;
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().title, QStringLiteral("Błąd"));
    QCOMPARE(p.lastBox().text, QStringLiteral("Należy najpierw uzupełnic nagłówek pliku Cabrillo!"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    p.f1->RadioButton2->click();
    p.f1->Button4->click();
    QCOMPARE(p.lastBox().title, QStringLiteral("Error"));
    QCOMPARE(p.lastBox().text, QStringLiteral("Please set the Header of Cabrillo file first!"));
    QCOMPARE(p.f1->ListBox1->count(), 0);
    QVERIFY(!p.session.LogModified());
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP5ZZZ"));
}

void ReportEntryTest::refusedWithoutBothCallsAndNothingCleaned_data() {
    QTest::addColumn<QString>("call1");
    QTest::addColumn<QString>("call2");
    QTest::addColumn<bool>("english");
    QTest::newRow("no Call 2, Polish") << "SP 5ZZZ" << "" << false;
    QTest::newRow("no Call 1, English") << "" << "OK 1ABC" << true;
    QTest::newRow("neither") << "" << "" << false;
}

void ReportEntryTest::refusedWithoutBothCallsAndNothingCleaned() {
    QFETCH(QString, call1);
    QFETCH(QString, call2);
    QFETCH(bool, english);
    Program p;
    p.writeHeader();
    if (english)
        p.f1->RadioButton2->click();
    p.session.setLogModified(false);
    const qsizetype lines = p.f1->ListBox1->count();
    p.f1->Edit7->setText("5 9");
    p.addReport(call1, "1 2", call2, "3 4");
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().title, english ? QStringLiteral("Error") : QStringLiteral("Błąd"));
    QCOMPARE(p.lastBox().text, english ? QStringLiteral("No Call set!") : QStringLiteral("Brak znaku stacji!"));
    QCOMPARE(p.f1->ListBox1->count(), lines);
    QVERIFY(!p.session.LogModified());
    QCOMPARE(p.f1->Edit4->text(), call1);
    QCOMPARE(p.f1->Edit9->text(), call2);
    QCOMPARE(p.f1->Edit8->text(), QStringLiteral("1 2"));
    QCOMPARE(p.f1->Edit7->text(), QStringLiteral("5 9"));
}

void ReportEntryTest::addsLineAndPreparesTheNextReport() {
    Program p;
    p.writeHeader();
    p.session.setLogModified(false);
    activate(p.f1);
    focusTo(p.f1->Button2);
    p.addReport("SP5ZZZ", "1", "OK1ABC", "123");
    QCOMPARE(p.f1->ListBox1->lines().constLast(),
             QStringLiteral("QSO: 14000 PH 2003-04-05 1500 SP5ZZZ        59       1 OK1ABC        59     123 "));
    QVERIFY(p.session.LogModified());
    for (EditBox *cleared : {p.f1->Edit4, p.f1->Edit8, p.f1->Edit9, p.f1->Edit6})
        QCOMPARE(cleared->text(), QString());
    QCOMPARE(p.f1->Edit7->text(), QStringLiteral("59"));
    QCOMPARE(p.f1->Edit5->text(), QStringLiteral("59"));
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2003-04-05"));
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:00"));
    QVERIFY(p.f1->Edit4->hasFocus());
    QCOMPARE(p.f1->ListBox1->selectedRow(), int(p.f1->ListBox1->count()) - 1);
    QVERIFY(p.dialogs.boxes.isEmpty());
}

void ReportEntryTest::spacesAreRemovedFromLineAndFields() {
    Program p;
    p.writeHeader();
    p.f1->Edit7->setText(" 5 7");
    p.f1->Edit5->setText("5 8 ");
    // Call 1 is kept to see that its cleaned text was written back before emptying:
    // the report fields are not emptied, so they show it.
    p.addReport(" SP 5ZZZ ", " 1 ", "OK 1 ABC", "12 3");
    QCOMPARE(p.f1->ListBox1->lines().constLast(),
             QStringLiteral("QSO: 14000 PH 2003-04-05 1500 SP5ZZZ        57       1 OK1ABC        58     123 "));
    QCOMPARE(p.f1->Edit7->text(), QStringLiteral("57"));
    QCOMPARE(p.f1->Edit5->text(), QStringLiteral("58"));
}

void ReportEntryTest::callOfSpacesOnlyPassesAndLeavesBlankColumns() {
    Program p;
    p.writeHeader();
    p.addReport("   ", "1", "OK1ABC", "2");
    QCOMPARE(p.f1->ListBox1->lines().constLast(),
             QStringLiteral("QSO: 14000 PH 2003-04-05 1500               59       1 OK1ABC        59       2 "));
}

void ReportEntryTest::sameReportTwiceGivesTwoLines() {
    Program p;
    p.writeHeader();
    const qsizetype header = p.f1->ListBox1->count();
    p.addReport("A1", "1", "B2", "2");
    p.addReport("A1", "1", "B2", "2");
    QCOMPARE(p.f1->ListBox1->count(), header + 2);
    QCOMPARE(p.f1->ListBox1->lines()[header], p.f1->ListBox1->lines()[header + 1]);
}

void ReportEntryTest::modeWithNoEntryGivesCw() {
    Program p;
    p.writeHeader();
    p.f1->ComboBox2->setItemIndex(-1);
    p.addReport("A1", "1", "B2", "2");
    QCOMPARE(p.f1->ListBox1->lines().constLast().mid(11, 2), QStringLiteral("CW"));
}

void ReportEntryTest::bandBoxHoldsOnlyItsSixEntries() {
    Program p;
    QVERIFY(!p.f1->ComboBox1->isEditable());
    focusTo(p.f1->ComboBox1);
    QTest::keyClicks(p.f1->ComboBox1, "8");  // typing picks an entry, never free text
    QCOMPARE(p.f1->ComboBox1->currentText(), QStringLiteral("80M"));
    QCOMPARE(p.f1->ComboBox1->itemIndex(), 1);
    p.writeHeader();
    p.addReport("A1", "1", "B2", "2");
    QCOMPARE(p.f1->ListBox1->lines().constLast().mid(5, 6), QStringLiteral(" 3500 "));
}

void ReportEntryTest::newLineIsScrolledIntoView() {
    Program p;
    p.writeHeader();
    LogListBox *list = p.f1->ListBox1;
    const int rowsInView = list->viewport()->height() / list->rowHeight();
    QVERIFY(rowsInView > 3);
    for (int i = 0; i < 3 * rowsInView; ++i) {
        p.addReport("A1", QString::number(i), "B2", "2");
        const int last = int(list->count()) - 1;
        QCOMPARE(list->selectedRow(), last);
        QVERIFY(list->topRow() <= last && last < list->topRow() + rowsInView);
    }
    // The listener can still look back: Home, a click, End.
    focusTo(list);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->selectedRow(), 0);
    QCOMPARE(list->topRow(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->rowHeight() * 2 + 2));
    QCOMPARE(list->selectedRow(), 2);
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->selectedRow(), int(list->count()) - 1);
}

QTEST_MAIN(ReportEntryTest)
#include "report_entry_test.moc"
