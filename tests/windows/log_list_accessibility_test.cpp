// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets of the log list: the lines as the items of a list, the
// reasons of each marked line, the line the keys act on announced as it moves and as
// the log changes, the selection, and actions that select, edit, delete and undo.
#include "edit_dialog/edit_dialog.h"
#include "main_window/log_list_accessible.h"
#include "support/program_fixture.h"
#include "ui_text/spoken_texts.h"

#include <QAccessible>
#include <QMenu>
#include <QAction>
#include <QRadioButton>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

const QString kReport1 =
    "QSO: 14000 PH 2003-04-05 1500 SP5ZZZ        59       1 OK1ABC        59     123 ";
const QString kReport2 =
    "QSO: 14000 PH 2003-04-05 1500 DL2XX         59       2 G4AAA         59       7 ";
const QString kReport3 =
    "QSO: 14000 PH 2003-04-05 1500 HA5X          59       3 S51A          59      42 ";

// The header of twelve lines and three reports, rows 12 to 14.
void writeLog(Program &p) {
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "123");
    p.addReport("DL2XX", "2", "G4AAA", "7");
    p.addReport("HA5X", "3", "S51A", "42");
}

QAccessibleInterface *accessibleList(Program &p) {
    return QAccessible::queryAccessibleInterface(p.f1->ListBox1);
}

// One event as a screen reader takes it: what it says, about which line.
struct Heard {
    QAccessible::Event type;
    int row;                      // -1 for the list itself
    QString line;                 // the line's text when it was told
    QAccessibleInterface *about;  // the line's interface, to tell a line made anew
    int change = -1;              // the kind of a change of rows
    int firstRow = -1;
    int lastRow = -1;
};

// Takes the list's events as the platform's screen-reader bridge would.
class Listener {
public:
    Listener() {
        log_list_accessibility::setEventWatcher([this](QAccessibleEvent &event) {
            Heard heard{event.type(), event.child(), QString(), event.accessibleInterface()};
            if (event.child() >= 0 && heard.about)
                heard.line = heard.about->text(QAccessible::Name);
            if (event.type() == QAccessible::TableModelChanged) {
                const auto &change = static_cast<QAccessibleTableModelChangeEvent &>(event);
                heard.change = change.modelChangeType();
                heard.firstRow = change.firstRow();
                heard.lastRow = change.lastRow();
            }
            m_heard.append(heard);
        });
    }
    ~Listener() { log_list_accessibility::setEventWatcher({}); }

    // What was told since the last call, once the events of the moment are handled.
    QList<Heard> take() {
        QApplication::processEvents();
        return std::exchange(m_heard, {});
    }

private:
    QList<Heard> m_heard;
};

QList<Heard> ofType(const QList<Heard> &heard, QAccessible::Event type) {
    QList<Heard> found;
    for (const Heard &h : heard) {
        if (h.type == type)
            found.append(h);
    }
    return found;
}

// The line a screen reader was last told has the focus; -1 for none.
int focusedRow(const QList<Heard> &heard) {
    const QList<Heard> focus = ofType(heard, QAccessible::Focus);
    return focus.isEmpty() ? -1 : focus.constLast().row;
}

}  // namespace

class LogListAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void linesAreTheItemsOfAList();
    void markedLinesAreDescribedByTheirReasons_data();
    void markedLinesAreDescribedByTheirReasons();
    void theLineTheKeysActOnIsAnnouncedAsItMoves();
    void changedLinesAreAnnouncedAnew();
    void selectionGoesThroughTheTableInterface();
    void runOfSelectedLinesIsTold();
    void actionsSelectEditDeleteAndUndoALine();
};

