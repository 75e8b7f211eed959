// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errors/system_reason.h"

#include <QString>

#include <optional>

class QFile;
class QFileDevice;

namespace ondalog {

// Opens path for reading when it names a regular file, through symbolic links too.
// Anything else (a folder, a named pipe, a device) is refused without waiting for it:
// nothing here can block on a pipe that no one writes to. Throws FileError or
// NotAFileError.
void openRegularFile(QFile &file, const QString &path);

// True when a new file can be created beside the file at path (the file a symbolic
// link points to, when path is one).
bool folderTakesNewFiles(const QString &path);

// What keeps the existing file or folder at path from being written to: a folder, or
// the system's refusal of write access (no permission, a read-only file system).
// Nothing when path names nothing yet or a file that may be written. Qt refuses these
// with texts of its own, which name no reason the program can tell in its language.
std::optional<SystemReason> writeRefusal(const QString &path);

// What keeps the existing file at path from being replaced by a new one written
// beside it: on Windows, which replaces neither, a read-only file or a file that
// another program holds open. Nothing on Unix, whose rename replaces both, and nothing
// when path names nothing yet.
std::optional<SystemReason> replaceRefusal(const QString &path);

// Making writes survive a crash or a power cut. Each gives the system's reason when
// it fails and an empty text otherwise; a file system that cannot sync at all (EINVAL,
// EROFS; on Windows a function the file system does not support, a write-protected
// disk) or a folder that cannot be opened counts as done, there being nothing more to do.

// Makes what was written to the open file durable.
QString syncToDisk(QFileDevice &file);

// Makes the entries of a folder durable, so that a file just renamed into it is the
// one found there after a power cut.
QString syncFolder(const QString &folder);

// The same for the folder holding path (the file a symbolic link points to, when path
// is one).
QString syncFolderOf(const QString &path);

// Renames from over to, replacing to, in one step: a crash leaves one or the other.
QString renameOver(const QString &from, const QString &to);

}  // namespace ondalog
