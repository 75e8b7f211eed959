#include "log_format/file_system.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ondalog {
namespace {

// The file a save really writes: QSaveFile follows symbolic links to their target.
QString finalPath(const QString &path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

#ifdef Q_OS_UNIX

// The system's reason for a failed sync, or nothing for a file or folder that does not
// support syncing (some file systems), where there is nothing more to be done.
QString syncFailure(int result, int error) {
    if (result == 0 || error == EINVAL || error == EROFS)
        return {};
    return qt_error_string(error);
}

#endif

}  // namespace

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
