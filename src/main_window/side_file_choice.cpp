// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/side_file_choice.h"

#include "log_format/file_names.h"
#include "main_window/tform1.h"
#include "platform/edit_box.h"
#include "platform/file_dialog.h"
#include "ui_text/main_window_texts.h"

#include <QFileInfo>

namespace ondalog {

// Asks until there is a name to write to: one that no file bears is returned at once, an existing
// one only after a Yes. Nothing is written here; an empty result means the choice was given up.
std::optional<QString> chooseFileToWrite(TForm1 &form1, FileDialog &dialog, QWidget *parent,
                                         QStringView extension, const Bilingual &filter) {
    for (;;) {
        // Set anew on each pass, since the dialog leaves the chosen name here and a refused one
        // would otherwise be offered again.
        dialog.fileName = proposedFileName(form1.Edit1->text(), extension);
        dialog.filter = filter.in(form1.language());
        dialog.filterIndex = 1;
        if (!dialog.execute(parent))
            return std::nullopt;
        if (!QFileInfo::exists(dialog.fileName))
            return dialog.fileName;
        const Language asked = form1.language();
        const Answer answer = form1.dialogs().message(
            parent, main_window_text::kFileExists.title.in(asked),
            main_window_text::kFileExists.text.in(asked), MessageIcon::Warning,
            MessageButtons::YesNoCancel);
        if (answer == Answer::Yes)
            return dialog.fileName;
        // Cancel, like anything else but Yes or No, gives up the whole choice.
        if (answer != Answer::No)
            return std::nullopt;
        // No: the dialog again, with the proposed name.
    }
}

}  // namespace ondalog
