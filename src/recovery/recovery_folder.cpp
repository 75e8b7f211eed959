// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recovery_folder.h"

#include "recovery/lock_holder.h"
#include "ui_text/recovery_texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>

namespace ondalog::recovery {
namespace {

const QString kJournalSuffix = QStringLiteral(".journal");
const QString kScratchSuffix = QStringLiteral(".journal.new");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kSetAside = QStringLiteral("-set-aside-");

// Takes the lock of a journal if nobody holds it, also when a program that is gone
// left it behind.
std::unique_ptr<QLockFile> tryLock(const QString &journalPath) {
    auto lock = std::make_unique<QLockFile>(journalPath + kLockSuffix);
    // A lock is held as long as its program runs, however long that is: never stale
    // by age, only when its process is gone.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

QString timeStamp() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

}  // namespace

ClaimedJournal::ClaimedJournal(QString path, std::unique_ptr<QLockFile> lock)
    : m_path(std::move(path)), m_lock(std::move(lock)) {}
ClaimedJournal::ClaimedJournal(ClaimedJournal &&) noexcept = default;
ClaimedJournal &ClaimedJournal::operator=(ClaimedJournal &&) noexcept = default;
ClaimedJournal::~ClaimedJournal() = default;

void ClaimedJournal::release() { m_lock.reset(); }

bool RecoveryFolder::isSetAside(const QString &fileName) { return fileName.contains(kSetAside); }

std::unique_ptr<ClaimedJournal> RecoveryFolder::claimNew(FileProblem *reason) {
    if (!QDir().mkpath(m_path)) {
        if (reason)
            *reason = FileProblem(m_path, recovery_text::kCannotCreateFolder);
        return nullptr;
    }
    const QString base = QStringLiteral("%1/ondalog-%2-%3")
                             .arg(m_path, timeStamp())
                             .arg(QCoreApplication::applicationPid());
    for (int n = 1; n < 100; ++n) {
        const QString path = (n == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(n)) + kJournalSuffix;
        if (QFile::exists(path))
            continue;
        if (std::unique_ptr<QLockFile> lock = tryLock(path))
            return std::make_unique<ClaimedJournal>(path, std::move(lock));
    }
    if (reason)
        *reason = FileProblem(m_path, recovery_text::kCannotCreateLockFile);
    return nullptr;
}

std::vector<ClaimedJournal> RecoveryFolder::claimOrphans() {
    std::vector<ClaimedJournal> orphans;
    const QDir folder(m_path);
    const QStringList journals =
        folder.entryList({QLatin1Char('*') + kJournalSuffix}, QDir::Files, QDir::Name);
    for (const QString &name : journals) {
        if (isSetAside(name))
            continue;
        const QString path = folder.filePath(name);
        std::unique_ptr<QLockFile> lock = tryLock(path);
        if (!lock) {
            if (lockHolderOf(path + kLockSuffix) != LockHolder::None)
                continue;
            // No program holds the lock, though its file may name a running process:
            // the number went to a new program (a restart in a PID namespace gives the
            // restarted program the old one's).
            if (removeUnheldLock(path + kLockSuffix))
                lock = tryLock(path);
        }
        if (lock) {
            QFile::remove(path + QStringLiteral(".new"));
            orphans.emplace_back(path, std::move(lock));
        } else {
            // Its program is gone, but the folder takes no lock file now (read-only, or
            // a full disk): the journal can still be read, and is left where it is.
            orphans.emplace_back(path, nullptr);
        }
    }
    // A scratch file without its journal: a program that is gone was writing the first
    // snapshot of its journal, which therefore never held a change.
    for (const QString &name : folder.entryList({QLatin1Char('*') + kScratchSuffix}, QDir::Files)) {
        const QString journal = folder.filePath(name.chopped(4));
        if (QFile::exists(journal))
            continue;
        if (std::unique_ptr<QLockFile> lock = tryLock(journal))
            QFile::remove(folder.filePath(name));
    }
    // A lock file alone: a program that is gone never had an unsaved change. Taking
    // the lock and letting it go removes it.
    for (const QString &name : folder.entryList({QLatin1Char('*') + kJournalSuffix + kLockSuffix}, QDir::Files)) {
        const QString journal = folder.filePath(name.chopped(kLockSuffix.size()));
        if (!QFile::exists(journal))
            tryLock(journal);
    }
    return orphans;
}

QString RecoveryFolder::setAside(ClaimedJournal &journal, FileProblem *reason) {
    const QString base = journal.path().chopped(kJournalSuffix.size()) + kSetAside +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QFile file(journal.path());
    for (int n = 1; n < 100; ++n) {
        const QString target = (n == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(n)) + kJournalSuffix;
        if (QFile::exists(target))
            continue;
        // QFile::rename never replaces an existing file.
        if (file.rename(target)) {
            journal.release();
            return target;
        }
        break;
    }
    if (reason)
        *reason = FileProblem(journal.path(), SystemReason(file.errorString()));
    journal.release();
    return {};
}

bool RecoveryFolder::discard(ClaimedJournal &journal) {
    QFile::remove(journal.path() + QStringLiteral(".new"));
    const bool removed = QFile::remove(journal.path());
    journal.release();
    return removed;
}

}  // namespace ondalog::recovery
