// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ondalog {

// Gives a window that is to be modal to the main window a title bar without a minimise
// button, as dialogs have: minimised on its own it would leave the main window
// blocked with nothing on screen saying why.
void withoutMinimizeButton(QWidget *window);

// Keeps every modal window with the main window it blocks, whatever minimises it (a
// window manager may offer minimising through its menu or keys even without the
// button): a minimised modal window takes the main window with it, and when the main
// window is restored or activated the modal window comes back to the front.
void keepModalWindowsWith(QWidget *mainWindow);

}  // namespace ondalog
