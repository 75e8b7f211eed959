// SPDX-License-Identifier: GPL-3.0-or-later
// Taking up a log that a program left unsaved.
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "platform/edit_box.h"
#include "recovery/journal_format.h"

namespace ondalog {

void TForm1::restoreRecoveredLog(const recovery::ReplayedLog &recovered) {
    m_log.replaceAll(recovered.lines, recovered.encoding);
    m_history.clear();  // as after a load: nothing before it can be undone
    m_session.setHeaderWritten(recovered.fields.headerWritten);
    m_session.setLogModified(true);  // the restored lines are in no file
    // A save over the file it was last in tells whether another program wrote it since.
    m_session.setFileOfLog(recovered.fields.file);
    Edit1->setText(recovered.fields.swlCall);
    m_session.setSwlCallLocked(recovered.fields.swlCallLocked);
    ListBox1->selectLast();
    Edit4->setFocus();
    // Band, mode, date and time as a load restores them; a last line whose minutes are
    // no number is reported as a load reports it, with everything else restored.
    if (ListBox1->count() > 0)
        restoreFromLastLine();
}

}  // namespace ondalog
