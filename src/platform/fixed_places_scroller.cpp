// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fixed_places_scroller.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace ondalog {

FixedPlacesScroller::FixedPlacesScroller(QWidget *window, QSize content)
    : QObject(window), m_window(window), m_content(content) {
    m_across = new QScrollBar(Qt::Horizontal, window);
    m_down = new QScrollBar(Qt::Vertical, window);
    for (QScrollBar *bar : {m_across, m_down}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { scrollTo(QPoint(m_across->value(), m_down->value())); });
    }
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { showFocused(now); });
}

void FixedPlacesScroller::setContent(QSize content) {
    m_content = content;
    layBars();
}

QSize FixedPlacesScroller::view() const {
    return m_window->size() - QSize(m_down->isVisible() ? m_down->width() : 0,
                                    m_across->isVisible() ? m_across->height() : 0);
}

bool FixedPlacesScroller::eventFilter(QObject *watched, QEvent *event) {
    // Shown too: controls made after the bars would stand over them.
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        layBars();
    return QObject::eventFilter(watched, event);
}

void FixedPlacesScroller::layBars() {
    const int extent = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_down);
    const QSize size = m_window->size();
    // A bar takes room from the other direction, which may then need its bar too.
    bool down = size.height() < m_content.height();
    bool across = size.width() < m_content.width();
    down = size.height() - (across ? extent : 0) < m_content.height();
    across = size.width() - (down ? extent : 0) < m_content.width();
    const QSize view(size.width() - (down ? extent : 0), size.height() - (across ? extent : 0));
    m_across->setVisible(across);
    m_down->setVisible(down);
    m_across->setGeometry(0, size.height() - extent, view.width(), extent);
    m_down->setGeometry(size.width() - extent, 0, extent, view.height());
    m_across->setRange(0, std::max(0, m_content.width() - view.width()));
    m_down->setRange(0, std::max(0, m_content.height() - view.height()));
    m_across->setPageStep(view.width());
    m_down->setPageStep(view.height());
    m_across->setSingleStep(m_window->fontMetrics().height());
    m_down->setSingleStep(m_window->fontMetrics().height());
    for (QScrollBar *bar : {m_across, m_down})
        bar->raise();
    scrollTo(QPoint(m_across->value(), m_down->value()));
}

void FixedPlacesScroller::scrollTo(QPoint offset) {
    const QPoint by = m_offset - offset;
    if (by.isNull())
        return;
    m_offset = offset;
    for (QWidget *control : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control != m_across && control != m_down && !control->isWindow())
            control->move(control->pos() + by);
}

void FixedPlacesScroller::showFocused(QWidget *focused) {
    if (!focused || focused->window() != m_window || focused == m_window)
        return;
    const QRect control(focused->mapTo(m_window, QPoint(0, 0)), focused->size());
    const QRect shown(QPoint(0, 0), view());
    if (shown.contains(control))
        return;
    // As little as brings the control into view, its top left first.
    QPoint to = m_offset;
    if (control.right() > shown.right())
        to.rx() += control.right() - shown.right();
    if (control.left() - (to.x() - m_offset.x()) < 0)
        to.rx() = m_offset.x() + control.left();
    if (control.bottom() > shown.bottom())
        to.ry() += control.bottom() - shown.bottom();
    if (control.top() - (to.y() - m_offset.y()) < 0)
        to.ry() = m_offset.y() + control.top();
    m_across->setValue(to.x());
    m_down->setValue(to.y());
}

}  // namespace ondalog
