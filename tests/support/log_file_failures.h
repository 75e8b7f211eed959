// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errors/app_error.h"
#include "log_format/log_file.h"

#include <QDir>
#include <QStringList>

#include <optional>

namespace ondalog::testing {

// A log of count report lines, each telling its number.
inline QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("QSO: line %1").arg(i);
    return lines;
}

inline QStringList filesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The error a load of path meets, if any.
inline std::optional<FileError> loadError(const QString &path) {
    try {
        readLogFileBytes(path);
    } catch (const FileError &e) {
        return e;
    }
    return std::nullopt;
}

// The error a save of a short log to path meets, if any.
inline std::optional<FileError> saveError(const QString &path) {
    try {
        writeLogFile(path, numberedLines(20));
    } catch (const FileError &e) {
        return e;
    }
    return std::nullopt;
}

}  // namespace ondalog::testing
