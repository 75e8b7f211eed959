// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

namespace ondalog {

// Where a window whose frame would stand at `frame` goes so that it lies inside `area`,
// the free part of a screen: where it already does, unmoved; else moved in just as far
// as needed. A window wider or taller than the area starts at the area's left or top
// edge, so that its title bar and first controls can be reached.
QPoint placeInside(const QRect &frame, const QRect &area);

// A window's frame wanted at `frame`, made to lie inside `area`: no wider and no taller
// than the area, then moved in as placeInside() does.
QRect fitInside(const QRect &frame, const QRect &area);

// The free area of the screen that holds `point`, or of the primary screen; empty with
// no screen at all.
QRect freeAreaAt(const QPoint &point);

// Where a window whose frame would stand at `frame` goes on the screen that holds its
// top-left corner (or the primary one): inside that screen's free area.
QPoint placeOnScreen(const QRect &frame);

}  // namespace ondalog
