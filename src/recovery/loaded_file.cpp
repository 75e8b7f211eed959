// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/loaded_file.h"

#include "errors/app_error.h"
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

namespace {

// The fingerprint of a log's first n lines; nothing when it has fewer.
std::optional<LogFingerprint> fingerprintOfFirst(const LogBytes &log, qsizetype n) {
    if (n == log.count())
        return fingerprintOf(log);
    if (n > log.count())
        return std::nullopt;
    LogFingerprint fingerprint{quint32(n), 0, 0};
    for (qsizetype r = 0; r < n; ++r) {
        const QByteArrayView line = log.bytes(r);
        fingerprint.crc = crc32("\r\n", crc32(line, fingerprint.crc));
        fingerprint.bytes += line.size() + 2;
    }
    return fingerprint;
}

// A log's first n lines, held in the encoding that they alone give, as a load of them
// alone would hold them: what follows them cannot change how they read.
LogBytes firstLines(const LogBytes &log, qsizetype n) {
    text_encoding::EncodingDetector detector;
    for (qsizetype r = 0; r < n; ++r)
        detector.see(log.bytes(r));
    LogBytes first(log.hasUtf8Mark() ? TextEncoding::Utf8 : detector.encoding());
    for (qsizetype r = 0; r < n; ++r)
        first.appendBytes(log.bytes(r));
    return first;
}

}  // namespace

std::optional<LogBytes> rereadLoadedFile(const LoadedFile &file) {
    QByteArray content;
    try {
        content = readLogFileContent(file.path);
    } catch (const AppError &) {
        return std::nullopt;
    }
    // Another program may have added lines since, in the file or in a file put in its
    // place: the loaded lines are then its first ones.
    const qsizetype loadedLines = qsizetype(file.log.lines);
    LogBytes now = LogBytes::fromFileContent(content);
    if (fingerprintOfFirst(now, loadedLines) == file.log)
        return now.count() == loadedLines ? std::move(now) : firstLines(now, loadedLines);
    // Or it may have written on at the end of a last line that had no line end: what
    // the file held at the load is then its first bytes, as many as it had.
    if (file.stamp.size >= 0 && file.stamp.size < content.size()) {
        LogBytes before = LogBytes::fromFileContent(content.first(qsizetype(file.stamp.size)));
        if (fingerprintOf(before) == file.log)
            return before;
    }
    return std::nullopt;
}

}  // namespace ondalog::recovery
