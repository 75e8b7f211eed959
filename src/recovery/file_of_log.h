// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recovery/loaded_file.h"

#include <QString>

#include <optional>

namespace ondalog::recovery {

// The file a log was last loaded from or saved to, as the log left it. Another program
// may write that file afterwards; a save over it, or a restore of the log, can then
// tell the listener before that program's lines are lost.
struct FileOfLog {
    QString path;  // absolute; empty while the log has been in no file
    FileStamp stamp;

    bool operator==(const FileOfLog &) const = default;
};

// The file at path as it is now, for a log just loaded from it or saved to it.
FileOfLog fileOfLog(const QString &path);

// The stamp of the file at path when that is the log's file and it has changed since
// the log was last in it; nothing for another file, or one unchanged or gone.
std::optional<FileStamp> changedSince(const FileOfLog &file, const QString &path);

}  // namespace ondalog::recovery
