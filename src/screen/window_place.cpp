// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/window_place.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace ondalog {
namespace {

int placeAlong(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QPoint placeInside(const QRect &frame, const QRect &area) {
    return {placeAlong(frame.left(), frame.width(), area.left(), area.width()),
            placeAlong(frame.top(), frame.height(), area.top(), area.height())};
}

QRect fitInside(const QRect &frame, const QRect &area) {
    const QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    return QRect(placeInside(fitted, area), fitted.size());
}

QRect freeAreaAt(const QPoint &point) {
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint placeOnScreen(const QRect &frame) {
    // On a small screen, or one scaled up, the classic place would leave part of the
    // window off the screen.
    const QRect area = freeAreaAt(frame.topLeft());
    return area.isEmpty() ? frame.topLeft() : placeInside(frame, area);
}

}  // namespace ondalog
