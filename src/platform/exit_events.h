// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ondalog {

// Runs an edit box's exit event when the focus moves from it to another control of
// the same window, also when the move was made while the window was inactive (a
// dialog's OK putting the cursor into a field of the main window): the exit event
// then runs as the window gets the focus back. Deactivating the window, or a message
// box taking the focus, runs nothing. While an exit event runs, focus moves that it
// causes run no other exit event: a check that fails and puts the focus back must not
// set off the check of the control the focus was heading to. Nor does the mouse press
// that was taking the focus there reach that control: a button is not pressed, nor left
// drawn pressed.
class ExitEvents {
public:
    // Connects to the application's focus changes, once.
    static void install();

    // True while an exit event runs.
    static bool running();

private:
    static void focusChanged(QWidget *old, QWidget *now);
};

}  // namespace ondalog
