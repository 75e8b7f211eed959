// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recovery/journal_format.h"

namespace ondalog::recovery {

// What a restore gives of a log whose loaded file no longer gives the log it was
// loaded with (ReplayedLog::lostFile): the lines that file holds now, when it is still
// there and a log file, followed by the lines the changes since the load left
// (ReplayedLog::changedLines), so that no line added after the load is lost.
struct LostFileRestore {
    ReplayedLog log;  // to restore; when the file's lines are in it, its file is that file as read now
    // How many of the log's first lines are the file's as it is now; none when the file
    // gives none (it is gone, cannot be read, or holds no text).
    std::optional<qsizetype> fileLines;
};

LostFileRestore restoreOverLostFile(const ReplayedLog &lost);

}  // namespace ondalog::recovery
