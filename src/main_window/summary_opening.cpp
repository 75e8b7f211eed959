// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the summary window: its button, Ctrl+R and the log list's menu item.
#include "log_summary/summary_window.h"
#include "main_window/tform1.h"

namespace ondalog {

// Made when first asked for, so that the program's start does not wait for it; the
// counts it shows are kept from the start.
SummaryWindow *TForm1::summaryWindow() {
    if (!m_summaryWindow)
        m_summaryWindow = new SummaryWindow(m_session, m_dialogs, this);
    return m_summaryWindow;
}

void TForm1::summaryButtonClick() { summaryWindow()->open(); }

}  // namespace ondalog
