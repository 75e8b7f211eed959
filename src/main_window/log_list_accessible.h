// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QHash>

#include <functional>

class QAccessibleEvent;

namespace ondalog {

class LogListBox;

// What a screen reader gets of the log list: a list whose items are the lines of the
// log, each named by its text and described by the reasons of its mark, with the
// selected line as the list's selection and the line the keys act on as its focus.
// The list keeps no object per line, so neither does this: a line's interface is made
// when a screen reader first asks for it and forgotten when the line changes.
class LogListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit LogListAccessible(LogListBox *list);
    ~LogListAccessible() override;

    LogListBox *list() const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The list's own actions (edit, delete, undo...) as far as they can be done now.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedCellCount(); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    // One line stays selected once chosen, as with the keys and the mouse.
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The lines were brought up to date before the event was sent (rowsReplaced).
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    // The rows [first, first + removed) gave way to inserted ones.
    void rowsReplaced(int first, int removed, int inserted);
    void reset();
    // Tells, once the current events are handled, which line is selected and which
    // one the keys act on, so that a screen reader reads it as it moves.
    void announceCurrentRow();

private:
    void forgetRows(int first, int last);
    void announceNow();

    mutable QHash<int, QAccessible::Id> m_rows;
    bool m_announcementPending = false;
    int m_announcedSelection = -1;  // the selected row a screen reader was last told of
};

// What the log list tells screen readers; nothing while none listens, so a log of a
// million lines pays nothing for it.
namespace log_list_accessibility {
void rowsReplaced(LogListBox &list, qsizetype first, qsizetype removed, qsizetype inserted);
void reset(LogListBox &list);
void currentRowMoved(LogListBox &list);
// The events also go to a watcher while one is set, as the tests do: without a screen
// reader the platform takes none.
void setEventWatcher(std::function<void(QAccessibleEvent &)> watcher);
}  // namespace log_list_accessibility

}  // namespace ondalog
