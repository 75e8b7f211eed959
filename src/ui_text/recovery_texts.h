// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_text/language.h"

namespace ondalog::recovery_text {

// At start, for a log that a program left unsaved; %1 is the date and time of its
// last change.
extern const BilingualMessage kRestoreQuestion;
// The same for a log that was loaded from a file or saved to one; %2 is that file.
extern const BilingualMessage kRestoreQuestionOfFile;
// The same when that file has been changed since the log was last in it, by another
// program for instance; %3 is the date and time of that change.
extern const BilingualMessage kRestoreQuestionFileChanged;

// The recovery file could not be written; %1 names the file and the reason.
extern const BilingualMessage kJournalUnwritable;

// At start, for a log left unsaved that cannot be restored: it was continued from a
// loaded file that has changed or been deleted since. %1 is the date and time of its
// last change, %2 the loaded file, %3 the recovery file, kept.
extern const BilingualMessage kLoadedFileLost;

// A recovery file could not be renamed aside; %1 names the file and the reason.
extern const BilingualMessage kSetAsideFailed;

// How the date and time of a recovery file are shown.
extern const QString kTimeFormat;

}  // namespace ondalog::recovery_text
