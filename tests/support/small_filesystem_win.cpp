// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/small_filesystem.h"

#include <QDir>
#include <QFileInfo>

namespace ondalog::testing {
namespace {

// The file make test-windows leaves on the disk it lends, so that nothing else, named
// by mistake, is ever emptied.
const QString kMark = QStringLiteral("ondalog-test-disk");

void empty(const QString &root) {
    const QDir disk(root);
    for (const QFileInfo &entry : disk.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                     QDir::NoDotAndDotDot)) {
        if (entry.fileName() == kMark)
            continue;
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

}  // namespace

SmallFilesystem::SmallFilesystem(const QString &) {
    const QString disk = qEnvironmentVariable("ONDALOG_TEST_SMALL_DISK");
    if (disk.isEmpty() || !QFileInfo::exists(QDir(disk).filePath(kMark)))
        return;
    QString root = QDir::fromNativeSeparators(disk);
    if (root.endsWith(u'/'))
        root.chop(1);
    empty(root);
    // A folder of its own, so that the tests see only their own files, not the mark.
    m_folder = root + QStringLiteral("/tests");
    m_mounted = QDir().mkpath(m_folder);
}

SmallFilesystem::~SmallFilesystem() {
    if (m_mounted)
        empty(QFileInfo(m_folder).path());
}

std::string SmallFilesystem::whyNone() const {
    return "no small disk is lent (make test-windows lends one, as root, through "
           "ONDALOG_TEST_SMALL_DISK)";
}

bool SmallFilesystem::makeReadOnly() { return false; }

std::string SmallFilesystem::whyNotReadOnly() const {
    return "a Windows program cannot make a disk read-only, and Wine tells a read-only Linux "
           "file system as \"Access denied\", where Windows says the media is write-protected";
}

}  // namespace ondalog::testing
