// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/small_filesystem.h"

#include <QFile>

#include <sched.h>
#include <sys/mount.h>

namespace ondalog::testing {

SmallFilesystem::SmallFilesystem(const QString &folder) : m_folder(folder) {
    const QByteArray native = QFile::encodeName(folder);
    m_mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount("tmpfs", native.constData(), "tmpfs", 0, "size=16k,mode=0700") == 0;
}

SmallFilesystem::~SmallFilesystem() {
    if (m_mounted)
        umount(QFile::encodeName(m_folder).constData());
}

std::string SmallFilesystem::whyNone() const {
    return "this process may not mount a file system (needs CAP_SYS_ADMIN)";
}

bool SmallFilesystem::makeReadOnly() {
    return mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                 nullptr) == 0;
}

std::string SmallFilesystem::whyNotReadOnly() const { return whyNone(); }

}  // namespace ondalog::testing
