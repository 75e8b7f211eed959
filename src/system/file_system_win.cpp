// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/file_system.h"

#include "errors/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>

namespace ondalog {
namespace {

// A path as Windows' own functions take it, in the long form that Qt's file functions
// use too ("\\?\C:\..."): the same file as Qt's, and no limit of 260 characters.
std::wstring windowsPath(const QString &path) {
    // A device's name ("\\.\pipe\...") and a path in the long form stay as they are.
    if (const QString native = QDir::toNativeSeparators(path);
        native.startsWith(u"\\\\.\\") || native.startsWith(u"\\\\?\\"))
        return native.toStdWString();
    const QString absolute = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (absolute.startsWith(u"\\\\"))
        return (QStringLiteral("\\\\?\\UNC\\") + absolute.mid(2)).toStdWString();
    return (QStringLiteral("\\\\?\\") + absolute).toStdWString();
}

// Opens what is at path, sharing it with every other program meanwhile, as a file is
// shared on Unix: someone else may still write, rename or replace it.
HANDLE openShared(const QString &path, DWORD access, DWORD flags = 0) {
    return CreateFileW(windowsPath(path).c_str(), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       flags, nullptr);
}

HANDLE osHandle(QFileDevice &file) {
    const int fd = file.handle();
    return fd < 0 ? INVALID_HANDLE_VALUE : HANDLE(_get_osfhandle(fd));
}

// The system's reason for a failed flush, or nothing for a file system that cannot
// flush (the function unsupported there, a write-protected disk), where there is
// nothing more to be done.
QString flushFailure(HANDLE handle) {
    if (FlushFileBuffers(handle))
        return {};
    const DWORD error = GetLastError();
    if (error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED ||
        error == ERROR_INVALID_PARAMETER || error == ERROR_WRITE_PROTECT)
        return {};
    return qt_error_string(int(error));
}

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

void openRegularFile(QFile &file, const QString &path) {
    // Opened before anything is asked about it: only the handle tells what it is. A
    // folder opens too, with backup semantics.
    const HANDLE handle = openShared(path, GENERIC_READ, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        throw FileError(FileError::Operation::Open, path, SystemReason::fromErrorCode(int(error)));
    }
    // A device (the console, a port) or a named pipe opens as a file does, and reading
    // it may wait for ever: only a file on a disk is read.
    const DWORD type = GetFileType(handle);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool folder = type == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
                        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    if (type != FILE_TYPE_DISK || folder) {
        CloseHandle(handle);
        throw NotAFileError(path, folder                   ? NotAFileError::Kind::Folder
                                  : type == FILE_TYPE_CHAR ? NotAFileError::Kind::Device
                                  : type == FILE_TYPE_PIPE ? NotAFileError::Kind::NamedPipe
                                                           : NotAFileError::Kind::Other);
    }
    const int fd = _open_osfhandle(intptr_t(handle), _O_RDONLY);
    if (fd < 0) {
        CloseHandle(handle);
        throw FileError(FileError::Operation::Open, path, SystemReason(SystemReason::Known::Unknown));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        _close(fd);
        throw FileError(FileError::Operation::Open, path, reason);
    }
}

bool folderTakesNewFiles(const QString &) {
    // QSaveFile writes a file in place only on Unix: here a save goes through a new file
    // beside the old one or not at all, and the old file is never written over.
    return true;
}

namespace {

// Why the file cannot be opened with access, if it cannot; a file not there is no
// refusal.
std::optional<SystemReason> openingRefusal(const QString &path, DWORD access) {
    const HANDLE handle = openShared(path, access);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (isMissing(error))
            return std::nullopt;
        return SystemReason::fromErrorCode(int(error));
    }
    CloseHandle(handle);
    return std::nullopt;
}

}  // namespace

std::optional<SystemReason> writeRefusal(const QString &path) {
    if (QFileInfo(path).isDir())
        return SystemReason(SystemReason::Known::Folder);
    // Opened for writing as the save opens it, without changing it: Windows tells its
    // own reason (its access lists, a read-only file, another program holding it).
    return openingRefusal(path, GENERIC_WRITE);
}

std::optional<SystemReason> replaceRefusal(const QString &path) {
    const DWORD attributes = GetFileAttributesW(windowsPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return SystemReason(SystemReason::Known::ReadOnlyFile);
    // Replacing a file takes the right to delete it, which a program that holds it open
    // without sharing that right keeps from everyone else.
    return openingRefusal(path, DELETE);
}

QString syncToDisk(QFileDevice &file) {
    const HANDLE handle = osHandle(file);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    return flushFailure(handle);
}

QString syncFolder(const QString &folder) {
    // A folder's entries are flushed through a handle of the folder open for writing,
    // as a file's data through the file's.
    const HANDLE handle = openShared(folder, GENERIC_WRITE, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE)
        return {};  // a folder that cannot be opened cannot be flushed either
    const QString failure = flushFailure(handle);
    CloseHandle(handle);
    return failure;
}

QString syncFolderOf(const QString &path) {
    return syncFolder(QFileInfo(path).absolutePath());
}

QString renameOver(const QString &from, const QString &to) {
    // Written through: the call returns once the new name is on the disk.
    if (MoveFileExW(windowsPath(from).c_str(), windowsPath(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return qt_error_string(int(GetLastError()));
}

}  // namespace ondalog
