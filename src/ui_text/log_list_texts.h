// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "log_model/log_command.h"

namespace ondalog {

// The names of one kind of change of the log.
struct LogChangeTexts {
    Bilingual name;  // the change itself
    Bilingual undo;  // the menu item that undoes it
    Bilingual redo;  // the menu item that does it again
};

const LogChangeTexts &logChangeTexts(LogChange change);

// The log list's context menu in one language.
struct LogListCaptions {
    QString edit;    // edits the selected line
    QString remove;  // deletes the selected line
    QString undo;    // Undo, when there is nothing to undo
    QString redo;    // Redo, when there is nothing to redo
    QString sortByTime;  // puts the QSO: lines in order of date and time
    QString readLine;    // says the selected line as the file holds it
    QString showMarks;   // shows why the selected line is marked
    QString adifExport;  // opens the ADIF export window
    QString summary;     // opens the summary window
};

const LogListCaptions &logListCaptions(Language language);

// Message boxes of the log list; %1 is the line.
namespace log_list_text {
extern const BilingualMessage kDeleteReport;
extern const BilingualMessage kDeleteLine;
}  // namespace log_list_text

}  // namespace ondalog
