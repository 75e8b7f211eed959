#pragma once

#include <QString>

class QFile;

// Making writes survive a crash or a power cut.
namespace ondalog::recovery {

// Waits until the file's written data is on the disk. False, with the reason in
// *reason, when the system reports a failure.
bool syncToDisk(QFile &file, QString *reason);

// Waits until the entries of the folder (a file renamed into it) are on the disk.
bool syncFolder(const QString &folder, QString *reason);

// Renames from over to, replacing to, in one step: a crash leaves one or the other.
bool renameOver(const QString &from, const QString &to, QString *reason);

}  // namespace ondalog::recovery
