#pragma once

#include <QAbstractScrollArea>
#include <QStringList>

namespace ondalog {

class LogModel;

// The log list of the main window: the lines of the log, in file order, one row each
// in a fixed-pitch font, with one selected row. It paints only the rows in view and
// keeps no object per row, so adding a line to a list of a hundred thousand takes as
// long as adding one to an empty list.
class LogListBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LogListBox(QWidget *parent = nullptr);

    const QStringList &lines() const { return m_lines; }
    qsizetype count() const { return m_lines.size(); }
    void append(const QString &line);
    // Replaces every line; nothing is selected afterwards.
    void replaceLines(QStringList lines);

    // Until the list shows the log model itself, every change of its lines is
    // repeated in the model, which the recovery journal follows.
    void mirrorInto(LogModel *model) { m_mirror = model; }

    // Selects the last line and scrolls it into view; nothing when the list is empty.
    void selectLast() { select(int(m_lines.size()) - 1); }
    // The selected row, -1 for none.
    int selectedRow() const { return m_selected; }
    void select(int row);

    int rowHeight() const;
    // The first row in view.
    int topRow() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int visibleRows() const;
    void updateScrollBars();
    void widen(const QString &line);

    QStringList m_lines;
    int m_selected = -1;
    qsizetype m_longest = 0;  // characters in the longest line, for the horizontal range
    LogModel *m_mirror = nullptr;
};

}  // namespace ondalog
