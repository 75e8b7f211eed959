// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/lost_file_restore.h"

#include "errors/app_error.h"
#include "log_format/log_content.h"
#include "log_format/log_file.h"
#include "recovery/file_of_log.h"

namespace ondalog::recovery {

LostFileRestore restoreOverLostFile(const ReplayedLog &lost) {
    LostFileRestore restore{lost, std::nullopt};
    ReplayedLog &log = restore.log;
    log.lostFile.clear();
    log.changedLines.clear();
    log.lines.clear();
    try {
        // Stamped before it is read: should it change in between, a save over it still
        // tells that it has.
        const FileOfLog read = fileOfLog(lost.lostFile);
        QByteArray content = readLogFileContent(lost.lostFile);
        // The file a load would ask about before taking it up is left out unasked.
        if (inspectLogContent(content) == LogContent::Text) {
            const LogBytes now = LogBytes::fromFileContent(std::move(content));
            log.lines.reserve(now.count() + lost.changedLines.size());
            for (qsizetype r = 0; r < now.count(); ++r)
                log.lines.append(now.line(r));
            log.encoding = now.encoding();
            restore.fileLines = now.count();
            // The log holds the file's lines as they are now: a save over it replaces
            // nothing another program wrote before this.
            log.fields.file = read;
        }
    } catch (const AppError &) {
    }
    log.lines += lost.changedLines;
    return restore;
}

}  // namespace ondalog::recovery
