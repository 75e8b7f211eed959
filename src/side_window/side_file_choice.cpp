// SPDX-License-Identifier: GPL-3.0-or-later
#include "side_window/side_file_choice.h"

#include "log_format/file_names.h"
#include "platform/file_dialog.h"
#include "session/log_session.h"
#include "ui_text/main_window_texts.h"

#include <QFileInfo>

namespace ondalog {

// Runs the Save dialog in a loop until a path is settled or the listener gives up. A path that
// names nothing yet is returned at once, while an existing one needs a Yes first. Nothing is
// created or written here.
std::optional<QString> chooseFileToWrite(const LogSession &session, Dialogs &dialogs, FileDialog &dialog,
                                         QWidget *parent,
                                         QStringView extension, const Bilingual &filter) {
    for (;;) {
        // Set anew each round, because the dialog leaves the chosen path in fileName.
        dialog.fileName = proposedFileName(session.swlCall(), extension);
        dialog.filter = filter.in(session.language());
        dialog.filterIndex = 1;
        if (!dialog.execute(parent))
            return std::nullopt;
        if (!QFileInfo::exists(dialog.fileName))
            return dialog.fileName;
        const Language asked = session.language();
        const Answer answer = dialogs.message(
            parent, main_window_text::kFileExists.title.in(asked),
            main_window_text::kFileExists.text.in(asked), MessageIcon::Warning,
            MessageButtons::YesNoCancel);
        if (answer == Answer::Yes)
            return dialog.fileName;
        // Only No goes round again; Cancel, like any other answer, gives up.
        if (answer != Answer::No)
            return std::nullopt;
        // No: the dialog again, with the proposed name.
    }
}

}  // namespace ondalog
