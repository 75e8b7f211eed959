// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/lock_holder.h"

#include <QDir>
#include <QFile>

#include <windows.h>

namespace ondalog::recovery {

// QLockFile keeps its lock file open, writable, for as long as it holds the lock, and
// shares it for reading only: an open that shares nothing then fails with a sharing
// violation. One that succeeds finds the file held by no program.
LockHolder lockHolderOf(const QString &lockPath) {
    const std::wstring path = QDir::toNativeSeparators(lockPath).toStdWString();
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return LockHolder::None;
    }
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return LockHolder::None;
    case ERROR_SHARING_VIOLATION: return LockHolder::Running;
    default: return LockHolder::Unknown;
    }
}

// Opened sharing nothing and deleted when closed: the check and the deletion are one
// step, so a program that takes the lock meanwhile cannot lose it.
bool removeUnheldLock(const QString &lockPath) {
    const std::wstring path = QDir::toNativeSeparators(lockPath).toStdWString();
    const HANDLE file = CreateFileW(path.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND || !QFile::exists(lockPath);
    CloseHandle(file);
    return !QFile::exists(lockPath);
}

}  // namespace ondalog::recovery
