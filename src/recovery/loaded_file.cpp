#include "recovery/loaded_file.h"

#include "log_format/app_error.h"
#include "log_format/log_file.h"
#include "recovery/journal_format.h"

#include <QDateTime>
#include <QFileInfo>

namespace ondalog::recovery {

std::optional<FileStamp> stampOf(const QString &path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return FileStamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
}

std::optional<LogFingerprint> fingerprintOf(const LogBytes &log) {
    const QByteArrayView bytes = log.inOrderBytes();
    if (!bytes.data())
        return std::nullopt;
    return LogFingerprint{quint32(log.count()), bytes.size(), crc32(bytes)};
}

std::optional<LogBytes> rereadLoadedFile(const LoadedFile &file) {
    if (stampOf(file.path) != file.stamp)
        return std::nullopt;
    try {
        LogBytes log = readLogFileBytes(file.path);
        if (fingerprintOf(log) == file.log)
            return log;
    } catch (const AppError &) {
    }
    return std::nullopt;
}

}  // namespace ondalog::recovery
