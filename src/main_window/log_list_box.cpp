// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/log_list_box.h"

#include "log_model/log_model.h"
#include "main_window/log_list_accessible.h"
#include "platform/log_list_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

namespace ondalog {
namespace {

constexpr int kFocusFrame = 2;  // the frame round the focused list; the row outline is inside it
// The stripe that shows a mark also on a selected row stands inside the focus frame and
// the row outline, so that all three show at once.
constexpr int kStripeLeft = kFocusFrame + 1;
constexpr int kMarkStripe = 3;
constexpr int kMargin = kStripeLeft + kMarkStripe + 2;  // pixels left of each line
const QColor kWarningHue(255, 170, 0);
const QColor kNoteHue(0, 110, 210);

QColor blend(const QColor &from, const QColor &to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

}  // namespace

LogListBox::LogListBox(LogModel &model, QWidget *parent)
    : QAbstractScrollArea(parent), m_model(model) {
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    viewport()->setBackgroundRole(QPalette::Base);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The lines are laid out in columns, so the font must be fixed-pitch.
    setFont(logListFont());
    connect(&m_model, &LogModel::rowsReplaced, this, &LogListBox::rowsReplaced);
    connect(&m_model, &LogModel::reset, this, &LogListBox::modelReset);
    updateScrollBars();
}

QStringList LogListBox::lines() const { return m_model.lines(); }

qsizetype LogListBox::count() const { return m_model.count(); }

int LogListBox::rowHeight() const { return std::max(14, fontMetrics().height()); }

int LogListBox::visibleRows() const { return std::max(1, viewport()->height() / rowHeight()); }

int LogListBox::topRow() const { return verticalScrollBar()->value(); }

void LogListBox::rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted) {
    log_list_accessibility::rowsReplaced(*this, first, removed, inserted);
    // The selection stays on its line; a replaced line passes it to its replacement,
    // a removed one to the line that takes its place.
    int selected = m_selected;
    if (selected >= first + removed)
        selected += int(inserted - removed);
    else if (selected >= first)
        selected = inserted > 0 ? int(first + std::min<qsizetype>(selected - first, inserted - 1))
                                : std::min(int(first), int(m_model.count()) - 1);
    updateScrollBars();
    // A change of the lines leaves the one line selected that the keys act on.
    setSelection(selected, selected);
    viewport()->update();
}

void LogListBox::modelReset() {
    log_list_accessibility::reset(*this);
    verticalScrollBar()->setValue(0);
    updateScrollBars();
    setSelection(-1, -1);
    viewport()->update();
}

void LogListBox::setSelected(int row) {
    if (row == m_selected)
        return;
    m_selected = row;
    emit selectionChanged(row);
    log_list_accessibility::currentRowMoved(*this);
}

void LogListBox::setSelection(int anchor, int row) {
    const std::pair<int, int> before = selectedRange();
    m_anchor = anchor;
    setSelected(row);
    if (selectedRange() != before)
        emit selectedRangeChanged();
}

void LogListBox::scrollTo(int row) {
    QScrollBar *bar = verticalScrollBar();
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + visibleRows())
        bar->setValue(row - visibleRows() + 1);
    viewport()->update();
}

void LogListBox::select(int row) {
    if (row < 0 || row >= m_model.count())
        return;
    setSelection(row, row);
    scrollTo(row);
}

void LogListBox::extendSelection(int row) {
    if (row < 0 || row >= m_model.count())
        return;
    setSelection(m_anchor >= 0 ? m_anchor : row, row);
    scrollTo(row);
}

std::pair<int, int> LogListBox::selectedRange() const {
    if (m_selected < 0)
        return {-1, -1};
    const int anchor = m_anchor >= 0 ? m_anchor : m_selected;
    return {std::min(anchor, m_selected), std::max(anchor, m_selected)};
}

bool LogListBox::isSelected(int row) const {
    const auto [first, last] = selectedRange();
    return row >= 0 && row >= first && row <= last;
}

void LogListBox::updateScrollBars() {
    const int rows = visibleRows();
    verticalScrollBar()->setPageStep(rows);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max(0, int(m_model.count()) - rows));
    const int width = kMargin * 2 + int(m_model.longestLineLength()) * fontMetrics().horizontalAdvance(u'M');
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fontMetrics().horizontalAdvance(u'M'));
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
}

void LogListBox::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    // A selected row that was in view stays in view, also when a scroll bar appearing
    // takes some of the height.
    const int oldRows = std::max(1, event->oldSize().height() / rowHeight());
    const int top = topRow();
    const bool selectedWasInView = m_selected >= top && m_selected < top + oldRows;
    updateScrollBars();
    if (selectedWasInView)
        scrollTo(m_selected);
}

