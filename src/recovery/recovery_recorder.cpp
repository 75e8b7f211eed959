// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recovery_recorder.h"

#include "log_model/log_model.h"

#include <QDateTime>

namespace ondalog::recovery {

RecoveryRecorder::RecoveryRecorder(LogModel &model, QString journalPath, JournalOptions options,
                                   std::function<LogState()> state, QObject *parent)
    : QObject(parent),
      m_model(model),
      m_journal(std::move(journalPath), std::move(options)),
      m_state(std::move(state)) {
    connect(&m_model, &LogModel::rowsReplaced, this, &RecoveryRecorder::onRowsReplaced);
    connect(&m_model, &LogModel::reset, this, &RecoveryRecorder::onReset);
}

void RecoveryRecorder::onRowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted) {
    // The lines are taken now: a later change of the same action may replace them.
    if (!m_snapshotDue)
        m_pending.addRows(first, removed, m_model.lines(first, inserted));
    scheduleFlush();
}

void RecoveryRecorder::onReset() {
    m_pending.clear();
    m_snapshotDue = true;
    scheduleFlush();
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
    disconnect(&m_model, nullptr, this, nullptr);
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
        // The log is in a file: nothing to keep.
        m_pending.clear();
        m_snapshotDue = true;
        if (m_journalOnDisk && !m_journal.remove())
            return failed();
        m_journalOnDisk = false;
        m_failing = false;
        return true;
    }
    if (m_snapshotDue || !m_journal.isOpen()) {
        m_pending.clear();
        m_journalOnDisk = true;  // even a failed first rewrite may leave its scratch file
        if (!m_journal.rewrite(now, state.fields, m_model.storage()))
            return failed();
        m_snapshotDue = false;
    } else if (!m_pending.isEmpty() || state.fields != m_written) {
        if (!m_journal.append(m_pending.take(now, state.fields))) {
            m_snapshotDue = true;
            return failed();
        }
        if (m_journal.wantsCompaction() && !m_journal.rewrite(now, state.fields, m_model.storage())) {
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
