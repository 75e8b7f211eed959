// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace ondalog {

enum class MessageIcon { Error, Question, Warning, Information };
// YesNoDefaultNo is for a question whose Yes risks something: Enter, Esc and the close
// box answer No. A plain YesNo question waits for Yes or No.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// What an Open or Save dialog is shown with. The filter lists pairs of description
// and pattern separated by "|" ("Cabrillo files|*.cbr|All files|*.*"); the filter
// index counts its pairs from 1.
struct FileDialogRequest {
    QString filter;
    int filterIndex = 1;
    QString fileName;
};

// The file a Save dialog returned, with the filter pair (from 1) chosen in it.
struct ChosenFile {
    QString path;
    int filterIndex = 1;
};

// Every message box, file dialog and beep of the program goes through this, so that
// tests can answer them and see exactly what was shown.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box; returns the button chosen.
    virtual Answer message(QWidget *parent, const QString &title, const QString &text,
                           MessageIcon icon, MessageButtons buttons) = 0;

    // An information box with OK and a second button, captioned more, that leads on;
    // Answer::Yes when that one was chosen. Where no such box can be made, a box with
    // OK alone.
    virtual Answer messageWithMore(QWidget *parent, const QString &title, const QString &text,
                                   MessageIcon icon, const QString &more) {
        (void)more;
        return message(parent, title, text, icon, MessageButtons::Ok);
    }

    // The Open dialog; the chosen path, or nothing when cancelled. A name of a file
    // that does not exist is accepted.
    virtual std::optional<QString> openFile(QWidget *parent, const FileDialogRequest &request) = 0;

    // The Open dialog choosing one or more existing files; nothing when cancelled.
    virtual std::optional<QStringList> openFiles(QWidget *parent, const FileDialogRequest &request) {
        if (const std::optional<QString> chosen = openFile(parent, request))
            return QStringList{*chosen};
        return std::nullopt;
    }

    // The Save dialog; never asks about an existing file itself.
    virtual std::optional<ChosenFile> saveFile(QWidget *parent, const FileDialogRequest &request) = 0;

    // The system's default beep.
    virtual void beep() = 0;

    // A file was taken without a file dialog (named on the command line): the dialogs
    // show its folder next, as they do after a file was chosen in one.
    virtual void takeFolderOf(const QString &path) = 0;
};

}  // namespace ondalog
