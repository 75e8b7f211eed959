// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes file operations fail for real, the way a full disk or a folder without write
// access makes them fail, and puts everything back afterwards.

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace ondalog::testing {

#ifdef Q_OS_UNIX

// While alive, no file of this process can grow past `bytes`: a write beyond the limit
// fails with "File too large" instead of raising SIGXFSZ, which would end the process.
// Nothing may be written to a file (a log of the test run included) meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            return;
        rlimit lowered = m_old;
        lowered.rlim_cur = rlim_t(bytes);
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_active = false;
};

// While alive, permission bits apply to this process. Root ignores them, so as root
// the effective user and group become "nobody" and are given back afterwards (the
// saved set-user-ID stays root); any other user stays as it is.
class WithoutRootPrivileges {
public:
    WithoutRootPrivileges() {
        if (geteuid() != 0)
            return;
        const passwd *nobody = getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        if (setegid(gid) != 0) {
            m_failed = true;
            return;
        }
        if (seteuid(uid) != 0) {
            setegid(0);
            m_failed = true;
            return;
        }
        m_switched = true;
    }
    ~WithoutRootPrivileges() {
        if (m_switched) {
            if (seteuid(0) != 0 || setegid(0) != 0)
                std::abort();  // the rest of the run would test the wrong thing
        }
    }
    WithoutRootPrivileges(const WithoutRootPrivileges &) = delete;
    WithoutRootPrivileges &operator=(const WithoutRootPrivileges &) = delete;

    // False when root could not give up its privileges (no CAP_SETUID).
    bool active() const { return !m_failed; }

private:
    bool m_switched = false;
    bool m_failed = false;
};

#endif  // Q_OS_UNIX

// Ends the whole test process with a message when a step has not finished in time, so
// that a step that blocks fails the run instead of hanging it.
class Watchdog {
public:
    Watchdog(std::string what, std::chrono::seconds limit)
        : m_thread([this, what = std::move(what), limit] {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                  std::fprintf(stderr, "FAIL: still blocked after %lld s: %s\n",
                               static_cast<long long>(limit.count()), what.c_str());
                  std::fflush(stderr);
                  std::_Exit(3);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;  // last: started once the members it uses exist
};

}  // namespace ondalog::testing
