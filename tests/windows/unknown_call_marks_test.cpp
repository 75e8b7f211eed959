// SPDX-License-Identifier: GPL-3.0-or-later
// The log list's quiet mark on a call that neither the call list nor another line of
// the log knows: where it is drawn, its reason in both languages, and that the save
// does not count it.
#include "call_data/call_data.h"
#include "main_window/log_list_box.h"
#include "support/program_fixture.h"

#include <QAccessible>
#include <QImage>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

const QString kFixtures = QStringLiteral(ONDALOG_CALL_DATA_FIXTURES);

void giveCallData(Program &p) {
    p.f1->setCallData(std::make_shared<const CallData>(readCallData({{}, kFixtures})));
}

// How many pixels of a row, as the list paints it, are of the colour given.
int pixelsOfRow(LogListBox *list, int row, QColor colour) {
    const QImage shown = list->viewport()->grab().toImage();
    // Where a screen reader is told the line stands.
    const QRect line = QAccessible::queryAccessibleInterface(list)->child(row)->rect();
    const QRect inViewport(list->viewport()->mapFromGlobal(line.topLeft()), line.size());
    int found = 0;
    for (int y = std::max(0, inViewport.top()); y <= std::min(shown.height() - 1, inViewport.bottom()); ++y)
        for (int x = 0; x < shown.width(); ++x)
            found += shown.pixelColor(x, y).rgb() == colour.rgb();
    return found;
}

QList<std::pair<int, int>> spansOf(const RowNotes &notes) {
    QList<std::pair<int, int>> spans;
    for (int i = 0; i < notes.count; ++i)
        spans << std::pair{notes.spans[size_t(i)].at, notes.spans[size_t(i)].length};
    return spans;
}

}  // namespace

class UnknownCallMarksTest : public QObject {
    Q_OBJECT
private slots:
    void aCallNoListKnowsIsNotedWithItsReason();
    void theGuessIsRankedInTheLinesMode();
    void aPortableFormOfAKnownCallIsNotNoted();
    void aCallOfAnotherLineIsKnown();
    void notesAreNoFaultsAndTheSaveDoesNotAsk();
    void aLineWithAFaultTellsBoth();
    void linesOfOtherProgramsAreNotedWhereTheirCallsStand();
    void withoutACallListNothingIsNoted();
    void notesOnEverySelectedLineTakeTheSelectionsColour();
};

void UnknownCallMarksTest::aCallNoListKnowsIsNotedWithItsReason() {
    Program p;
    giveCallData(p);
    p.writeHeader();
    p.addReport(QStringLiteral("SP9XZY"), QStringLiteral("1"), QStringLiteral("DL1ABC"), QStringLiteral("2"));
    LogListBox *list = p.f1->ListBox1;
    const int row = int(list->count()) - 1;
    QCOMPARE(spansOf(list->notes(row)), (QList<std::pair<int, int>>{{30, 6}}));
    QCOMPARE(list->reasons(row), QStringLiteral("Znaku SP9XZY nie ma w spisie znaków; czy chodziło o SP9XYZ?"));
    p.f1->RadioButton2->click();
    QCOMPARE(list->reasons(row), QStringLiteral("SP9XZY is not in the call list; did you mean SP9XYZ?"));
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(list)->child(row);
    QCOMPARE(line->text(QAccessible::Description), list->reasons(row));
    // Both calls, and one without a call like it.
    p.addReport(QStringLiteral("QQ1QQQ"), QStringLiteral("3"), QStringLiteral("SQ9ABD"), QStringLiteral("4"));
    QCOMPARE(spansOf(list->notes(row + 1)), (QList<std::pair<int, int>>{{30, 6}, {55, 6}}));
    QCOMPARE(list->reasons(row + 1),
             QStringLiteral("QQ1QQQ is not in the call list nor in another line of the log.\n"
                            "SQ9ABD is not in the call list; did you mean SQ9ABC?"));
    // A call the list holds, and the header, are not noted.
    QCOMPARE(list->notes(0).count, 0);
    p.addReport(QStringLiteral("SP9XYZ"), QStringLiteral("5"), QStringLiteral("DL1ABC"), QStringLiteral("6"));
    QCOMPARE(list->notes(row + 2).count, 0);
    QVERIFY(list->reasons(row + 2).isEmpty());
}

