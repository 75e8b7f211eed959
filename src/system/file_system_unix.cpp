// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/file_system.h"

#include "errors/app_error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ondalog {
namespace {

// The file a save really writes: QSaveFile follows symbolic links to their target.
QString finalPath(const QString &path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

NotAFileError::Kind kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return NotAFileError::Kind::Folder;
    if (S_ISFIFO(mode))
        return NotAFileError::Kind::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return NotAFileError::Kind::Device;
    return NotAFileError::Kind::Other;
}

// The system's reason for a failed sync, or nothing for a file or folder that does not
// support syncing (some file systems), where there is nothing more to be done.
QString syncFailure(int result, int error) {
    if (result == 0 || error == EINVAL || error == EROFS)
        return {};
    return qt_error_string(error);
}

#if defined(Q_OS_MACOS)
// fsync on macOS leaves the data in the drive's cache; only F_FULLFSYNC empties it.
int syncData(int fd) {
    return ::fcntl(fd, F_FULLFSYNC) == 0 ? 0 : ::fsync(fd);
}
#elif defined(Q_OS_LINUX)
// The data, and of the file's own entries only what reading it back needs.
int syncData(int fd) {
    return ::fdatasync(fd);
}
#else
int syncData(int fd) {
    return ::fsync(fd);
}
#endif

}  // namespace

void openRegularFile(QFile &file, const QString &path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        const int error = errno;
        throw FileError(FileError::Operation::Open, path, SystemReason::fromErrorCode(error));
    }
    if (!S_ISREG(info.st_mode))
        throw NotAFileError(path, kindOf(info.st_mode));
    // Should the path have become a named pipe since, O_NONBLOCK keeps the opening
    // from waiting for a writer, and the check below refuses it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw FileError(FileError::Operation::Open, path, SystemReason::fromErrorCode(error));
    }
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        throw FileError(FileError::Operation::Open, path, SystemReason::fromErrorCode(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw NotAFileError(path, kindOf(info.st_mode));
    }
    if (const int flags = ::fcntl(fd, F_GETFL); flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        ::close(fd);
        throw FileError(FileError::Operation::Open, path, reason);
    }
}

bool folderTakesNewFiles(const QString &path) {
    // The effective user decides, as it does when the file is created.
    const QByteArray folder = QFile::encodeName(QFileInfo(finalPath(path)).absolutePath());
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::optional<SystemReason> writeRefusal(const QString &path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return std::nullopt;
    if (S_ISDIR(info.st_mode))
        return SystemReason(SystemReason::Known::Folder);
    // The effective user decides, as it does when the file is opened.
    if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
        return SystemReason::fromErrorCode(errno);
    return std::nullopt;
}

std::optional<SystemReason> replaceRefusal(const QString &) {
    // A rename replaces any file, read-only or open, the folder allowing.
    return std::nullopt;
}

QString syncToDisk(QFileDevice &file) {
    const int fd = file.handle();
    if (fd < 0)
        return {};
    const int result = syncData(fd);
    return syncFailure(result, errno);
}

QString syncFolder(const QString &folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};  // a folder that cannot be read cannot be synced either
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    return syncFailure(result, error);
}

QString syncFolderOf(const QString &path) {
    return syncFolder(QFileInfo(finalPath(path)).absolutePath());
}

QString renameOver(const QString &from, const QString &to) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    return qt_error_string(errno);
}

}  // namespace ondalog
