// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <string>

namespace ondalog::testing {

// A small file system of the test's own, to fill up or to make read-only, and so make
// writes fail for real. On Linux, a tmpfs of four pages mounted on the folder given, in
// a mount namespace of this process's own, so that it goes away with the process
// whatever happens. On Windows, where a program cannot mount one, the small disk that
// make test-windows lends through a drive letter (ONDALOG_TEST_SMALL_DISK), of the same
// size, emptied before and after the test.
class SmallFilesystem {
public:
    explicit SmallFilesystem(const QString &folder);
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem &) = delete;
    SmallFilesystem &operator=(const SmallFilesystem &) = delete;

    bool mounted() const { return m_mounted; }
    // Why there is none, when mounted() is false.
    std::string whyNone() const;
    // Where its files go: the folder given, or a folder on the lent disk.
    QString folder() const { return m_folder; }

    // Fills it up to its last byte with a file named "filler". False when it could
    // not, or when a byte more still went in.
    bool fillUp() const;

    // Mounts it again read-only, as a write-protected card or a damaged disk is. False
    // where that cannot be done; whyNotReadOnly() says why.
    bool makeReadOnly();
    std::string whyNotReadOnly() const;

private:
    QString m_folder;
    bool m_mounted = false;
};

inline bool SmallFilesystem::fillUp() const {
    QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'x');
    while (filler.write(block) > 0) {
    }
    return filler.write("x", 1) < 0;
}

}  // namespace ondalog::testing
