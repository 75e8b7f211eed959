#include "recovery/durable_file.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ondalog::recovery {
namespace {

#ifndef Q_OS_WIN
QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }
#endif

}  // namespace

bool syncToDisk(QFile &file, QString *reason) {
#if defined(Q_OS_WIN)
    const auto handle = HANDLE(_get_osfhandle(file.handle()));
    if (handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle))
        return true;
    *reason = QStringLiteral("FlushFileBuffers failed (%1)").arg(GetLastError());
    return false;
#elif defined(Q_OS_MACOS)
    // fsync on macOS leaves the data in the drive's cache; only F_FULLFSYNC empties it.
    if (fcntl(file.handle(), F_FULLFSYNC) == 0 || fsync(file.handle()) == 0)
        return true;
    *reason = systemReason();
    return false;
#else
    if (fdatasync(file.handle()) == 0)
        return true;
    *reason = systemReason();
    return false;
#endif
}

bool syncFolder(const QString &folder, QString *reason) {
#ifdef Q_OS_WIN
    // Windows writes a rename through by itself (see renameOver).
    Q_UNUSED(folder);
    Q_UNUSED(reason);
    return true;
#else
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        *reason = systemReason();
        return false;
    }
    const bool synced = fsync(fd) == 0;
    if (!synced)
        *reason = systemReason();
    ::close(fd);
    return synced;
#endif
}

bool renameOver(const QString &from, const QString &to, QString *reason) {
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()),
                    reinterpret_cast<const wchar_t *>(to.utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    *reason = QStringLiteral("MoveFileEx failed (%1)").arg(GetLastError());
    return false;
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *reason = systemReason();
    return false;
#endif
}

}  // namespace ondalog::recovery