void UnknownCallMarksTest::theGuessIsRankedInTheLinesMode() {
    Program p;
    giveCallData(p);
    p.writeHeader();
    p.f1->RadioButton2->click();
    LogListBox *list = p.f1->ListBox1;
    // In CW an E (.) is an A (.-) with a dah lost; on SSB it sounds like Z.
    p.f1->ComboBox2->setItemIndex(1);
    p.addReport(QStringLiteral("SP9XYE"), QStringLiteral("1"), QStringLiteral("DL1ABC"), QStringLiteral("2"));
    const int row = int(list->count()) - 1;
    QCOMPARE(list->reasons(row), QStringLiteral("SP9XYE is not in the call list; did you mean SP9XYA?"));
    p.f1->history().undo();
    p.f1->ComboBox2->setItemIndex(0);
    p.addReport(QStringLiteral("SP9XYE"), QStringLiteral("1"), QStringLiteral("DL1ABC"), QStringLiteral("2"));
    QCOMPARE(list->reasons(row), QStringLiteral("SP9XYE is not in the call list; did you mean SP9XYZ?"));
}

void UnknownCallMarksTest::aPortableFormOfAKnownCallIsNotNoted() {
    Program p;
    giveCallData(p);
    p.writeHeader();
    LogListBox *list = p.f1->ListBox1;
    p.addReport(QStringLiteral("SP9XYZ/P"), QStringLiteral("1"), QStringLiteral("DL/OK1ABC"), QStringLiteral("2"));
    const int row = int(list->count()) - 1;
    QCOMPARE(list->notes(row).count, 0);
    // A call heard portable makes the call known in another line, and the other way.
    p.addReport(QStringLiteral("SP9QQQ/M"), QStringLiteral("3"), QStringLiteral("DL1ABC"), QStringLiteral("4"));
    QCOMPARE(list->notes(row + 1).count, 1);
    p.addReport(QStringLiteral("SP9QQQ"), QStringLiteral("5"), QStringLiteral("DL1ABC"), QStringLiteral("6"));
    QCOMPARE(list->notes(row + 1).count, 0);
    QCOMPARE(list->notes(row + 2).count, 0);
    // A miscopied portable call is guessed inside its marks.
    p.f1->RadioButton2->click();
    p.addReport(QStringLiteral("SP9XZY/P"), QStringLiteral("7"), QStringLiteral("DL1ABC"), QStringLiteral("8"));
    QCOMPARE(list->reasons(row + 3), QStringLiteral("SP9XZY/P is not in the call list; did you mean SP9XYZ/P?"));
}

void UnknownCallMarksTest::aCallOfAnotherLineIsKnown() {
    Program p;
    giveCallData(p);
    p.writeHeader();
    p.addReport(QStringLiteral("SP9QQQ"), QStringLiteral("1"), QStringLiteral("DL1ABC"), QStringLiteral("2"));
    LogListBox *list = p.f1->ListBox1;
    const int row = int(list->count()) - 1;
    QCOMPARE(list->notes(row).count, 1);
    // Heard again, in small letters or as the other station: known from both lines.
    p.addReport(QStringLiteral("OK1ABC"), QStringLiteral("3"), QStringLiteral("sp9qqq"), QStringLiteral("4"));
    QCOMPARE(list->notes(row).count, 0);
    QCOMPARE(list->notes(row + 1).count, 0);
    p.f1->history().undo();
    QCOMPARE(list->notes(row).count, 1);
    // The same call as both stations of one line is still one line.
    p.addReport(QStringLiteral("SP9QQR"), QStringLiteral("5"), QStringLiteral("SP9QQR"), QStringLiteral("6"));
    QCOMPARE(list->notes(row + 1).count, 1);
}