void LogListBox::setLineCheck(std::function<LineFaults(int)> faults,
                              std::function<QString(LineFaults)> reasons) {
    m_faults = std::move(faults);
    m_reasons = std::move(reasons);
    viewport()->update();
}

LineFaults LogListBox::faults(int row) const {
    if (!m_faults || row < 0 || row >= m_model.count())
        return 0;
    return m_faults(row);
}

QString LogListBox::faultReasons(int row) const {
    const LineFaults marked = faults(row);
    return marked && m_reasons ? m_reasons(marked) : QString();
}

void LogListBox::setRowNotes(std::function<RowNotes(int)> notes, std::function<QString(int)> reasons) {
    m_notes = std::move(notes);
    m_noteReasons = std::move(reasons);
    viewport()->update();
}

RowNotes LogListBox::notes(int row) const {
    if (!m_notes || row < 0 || row >= m_model.count())
        return {};
    return m_notes(row);
}

QString LogListBox::noteReasons(int row) const {
    return notes(row).count > 0 && m_noteReasons ? m_noteReasons(row) : QString();
}

QString LogListBox::reasons(int row) const {
    const QString faults = faultReasons(row);
    const QString notes = noteReasons(row);
    return faults.isEmpty() || notes.isEmpty() ? faults + notes : faults + u'\n' + notes;
}

QColor LogListBox::markColor(const QPalette &palette) {
    // A warm tint of the list's own background, so that its text keeps the contrast
    // the palette gives it: light backgrounds move a third of the way to amber, dark
    // ones towards a dim amber that light text still reads well on.
    const QColor base = palette.color(QPalette::Base);
    if (base.lightness() >= 128)
        return blend(base, kWarningHue, 0.3);
    return blend(base, kWarningHue.darker(250), 0.6);
}

QColor LogListBox::warningTextColor(const QPalette &palette) {
    return palette.color(QPalette::Window).lightness() >= 128 ? kWarningHue.darker(220) : kWarningHue;
}

QColor LogListBox::noteColor(const QPalette &palette) {
    return palette.color(QPalette::Base).lightness() >= 128 ? kNoteHue : kNoteHue.lighter(170);
}

void LogListBox::showReasonsOf(int row, const QString &noMarks) {
    if (row < 0 || row >= count())
        return;
    scrollTo(row);
    const QString text = reasons(row).isEmpty() ? noMarks : reasons(row);
    const QPoint below(kMargin, (row - topRow() + 1) * rowHeight());
    QToolTip::showText(viewport()->mapToGlobal(below), text, viewport());
}

