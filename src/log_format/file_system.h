#pragma once

#include <QString>

class QFileDevice;

namespace ondalog {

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
