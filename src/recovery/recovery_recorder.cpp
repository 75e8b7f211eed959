// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recovery_recorder.h"

#include "log_model/log_model.h"

#include <QDateTime>
#include <QFileInfo>

namespace ondalog::recovery {

RecoveryRecorder::RecoveryRecorder(LogModel &model, QString journalPath, JournalOptions options,
                                   std::function<LogState()> state, QObject *parent)
    : QObject(parent),
      m_model(model),
      m_journal(std::move(journalPath), std::move(options)),
      m_state(std::move(state)) {
    connect(&m_model, &LogModel::aboutToChange, this, &RecoveryRecorder::onAboutToChange);
    connect(&m_model, &LogModel::allLinesReplaced, this, &RecoveryRecorder::onAllLinesReplaced);
    connect(&m_model, &LogModel::rowsReplaced, this, &RecoveryRecorder::onRowsReplaced);
    connect(&m_model, &LogModel::reset, this, &RecoveryRecorder::onReset);
}

RecoveryRecorder::~RecoveryRecorder() {
    onAboutToChange();
    stopCopy();
}

void RecoveryRecorder::followLoadedFile(const QString &path) {
    m_loadedFile.reset();
    if (const std::optional<FileStamp> stamp = stampOf(path); stamp && m_loadedLog.valid())
        m_loadedFile = LoadedFile{QFileInfo(path).absoluteFilePath(), *stamp, {}};
}

void RecoveryRecorder::onAllLinesReplaced() {
    m_loadedFile.reset();
    // Whether the new lines are a file's is told only after the load (followLoadedFile),
    // but their fingerprint is taken at once, while the window takes them up. It reads
    // the log, which stays as it is until it changes; a change waits for it first.
    m_loadedLog = std::async(std::launch::async, [&log = m_model.storage()] { return fingerprintOf(log); });
}

void RecoveryRecorder::onAboutToChange() {
    if (!m_loadedLog.valid())
        return;
    const std::optional<LogFingerprint> fingerprint = m_loadedLog.get();
    if (fingerprint && m_loadedFile)
        m_loadedFile->log = *fingerprint;
    else
        m_loadedFile.reset();
}

void RecoveryRecorder::onRowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted) {
    // The lines are taken now: a later change of the same action may replace them.
    if (!m_snapshotDue || m_loadedFile)
        m_pending.addRows(first, removed, m_model.lines(first, inserted));
    scheduleFlush();
}

void RecoveryRecorder::onReset() {
    m_pending.clear();
    m_snapshotDue = true;
    scheduleFlush();
}

std::optional<LoadedFile> RecoveryRecorder::takeLoadedFile() {
    onAboutToChange();
    std::optional<LoadedFile> file = std::exchange(m_loadedFile, std::nullopt);
    // A file changed or gone since the load stands for nothing; a stat tells at once.
    if (file && stampOf(file->path) != file->stamp)
        file.reset();
    return file;
}

void RecoveryRecorder::startCopy(const LoadedFile &file, qint64 timeMs, const JournalFields &fields) {
    stopCopy();
    const quint64 number = m_copyNumber;
    m_copy = std::jthread([this, number, file, timeMs, fields, scratch = m_journal.scratchPath(),
                           options = m_journal.options()](std::stop_token stop) {
        const QString failure = RecoveryJournal::copyLoadedFile(scratch, timeMs, fields, file, options, stop);
        if (!stop.stop_requested())
            QMetaObject::invokeMethod(
                this, [this, number, failure] { onCopyDone(number, failure); }, Qt::QueuedConnection);
    });
}

void RecoveryRecorder::stopCopy() {
    // A copy that is done but not yet taken up is dropped with it.
    ++m_copyNumber;
    if (m_copy.joinable()) {
        m_copy.request_stop();
        m_copy.join();
    }
}

void RecoveryRecorder::onCopyDone(quint64 copy, const QString &failure) {
    if (copy != m_copyNumber || m_finished)
        return;
    m_copy.join();
    if (!m_journal.namesLoadedFile())
        return;
    if (failure.isEmpty() && m_journal.adoptLoadedFileCopy())
        return;
    // The journal leans on a file that could not be copied in: it gets the whole log
    // from memory now, while the file may still be as it was.
    m_snapshotDue = true;
    flush();
}

void RecoveryRecorder::scheduleFlush() {
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_flushScheduled = false;
            flush();
        },
        Qt::QueuedConnection);
}

void RecoveryRecorder::finish() {
    m_finished = true;
    m_pending.clear();
    onAboutToChange();
    disconnect(&m_model, nullptr, this, nullptr);
    stopCopy();
    if (m_journalOnDisk && !m_journal.remove())
        failed();
    m_journalOnDisk = false;
}

bool RecoveryRecorder::flush() {
    if (m_flushing || m_finished)
        return !m_finished;
    m_flushing = true;
    const bool ok = write(m_state());
    m_flushing = false;
    return ok;
}

bool RecoveryRecorder::write(const LogState &state) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!state.unsaved) {
        // The log is in a file: nothing to keep. It is the loaded file's no more once
        // it has changed.
        if (!m_pending.isEmpty())
            m_loadedFile.reset();
        m_pending.clear();
        m_snapshotDue = true;
        stopCopy();
        if (m_journalOnDisk && !m_journal.remove())
            return failed();
        m_journalOnDisk = false;
        m_failing = false;
        return true;
    }
    if (m_snapshotDue || !m_journal.isOpen()) {
        m_journalOnDisk = true;  // even a failed first rewrite may leave its scratch file
        stopCopy();
        if (const std::optional<LoadedFile> file = takeLoadedFile()) {
            const QByteArray changes = m_pending.isEmpty() ? QByteArray() : m_pending.take(now, state.fields);
            if (!m_journal.startFromLoadedFile(now, state.fields, *file, changes))
                return failed();
            startCopy(*file, now, state.fields);
        } else {
            m_pending.clear();
            if (!m_journal.rewrite(now, state.fields, m_model.storage()))
                return failed();
        }
        m_snapshotDue = false;
    } else if (!m_pending.isEmpty() || state.fields != m_written) {
        if (!m_journal.append(m_pending.take(now, state.fields))) {
            m_snapshotDue = true;
            return failed();
        }
        // A journal that names the loaded file is made whole by the copy under way.
        if (m_journal.wantsCompaction() && !m_journal.namesLoadedFile() &&
            !m_journal.rewrite(now, state.fields, m_model.storage())) {
            // The journal as appended is whole still; only its size suffers.
            m_journal.postponeCompaction();
            if (!m_journal.isOpen()) {
                m_snapshotDue = true;
                return failed();
            }
        }
    }
    m_written = state.fields;
    m_failing = false;
    return true;
}

bool RecoveryRecorder::failed() {
    if (!m_failing) {
        m_failing = true;
        emit writeFailed(m_journal.errorString());
    }
    return false;
}

}  // namespace ondalog::recovery
