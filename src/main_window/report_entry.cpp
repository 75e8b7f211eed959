// SPDX-License-Identifier: GPL-3.0-or-later
// Adding a report: one QSO: line at the end of the log list.
#include "log_format/qso_line.h"
#include "log_model/log_command.h"
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "platform/drop_down.h"
#include "platform/edit_box.h"
#include "ui_text/log_list_texts.h"
#include "ui_text/main_window_texts.h"
#include "ui_text/spoken_texts.h"

namespace ondalog {
namespace {

// Removes every space from the field and shows the cleaned text in it.
QString clean(EditBox *field) {
    const QString cleaned = withoutSpaces(field->text());
    field->setText(cleaned);
    return cleaned;
}

}  // namespace

void TForm1::Button4Click() {
    if (!m_session.HeaderWritten()) {
        showMessage(main_window_text::kNoHeader, MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    if (Edit4->text().isEmpty() || Edit9->text().isEmpty()) {
        showMessage(main_window_text::kNoCall, MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    Report report;
    report.band = ComboBox1->itemIndex();
    report.mode = ComboBox2->itemIndex() == 0 ? Mode::SSB : Mode::CW;
    report.date = Edit2->text();
    report.time = Edit3->text();
    report.call1 = {clean(Edit4), clean(Edit7), clean(Edit8)};
    report.call2 = {clean(Edit9), clean(Edit5), clean(Edit6)};
    const QString line = composeQsoLine(report);
    m_history.push(LogCommand::addReport(m_log, line,
                                         logChangeTexts(LogChange::AddReport).name.in(language())).release());
    m_session.setLogModified(true);
    for (EditBox *field : {Edit4, Edit6, Edit9, Edit8})
        field->setText(QString());
    Edit4->setFocus();
    ListBox1->selectLast();
    // The line and the fields emptied are what a sighted listener sees; a blind one
    // hears the report, by its line's number.
    say(spoken_text::kAdded.in(language()).arg(m_log.count()).arg(lineInWords(line, false)));
}

}  // namespace ondalog
