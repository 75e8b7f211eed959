// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_fit.h"

#include "screen/window_place.h"

#include <QLayout>
#include <QPointer>
#include <QScrollArea>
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
    const int across = std::max(width - margins.left() - margins.right(), body->minimumSizeHint().width());
    // Wrapped texts take the height they need at that width.
    const int down = std::max(body->minimumSizeHint().height(),
                              body->hasHeightForWidth() ? body->heightForWidth(across) : 0);
    return {across + margins.left() + margins.right(), down + besides};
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
