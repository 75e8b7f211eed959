// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/window_fit.h"

#include "main_window/window_place.h"

#include <QPointer>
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

void keepWindowOnScreen(QWidget *window) {
    QTimer::singleShot(0, window, [guarded = QPointer<QWidget>(window)] {
        if (!guarded || !guarded->isVisible() || guarded->isMaximized() || guarded->isFullScreen())
            return;
        const QRect frame = guarded->frameGeometry();
        const QRect area = freeAreaAt(frame.topLeft());
        if (area.isEmpty() || area.contains(frame))
            return;
        fitWindow(guarded, frame, frame.size() - guarded->size());
    });
}

}  // namespace ondalog
