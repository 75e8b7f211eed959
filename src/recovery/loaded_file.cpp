// SPDX-License-Identifier: GPL-3.0-or-later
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
    if (const QByteArrayView bytes = log.inOrderBytes(); bytes.data())
        return LogFingerprint{quint32(log.count()), bytes.size(), crc32(bytes)};
    if (log.firstUnwritable() >= 0)
        return std::nullopt;
    // Lines ended otherwise in their file, or no longer in order, a line at a time.
    LogFingerprint fingerprint{quint32(log.count()), 0, 0};
    for (qsizetype r = 0; r < log.count(); ++r) {
        const QByteArrayView line = log.bytes(r);
        fingerprint.crc = crc32("\r\n", crc32(line, fingerprint.crc));
        fingerprint.bytes += line.size() + 2;
    }
    return fingerprint;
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
