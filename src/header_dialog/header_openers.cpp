// SPDX-License-Identifier: GPL-3.0-or-later
// The two openers of the header dialog on the main window.
#include "header_dialog/tform2.h"
#include "main_window/tform1.h"
#include "platform/edit_box.h"

namespace ondalog {

void TForm1::Button1Click() {
    // A written header is corrected as a whole, as from its lines in the log list.
    if (m_flags.HeaderWritten)
        Form2->editHeader();
    else
        Form2->open();
}

void TForm1::Edit1Exit() {
    if (m_flags.HeaderWritten || Edit1->text().isEmpty())
        return;
    Form2->Edit1->setText(Edit1->text());
    Form2->open();
}

}  // namespace ondalog
