// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

#include <utility>

namespace ondalog {

// The dialogs of the platform: QMessageBox, QFileDialog and QApplication::beep.
class QtDialogs : public Dialogs {
public:
    Answer message(QWidget *parent, const QString &title, const QString &text, MessageIcon icon,
                   MessageButtons buttons) override;
    Answer messageWithMore(QWidget *parent, const QString &title, const QString &text, MessageIcon icon,
                           const QString &more) override;
    std::optional<QString> openFile(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<QStringList> openFiles(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<ChosenFile> saveFile(QWidget *parent, const FileDialogRequest &request) override;
    void beep() override;
    void takeFolderOf(const QString &path) override;

    // "Cabrillo files|*.cbr|All files|*.*" as Qt writes filters.
    static QStringList qtNameFilters(const QString &filter);

    // The folder a file dialog shows when its request names none; the folder of the
    // file chosen last, remembered between runs.
    const QString &directory() const { return m_directory; }
    void setDirectory(const QString &folder) { m_directory = folder; }

private:
    enum class Purpose { Open, OpenExisting, Save };
    // The files chosen, with the filter pair chosen; nothing when cancelled.
    std::optional<std::pair<QStringList, int>> runFileDialog(QWidget *parent, const FileDialogRequest &request,
                                                             Purpose purpose);
    QString m_directory;  // where the last file dialog ended
};

}  // namespace ondalog