void UnknownCallMarksTest::notesAreNoFaultsAndTheSaveDoesNotAsk() {
    QTemporaryDir dir;
    Program p;
    giveCallData(p);
    p.writeHeader();
    p.addReport(QStringLiteral("SP9XZY"), QStringLiteral("1"), QStringLiteral("QQ1QQQ"), QStringLiteral("2"));
    const int row = int(p.f1->ListBox1->count()) - 1;
    QCOMPARE(p.f1->ListBox1->notes(row).count, 2);
    QCOMPARE(p.f1->ListBox1->faults(row), LineFaults(0));
    QCOMPARE(p.f1->logCheck().markedLines(), 0);
    p.dialogs.clear();
    p.dialogs.chooseFile(dir.filePath(QStringLiteral("log.cbr")));
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik Cabrillo został zapisany!"));
}

void UnknownCallMarksTest::aLineWithAFaultTellsBoth() {
    Program p;
    giveCallData(p);
    p.writeHeader();
    p.addReport(QStringLiteral("SP9XZY"), QString(), QStringLiteral("DL1ABC"), QStringLiteral("2"));
    const int row = int(p.f1->ListBox1->count()) - 1;
    QCOMPARE(p.f1->ListBox1->reasons(row),
             QStringLiteral("Brak raportu lub numeru jednej ze stacji.\n"
                            "Znaku SP9XZY nie ma w spisie znaków; czy chodziło o SP9XYZ?"));
}

void UnknownCallMarksTest::linesOfOtherProgramsAreNotedWhereTheirCallsStand() {
    Program p;
    giveCallData(p);
    p.writeHeader();
    p.f1->log().append(QStringLiteral("QSO: 14000 PH 2003-04-05 1500 SP9XZY 59 1 DL1ABC 59 2"));
    const int row = int(p.f1->ListBox1->count()) - 1;
    QCOMPARE(spansOf(p.f1->ListBox1->notes(row)), (QList<std::pair<int, int>>{{30, 6}}));
    // In a UTF-8 log a letter takes two bytes and one column.
    p.f1->log().replaceAll({QStringLiteral("SOAPBOX: Łódź"),
                            QStringLiteral("QSO: 14000 PH 2003-04-05 1500 SP9XYZ 59 1 ŁÓDŹ1 59 2")},
                           TextEncoding::Utf8);
    QCOMPARE(spansOf(p.f1->ListBox1->notes(1)), (QList<std::pair<int, int>>{{42, 5}}));
}

void UnknownCallMarksTest::withoutACallListNothingIsNoted() {
    Program p;
    p.writeHeader();
    p.addReport(QStringLiteral("SP9XZY"), QStringLiteral("1"), QStringLiteral("QQ1QQQ"), QStringLiteral("2"));
    const int row = int(p.f1->ListBox1->count()) - 1;
    QCOMPARE(p.f1->ListBox1->notes(row).count, 0);
    QVERIFY(p.f1->ListBox1->reasons(row).isEmpty());
}

// A run of selected lines: the dotted line of each is drawn in the selection's text
// colour, as on the line the keys act on, not in the note's hue on the highlight.
void UnknownCallMarksTest::notesOnEverySelectedLineTakeTheSelectionsColour() {
    Program p;
    giveCallData(p);
    p.writeHeader();
    for (const char *call : {"SP9XZY", "SQ9ABD", "QQ1QQQ"})
        p.addReport(QString::fromLatin1(call), QStringLiteral("1"), QStringLiteral("DL1ABC"), QStringLiteral("2"));
    LogListBox *list = p.f1->ListBox1;
    const int last = int(list->count()) - 1;
    const QColor note = LogListBox::noteColor(list->palette());
    QVERIFY(pixelsOfRow(list, last - 2, note) > 0);  // not selected yet
    list->select(last - 1);
    list->extendSelection(last);
    QCOMPARE(pixelsOfRow(list, last - 1, note), 0);
    QCOMPARE(pixelsOfRow(list, last, note), 0);
    QVERIFY(pixelsOfRow(list, last - 2, note) > 0);
}

QTEST_MAIN(UnknownCallMarksTest)
#include "unknown_call_marks_test.moc"
