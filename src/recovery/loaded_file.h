// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_format/log_bytes.h"

#include <QString>

#include <optional>

namespace ondalog::recovery {

// A file's size and the time of its last change.
struct FileStamp {
    qint64 size = 0;
    qint64 modifiedMs = 0;  // ms since the epoch, UTC

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the regular file at path; nothing when there is none.
std::optional<FileStamp> stampOf(const QString &path);

// A log told apart from any other: its lines, and their bytes as the file holds them
// (each followed by CR LF) counted and checksummed.
struct LogFingerprint {
    quint32 lines = 0;
    qint64 bytes = 0;
    quint32 crc = 0;  // CRC-32 of the bytes

    bool operator==(const LogFingerprint &) const = default;
};

// The fingerprint of a log's lines as a file holds them, whatever their line ends
// were and wherever they stand in its buffer; nothing for a log with a line no file
// can hold.
std::optional<LogFingerprint> fingerprintOf(const LogBytes &log);

// The file a log was loaded from, as it was then, and the log it gave. While the log
// is still that, the journal names the file instead of holding a copy of the log.
struct LoadedFile {
    QString path;  // absolute
    FileStamp stamp;
    LogFingerprint log;

    bool operator==(const LoadedFile &) const = default;
};

// The log read again from a loaded file, the way a load reads it, when the file's
// first lines give the same log: the file as it was, or with lines that another
// program added after them. Nothing when it is gone, has fewer lines, has changed in
// those or cannot be read.
std::optional<LogBytes> rereadLoadedFile(const LoadedFile &file);

}  // namespace ondalog::recovery