void LogListAccessibilityTest::linesAreTheItemsOfAList() {
    Program p;
    writeLog(p);
    LogListBox *list = p.f1->ListBox1;
    QAccessibleInterface *accessible = accessibleList(p);
    QCOMPARE(int(accessible->role()), int(QAccessible::List));
    QCOMPARE(accessible->childCount(), 15);
    QAccessibleTableInterface *table = accessible->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 15);
    QCOMPARE(table->columnCount(), 1);
    for (int row = 0; row < 15; ++row) {
        QAccessibleInterface *line = accessible->child(row);
        QVERIFY(line);
        QCOMPARE(int(line->role()), int(QAccessible::ListItem));
        QCOMPARE(line->text(QAccessible::Name), lineInWords(list->model().line(row)));
        QCOMPARE(line->parent(), accessible);
        QCOMPARE(accessible->indexOfChild(line), row);
        QCOMPARE(table->cellAt(row, 0), line);
        QCOMPARE(line->tableCellInterface()->rowIndex(), row);
    }
    QCOMPARE(accessible->child(14)->text(QAccessible::Name), lineInWords(kReport3));
    QCOMPARE(accessible->child(15), nullptr);

    // A screen reader's pointer finds the line under it; a line scrolled away is not
    // on the screen.
    list->select(14);
    QVERIFY(list->topRow() > 0);
    QAccessibleInterface *last = accessible->child(14);
    QVERIFY(!last->rect().isEmpty());
    QVERIFY(!last->state().offscreen);
    QCOMPARE(accessible->childAt(last->rect().center().x(), last->rect().center().y()), last);
    QVERIFY(accessible->child(0)->rect().isEmpty());
    QVERIFY(accessible->child(0)->state().offscreen);
}

void LogListAccessibilityTest::markedLinesAreDescribedByTheirReasons_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::newRow("good") << 12 << QString() << QString();
    QTest::newRow("empty serial") << 13 << "Brak raportu lub numeru jednej ze stacji."
                                  << "A report or serial of a station is empty.";
    QTest::newRow("earlier") << 14 << "Data i godzina są wcześniejsze niż w poprzednim raporcie."
                             << "The date and time are earlier than in the report before.";
    QTest::newRow("repeated") << 15
                              << "Te same dwie stacje, pasmo i emisja co we wcześniejszym raporcie."
                              << "The same two calls, band and mode as an earlier report.";
}

void LogListAccessibilityTest::markedLinesAreDescribedByTheirReasons() {
    QFETCH(int, row);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    Program p;
    p.writeHeader();
    p.addReport("SP1AAA", "001", "SP2BBB", "002");
    p.f1->Edit3->setText(QStringLiteral("15:01"));
    p.addReport("SP3CCC", "", "SP4DDD", "003");
    p.f1->Edit3->setText(QStringLiteral("14:30"));
    p.addReport("SP5EEE", "004", "SP6FFF", "005");
    p.f1->Edit3->setText(QStringLiteral("15:02"));
    p.addReport("SP1AAA", "006", "SP2BBB", "007");
    QAccessibleInterface *accessible = accessibleList(p);
    QCOMPARE(accessible->childCount(), 16);
    QAccessibleInterface *line = accessible->child(row);
    QVERIFY(line);
    QCOMPARE(line->text(QAccessible::Description), polish);
    p.f1->RadioButton2->click();
    QCOMPARE(line->text(QAccessible::Description), english);
}

void LogListAccessibilityTest::theLineTheKeysActOnIsAnnouncedAsItMoves() {
    Program p;
    writeLog(p);
    LogListBox *list = p.f1->ListBox1;
    Listener listener;
    focusTo(list);
    QList<Heard> heard = listener.take();
    QCOMPARE(focusedRow(heard), 14);  // the last report, selected as it was logged
    QCOMPARE(ofType(heard, QAccessible::Focus).constLast().line, lineInWords(kReport3));

    const std::pair<Qt::Key, int> moves[] = {
        {Qt::Key_Up, 13}, {Qt::Key_Home, 0}, {Qt::Key_PageDown, list->visibleRows()},
        {Qt::Key_End, 14}};
    int before = 14;
    for (const auto &[key, row] : moves) {
        QTest::keyClick(list, key);
        heard = listener.take();
        QCOMPARE(list->selectedRow(), row);
        QCOMPARE(focusedRow(heard), row);
        QCOMPARE(ofType(heard, QAccessible::Focus).constLast().line, lineInWords(list->model().line(row)));
        const QList<Heard> added = ofType(heard, QAccessible::SelectionAdd);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().row, row);
        const QList<Heard> removed = ofType(heard, QAccessible::SelectionRemove);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().row, before);
        before = row;
    }

    // While the listener types a report, the new line is selected but the focus stays
    // in the field he types in.
    focusTo(p.f1->Edit4);
    listener.take();
    p.addReport("SP6AAA", "4", "OK2BBB", "5");
    heard = listener.take();
    QCOMPARE(ofType(heard, QAccessible::SelectionAdd).size(), 1);
    QCOMPARE(ofType(heard, QAccessible::SelectionAdd).first().row, 15);
    QCOMPARE(focusedRow(heard), -1);
}

