// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recovery/journal_format.h"
#include "recovery/recovery_journal.h"

#include <QObject>

#include <functional>
#include <future>
#include <optional>
#include <thread>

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
// gives the log before or after each action. A reset and the first change of a log
// without a journal write the whole log as a snapshot; a flush that finds nothing
// unsaved (after a save) deletes the journal.
//
// After a load, the first change costs what any change costs: the journal names the
// loaded file, which stands for the log while it is as it was, and the changes follow.
// The file's bytes are then copied into the journal on another thread, so that soon the
// journal no longer needs the file; should the file change before, the whole log is
// written from memory at once.
class RecoveryRecorder : public QObject {
    Q_OBJECT
public:
    RecoveryRecorder(LogModel &model, QString journalPath, JournalOptions options,
                     std::function<LogState()> state, QObject *parent = nullptr);
    ~RecoveryRecorder() override;

    // The log was just loaded from the file at path.
    void followLoadedFile(const QString &path);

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
    // The journal leans on the loaded file while the file's bytes are being copied in.
    bool journalNamesLoadedFile() const { return m_journal.namesLoadedFile(); }

signals:
    // The journal could not be written, "file: reason"; told once, and again only
    // after a write has succeeded in between.
    void writeFailed(const QString &description);

private:
    void onAboutToChange();
    void onAllLinesReplaced();
    void onRowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted);
    void onReset();
    bool write(const LogState &state);
    bool failed();
    // The loaded file, when it may still stand for the log; taken once.
    std::optional<LoadedFile> takeLoadedFile();
    void startCopy(const LoadedFile &file, qint64 timeMs, const JournalFields &fields);
    void stopCopy();
    void onCopyDone(quint64 copy, const QString &failure);

    LogModel &m_model;
    RecoveryJournal m_journal;
    std::function<LogState()> m_state;
    ChangeRecordBuilder m_pending;
    // While the log is the loaded file's but for the changes pending: that file; and the
    // fingerprint of the lines that replaced the log last, taken on another thread so
    // that a load waits for none of it.
    std::optional<LoadedFile> m_loadedFile;
    std::future<std::optional<LogFingerprint>> m_loadedLog;
    std::jthread m_copy;  // copies the loaded file into the journal
    quint64 m_copyNumber = 0;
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
