// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/file_of_log.h"

#include <QFileInfo>

namespace ondalog::recovery {

FileOfLog fileOfLog(const QString &path) {
    return {QFileInfo(path).absoluteFilePath(), stampOf(path).value_or(FileStamp{})};
}

std::optional<FileStamp> changedSince(const FileOfLog &file, const QString &path) {
    if (file.path.isEmpty())
        return std::nullopt;
    // The same file however it is named: through a link, or a folder's other name.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || canonical != QFileInfo(file.path).canonicalFilePath())
        return std::nullopt;
    const std::optional<FileStamp> now = stampOf(path);
    if (!now || *now == file.stamp)
        return std::nullopt;
    return now;
}

}  // namespace ondalog::recovery
