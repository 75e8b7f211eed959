#include "main_window/log_list_box.h"

#include "log_model/log_model.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace ondalog {
namespace {

constexpr int kMargin = 2;  // pixels left of each line

// Whether the font draws every character with the same advance, as the columns of the
// log need; judged by drawing, since fonts do not always declare it.
bool drawsFixedPitch(const QFont &font) {
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(u'M');
    return metrics.horizontalAdvance(u'i') == advance && metrics.horizontalAdvance(u' ') == advance &&
           metrics.horizontalAdvance(u'1') == advance;
}

// Courier New of 8 points where it exists, else the system's fixed-pitch font.
QFont logFont() {
    QFont font(QStringLiteral("Courier New"), 8);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (drawsFixedPitch(font))
        return font;
    for (QFont fallback : {QFontDatabase::systemFont(QFontDatabase::FixedFont),
                           QFont(QStringLiteral("monospace"))}) {
        fallback.setPointSize(8);
        fallback.setStyleHint(QFont::TypeWriter);
        if (drawsFixedPitch(fallback))
            return fallback;
    }
    return font;
}

}  // namespace

LogListBox::LogListBox(QWidget *parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    viewport()->setBackgroundRole(QPalette::Base);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The lines are laid out in columns, so the font must be fixed-pitch.
    setFont(logFont());
    updateScrollBars();
}

int LogListBox::rowHeight() const { return std::max(14, fontMetrics().height()); }

int LogListBox::visibleRows() const { return std::max(1, viewport()->height() / rowHeight()); }

int LogListBox::topRow() const { return verticalScrollBar()->value(); }

void LogListBox::widen(const QString &line) { m_longest = std::max(m_longest, line.size()); }

void LogListBox::append(const QString &line) {
    m_lines.append(line);
    widen(line);
    updateScrollBars();
    viewport()->update();
    if (m_mirror)
        m_mirror->append(line);
}

void LogListBox::replaceLines(QStringList lines) {
    m_lines = std::move(lines);
    m_longest = 0;
    for (const QString &line : std::as_const(m_lines))
        widen(line);
    m_selected = -1;
    verticalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
    if (m_mirror)
        m_mirror->replaceAll(m_lines);
}

void LogListBox::select(int row) {
    if (row < 0 || row >= m_lines.size())
        return;
    m_selected = row;
    QScrollBar *bar = verticalScrollBar();
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + visibleRows())
        bar->setValue(row - visibleRows() + 1);
    viewport()->update();
}

void LogListBox::updateScrollBars() {
    const int rows = visibleRows();
    verticalScrollBar()->setPageStep(rows);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max(0, int(m_lines.size()) - rows));
    const int width = kMargin * 2 + int(m_longest) * fontMetrics().horizontalAdvance(u'M');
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
        select(m_selected);
}

void LogListBox::paintEvent(QPaintEvent *) {
    QPainter painter(viewport());
    const int height = rowHeight();
    const int first = topRow();
    const int last = std::min(int(m_lines.size()), first + visibleRows() + 1);
    const int left = kMargin - horizontalScrollBar()->value();
    const int ascent = fontMetrics().ascent() + (height - fontMetrics().height()) / 2;
    for (int row = first; row < last; ++row) {
        const int top = (row - first) * height;
        if (row == m_selected) {
            painter.fillRect(0, top, viewport()->width(), height, palette().highlight());
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(QPalette::Text));
        }
        painter.drawText(left, top + ascent, m_lines.at(row));
        if (row == m_selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = QRect(0, top, viewport()->width(), height);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void LogListBox::mousePressEvent(QMouseEvent *event) {
    const int row = topRow() + int(event->position().y()) / rowHeight();
    if (row < m_lines.size())
        select(row);
    QAbstractScrollArea::mousePressEvent(event);
}

void LogListBox::keyPressEvent(QKeyEvent *event) {
    const int rows = visibleRows();
    int target;
    switch (event->key()) {
    case Qt::Key_Up: target = m_selected - 1; break;
    case Qt::Key_Down: target = m_selected + 1; break;
    case Qt::Key_PageUp: target = m_selected - rows; break;
    case Qt::Key_PageDown: target = m_selected + rows; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = int(m_lines.size()) - 1; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    select(std::clamp(target, 0, int(m_lines.size()) - 1));
}

}  // namespace ondalog
