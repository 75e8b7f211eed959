// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_fit.h"

#include "screen/window_place.h"

#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace ondalog {

void fitWindow(QWidget *window, const QRect &frame, const QSize &margins) {
    const QRect area = freeAreaAt(frame.topLeft());
    if (area.isEmpty()) {
        window->resize(frame.size() - margins);
        window->move(frame.topLeft());
        return;
    }
    const QRect fitted = fitInside(frame, area);
    window->resize((fitted.size() - margins).expandedTo(window->minimumSize()));
    window->move(fitted.topLeft());
}

QSize sizeWithoutScrolling(QWidget *window, QScrollArea *controls, int width) {
    QLayout *layout = window->layout();
    QWidget *body = controls->widget();
    if (!layout || !body)
        return window->size();
    // Round the controls: the margins, and what else the layout holds below them.
    // Texts set since the last layout (a relabelling) count too.
    if (QLayout *inner = body->layout()) {
        inner->invalidate();
        inner->activate();
    }
    const QMargins margins = layout->contentsMargins();
    int besides = margins.top() + margins.bottom();
    for (int i = 0; i < layout->count(); ++i)
        if (layout->itemAt(i)->widget() != controls)
            besides += layout->itemAt(i)->sizeHint().height() + layout->spacing();
    // Room for a scroll bar down the side beside the controls' least width: a window
    // whose height the screen cuts, or a frame a pixel short at a fractional scale,
    // scrolls down without cutting a control across.
    const int scrollBar = controls->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                         controls->verticalScrollBar());
    const int across = std::max(width - margins.left() - margins.right(),
                                body->minimumSizeHint().width() + scrollBar);
    // Wrapped texts take the height they need at that width, the scroll bar's room
    // left out.
    const int down = std::max(body->minimumSizeHint().height(),
                              body->hasHeightForWidth() ? body->heightForWidth(across - scrollBar) : 0);
    return {across + margins.left() + margins.right(), down + besides};
}

void widenForControls(QWidget *window, QScrollArea *controls) {
    const int across = sizeWithoutScrolling(window, controls, window->width()).width();
    if (across <= window->width())
        return;
    const QRect frame = window->frameGeometry();
    const QSize margins = frame.size() - window->size();
    fitWindow(window, QRect(frame.topLeft(), QSize(across, window->height()) + margins), margins);
}

void keepWindowOnScreen(QWidget *window) {
    // At once, and again when the window system will have framed it.
    for (const int ms : {0, 250}) {
        QTimer::singleShot(ms, window, [guarded = QPointer<QWidget>(window)] {
            if (!guarded || !guarded->isVisible() || guarded->isMaximized() || guarded->isFullScreen())
                return;
            const QRect frame = guarded->frameGeometry();
            const QRect area = freeAreaAt(frame.topLeft());
            if (area.isEmpty() || area.contains(frame))
                return;
            fitWindow(guarded, frame, frame.size() - guarded->size());
        });
    }
}

}  // namespace ondalog