void LogListAccessibilityTest::changedLinesAreAnnouncedAnew() {
    Program p;
    writeLog(p);
    LogListBox *list = p.f1->ListBox1;
    QAccessibleInterface *accessible = accessibleList(p);
    Listener listener;
    focusTo(list);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(accessible->childCount(), 15);
    QAccessibleInterface *deleted = accessible->child(13);
    listener.take();

    // The next report takes the deleted one's place: the same row, but another line.
    p.dialogs.answer(Answer::Yes);
    QTest::keyClick(list, Qt::Key_Delete);
    QList<Heard> heard = listener.take();
    QList<Heard> changes = ofType(heard, QAccessible::TableModelChanged);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().change, int(QAccessibleTableModelChangeEvent::RowsRemoved));
    QCOMPARE(changes.first().firstRow, 13);
    QCOMPARE(changes.first().lastRow, 13);
    QCOMPARE(focusedRow(heard), 13);
    QCOMPARE(ofType(heard, QAccessible::Focus).constLast().line, lineInWords(kReport3));
    QVERIFY(ofType(heard, QAccessible::Focus).constLast().about != deleted);
    QCOMPARE(accessible->childCount(), 14);

    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    heard = listener.take();
    changes = ofType(heard, QAccessible::TableModelChanged);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().change, int(QAccessibleTableModelChangeEvent::RowsInserted));
    QCOMPARE(changes.first().firstRow, 13);
    QCOMPARE(changes.first().lastRow, 13);
    QCOMPARE(focusedRow(heard), 13);
    QCOMPARE(ofType(heard, QAccessible::Focus).constLast().line, lineInWords(kReport2));
    QCOMPARE(accessible->child(14)->text(QAccessible::Name), lineInWords(kReport3));

    // A line corrected in place.
    QTest::keyClick(list, Qt::Key_Return);
    EditDialog *d = p.f1->editDialog();
    QTRY_COMPARE(QApplication::activeWindow(), d);
    d->serial1Field->setText(QStringLiteral("22"));
    QTest::keyClick(d->call2Field, Qt::Key_Return);  // Enter presses OK
    QVERIFY(!d->isVisible());
    activate(p.f1);  // back in the list, as the window comes to the front again
    heard = listener.take();
    changes = ofType(heard, QAccessible::TableModelChanged);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().change, int(QAccessibleTableModelChangeEvent::DataChanged));
    QCOMPARE(changes.first().firstRow, 13);
    QCOMPARE(focusedRow(heard), 13);
    QVERIFY(ofType(heard, QAccessible::Focus).constLast().line.contains(u" 22, G4AAA"));
}

void LogListAccessibilityTest::selectionGoesThroughTheTableInterface() {
    Program p;
    writeLog(p);
    LogListBox *list = p.f1->ListBox1;
    QAccessibleInterface *accessible = accessibleList(p);
    QAccessibleTableInterface *table = accessible->tableInterface();
    QVERIFY(table);
    QVERIFY(table->selectRow(2));
    QCOMPARE(list->selectedRow(), 2);
    QCOMPARE(table->selectedRows(), QList<int>{2});
    QCOMPARE(table->selectedRowCount(), 1);
    QCOMPARE(table->selectedCells(), QList<QAccessibleInterface *>{accessible->child(2)});
    QVERIFY(table->isRowSelected(2));
    QVERIFY(!table->isRowSelected(3));
    QVERIFY(accessible->child(2)->state().selected);
    QVERIFY(accessible->child(2)->tableCellInterface()->isSelected());
    QVERIFY(!accessible->child(3)->state().selected);
    // One line stays selected, as with the keys; there is no line past the last.
    QVERIFY(!table->unselectRow(2));
    QVERIFY(!table->selectRow(15));
    QCOMPARE(list->selectedRow(), 2);
}

