// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

namespace ondalog {

// An Open or Save dialog that keeps its filter, filter index and file name between
// showings, as the program's file dialogs do: the Open dialog offers the name it
// returned last time.
class FileDialog {
public:
    enum class Kind { Open, Save };

    FileDialog(Dialogs &dialogs, Kind kind) : m_dialogs(dialogs), m_kind(kind) {}

    QString filter;
    int filterIndex = 1;
    QString fileName;

    // Shows the dialog; true when a file was chosen, whose path is then fileName; a
    // Save dialog also keeps the filter chosen in filterIndex.
    bool execute(QWidget *parent) {
        const FileDialogRequest request{filter, filterIndex, fileName};
        if (m_kind == Kind::Open) {
            const std::optional<QString> chosen = m_dialogs.openFile(parent, request);
            if (!chosen)
                return false;
            fileName = *chosen;
            return true;
        }
        const std::optional<ChosenFile> chosen = m_dialogs.saveFile(parent, request);
        if (!chosen)
            return false;
        fileName = chosen->path;
        filterIndex = chosen->filterIndex;
        return true;
    }

private:
    Dialogs &m_dialogs;
    Kind m_kind;
};

}  // namespace ondalog
