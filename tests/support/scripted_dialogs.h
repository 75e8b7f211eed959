// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <deque>

namespace ondalog::testing {

// One message box as it was shown.
struct ShownBox {
    QString title;
    QString text;
    MessageIcon icon;
    MessageButtons buttons;
};

// One file dialog as it was shown.
struct ShownFileDialog {
    bool save;
    FileDialogRequest request;
};

// Dialogs for tests: records every box and file dialog, answers from a script.
// A box with no scripted answer gets OK, or No, or Cancel, as its buttons allow; a
// file dialog with no scripted answer is cancelled.
class ScriptedDialogs : public Dialogs {
public:
    Answer message(QWidget *parent, const QString &title, const QString &text, MessageIcon icon,
                   MessageButtons buttons) override;
    std::optional<QString> openFile(QWidget *parent, const FileDialogRequest &request) override;
    // Takes the next file as chooseFile gave it, its paths separated by line feeds.
    std::optional<QStringList> openFiles(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<ChosenFile> saveFile(QWidget *parent, const FileDialogRequest &request) override;
    void beep() override { ++beeps; }
    void takeFolderOf(const QString &path) override { foldersTaken.append(path); }

    void answer(Answer a) { answers.push_back(a); }
    // The next file dialog returns path, a Save dialog with the filter pair of filterIndex.
    void chooseFile(const QString &path, int filterIndex = 1) {
        files.append(path);
        filterIndexes.append(filterIndex);
    }
    void cancelFileDialog() {
        files.append(QString());
        filterIndexes.append(1);
    }
    void clear();

    std::deque<Answer> answers;
    QStringList files;  // a null entry cancels the dialog
    QList<int> filterIndexes;  // one per entry of files
    QList<ShownBox> boxes;
    QList<ShownFileDialog> fileDialogs;
    int beeps = 0;
    QStringList foldersTaken;  // the files whose folder the dialogs were to show next

private:
    std::optional<QString> nextFile();
};

}  // namespace ondalog::testing
