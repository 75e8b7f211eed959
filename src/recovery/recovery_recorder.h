// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recovery/journal_format.h"
#include "recovery/recovery_journal.h"

#include <QObject>

#include <functional>

namespace ondalog {

class LogModel;

namespace recovery {

// What the recorder reads of the program when it writes.
struct LogState {
    bool unsaved = false;  // the log holds changes not yet in a file: the journal is kept
    JournalFields fields;
};

// Keeps a recovery journal of the log model while the log holds unsaved changes.
// It collects the changes the model tells and writes them when flushed, as one record
// per flush; the program flushes once each user action is done and before the next
// input is handled, so the journal is on the disk before the next key and replay
// gives the log before or after each action. A reset (a load) and the first change
// of a log without a journal write the whole log as a snapshot; a flush that finds
// nothing unsaved (after a save) deletes the journal.
class RecoveryRecorder : public QObject {
    Q_OBJECT
public:
    RecoveryRecorder(LogModel &model, QString journalPath, JournalOptions options,
                     std::function<LogState()> state, QObject *parent = nullptr);

    // Brings the journal up to the log. True when it is.
    bool flush();
    // Flushes once control is back in the event loop.
    void scheduleFlush();

    // Deletes the journal and records nothing more: the program ends with a log the
    // listener chose not to save.
    void finish();

    // A journal file of this log exists.
    bool hasJournal() const { return m_journal.isOpen(); }
    const RecoveryJournal &journal() const { return m_journal; }

signals:
    // The journal could not be written, "file: reason"; told once, and again only
    // after a write has succeeded in between.
    void writeFailed(const QString &description);

private:
    void onRowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted);
    void onReset();
    bool write(const LogState &state);
    bool failed();

    LogModel &m_model;
    RecoveryJournal m_journal;
    std::function<LogState()> m_state;
    ChangeRecordBuilder m_pending;
    JournalFields m_written;      // the fields as the journal has them
    bool m_snapshotDue = true;    // the journal must start again from the whole log
    bool m_journalOnDisk = false;  // a journal file of this log may exist
    bool m_failing = false;
    bool m_flushing = false;
    bool m_flushScheduled = false;
    bool m_finished = false;
};

}  // namespace recovery
}  // namespace ondalog
