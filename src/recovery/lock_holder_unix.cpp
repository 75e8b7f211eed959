// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/lock_holder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ondalog::recovery {
namespace {

// QLockFile keeps a flock() on its lock file for as long as it holds the lock. Taking
// it here, for a moment, tells whether its program still runs.
class LockProbe {
public:
    explicit LockProbe(const QString &lockPath)
        : m_name(QFile::encodeName(lockPath)), m_fd(::open(m_name.constData(), O_RDONLY | O_CLOEXEC)) {
        if (m_fd < 0) {
            m_holder = errno == ENOENT ? LockHolder::None : LockHolder::Unknown;
            return;
        }
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            m_holder = LockHolder::None;
        else
            m_holder = errno == EWOULDBLOCK ? LockHolder::Running : LockHolder::Unknown;
    }
    ~LockProbe() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LockProbe(const LockProbe &) = delete;
    LockProbe &operator=(const LockProbe &) = delete;

    LockHolder holder() const { return m_holder; }

    // Deletes the lock file while this probe holds its lock, and only if it is still
    // the file probed, not one a program made in its place meanwhile.
    bool removeHeldFile() const {
        if (m_fd < 0 || m_holder != LockHolder::None)
            return m_fd < 0 && m_holder == LockHolder::None;
        struct stat held {}, named {};
        if (::fstat(m_fd, &held) != 0 || ::stat(m_name.constData(), &named) != 0)
            return false;
        if (held.st_dev != named.st_dev || held.st_ino != named.st_ino)
            return false;
        return ::unlink(m_name.constData()) == 0;
    }

private:
    QByteArray m_name;
    int m_fd;
    LockHolder m_holder = LockHolder::Unknown;
};

}  // namespace

LockHolder lockHolderOf(const QString &lockPath) { return LockProbe(lockPath).holder(); }

bool removeUnheldLock(const QString &lockPath) { return LockProbe(lockPath).removeHeldFile(); }

}  // namespace ondalog::recovery
