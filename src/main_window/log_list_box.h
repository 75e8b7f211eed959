#pragma once

#include "main_window/log_list_model.h"

#include <QListView>

namespace ondalog {

// The log list of the main window: the lines of the log in a fixed-pitch font, one
// row each. Rows have one height and no widgets of their own, so a list of a hundred
// thousand lines stays quick.
class LogListBox : public QListView {
    Q_OBJECT
public:
    explicit LogListBox(QWidget *parent = nullptr);

    const QStringList &lines() const { return m_model.lines(); }
    qsizetype count() const { return m_model.lines().size(); }
    void append(const QString &line) { m_model.append(line); }
    void replaceLines(QStringList lines) { m_model.replace(std::move(lines)); }

    // Selects the last line and scrolls it into view; nothing when the list is empty.
    void selectLast();
    // The selected row, -1 for none.
    int selectedRow() const;

private:
    LogListModel m_model;
};

}  // namespace ondalog
