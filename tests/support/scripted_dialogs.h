#pragma once

#include "platform/dialogs.h"

#include <QList>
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
    std::optional<QString> saveFile(QWidget *parent, const FileDialogRequest &request) override;
    void beep() override { ++beeps; }

    void answer(Answer a) { answers.push_back(a); }
    void chooseFile(std::optional<QString> path) { files.push_back(std::move(path)); }
    void clear();

    std::deque<Answer> answers;
    std::deque<std::optional<QString>> files;
    QList<ShownBox> boxes;
    QList<ShownFileDialog> fileDialogs;
    int beeps = 0;
};

}  // namespace ondalog::testing
