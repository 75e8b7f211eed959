// SPDX-License-Identifier: GPL-3.0-or-later
// The call and serial fields take what the columns of a QSO: line hold, and the
// header's contest name what a CONTEST line may hold; a character more beeps.
#include "edit_dialog/edit_dialog.h"
#include "support/program_fixture.h"

#include <QClipboard>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

QWidget *call1(Program &p) { return p.f1->Edit4; }
QWidget *serial1(Program &p) { return p.f1->Edit8; }
QWidget *call2(Program &p) { return p.f1->Edit9; }
QWidget *serial2(Program &p) { return p.f1->Edit6; }
QWidget *report1(Program &p) { return p.f1->Edit7; }
QWidget *contestName(Program &p) { return p.f2->Edit10; }

// The edit dialog opened on a report, as Enter in the log list opens it.
EditDialog *editDialogOnAReport(Program &p) {
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    p.f1->ListBox1->selectLast();
    p.f1->editSelectedLine();
    activate(p.f1->editDialog());
    return p.f1->editDialog();
}
QWidget *editedCall2(Program &p) { return editDialogOnAReport(p)->call2Field; }
QWidget *editedSerial1(Program &p) { return editDialogOnAReport(p)->serial1Field; }

}  // namespace

class EntryLimitsTest : public QObject {
    Q_OBJECT
private slots:
    void typedTextStopsAtTheLimit_data();
    void typedTextStopsAtTheLimit();
    void pastedTextIsCutToTheLimit_data();
    void pastedTextIsCutToTheLimit();
    void programmaticTextOfTheContestNameIsKept();
};

void EntryLimitsTest::typedTextStopsAtTheLimit_data() {
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    auto row = [](const char *name, ControlOf control, const char *typed, const char *shown,
                  int beeps) {
        QTest::newRow(name) << control << QString::fromUtf8(typed) << QString::fromUtf8(shown)
                            << beeps;
    };
    row("Call 1 at 13", call1, "sp9abcdefghij", "SP9ABCDEFGHIJ", 0);
    row("Call 1 beyond 13", call1, "sp9abcdefghijkl", "SP9ABCDEFGHIJ", 2);
    row("Call 2 beyond 13", call2, "dl1234567890xy", "DL1234567890X", 1);
    row("serial 1 at 6", serial1, "123456", "123456", 0);
    row("serial 1 beyond 6", serial1, "1234567", "123456", 1);
    row("serial 2 beyond 6", serial2, "001ab23", "001AB2", 1);
    // The report keeps its silent limit of two characters in SSB.
    row("edit dialog: call beyond 13", editedCall2, "ok1abcdefghijk", "OK1ABCDEFGHIJ", 1);
    row("edit dialog: serial beyond 6", editedSerial1, "1234567", "123456", 1);
    row("report stays silent", report1, "5959", "59", 0);
    row("contest name: letters raised", contestName, "sp-dx-2024", "SP-DX-2024", 0);
    row("contest name: space and punctuation refused", contestName, "sp dx.", "SPDX", 2);
    row("contest name: letters outside ASCII refused", contestName, "kraków", "KRAKW", 1);
    row("contest name beyond 32", contestName, "abcdefghijklmnopqrstuvwxyz0123456789",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 4);
}

void EntryLimitsTest::typedTextStopsAtTheLimit() {
    QFETCH(ControlOf, control);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    Program p;
    QWidget *w = reach(p, control);
    static_cast<QLineEdit *>(w)->selectAll();
    QTest::keyClick(w, Qt::Key_Delete);
    typeText(w, typed);
    QCOMPARE(shownText(w), shown);
    QCOMPARE(p.dialogs.beeps, beeps);
    QVERIFY(p.dialogs.boxes.isEmpty());
}

void EntryLimitsTest::pastedTextIsCutToTheLimit_data() {
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::newRow("Call 1 whole") << ControlOf(call1) << QString() << QStringLiteral("sp9abc") << QStringLiteral("SP9ABC") << 0;
    QTest::newRow("Call 1 cut") << ControlOf(call1) << QStringLiteral("SP9") << QStringLiteral("abcdefghijklmn")
                                << QStringLiteral("SP9ABCDEFGHIJ") << 1;
    QTest::newRow("serial 2 cut") << ControlOf(serial2) << QString() << QStringLiteral("12345678") << QStringLiteral("123456") << 1;
    QTest::newRow("contest name filtered") << ControlOf(contestName) << QString() << QStringLiteral("sp dx contest")
                                           << QStringLiteral("SPDXCONTEST") << 1;
}

void EntryLimitsTest::pastedTextIsCutToTheLimit() {
    QFETCH(ControlOf, control);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    Program p;
    QWidget *w = reach(p, control);
    auto *edit = static_cast<QLineEdit *>(w);
    edit->selectAll();
    QTest::keyClick(w, Qt::Key_Delete);
    typeText(w, before);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shownText(w), shown);
    QCOMPARE(p.dialogs.beeps, beeps);
}

void EntryLimitsTest::programmaticTextOfTheContestNameIsKept() {
    // A header loaded from a file shows its contest name as it is.
    Program p;
    p.f2->Edit10->setText(QStringLiteral("SP DX CONTEST"));
    QCOMPARE(p.f2->Edit10->text(), QStringLiteral("SP DX CONTEST"));
}

QTEST_MAIN(EntryLimitsTest)
#include "entry_limits_test.moc"
