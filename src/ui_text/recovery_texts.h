// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"

namespace ondalog::recovery_text {

// At start, for a log that a program left unsaved; %1 is the date and time of its
// last change.
extern const BilingualMessage kRestoreQuestion;
// The same for a log that was loaded from a file or saved to one; %2 is that file.
extern const BilingualMessage kRestoreQuestionOfFile;
// The same when that file has been changed since the log was last in it, by another
// program for instance; %3 is the date and time of that change.
extern const BilingualMessage kRestoreQuestionFileChanged;

// The same for a log continued from a loaded file that has changed since, and whose
// lines as loaded neither the recovery file nor that file gives any more: what is
// restored instead. %2 is the file, %3 how many lines it holds now, %4 how many the
// changes after the load added or changed, %5 the recovery file, kept.
extern const BilingualMessage kRestoreQuestionOverChangedFile;
// The same when that file is gone too, or holds no log; %3 is how many lines the
// changes after the load added or changed, %4 the recovery file, kept.
extern const BilingualMessage kRestoreQuestionWithoutFile;

// The recovery file could not be written; %1 names the file and the reason.
extern const BilingualMessage kJournalUnwritable;

// At start, for a log left unsaved that cannot be restored: it was continued from a
// loaded file that has changed or been deleted since, and no line was added or
// changed after the load. %1 is the date and time of its
// last change, %2 the loaded file, %3 the recovery file, kept.
extern const BilingualMessage kLoadedFileLost;

// A recovery file could not be renamed aside; %1 names the file and the reason.
extern const BilingualMessage kSetAsideFailed;

// After a restore whose recovery file could not be ended, the recovery folder taking
// nothing new (read-only, or a full disk); %1 is the recovery file, left where it is.
extern const BilingualMessage kRestoredJournalKept;

// At start, for recovery files that hold nothing that can be restored (no intact
// beginning); %1 lists where each is kept, a line each.
extern const BilingualMessage kUnreadableKept;

// After a restore that stopped at a damaged part of its recovery file; %1 is the date
// and time of the last change read, %2 the recovery file, kept unchanged.
extern const BilingualMessage kRestoreStoppedEarly;

// The program's own reasons why a recovery file or folder cannot be used, told after
// its name.
extern const Bilingual kCannotCreateFolder;
extern const Bilingual kCannotCreateLockFile;
extern const Bilingual kNoRecoveryFile;
extern const Bilingual kNotOpen;
extern const Bilingual kNamesNoLoadedFile;

// How the date and time of a recovery file are shown.
extern const QString kTimeFormat;

}  // namespace ondalog::recovery_text
