// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ondalog::recovery {

// Whether a program holds a lock file now. The lock file names its program's process,
// but a number can be given again to a new program (after a restart in a PID namespace
// the new program gets the old one's); the system's own lock on the open lock file
// lasts exactly as long as the program that holds it, and so tells for sure.
enum class LockHolder {
    None,     // no lock file, or one that no running program holds
    Running,  // a running program holds it
    Unknown,  // the system cannot tell
};

LockHolder lockHolderOf(const QString &lockPath);

// Deletes a lock file that no running program holds. False when one holds it, or it
// cannot be deleted.
bool removeUnheldLock(const QString &lockPath);

}  // namespace ondalog::recovery
