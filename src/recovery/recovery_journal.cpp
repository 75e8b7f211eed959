// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recovery_journal.h"

#include "log_format/file_system.h"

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

bool RecoveryJournal::fail(const QString &path, const QString &reason) {
    m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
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
        return fail(QString(), QStringLiteral("no recovery file"));
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(folder, QStringLiteral("cannot create the folder"));
    const QByteArray header = journalHeader();
    const SnapshotRecord record(timeMs, fields, lines);
    const qsizetype size = header.size() + record.size();
    const auto reached = [this](RewriteStage stage) {
        if (m_options.rewriteStageReached)
            m_options.rewriteStageReached(stage);
    };

    QFile scratch(scratchPath());
    if (!scratch.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(scratch.fileName(), scratch.errorString());
    // Written in order; half way through, the stage a crash test may stop at.
    qsizetype done = 0;
    const auto put = [&](QByteArrayView bytes) {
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
    const bool written = put(header) && put(record.head()) && record.writeBody(put);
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

    // Some systems cannot rename over a file that is open.
    const bool wasOpen = m_file.isOpen();
    m_file.close();
    if (reason = renameOver(scratch.fileName(), m_path); !reason.isEmpty()) {
        fail(m_path, reason);
        QFile::remove(scratch.fileName());
        if (wasOpen)
            openForAppend();
        return false;
    }
    if (m_options.syncToDisk && !(reason = syncFolder(folder)).isEmpty())
        return fail(folder, reason);
    if (!openForAppend())
        return fail(m_path, m_file.errorString());
    m_snapshotBytes = size;
    m_appendedBytes = 0;
    return true;
}

bool RecoveryJournal::append(const QByteArray &record) {
    if (!m_file.isOpen())
        return fail(m_path, QStringLiteral("not open"));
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
    QFile::remove(scratchPath());
    QFile file(m_path);
    if (file.exists() && !file.remove())
        return fail(m_path, file.errorString());
    if (m_options.syncToDisk)
        (void)syncFolder(QFileInfo(m_path).absolutePath());
    return true;
}

}  // namespace ondalog::recovery
