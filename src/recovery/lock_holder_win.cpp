// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/lock_holder.h"

#include <QFile>

namespace ondalog::recovery {

// QLockFile keeps its lock file open without sharing it for deletion as long as it holds
// the lock, so a lock file that can be deleted is held by no program.
LockHolder lockHolderOf(const QString &lockPath) {
    return QFile::exists(lockPath) ? LockHolder::Unknown : LockHolder::None;
}

bool removeUnheldLock(const QString &lockPath) { return !QFile::exists(lockPath) || QFile::remove(lockPath); }

}  // namespace ondalog::recovery
