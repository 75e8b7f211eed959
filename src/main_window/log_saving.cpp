// Saving the log to a Cabrillo file.
#include "log_format/file_names.h"
#include "main_window/tform1.h"
#include "platform/edit_box.h"
#include "ui_text/main_window_texts.h"

#include <QFileInfo>

namespace ondalog {

void TForm1::Button2Click() {
    for (;;) {
        if (!m_flags.HeaderWritten) {
            showMessage(main_window_text::kNoHeader, MessageIcon::Error, MessageButtons::Ok);
            return;
        }
        // A line that the file's code page cannot hold is refused before anything is
        // chosen or written, rather than written with a substitute.
        if (const qsizetype bad = m_log.firstUnwritableRow(); bad >= 0) {
            const UnwritableLineError refusal(bad, m_log.line(bad));
            const Language now = language();
            m_dialogs.message(this, main_window_text::kErrorTitle.in(now),
                              refusal.describe(now), MessageIcon::Error, MessageButtons::Ok);
            return;
        }
        SaveDialog1.fileName = proposedFileName(Edit1->text());
        SaveDialog1.filter = main_window_text::kSaveFilter.in(language());
        SaveDialog1.filterIndex = 1;
        if (!SaveDialog1.execute(this))
            return;
        const QString path = SaveDialog1.fileName;
        if (QFileInfo::exists(path)) {
            const Answer answer = showMessage(main_window_text::kFileExists, MessageIcon::Warning,
                                              MessageButtons::YesNoCancel);
            if (answer == Answer::No)
                continue;  // the whole save again, with the proposed name
            if (answer != Answer::Yes)
                return;
        }
        writeLogFile(path, m_log.storage(), m_saveFileFactory);
        m_flags.LogModified = false;
        showMessage(main_window_text::kFileSaved, MessageIcon::Information, MessageButtons::Ok);
        return;
    }
}

}  // namespace ondalog
