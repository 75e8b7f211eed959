// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QScrollArea;
class QWidget;

namespace ondalog {

// Gives a window the place and size of `frame` (its frame included), or as near as the
// screen allows: no larger than the free area of the screen, and inside it. Until the
// window has been on the screen its frame is not known: `margins` stands for what the
// frame adds to the inside.
void fitWindow(QWidget *window, const QRect &frame, const QSize &margins);

// The size a window laid out round a scroll area of its controls needs to show them all
// without scrolling at about `width`: what its layout takes besides, and the controls'
// least room with a scroll bar beside, their wrapped texts as tall as they get at that
// width.
QSize sizeWithoutScrolling(QWidget *window, QScrollArea *controls, int width);

// A window shown, laid out round a scroll area of its controls, made wider where new
// captions (another language) need more room across, as far as the screen's free area
// allows; its height stays the listener's.
void widenForControls(QWidget *window, QScrollArea *controls);

// Once the window is shown with its real frame: made smaller and moved in where it runs
// off the free area of its screen. Soon, when the window system has framed it.
void keepWindowOnScreen(QWidget *window);

}  // namespace ondalog
