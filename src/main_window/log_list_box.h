// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_check/log_check.h"
#include "platform/log_list_font.h"

#include <QAbstractScrollArea>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>

namespace ondalog {

class LogModel;

// Parts of a row worth a second look, marked more quietly than a fault: a call that no
// list knows. Each is underlined where it stands, in characters of the line.
struct RowNotes {
    struct Span {
        int at = 0;
        int length = 0;
    };
    std::array<Span, 2> spans;
    int count = 0;
};

// The log list of the main window: a view of the log, one line per row in a
// fixed-pitch font, with one selected row, or with Shift a run of rows around it. It paints only the rows in view and keeps
// no object per row, so adding a line to a log of a hundred thousand takes as long as
// adding one to an empty log.
class LogListBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LogListBox(LogModel &model, QWidget *parent = nullptr);

    const LogModel &model() const { return m_model; }
    QStringList lines() const;
    qsizetype count() const;

    // Selects the last line and scrolls it into view; nothing when the list is empty.
    void selectLast() { select(int(count()) - 1); }
    // The selected row, -1 for none.
    int selectedRow() const { return m_selected; }
    // Selects a row and scrolls it into view; a row outside the list changes nothing.
    void select(int row);
    // Moves the selection to a row and scrolls it into view, keeping the row where the
    // selection began: the rows between are selected too, as with Shift and a click or
    // an arrow.
    void extendSelection(int row);
    // The rows selected, first and last: the selected row alone, or the run that
    // extendSelection made; {-1, -1} when none is.
    std::pair<int, int> selectedRange() const;
    bool isSelected(int row) const;

    int rowHeight() const;
    // The first row in view.
    int topRow() const;
    // How many whole rows the list shows.
    int visibleRows() const;

    // Where the marks come from: the faults of a row, and the reasons shown for them
    // in the row's tooltip.
    void setLineCheck(std::function<LineFaults(int row)> faults,
                      std::function<QString(LineFaults)> reasons);
    // The faults a row is marked with, none without a check.
    LineFaults faults(int row) const;
    // The tooltip of a row: why it is marked, empty for a row without a mark.
    QString faultReasons(int row) const;
    // Where the notes of a row come from, and the reasons shown for them after the
    // faults' in the row's tooltip.
    void setRowNotes(std::function<RowNotes(int row)> notes, std::function<QString(int row)> reasons);
    RowNotes notes(int row) const;
    QString noteReasons(int row) const;
    // The tooltip of a row: why it is marked and what its notes say; empty for none.
    QString reasons(int row) const;
    // Shows the reasons of a row beside it, as the mouse resting on it does, for the
    // keyboard; a row without marks says none has them (noMarks).
    void showReasonsOf(int row, const QString &noMarks);
    // The background of a marked row in this palette.
    static QColor markColor(const QPalette &palette);
    // Text in the warm hue of the marks that reads on the window's background.
    static QColor warningTextColor(const QPalette &palette);
    // The quieter hue of a note: a call no list knows, underlined in the list and in
    // its field.
    static QColor noteColor(const QPalette &palette);

    // The row the keys act on: the selected one, or with none the first row in view;
    // -1 for an empty list.
    int currentRow() const;

    // Characters drawn by the paints so far: a long line costs what is in view of it.
    qsizetype paintedCharacters() const { return m_paintedCharacters; }

signals:
    void selectionChanged(int row);
    // The rows selected are others, or as many others.
    void selectedRangeChanged();
    // A double-click on a line.
    void lineActivated(int row);
    // A right-click or the menu key; the row under the mouse has been selected.
    void contextMenuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    int rowAt(QPoint viewportPosition) const;
    void paintFocus(QPainter &painter);
    void drawLine(QPainter &painter, int row, int left, int baseline);
    void drawNotes(QPainter &painter, int row, int left, int baseline);
    void rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted);
    void modelReset();
    void setSelected(int row);
    void setSelection(int anchor, int row);
    void scrollTo(int row);
    void updateScrollBars();

    LogModel &m_model;
    std::function<LineFaults(int)> m_faults;
    std::function<QString(LineFaults)> m_reasons;
    std::function<RowNotes(int)> m_notes;
    std::function<QString(int)> m_noteReasons;
    int m_selected = -1;
    int m_anchor = -1;  // where a run of selected rows began; m_selected when it is one row
    qsizetype m_paintedCharacters = 0;
};

}  // namespace ondalog
