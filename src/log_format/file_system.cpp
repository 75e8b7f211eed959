#include "log_format/file_system.h"

#include "log_format/app_error.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ondalog {
namespace {

#ifdef Q_OS_UNIX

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

#endif

}  // namespace

void openRegularFile(QFile &file, const QString &path) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        const int error = errno;
        throw FileError(FileError::Operation::Open, path, qt_error_string(error));
    }
    if (!S_ISREG(info.st_mode))
        throw NotAFileError(path, kindOf(info.st_mode));
    // Should the path have become a named pipe since, O_NONBLOCK keeps the opening
    // from waiting for a writer, and the check below refuses it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw FileError(FileError::Operation::Open, path, qt_error_string(error));
    }
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        throw FileError(FileError::Operation::Open, path, qt_error_string(error));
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
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw NotAFileError(path, info.isDir() ? NotAFileError::Kind::Folder
                                               : NotAFileError::Kind::Other);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(FileError::Operation::Open, path, file.errorString());
#endif
}

bool folderTakesNewFiles(const QString &path) {
#ifdef Q_OS_UNIX
    // The effective user decides, as it does when the file is created.
    const QByteArray folder = QFile::encodeName(QFileInfo(finalPath(path)).absolutePath());
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
#else
    Q_UNUSED(path);
    return true;
#endif
}

QString syncToDisk(QFileDevice &file) {
#ifdef Q_OS_UNIX
    if (const int fd = file.handle(); fd >= 0) {
        const int result = ::fsync(fd);
        return syncFailure(result, errno);
    }
#else
    Q_UNUSED(file);
#endif
    return {};
}

QString syncFolderOf(const QString &path) {
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(finalPath(path)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};  // a folder that cannot be read cannot be synced either
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    return syncFailure(result, error);
#else
    Q_UNUSED(path);
    return {};
#endif
}

}  // namespace ondalog
