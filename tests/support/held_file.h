// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QProcess>

namespace ondalog::testing {

// While alive, another program (hold_file_open) holds the file open without sharing
// it: on Windows, no other program may then read it, write it, rename it or put another
// file in its place.
class FileHeldByAnotherProgram {
public:
    explicit FileHeldByAnotherProgram(const QString &path) {
        m_holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/hold_file_open"), {path});
        m_held = m_holder.waitForReadyRead(60000) && m_holder.readAll().startsWith("held");
    }
    ~FileHeldByAnotherProgram() { release(); }
    FileHeldByAnotherProgram(const FileHeldByAnotherProgram &) = delete;
    FileHeldByAnotherProgram &operator=(const FileHeldByAnotherProgram &) = delete;

    bool held() const { return m_held; }
    // Ends the other program, which lets the file go.
    void release() {
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.kill();
            m_holder.waitForFinished(10000);
        }
        m_held = false;
    }

private:
    QProcess m_holder;
    bool m_held = false;
};

}  // namespace ondalog::testing
