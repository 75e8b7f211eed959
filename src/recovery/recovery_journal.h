// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recovery/file_problem.h"
#include "recovery/journal_format.h"

#include <QFile>

#include <functional>
#include <stop_token>

namespace ondalog::recovery {

// Points inside a rewrite of the journal; tests stop the program at one of them.
enum class RewriteStage {
    PartWritten,        // half of the new journal is in its scratch file
    WrittenNotRenamed,  // the new journal is whole on disk, the old one still in place
    LoadedFileHalfCopied,  // half of a loaded file is copied in, on the copy's own thread
};

struct JournalOptions {
    // Wait for the disk after every record. Off only to measure what the waiting costs.
    bool syncToDisk = true;
    // The records appended since the last snapshot may grow to this many bytes, or
    // to the snapshot's own size if that is more, before the journal is compacted:
    // so compaction costs at most one byte written per byte appended, at any log length.
    qint64 compactionMinimum = 256 * 1024;
    std::function<void(RewriteStage)> rewriteStageReached;
};

// One journal file: a snapshot of the log followed by the records of its changes.
// It is only ever appended to, each record waited for until it is on the disk, or
// replaced whole by a rewrite that goes through a scratch file and a rename, so a
// crash at any instant leaves the journal as it was before a write or after it.
class RecoveryJournal {
public:
    explicit RecoveryJournal(QString path, JournalOptions options = {});

    const QString &path() const { return m_path; }
    // Where a rewrite puts the new journal before renaming it over the old one.
    QString scratchPath() const { return m_path + QStringLiteral(".new"); }
    bool isOpen() const { return m_file.isOpen(); }
    const JournalOptions &options() const { return m_options; }

    // Makes the journal hold the whole log as one snapshot, creating its folder and
    // the file when needed. After a failure the journal is as it was.
    bool rewrite(qint64 timeMs, const JournalFields &fields, const LogBytes &lines);
    bool rewrite(qint64 timeMs, const JournalFields &fields, const QStringList &lines);

    // Makes the journal name the loaded file whose log the log was, followed by the
    // record of the changes since (none when empty); as a rewrite, but without a copy
    // of the log. Until the file's bytes are put in (adoptLoadedFileCopy), a restore
    // reads the log from the file.
    bool startFromLoadedFile(qint64 timeMs, const JournalFields &fields, const LoadedFile &file,
                             const QByteArray &changes);
    // The journal starts with a loaded file's name rather than its log.
    bool namesLoadedFile() const { return m_namesLoadedFile; }

    // Writes into scratchPath a journal that starts with the loaded file's bytes in
    // place of its name: the copy of the file that the journal is to hold. Touches
    // nothing but those two files, so it runs on a thread of its own; stops early when
    // asked to. Fails when the file is no longer as it was loaded. The reason it
    // failed, or nothing.
    static QString copyLoadedFile(const QString &scratchPath, qint64 timeMs, const JournalFields &fields,
                                  const LoadedFile &file, const JournalOptions &options, std::stop_token stop);
    // Puts the copy that copyLoadedFile left in the scratch file in the journal's place,
    // with the records appended since the journal was started. After a failure the
    // journal is as it was.
    bool adoptLoadedFileCopy();

    // Appends one record and waits until it is on the disk. After a failure the file
    // may end in part of the record, so the journal is closed and only a rewrite
    // continues it.
    bool append(const QByteArray &record);

    // Whether the records appended since the last snapshot have outgrown it.
    bool wantsCompaction() const;
    // After a failed compaction, the next one is tried only once as many records again
    // have been appended.
    void postponeCompaction() { m_appendedBytes = 0; }

    // Ends the journal: closes it and deletes it with its scratch file.
    bool remove();

    // The file and the reason of the last failure.
    const FileProblem &problem() const { return m_problem; }
    QString errorString() const { return m_problem.in(Language::English); }

private:
    bool fail(const QString &path, SystemReason reason);
    bool fail(const QString &path, const Bilingual &reason);
    bool openForAppend();
    // Replaces the journal by the header followed by what writeRecords puts (size bytes
    // in all) through the scratch file; firstRecordEnd is where the first record ends.
    bool replaceWith(qsizetype size, qsizetype firstRecordEnd,
                     const std::function<bool(const std::function<bool(QByteArrayView)> &)> &writeRecords);
    bool putScratchInPlace(const QString &folder);

    QString m_path;
    JournalOptions m_options;
    QFile m_file;
    qint64 m_snapshotBytes = 0;
    qint64 m_appendedBytes = 0;
    bool m_namesLoadedFile = false;
    FileProblem m_problem;
};

}  // namespace ondalog::recovery
