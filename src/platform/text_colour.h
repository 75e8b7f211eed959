// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <functional>

class QWidget;

namespace ondalog {

// Gives the widget's text the colour that colourFor chooses for its background (the
// palette's Base), now and each time its palette changes, as when the desktop turns
// to a dark theme while the program runs.
void keepTextColour(QWidget *widget, std::function<QColor(const QColor &background)> colourFor);

}  // namespace ondalog
