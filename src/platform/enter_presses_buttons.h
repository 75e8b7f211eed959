// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ondalog {

// Makes Enter and the keypad's Enter press whichever push button of window has the
// focus, as Space does. No button becomes a default button: Enter anywhere else in
// the window keeps its own meaning.
void pressFocusedButtonsOnEnter(QWidget *window);

}  // namespace ondalog
