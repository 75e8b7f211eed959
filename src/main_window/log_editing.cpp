// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting the log from the log list: editing and deleting lines, undo and redo,
// by keys while the list has the focus and by its context menu.
#include "edit_dialog/edit_dialog.h"
#include "header_dialog/tform2.h"
#include "log_check/time_order.h"
#include "log_format/header_block.h"
#include "log_model/log_command.h"
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "ui_text/call_help_texts.h"
#include "ui_text/log_check_texts.h"
#include "ui_text/log_list_texts.h"
#include "ui_text/spoken_texts.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace ondalog {
namespace {

// The command that undo would undo (before) or redo would do again (at index).
// A change as the middle of a sentence: "dodanie raportu", "add report".
QString changeInWords(LogChange change, Language language) {
    QString name = logChangeTexts(change).name.in(language);
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name;
}

const LogCommand *commandAt(const QUndoStack &history, int index) {
    if (index < 0 || index >= history.count())
        return nullptr;
    return static_cast<const LogCommand *>(history.command(index));
}

}  // namespace

void TForm1::setupLogEditing() {
    // Every change of the log, undone and redone ones included, leaves it unsaved; a
    // load replaces it with a file's lines and leaves the flag as it was.
    connect(&m_log, &LogModel::rowsReplaced, this, [this] { m_session.setLogModified(true); });

    auto action = [this](QList<QKeySequence> keys, void (TForm1::*handler)()) {
        auto *a = new QAction(ListBox1);
        a->setShortcuts(keys);
        // Only while the list has the focus: in an edit box the same keys keep their
        // meaning there (Ctrl+Z undoes its typing).
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setShortcutVisibleInContextMenu(true);
        ListBox1->addAction(a);
        connect(a, &QAction::triggered, this, guarded([this, handler] { (this->*handler)(); }));
        return a;
    };
    editLineAction = action({Qt::Key_Enter, Qt::Key_Return}, &TForm1::editSelectedLine);
    deleteLineAction = action({Qt::Key_Delete}, &TForm1::deleteSelectedLine);
    undoAction = action({Qt::CTRL | Qt::Key_Z}, &TForm1::undoLogChange);
    redoAction = action({Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
                        &TForm1::redoLogChange);
    sortByTimeAction = action({Qt::CTRL | Qt::Key_T}, &TForm1::sortByTime);
    readLineAction = action({Qt::CTRL | Qt::Key_L}, &TForm1::readSelectedLine);
    showMarksAction = action({Qt::SHIFT | Qt::Key_F1}, &TForm1::showSelectedLineMarks);
    // One action for the key and the menu item, so that Ctrl+E is no second shortcut of
    // the same key: from every control of the window, as the window's other keys.
    adifExportAction = new QAction(ListBox1);
    adifExportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    adifExportAction->setShortcutContext(Qt::WindowShortcut);
    adifExportAction->setShortcutVisibleInContextMenu(true);
    adifExportAction->setAutoRepeat(false);
    ListBox1->addAction(adifExportAction);
    connect(adifExportAction, &QAction::triggered, this, [this] { adifExportButton->click(); });
    summaryAction = new QAction(ListBox1);
    summaryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    summaryAction->setShortcutContext(Qt::WindowShortcut);
    summaryAction->setShortcutVisibleInContextMenu(true);
    summaryAction->setAutoRepeat(false);
    ListBox1->addAction(summaryAction);
    connect(summaryAction, &QAction::triggered, this, [this] { summaryButton->click(); });

    m_logListMenu = new QMenu(this);
    m_logListMenu->addAction(editLineAction);
    m_logListMenu->addAction(deleteLineAction);
    m_logListMenu->addSeparator();
    m_logListMenu->addAction(undoAction);
    m_logListMenu->addAction(redoAction);
    m_logListMenu->addSeparator();
    m_logListMenu->addAction(sortByTimeAction);
    m_logListMenu->addAction(readLineAction);
    m_logListMenu->addAction(showMarksAction);
    m_logListMenu->addSeparator();
    m_logListMenu->addAction(adifExportAction);
    m_logListMenu->addAction(summaryAction);

    ListBox1->setLineCheck([this](int row) { return m_check.faults(row); },
                           [this](LineFaults faults) { return lineFaultReasons(faults, language()); });
    connect(&m_check, &LogCheck::marksChanged, ListBox1->viewport(), qOverload<>(&QWidget::update));

    connect(ListBox1, &LogListBox::lineActivated, this, guarded([this] { editSelectedLine(); }));
    connect(ListBox1, &LogListBox::contextMenuRequested, this, &TForm1::showLogListMenu);
    connect(ListBox1, &LogListBox::selectionChanged, this, &TForm1::updateLogListActions);
    connect(&m_log, &LogModel::rowsReplaced, this, &TForm1::updateLogListActions);
    connect(&m_log, &LogModel::reset, this, &TForm1::updateLogListActions);
    connect(&m_history, &QUndoStack::indexChanged, this, &TForm1::updateLogListActions);
}

// Built when first asked for, so that the program's start does not wait for it.
EditDialog *TForm1::editDialog() {
    if (m_editDialog)
        return m_editDialog;
    m_editDialog = new EditDialog(m_dialogs, m_session, this);
    connect(m_editDialog, &EditDialog::edited, this, &TForm1::lineEdited);
    connect(m_editDialog, &QDialog::finished, this, [this] {
        ListBox1->setFocus();
        ListBox1->select(ListBox1->selectedRow());
    });
    return m_editDialog;
}

void TForm1::updateLogListActions() {
    const Language now = language();
    const LogListCaptions &c = logListCaptions(now);
    const int row = ListBox1->selectedRow();
    editLineAction->setText(c.edit);
    editLineAction->setEnabled(row >= 0);
    deleteLineAction->setText(c.remove);
    deleteLineAction->setEnabled(row >= 0 && row >= m_log.firstRowStartingWith("QSO:"));
    const LogCommand *undone = commandAt(m_history, m_history.index() - 1);
    undoAction->setText(undone ? logChangeTexts(undone->change()).undo.in(now) : c.undo);
    undoAction->setEnabled(undone != nullptr);
    const LogCommand *redone = commandAt(m_history, m_history.index());
    redoAction->setText(redone ? logChangeTexts(redone->change()).redo.in(now) : c.redo);
    redoAction->setEnabled(redone != nullptr);
    sortByTimeAction->setText(c.sortByTime);
    readLineAction->setText(c.readLine);
    readLineAction->setEnabled(row >= 0);
    showMarksAction->setText(c.showMarks);
    showMarksAction->setEnabled(row >= 0);
    adifExportAction->setText(c.adifExport);
    summaryAction->setText(c.summary);
    loadCallListsAction->setText(call_help_text::kLoadCallLists.in(now));
}

void TForm1::showLogListMenu(QPoint globalPosition) {
    updateLogListActions();
    // Not exec(): the menu runs in the program's own event loop, like every window.
    m_logListMenu->popup(globalPosition);
}

void TForm1::editSelectedLine() {
    const int row = ListBox1->selectedRow();
    if (row < 0)
        return;
    if (row < m_log.firstRowStartingWith("QSO:"))
        Form2->editHeader();
    else
        editDialog()->edit(row, m_log.line(row), m_log.storage().encoding());
}

void TForm1::lineEdited(qsizetype row, const QString &line) {
    if (row >= m_log.count() || m_log.line(row) == line)
        return;  // OK without a change changes nothing, not even LogModified
    const LogChange change =
        editDialog()->editsReport() ? LogChange::EditReport : LogChange::EditLine;
    const QString name = logChangeTexts(change).name.in(language());
    m_history.push(LogCommand::editLine(m_log, row, line, change, name).release());
    ListBox1->select(int(row));
    say(spoken_text::kEdited.in(language()).arg(row + 1).arg(lineInWords(line)));
}

void TForm1::deleteSelectedLine() {
    const int row = ListBox1->selectedRow();
    if (row < 0 || row < m_log.firstRowStartingWith("QSO:"))
        return;  // the header is corrected as a whole, never a line at a time
    const QString line = m_log.line(row);
    const bool report = line.startsWith(u"QSO:");
    const BilingualMessage &question =
        report ? log_list_text::kDeleteReport : log_list_text::kDeleteLine;
    const Language now = language();
    // A stray Enter, Esc or the close box keeps the line.
    if (m_dialogs.message(this, question.title.in(now), question.text.in(now).arg(line),
                          MessageIcon::Question, MessageButtons::YesNoDefaultNo) != Answer::Yes)
        return;
    const LogChange change = report ? LogChange::DeleteReport : LogChange::DeleteLine;
    const QString name = logChangeTexts(change).name.in(now);
    m_history.push(LogCommand::deleteLine(m_log, row, change, name).release());
    ListBox1->select(std::min(row, int(m_log.count()) - 1));
    say(spoken_text::kDeleted.in(now).arg(row + 1).arg(lineInWords(line)));
}

void TForm1::undoLogChange() {
    const int index = m_history.index() - 1;
    if (!commandAt(m_history, index))
        return;
    const LogChange change = commandAt(m_history, index)->change();
    m_history.undo();
    selectAfterUndoOrRedo(index);
    say(spoken_text::kUndone.in(language()).arg(changeInWords(change, language())));
}

void TForm1::redoLogChange() {
    const int index = m_history.index();
    if (!commandAt(m_history, index))
        return;
    const LogChange change = commandAt(m_history, index)->change();
    m_history.redo();
    selectAfterUndoOrRedo(index);
    say(spoken_text::kRedone.in(language()).arg(changeInWords(change, language())));
}

void TForm1::readSelectedLine() {
    const int row = ListBox1->selectedRow();
    if (row >= 0)
        say(m_log.line(row));
}

void TForm1::showSelectedLineMarks() {
    const int row = ListBox1->selectedRow();
    if (row < 0)
        return;
    ListBox1->showReasonsOf(row, spoken_text::kNoMarks.in(language()));
}

void TForm1::sortByTime() {
    const QStringList lines = m_log.lines();
    const QStringList sorted = inTimeOrder(lines);
    qsizetype first = 0;
    while (first < lines.size() && lines[first] == sorted[first])
        ++first;
    if (first == lines.size())
        return;  // already in order: nothing to undo
    qsizetype last = lines.size() - 1;
    while (lines[last] == sorted[last])
        --last;
    const qsizetype length = last - first + 1;
    m_history.push(new LogCommand(m_log, LogChange::SortByTime, first, lines.mid(first, length),
                                  sorted.mid(first, length),
                                  logChangeTexts(LogChange::SortByTime).name.in(language())));
    ListBox1->select(int(first));
}

void TForm1::selectAfterUndoOrRedo(int index) {
    // The listener sees what changed: the first row the change touched, or the line
    // that now stands in its place.
    const int first = int(commandAt(m_history, index)->firstRow());
    ListBox1->select(std::min(first, int(m_log.count()) - 1));
}

}  // namespace ondalog
