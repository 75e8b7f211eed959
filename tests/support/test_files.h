// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>

namespace ondalog::testing {

inline QByteArray readBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The lines of a file's bytes by the program's line rules, worked out independently,
// without the closing lines (also with spaces or tabs after them) and the blank lines
// that follow one: what a load and a save must give back, byte for byte.
inline QList<QByteArray> expectedLines(const QByteArray &bytes) {
    QList<QByteArray> lines;
    QByteArray current;
    bool open = false;
    const qsizetype end = bytes.contains('\x1a') ? bytes.indexOf('\x1a') : bytes.size();
    for (qsizetype i = 0; i < end; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines << current;
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < end && bytes[i + 1] == '\n')
                ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open || lines.isEmpty())
        lines << current;
    static const QRegularExpression closing(
        QRegularExpression::anchoredPattern(QStringLiteral("END-OF-LOG:[ \\t\\x0b\\f]*")));
    static const QRegularExpression blank(
        QRegularExpression::anchoredPattern(QStringLiteral("[ \\t\\x0b\\f]*")));
    QList<QByteArray> kept;
    bool afterClosing = false;
    for (const QByteArray &line : lines) {
        const QString text = QString::fromLatin1(line);
        if (closing.match(text).hasMatch()) {
            afterClosing = true;
            continue;
        }
        if (afterClosing && blank.match(text).hasMatch())
            continue;
        afterClosing = false;
        kept << line;
    }
    return kept;
}

// The file a save of those lines writes.
inline QByteArray expectedFile(const QList<QByteArray> &lines) {
    QByteArray file;
    for (const QByteArray &line : lines)
        file += line + "\r\n";
    return file + "END-OF-LOG:\r\n";
}

// A save file that takes only so many bytes and then fails, like a disk that fills up.
class FailingSaveFile : public QSaveFile {
public:
    explicit FailingSaveFile(const QString &path, qint64 room = 0) : QSaveFile(path), m_room(room) {}

protected:
    qint64 writeData(const char *data, qint64 len) override {
        if (len > m_room) {
            QSaveFile::writeData(data, m_room);
            m_room = 0;
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_room -= len;
        return QSaveFile::writeData(data, len);
    }

private:
    qint64 m_room;
};

}  // namespace ondalog::testing
