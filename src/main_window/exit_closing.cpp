// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program: the Exit button and closing the main window.
#include "main_window/tform1.h"
#include "ui_text/main_window_texts.h"

namespace ondalog {

bool TForm1::askToSaveFirst(const BilingualMessage &question) {
    if (showMessage(question, MessageIcon::Question, MessageButtons::YesNo) != Answer::Yes)
        return true;
    Button2Click();
    // Yes asked to keep the reports: go on only once they are in a file.
    return !m_session.LogModified();
}

void TForm1::Button5Click() {
    if (m_session.LogModified() && !askToSaveFirst(main_window_text::kNotSavedAtExit))
        return;
    emit programEndRequested();
}

void TForm1::FormCloseQuery(bool &CanClose) {
    if (m_session.LogModified() && !askToSaveFirst(main_window_text::kNotSavedAtClose))
        CanClose = false;
}

}  // namespace ondalog