// A run of lines selected with Shift is selected for a screen reader too; the keys
// still act on the line the run ended on, and a change of the log leaves that one.
void LogListAccessibilityTest::runOfSelectedLinesIsTold() {
    Program p;
    writeLog(p);
    LogListBox *list = p.f1->ListBox1;
    QAccessibleTableInterface *table = accessibleList(p)->tableInterface();
    activate(p.f1);
    focusTo(list);
    list->select(12);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(list->selectedRange(), std::make_pair(12, 14));
    QCOMPARE(list->selectedRow(), 14);
    QCOMPARE(table->selectedRows(), (QList<int>{12, 13, 14}));
    QCOMPARE(table->selectedRowCount(), 3);
    QCOMPARE(table->selectedCells().size(), 3);
    QVERIFY(table->isRowSelected(13));
    QVERIFY(!table->isRowSelected(11));
    QVERIFY(accessibleList(p)->child(12)->state().selected);
    // Back up over where it began: the run turns round it.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(list, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(list->selectedRange(), std::make_pair(11, 12));
    // A right-click inside the run keeps it for the menu; a plain key makes it one line.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(20, (12 - list->topRow()) * list->rowHeight() + 3),
                           list->viewport()->mapToGlobal(QPoint(20, 3)));
    QApplication::sendEvent(list->viewport(), &menu);
    QCOMPARE(list->selectedRange(), std::make_pair(11, 12));
    p.f1->logListMenu()->hide();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->selectedRange(), std::make_pair(12, 12));
    // A change of the log leaves one line selected, the one the keys acted on.
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    p.addReport("YL2AB", "4", "LY1X", "5");
    QCOMPARE(list->selectedRange().first, list->selectedRange().second);
}

void LogListAccessibilityTest::actionsSelectEditDeleteAndUndoALine() {
    Program p;
    writeLog(p);
    LogListBox *list = p.f1->ListBox1;
    QAccessibleInterface *accessible = accessibleList(p);
    QCOMPARE(accessible->childCount(), 15);
    QAccessibleActionInterface *line = accessible->child(13)->actionInterface();
    QVERIFY(line);
    QCOMPARE(line->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    line->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(list->selectedRow(), 13);
    QCOMPARE(line->actionNames(),
             (QStringList{QAccessibleActionInterface::toggleAction(), "Popraw", QString::fromUtf8("Usuń"),
                          "Cofnij dodanie raportu", QString::fromUtf8("Sortuj według czasu"),
                          "Odczytaj wiersz pliku", QString::fromUtf8("Pokaż oznaczenia wiersza"),
                          "Eksport ADIF", "Podsumowanie"}));
    QCOMPARE(line->keyBindingsForAction(QString::fromUtf8("Usuń")),
             QStringList{QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText)});

    line->doAction("Popraw");
    EditDialog *d = p.f1->editDialog();
    QVERIFY(d->isVisible());
    QCOMPARE(d->call1Field->text(), QStringLiteral("DL2XX"));
    d->reject();

    p.dialogs.answer(Answer::Yes);
    line->doAction(QString::fromUtf8("Usuń"));
    QCOMPARE(list->model().line(13), kReport3);
    QCOMPARE(list->count(), 14);

    // The list's own actions act on the selected line, in the language shown.
    p.f1->RadioButton2->click();
    QAccessibleActionInterface *wholeList = accessible->actionInterface();
    QVERIFY(wholeList->actionNames().contains("Undo delete report"));
    wholeList->doAction("Undo delete report");
    QCOMPARE(list->model().line(13), kReport2);
    QCOMPARE(list->count(), 15);
    QVERIFY(!wholeList->actionNames().contains("Undo delete report"));
}

QTEST_MAIN(LogListAccessibilityTest)
#include "log_list_accessibility_test.moc"
