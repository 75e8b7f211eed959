// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recovery_journal.h"

#include "errors/app_error.h"
#include "system/file_system.h"
#include "log_format/log_file.h"
#include "ui_text/recovery_texts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ondalog::recovery {
namespace {

// Writes all of bytes. A write the system takes only in part is continued, so that a
// failure is told by the call that fails, with its reason.
bool writeAll(QFile &file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

}  // namespace

RecoveryJournal::RecoveryJournal(QString path, JournalOptions options)
    : m_path(std::move(path)), m_options(std::move(options)) {}

bool RecoveryJournal::fail(const QString &path, SystemReason reason) {
    m_problem = FileProblem(path, std::move(reason));
    return false;
}

bool RecoveryJournal::fail(const QString &path, const Bilingual &reason) {
    m_problem = FileProblem(path, reason);
    return false;
}

bool RecoveryJournal::openForAppend() {
    m_file.setFileName(m_path);
    return m_file.open(QIODevice::Append | QIODevice::Unbuffered);
}

bool RecoveryJournal::rewrite(qint64 timeMs, const JournalFields &fields, const QStringList &lines) {
    LogBytes held;
    for (const QString &line : lines)
        held.append(line);
    return rewrite(timeMs, fields, held);
}

bool RecoveryJournal::rewrite(qint64 timeMs, const JournalFields &fields, const LogBytes &lines) {
    if (m_path.isEmpty())
        return fail(QString(), recovery_text::kNoRecoveryFile);
    const SnapshotRecord record(timeMs, fields, lines);
    const qsizetype size = journalHeader().size() + record.size();
    if (!replaceWith(size, size, [&](const auto &put) { return put(record.head()) && record.writeBody(put); }))
        return false;
    m_namesLoadedFile = false;
    return true;
}

bool RecoveryJournal::startFromLoadedFile(qint64 timeMs, const JournalFields &fields, const LoadedFile &file,
                                          const QByteArray &changes) {
    const QByteArray named = loadedFileRecord(timeMs, fields, file);
    const qsizetype firstRecordEnd = journalHeader().size() + named.size();
    if (!replaceWith(firstRecordEnd + changes.size(), firstRecordEnd,
                     [&](const auto &put) { return put(named) && put(changes); }))
        return false;
    m_namesLoadedFile = true;
    return true;
}

bool RecoveryJournal::replaceWith(
    qsizetype size, qsizetype firstRecordEnd,
    const std::function<bool(const std::function<bool(QByteArrayView)> &)> &writeRecords) {
    if (m_path.isEmpty())
        return fail(QString(), recovery_text::kNoRecoveryFile);
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(folder, recovery_text::kCannotCreateFolder);
    const QByteArray header = journalHeader();
    const auto reached = [this](RewriteStage stage) {
        if (m_options.rewriteStageReached)
            m_options.rewriteStageReached(stage);
    };

    QFile scratch(scratchPath());
    if (!scratch.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(scratch.fileName(), scratch.errorString());
    // Written in order; half way through, the stage a crash test may stop at.
    qsizetype done = 0;
    const std::function<bool(QByteArrayView)> put = [&](QByteArrayView bytes) {
        const qsizetype half = size / 2;
        if (done < half && done + bytes.size() >= half) {
            const qsizetype first = half - done;
            if (!writeAll(scratch, bytes.first(first)))
                return false;
            reached(RewriteStage::PartWritten);
            done += first;
            bytes = bytes.sliced(first);
        }
        done += bytes.size();
        return writeAll(scratch, bytes);
    };
    const bool written = put(header) && writeRecords(put);
    QString reason;
    if (written && m_options.syncToDisk)
        reason = syncToDisk(scratch);
    if (!written || !reason.isEmpty()) {
        fail(scratch.fileName(), written ? reason : scratch.errorString());
        scratch.close();
        scratch.remove();
        return false;
    }
    scratch.close();
    reached(RewriteStage::WrittenNotRenamed);
    if (!putScratchInPlace(folder))
        return false;
    m_snapshotBytes = firstRecordEnd;
    m_appendedBytes = size - firstRecordEnd;
    return true;
}

bool RecoveryJournal::putScratchInPlace(const QString &folder) {
    // Some systems cannot rename over a file that is open.
    const bool wasOpen = m_file.isOpen();
    m_file.close();
    if (const QString reason = renameOver(scratchPath(), m_path); !reason.isEmpty()) {
        fail(m_path, reason);
        QFile::remove(scratchPath());
        if (wasOpen)
            openForAppend();
        return false;
    }
    if (const QString reason = m_options.syncToDisk ? syncFolder(folder) : QString(); !reason.isEmpty())
        return fail(folder, reason);
    if (!openForAppend())
        return fail(m_path, m_file.errorString());
    return true;
}

QString RecoveryJournal::copyLoadedFile(const QString &scratchPath, qint64 timeMs, const JournalFields &fields,
                                        const LoadedFile &file, const JournalOptions &options,
                                        std::stop_token stop) {
    const auto describe = [](const QFile &f) {
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(f.fileName()), f.errorString());
    };
    const QString changed = QStringLiteral("%1: changed since it was loaded").arg(QDir::toNativeSeparators(file.path));
    QFile source;
    try {
        openRegularFile(source, file.path);
    } catch (const AppError &error) {
        return error.describe(Language::English);
    }
    if (stampOf(file.path) != file.stamp)
        return changed;
    QFile scratch(scratchPath);
    if (!scratch.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return describe(scratch);
    const QByteArray header = journalHeader();
    const QByteArray head = loadedFileContentHead(timeMs, fields, file);
    // The frame, which needs the content's checksum, is written once the content is.
    const auto copy = [&]() -> QString {
        if (!writeAll(scratch, header) || !writeAll(scratch, recordFrame(0, 0)) || !writeAll(scratch, head))
            return describe(scratch);
        quint32 crc = crc32(head);
        qint64 copied = 0;
        QByteArray piece(kLogFileChunk * 4, Qt::Uninitialized);
        for (;;) {
            if (stop.stop_requested())
                return QStringLiteral("stopped");
            const qint64 got = source.read(piece.data(), piece.size());
            if (got < 0)
                return describe(source);
            if (got == 0)
                break;
            const QByteArrayView bytes(piece.constData(), got);
            crc = crc32(bytes, crc);
            if (!writeAll(scratch, bytes))
                return describe(scratch);
            if (copied < file.stamp.size / 2 && copied + got >= file.stamp.size / 2 && options.rewriteStageReached)
                options.rewriteStageReached(RewriteStage::LoadedFileHalfCopied);
            copied += got;
        }
        if (copied != file.stamp.size || stampOf(file.path) != file.stamp)
            return changed;
        if (!scratch.seek(header.size()) || !writeAll(scratch, recordFrame(head.size() + copied, crc)))
            return describe(scratch);
        if (options.syncToDisk)
            if (const QString reason = syncToDisk(scratch); !reason.isEmpty())
                return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(scratch.fileName()), reason);
        return QString();
    };
    const QString failure = copy();
    scratch.close();
    if (!failure.isEmpty())
        scratch.remove();
    return failure;
}

bool RecoveryJournal::adoptLoadedFileCopy() {
    if (!m_namesLoadedFile || !m_file.isOpen())
        return fail(m_path, recovery_text::kNamesNoLoadedFile);
    // The records appended since the journal was started follow the copy.
    QFile journal(m_path);
    if (!journal.open(QIODevice::ReadOnly) || !journal.seek(m_snapshotBytes))
        return fail(m_path, journal.errorString());
    const QByteArray records = journal.readAll();
    journal.close();
    QFile scratch(scratchPath());
    if (!scratch.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return fail(scratch.fileName(), scratch.errorString());
    const qint64 copySize = scratch.size();
    QString reason;
    if (!writeAll(scratch, records))
        reason = scratch.errorString();
    else if (m_options.syncToDisk)
        reason = syncToDisk(scratch);
    scratch.close();
    if (!reason.isEmpty()) {
        QFile::remove(scratchPath());
        return fail(scratch.fileName(), reason);
    }
    if (!putScratchInPlace(QFileInfo(m_path).absolutePath()))
        return false;
    m_snapshotBytes = copySize;
    m_appendedBytes = records.size();
    m_namesLoadedFile = false;
    return true;
}

bool RecoveryJournal::append(const QByteArray &record) {
    if (!m_file.isOpen())
        return fail(m_path, recovery_text::kNotOpen);
    if (!writeAll(m_file, record)) {
        fail(m_path, m_file.errorString());
        m_file.close();
        return false;
    }
    if (const QString reason = m_options.syncToDisk ? syncToDisk(m_file) : QString(); !reason.isEmpty()) {
        fail(m_path, reason);
        m_file.close();
        return false;
    }
    m_appendedBytes += record.size();
    return true;
}

bool RecoveryJournal::wantsCompaction() const {
    return m_file.isOpen() &&
           m_appendedBytes > std::max(m_options.compactionMinimum, m_snapshotBytes);
}

bool RecoveryJournal::remove() {
    m_file.close();
    m_namesLoadedFile = false;
    QFile::remove(scratchPath());
    QFile file(m_path);
    if (file.exists() && !file.remove())
        return fail(m_path, file.errorString());
    if (m_options.syncToDisk)
        (void)syncFolder(QFileInfo(m_path).absolutePath());
    return true;
}

}  // namespace ondalog::recovery
