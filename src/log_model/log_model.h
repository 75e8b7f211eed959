// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_format/log_bytes.h"
#include "log_model/line_lengths.h"

#include <QObject>
#include <QStringList>

namespace ondalog {

// The log being built: the lines of the future file in order, without the closing
// line, held as the file's bytes. Every change goes through replaceRows, so a listener
// (the log list, the recovery journal, the log check) follows the log by one signal.
class LogModel : public QObject {
    Q_OBJECT
public:
    explicit LogModel(QObject *parent = nullptr) : QObject(parent) {}

    qsizetype count() const { return m_lines.count(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    QString line(qsizetype row) const { return m_lines.line(row); }
    QStringList lines() const { return lines(0, count()); }
    QStringList lines(qsizetype first, qsizetype n) const;

    // The line's length in characters, without decoding it (LogBytes::length: in a
    // UTF-8 log its bytes, so that a long line's width is never too small).
    qsizetype lineLength(qsizetype row) const { return m_lines.length(row); }
    // The length of the longest line in characters, known without measuring the lines.
    qsizetype longestLineLength() const { return m_lengths.longest(); }
    // False for a line that cannot be written as one line of the file.
    bool isWritable(qsizetype row) const { return m_lines.isWritable(row); }
    // The file bytes of a writable line.
    QByteArrayView lineBytes(qsizetype row) const { return m_lines.bytes(row); }
    // A part of a line for drawing (LogBytes::linePart).
    QString linePart(qsizetype row, qsizetype from, qsizetype n) const {
        return m_lines.linePart(row, from, n);
    }
    // The first row that cannot be written, or -1; quick while every row can be.
    qsizetype firstUnwritableRow() const { return m_lines.firstUnwritable(); }
    // The first row that starts with the ASCII prefix, or count().
    qsizetype firstRowStartingWith(QByteArrayView asciiPrefix) const;
    // The last row that starts with the ASCII prefix, or -1.
    qsizetype lastRowStartingWith(QByteArrayView asciiPrefix) const;
    const LogBytes &storage() const { return m_lines; }

    // The rows [first, first + removed) give way to inserted. first may equal count().
    void replaceRows(qsizetype first, qsizetype removed, const QStringList &inserted);

    void append(const QString &line) { replaceRows(count(), 0, {line}); }
    void appendLines(const QStringList &lines) { replaceRows(count(), 0, lines); }
    void insertLine(qsizetype row, const QString &line) { replaceRows(row, 0, {line}); }
    void replaceLine(qsizetype row, const QString &line) { replaceRows(row, 1, {line}); }
    void removeLine(qsizetype row) { replaceRows(row, 1, {}); }

    // Replaces every line at once, as a load does; the lines are held in encoding.
    void replaceAll(const QStringList &lines, TextEncoding encoding = TextEncoding::Windows1250);
    void replaceAll(LogBytes lines);

signals:
    // Before any line changes, while the lines' bytes are still where they were: a
    // listener reading them on another thread is done with them before it returns.
    void aboutToChange();
    // After rows [first, first + removed) were replaced by inserted rows from first on.
    void rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted);
    // As soon as every line was replaced, before reset is told: a listener that reads
    // the new lines on another thread starts while the others take them up.
    void allLinesReplaced();
    // After every line was replaced.
    void reset();

private:
    bool startsWith(qsizetype row, QByteArrayView asciiPrefix) const;
    void countLengths();

    LogBytes m_lines;
    LineLengths m_lengths;
};

}  // namespace ondalog
