// SPDX-License-Identifier: GPL-3.0-or-later
// The two openers of the header dialog on the main window, and the way back from it.
#include "header_dialog/tform2.h"
#include "main_window/tform1.h"
#include "main_window/log_list_box.h"
#include "platform/edit_box.h"

namespace ondalog {

void TForm1::Button1Click() {
    // A written header is corrected as a whole, as from its lines in the log list.
    if (m_session.HeaderWritten())
        Form2->editHeader();
    else
        Form2->open();
}

void TForm1::Edit1Exit() {
    if (m_session.HeaderWritten() || Edit1->text().isEmpty())
        return;
    Form2->openWithUsedCall(Edit1->text());
}

void TForm1::backFromHeader() {
    activateWindow();
    Edit4->setFocus();
}

void TForm1::backFromHeaderEditing() {
    activateWindow();
    ListBox1->setFocus();
    ListBox1->select(ListBox1->selectedRow());
}

void TForm1::comeToFront() {
    show();
    raise();
    activateWindow();
}

}  // namespace ondalog