bool LogListBox::viewportEvent(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString reasons = this->reasons(rowAt(help->pos()));
        if (reasons.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), reasons, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void LogListBox::paintEvent(QPaintEvent *) {
    QPainter painter(viewport());
    const int height = rowHeight();
    const int first = topRow();
    const int last = std::min(int(m_model.count()), first + visibleRows() + 1);
    const int left = kMargin - horizontalScrollBar()->value();
    const int ascent = fontMetrics().ascent() + (height - fontMetrics().height()) / 2;
    const QColor mark = markColor(palette());
    for (int row = first; row < last; ++row) {
        const int top = (row - first) * height;
        const bool marked = faults(row) != 0;
        if (isSelected(row)) {
            painter.fillRect(0, top, viewport()->width(), height, palette().highlight());
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            if (marked)
                painter.fillRect(0, top, viewport()->width(), height, mark);
            painter.setPen(palette().color(QPalette::Text));
        }
        drawLine(painter, row, left, top + ascent);
        drawNotes(painter, row, left, top + ascent);
        if (marked)
            painter.fillRect(kStripeLeft, top, kMarkStripe, height, kWarningHue);
    }
    if (hasFocus())
        paintFocus(painter);
}

void LogListBox::drawLine(QPainter &painter, int row, int left, int baseline) {
    const qsizetype length = m_model.lineLength(row);
    const int advance = fontMetrics().horizontalAdvance(u'M');
    // A line of ordinary length is drawn whole; of a very long one (a file that is not
    // a log, loaded by mistake) only the characters in view, the font being fixed-pitch.
    constexpr qsizetype kDrawnWhole = 1024;
    qsizetype from = 0;
    qsizetype n = length;
    if (length > kDrawnWhole && advance > 0) {
        from = std::clamp<qsizetype>(-left / advance - 1, 0, length);
        n = std::min<qsizetype>(length - from, viewport()->width() / advance + 3);
    }
    const QString text = from == 0 && n == length ? m_model.line(row) : m_model.linePart(row, from, n);
    m_paintedCharacters += text.size();
    painter.drawText(left + int(from) * advance, baseline, text);
}

// A dotted line under each note, in the note's hue, or the selection's text colour on
// the selected rows.
void LogListBox::drawNotes(QPainter &painter, int row, int left, int baseline) {
    const RowNotes marked = notes(row);
    if (marked.count == 0)
        return;
    const int advance = fontMetrics().horizontalAdvance(u'M');
    const QColor color = isSelected(row) ? palette().color(QPalette::HighlightedText) : noteColor(palette());
    painter.save();
    painter.setPen(QPen(color, 1, Qt::DotLine));
    const int y = std::min(baseline + fontMetrics().descent(), baseline + 2);
    for (int i = 0; i < marked.count; ++i) {
        const RowNotes::Span &span = marked.spans[size_t(i)];
        painter.drawLine(left + span.at * advance, y, left + (span.at + span.length) * advance - 1, y);
    }
    painter.restore();
}

void LogListBox::paintFocus(QPainter &painter) {
    // Drawn by hand rather than by the style, which may show focus only after a Tab or
    // not at all, so that the listener always sees where the keys go: a frame round
    // the list and a dotted outline round the row Enter and Delete act on.
    const QRect inside = viewport()->rect();
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrame));
    painter.setBrush(Qt::NoBrush);
    constexpr int half = kFocusFrame / 2;
    painter.drawRect(inside.adjusted(half, half, -half, -half));
    const int row = currentRow();
    if (row < 0)
        return;
    const int top = (row - topRow()) * rowHeight();
    QPen dotted(palette().color(isSelected(row) ? QPalette::HighlightedText : QPalette::Text));
    dotted.setStyle(Qt::DotLine);
    painter.setPen(dotted);
    painter.drawRect(QRect(kFocusFrame, top, inside.width() - 2 * kFocusFrame, rowHeight())
                         .adjusted(0, 0, -1, -1));
}

int LogListBox::currentRow() const {
    if (m_selected >= 0)
        return m_selected;
    return m_model.count() > 0 ? topRow() : -1;
}

void LogListBox::focusInEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusInEvent(event);
    log_list_accessibility::currentRowMoved(*this);
    viewport()->update();
}

void LogListBox::focusOutEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void LogListBox::mouseDoubleClickEvent(QMouseEvent *event) {
    const int row = rowAt(event->position().toPoint());
    if (row < 0) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    select(row);
    emit lineActivated(row);
}

void LogListBox::contextMenuEvent(QContextMenuEvent *event) {
    // A right-click picks the row it is on first, as a left click would; on a row of
    // the selected run it keeps the run, for what acts on every row selected.
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (const int row = rowAt(event->pos()); row >= 0 && !isSelected(row))
            select(row);
    }
    emit contextMenuRequested(event->globalPos());
}

int LogListBox::rowAt(QPoint viewportPosition) const {
    if (viewportPosition.y() < 0)
        return -1;
    const int row = topRow() + viewportPosition.y() / rowHeight();
    return row < m_model.count() ? row : -1;
}

void LogListBox::mousePressEvent(QMouseEvent *event) {
    if (const int row = rowAt(event->position().toPoint()); row >= 0) {
        // A right-click on a row of the selected run leaves it for the context menu.
        if (event->modifiers() & Qt::ShiftModifier)
            extendSelection(row);
        else if (event->button() != Qt::RightButton || !isSelected(row))
            select(row);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void LogListBox::keyPressEvent(QKeyEvent *event) {
    // Shift+F10 opens the menu as the menu key does. The window system turns only the
    // menu key into a context-menu event, so this one is made here, at the same place.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint at = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        QCoreApplication::sendEvent(this, &menuKey);
        return;
    }
    const int rows = visibleRows();
    // With nothing selected, the arrows first select the row the focus outline is on.
    const int current = currentRow();
    const int step = m_selected < 0 ? 0 : 1;
    int target;
    switch (event->key()) {
    case Qt::Key_Up: target = current - step; break;
    case Qt::Key_Down: target = current + step; break;
    case Qt::Key_PageUp: target = current - rows * step; break;
    case Qt::Key_PageDown: target = current + rows * step; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = int(m_model.count()) - 1; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    if (m_model.count() == 0)
        return;
    const int row = std::clamp(target, 0, int(m_model.count()) - 1);
    if (event->modifiers() & Qt::ShiftModifier)
        extendSelection(row);
    else
        select(row);
}

}  // namespace ondalog
