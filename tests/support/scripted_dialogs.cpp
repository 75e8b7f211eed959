// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_dialogs.h"

namespace ondalog::testing {

Answer ScriptedDialogs::message(QWidget *, const QString &title, const QString &text,
                                MessageIcon icon, MessageButtons buttons) {
    boxes.append({title, text, icon, buttons});
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (buttons) {
    case MessageButtons::Ok: return Answer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo: return Answer::No;
    case MessageButtons::YesNoCancel: return Answer::Cancel;
    }
    return Answer::Ok;
}

std::optional<QString> ScriptedDialogs::nextFile() {
    if (files.isEmpty())
        return std::nullopt;
    if (!filterIndexes.isEmpty())
        filterIndexes.removeFirst();
    const QString chosen = files.takeFirst();
    if (chosen.isNull())
        return std::nullopt;
    return chosen;
}

std::optional<QString> ScriptedDialogs::openFile(QWidget *, const FileDialogRequest &request) {
    fileDialogs.append({false, request});
    return nextFile();
}

std::optional<QStringList> ScriptedDialogs::openFiles(QWidget *parent, const FileDialogRequest &request) {
    if (const std::optional<QString> chosen = openFile(parent, request))
        return chosen->split(u'\n');
    return std::nullopt;
}

std::optional<ChosenFile> ScriptedDialogs::saveFile(QWidget *, const FileDialogRequest &request) {
    fileDialogs.append({true, request});
    const int filterIndex = filterIndexes.isEmpty() ? 1 : filterIndexes.constFirst();
    if (const std::optional<QString> chosen = nextFile())
        return ChosenFile{*chosen, filterIndex};
    return std::nullopt;
}

void ScriptedDialogs::clear() {
    answers.clear();
    files.clear();
    filterIndexes.clear();
    boxes.clear();
    fileDialogs.clear();
    beeps = 0;
}

}  // namespace ondalog::testing
