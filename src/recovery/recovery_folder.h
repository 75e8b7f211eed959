// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recovery/file_problem.h"

#include <QString>

#include <memory>
#include <vector>

class QLockFile;

namespace ondalog::recovery {

// A journal name held by this program through its lock file. While the lock is held
// no other program takes the journal; the lock goes when this object does. A journal
// of a program that is gone, in a folder where no lock can be made (read-only, or on a
// full disk), is held without one: it can be restored, and stays where it is.
class ClaimedJournal {
public:
    ClaimedJournal(QString path, std::unique_ptr<QLockFile> lock);
    ClaimedJournal(ClaimedJournal &&) noexcept;
    ClaimedJournal &operator=(ClaimedJournal &&) noexcept;
    ~ClaimedJournal();

    const QString &path() const { return m_path; }
    bool isLocked() const { return m_lock != nullptr; }
    // Gives up the lock; the journal stays for a later start.
    void release();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

// The folder of recovery journals. Every running program keeps its own journal in it,
// named by its start time and process, beside the journal's lock file
// ("<name>.journal.lock", a QLockFile naming the process). A journal whose lock file
// names no running process belongs to a program that ended without saving its log.
class RecoveryFolder {
public:
    explicit RecoveryFolder(QString path) : m_path(std::move(path)) {}
    const QString &path() const { return m_path; }

    // A new journal name for this program, locked. The journal file itself is made
    // at the log's first unsaved change. Nothing when the folder cannot be written.
    std::unique_ptr<ClaimedJournal> claimNew(FileProblem *reason = nullptr);

    // The journals left by programs that are gone, now locked by this one, or unlocked
    // where the folder takes no lock file. Scratch
    // files that such programs left behind (a rewrite cut short) are removed, the
    // journal beside them being whole, and so are their lock files without a journal.
    std::vector<ClaimedJournal> claimOrphans();

    // Renames the journal to "<name>-set-aside-<time>.journal", where no later start
    // looks for it, and releases it. The new path, or nothing with the reason.
    QString setAside(ClaimedJournal &journal, FileProblem *reason = nullptr);

    // Deletes a journal whose log is safe elsewhere, and releases it.
    bool discard(ClaimedJournal &journal);

    static bool isSetAside(const QString &fileName);

private:
    QString m_path;
};

}  // namespace ondalog::recovery
