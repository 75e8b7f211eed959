#pragma once

#include <QString>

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

// Makes what was written to the open file durable. The system's reason when that
// fails, an empty text otherwise.
QString syncToDisk(QFileDevice &file);

// Makes the folder holding path durable, so that a file just renamed into it is the
// one found there after a power cut. The system's reason when that fails, an empty
// text otherwise.
QString syncFolderOf(const QString &path);

}  // namespace ondalog
