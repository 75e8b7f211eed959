// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/log_list_accessible.h"

#include "log_model/log_model.h"
#include "main_window/log_list_box.h"
#include "ui_text/spoken_texts.h"

#include <QAccessible>
#include <QAction>
#include <QPointer>
#include <QTimer>

#include <climits>

namespace ondalog {
namespace {

std::function<void(QAccessibleEvent &)> &eventWatcher() {
    static std::function<void(QAccessibleEvent &)> watcher;
    return watcher;
}

bool someoneListens() { return QAccessible::isActive() || eventWatcher(); }

void send(QAccessibleEvent &event) {
    if (eventWatcher())
        eventWatcher()(event);
    QAccessible::updateAccessibility(&event);
}

// The name a screen reader offers one of the list's actions by: its menu text, without
// a mnemonic or the dots of an item that opens a dialog.
QString actionName(const QAction *action) {
    QString name = action->text();
    name.remove(u'&');
    if (name.endsWith(u'…'))
        name.chop(1);
    return name.trimmed();
}

// The list's actions that can be done now, as its context menu offers them.
QList<QAction *> enabledActions(const LogListBox &list) {
    QList<QAction *> enabled;
    for (QAction *action : list.actions()) {
        if (action->isEnabled() && !action->text().isEmpty())
            enabled.append(action);
    }
    return enabled;
}

QAction *actionNamed(const LogListBox &list, const QString &name) {
    for (QAction *action : enabledActions(list)) {
        if (actionName(action) == name)
            return action;
    }
    return nullptr;
}

QStringList keysOf(const QAction *action) {
    QStringList keys;
    for (const QKeySequence &key : action->shortcuts())
        keys.append(key.toString(QKeySequence::NativeText));
    return keys;
}

// One line of the log list. It stands for the line it was made for: when that line
// changes or moves, the list forgets it, and a screen reader meets a new one.
class LogRowAccessible : public QAccessibleInterface,
                         public QAccessibleTableCellInterface,
                         public QAccessibleActionInterface {
public:
    LogRowAccessible(LogListBox *list, int row) : m_list(list), m_row(row) {}

    const LogListBox *list() const { return m_list; }
    int row() const { return m_row; }

    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override {
        QAccessibleInterface *list = parent();
        return list ? list->window() : nullptr;
    }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(m_list.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text type) const override {
        if (!isValid())
            return QString();
        switch (type) {
        // A report in words rather than its columns; Ctrl+L says the columns.
        case QAccessible::Name: return lineInWords(m_list->model().line(m_row));
        case QAccessible::Description: return m_list->reasons(m_row);
        default: return QString();
        }
    }

    // Where the line is on the screen; empty while it is scrolled out of view.
    QRect rect() const override {
        if (!isValid() || !m_list->isVisible())
            return QRect();
        const QWidget *viewport = m_list->viewport();
        const QRect line(0, (m_row - m_list->topRow()) * m_list->rowHeight(), viewport->width(),
                         m_list->rowHeight());
        if (!line.intersects(viewport->rect()))
            return QRect();
        return QRect(viewport->mapToGlobal(line.topLeft()), line.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = isSelected();
        state.focusable = true;
        state.focused = m_list->hasFocus() && m_row == m_list->currentRow();
        state.invisible = !m_list->isVisible();
        state.offscreen = rect().isEmpty();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return isValid() && m_list->isSelected(m_row); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // Selecting the line (as a click does, and as Qt's own list items offer it), and
    // once it is selected the list's actions on it.
    QStringList actionNames() const override {
        QStringList names{toggleAction()};
        if (isSelected()) {
            for (const QAction *action : enabledActions(*m_list))
                names.append(actionName(action));
        }
        return names;
    }

    void doAction(const QString &name) override {
        if (!isValid())
            return;
        m_list->select(m_row);
        if (name == toggleAction())
            return;
        if (QAction *action = actionNamed(*m_list, name))
            action->trigger();
    }

    QString localizedActionName(const QString &name) const override {
        return name == toggleAction() ? QAccessibleActionInterface::localizedActionName(name) : name;
    }

    QString localizedActionDescription(const QString &name) const override {
        return name == toggleAction() ? QAccessibleActionInterface::localizedActionDescription(name)
                                      : name;
    }

    QStringList keyBindingsForAction(const QString &name) const override {
        const QAction *action = m_list ? actionNamed(*m_list, name) : nullptr;
        return action ? keysOf(action) : QStringList();
    }

private:
    QPointer<LogListBox> m_list;
    int m_row;
};

LogListAccessible *accessibleOf(LogListBox &list) {
    return dynamic_cast<LogListAccessible *>(QAccessible::queryAccessibleInterface(&list));
}

}  // namespace

LogListAccessible::LogListAccessible(LogListBox *list) : QAccessibleWidget(list, QAccessible::List) {}

LogListAccessible::~LogListAccessible() {
    for (const QAccessible::Id id : std::as_const(m_rows))
        QAccessible::deleteAccessibleInterface(id);
}

LogListBox *LogListAccessible::list() const { return static_cast<LogListBox *>(widget()); }

int LogListAccessible::childCount() const { return isValid() ? int(list()->count()) : 0; }

QAccessibleInterface *LogListAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto known = m_rows.constFind(index); known != m_rows.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto *row = new LogRowAccessible(list(), index);
    m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int LogListAccessible::indexOfChild(const QAccessibleInterface *child) const {
    const auto *row = dynamic_cast<const LogRowAccessible *>(child);
    return row && row->list() == list() && row->isValid() ? row->row() : -1;
}

QAccessibleInterface *LogListAccessible::childAt(int x, int y) const {
    const QWidget *viewport = list()->viewport();
    const QPoint inside = viewport->mapFromGlobal(QPoint(x, y));
    if (!viewport->rect().contains(inside))
        return nullptr;
    return child(list()->topRow() + inside.y() / list()->rowHeight());
}

QAccessibleInterface *LogListAccessible::focusChild() const {
    return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
}

void *LogListAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList LogListAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    for (const QAction *action : enabledActions(*list()))
        names.append(actionName(action));
    return names;
}

void LogListAccessible::doAction(const QString &actionName) {
    if (QAction *action = actionNamed(*list(), actionName))
        action->trigger();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList LogListAccessible::keyBindingsForAction(const QString &actionName) const {
    if (const QAction *action = actionNamed(*list(), actionName))
        return keysOf(action);
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QAccessibleInterface *LogListAccessible::cellAt(int row, int column) const {
    return column == 0 ? child(row) : nullptr;
}

int LogListAccessible::selectedCellCount() const {
    const auto [first, last] = list()->selectedRange();
    return first < 0 ? 0 : last - first + 1;
}

QList<QAccessibleInterface *> LogListAccessible::selectedCells() const {
    QList<QAccessibleInterface *> cells;
    for (const int row : selectedRows())
        if (QAccessibleInterface *cell = child(row))
            cells.append(cell);
    return cells;
}

QList<int> LogListAccessible::selectedRows() const {
    const auto [first, last] = list()->selectedRange();
    QList<int> rows;
    for (int row = first; first >= 0 && row <= last; ++row)
        rows.append(row);
    return rows;
}

bool LogListAccessible::isRowSelected(int row) const { return list()->isSelected(row); }

bool LogListAccessible::selectRow(int row) {
    if (row < 0 || row >= list()->count())
        return false;
    list()->select(row);
    return true;
}

void LogListAccessible::rowsReplaced(int first, int removed, int inserted) {
    // A line replaced in place is a new line; one that moved up or down has another
    // place, so every line from the first change on is made anew when asked for.
    forgetRows(first, removed == inserted ? first + removed - 1 : INT_MAX);
    using Change = QAccessibleTableModelChangeEvent;
    auto tell = [this](Change::ModelChangeType type, int firstRow, int rows) {
        Change event(list(), type);
        event.setFirstRow(firstRow);
        event.setLastRow(firstRow + rows - 1);
        event.setFirstColumn(0);
        event.setLastColumn(0);
        send(event);
    };
    if (removed == inserted) {
        if (removed > 0)
            tell(Change::DataChanged, first, removed);
    } else {
        if (removed > 0)
            tell(Change::RowsRemoved, first, removed);
        if (inserted > 0)
            tell(Change::RowsInserted, first, inserted);
    }
    announceCurrentRow();
}

void LogListAccessible::reset() {
    forgetRows(0, INT_MAX);
    QAccessibleTableModelChangeEvent event(list(), QAccessibleTableModelChangeEvent::ModelReset);
    send(event);
    announceCurrentRow();
}

void LogListAccessible::forgetRows(int first, int last) {
    for (auto row = m_rows.begin(); row != m_rows.end();) {
        if (row.key() >= first && row.key() <= last) {
            QAccessible::deleteAccessibleInterface(row.value());
            row = m_rows.erase(row);
        } else {
            ++row;
        }
    }
    if (m_announcedSelection >= first && m_announcedSelection <= last)
        m_announcedSelection = -1;
}

void LogListAccessible::announceCurrentRow() {
    // After Qt's own focus event for the list, and once however many changes come in
    // one go.
    if (m_announcementPending)
        return;
    m_announcementPending = true;
    QTimer::singleShot(0, list(), [this] { announceNow(); });
}

void LogListAccessible::announceNow() {
    m_announcementPending = false;
    if (!someoneListens() || !isValid())
        return;
    LogListBox *list = this->list();
    const int selected = list->selectedRow();
    if (selected != m_announcedSelection) {
        if (m_announcedSelection >= 0 && m_announcedSelection < list->count()) {
            QAccessibleEvent event(list, QAccessible::SelectionRemove);
            event.setChild(m_announcedSelection);
            send(event);
        }
        if (selected >= 0) {
            QAccessibleEvent event(list, QAccessible::SelectionAdd);
            event.setChild(selected);
            send(event);
        }
        m_announcedSelection = selected;
    }
    if (list->hasFocus() && list->currentRow() >= 0) {
        QAccessibleEvent event(list, QAccessible::Focus);
        event.setChild(list->currentRow());
        send(event);
    }
}

namespace log_list_accessibility {

void rowsReplaced(LogListBox &list, qsizetype first, qsizetype removed, qsizetype inserted) {
    if (!someoneListens())
        return;
    if (LogListAccessible *accessible = accessibleOf(list))
        accessible->rowsReplaced(int(first), int(removed), int(inserted));
}

void reset(LogListBox &list) {
    if (!someoneListens())
        return;
    if (LogListAccessible *accessible = accessibleOf(list))
        accessible->reset();
}

void currentRowMoved(LogListBox &list) {
    if (!someoneListens())
        return;
    if (LogListAccessible *accessible = accessibleOf(list))
        accessible->announceCurrentRow();
}

void setEventWatcher(std::function<void(QAccessibleEvent &)> watcher) {
    eventWatcher() = std::move(watcher);
}

}  // namespace log_list_accessibility

}  // namespace ondalog
