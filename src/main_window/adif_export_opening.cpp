// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the ADIF export window: its button, Ctrl+E and the log list's menu item.
#include "adif_export/adif_export_window.h"
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"

namespace ondalog {

// Made when first asked for, so that the program's start does not wait for it.
AdifExportWindow *TForm1::adifExportWindow() {
    if (!m_adifExportWindow) {
        m_adifExportWindow = new AdifExportWindow(m_session, m_dialogs, this);
        // "The lines selected" are those of the log list.
        m_adifExportWindow->setSelectedRange(ListBox1->selectedRange());
        connect(ListBox1, &LogListBox::selectedRangeChanged, m_adifExportWindow,
                [this] { m_adifExportWindow->setSelectedRange(ListBox1->selectedRange()); });
        emit adifExportWindowMade(m_adifExportWindow);
    }
    return m_adifExportWindow;
}

void TForm1::adifExportButtonClick() { adifExportWindow()->open(); }

}  // namespace ondalog
