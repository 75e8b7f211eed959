// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errors/app_error.h"
#include "log_format/log_bytes.h"

#include <QByteArray>
#include <QSaveFile>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;

namespace ondalog {

// How many bytes the reader asks for at a time, and about how many the writer gathers
// before it writes.
inline constexpr qsizetype kLogFileChunk = 256 * 1024;

// A line that holds a character the file's encoding cannot hold, or a line end or
// the end-of-file mark, which would split the line or end the file when read back.
class UnwritableLineError : public AppError {
public:
    UnwritableLineError(qsizetype index, QString line,
                        TextEncoding encoding = TextEncoding::Windows1250)
        : m_index(index), m_line(std::move(line)), m_encoding(encoding) {}
    QString describe(Language language) const override;

    qsizetype index() const { return m_index; }  // counted from 0

private:
    qsizetype m_index;
    QString m_line;
    TextEncoding m_encoding;
};

// The lines of a log file read as Windows-1250, less the lines a load leaves out
// (ClosingLineFilter). Throws FileError when the device cannot be read; path only
// names the file.
QStringList readLogLines(QIODevice &device, const QString &path);

// Opens and reads a log file; only a regular file is read. Throws FileError or
// NotAFileError.
QStringList readLogFile(const QString &path);

// Opens and reads a log file into the lines as the file holds them, reading the file
// whole in one go, in the encoding LogBytes::fromFileContent finds in it. Throws
// FileError or NotAFileError.
LogBytes readLogFileBytes(const QString &path);
// The same file's bytes, read whole into memory with room for the reports added after a
// load, for LogBytes::fromFileContent. Throws FileError or NotAFileError.
QByteArray readLogFileContent(const QString &path);

// Index of the first line that cannot be written as one line of the file, or -1.
qsizetype firstUnwritableLine(const QStringList &lines);

// The whole content of a log file: each line and then the closing line, CR LF each.
// Throws UnwritableLineError.
QByteArray logFileBytes(const QStringList &lines);

// Writes the lines and then the closing line to an open device, checking every
// write; path only names the file. Throws FileError or UnwritableLineError.
void writeLogLines(QIODevice &device, const QStringList &lines, const QString &path);

// Makes the file object a save writes through; tests give one that fails.
using SaveFileFactory = std::function<std::unique_ptr<QSaveFile>(const QString &path)>;

// Writes a log file: the lines, then the closing line. The file is replaced only
// once it is written whole and on disk, so a failure leaves an existing file as it was
// and no partly written file behind. An existing file in a folder where no new file
// can be created is written in place, and put back as it was should that fail.
// Throws FileError or UnwritableLineError.
void writeLogFile(const QString &path, const QStringList &lines,
                  const SaveFileFactory &makeFile = {});
void writeLogFile(const QString &path, const LogBytes &lines,
                  const SaveFileFactory &makeFile = {});

// Writes bytes to a file as a log file is written: the file is replaced only once they
// are written whole and on disk, and a failure leaves an existing file as it was.
// Throws FileError.
void writeWholeFile(const QString &path, QByteArrayView bytes, const SaveFileFactory &makeFile = {});

// Writes a file as writeWholeFile does, its bytes made as they are written: next appends
// the next bytes to the buffer it is given, empty each time and its room kept from one
// chunk to the next, and returns false once none are left. Whatever next throws (a
// cancel) leaves the file as a failed write does, an existing file as it was and no
// temporary file behind, and is thrown on. Throws FileError.
using NextChunk = std::function<bool(QByteArray &chunk)>;
void writeFileInChunks(const QString &path, const NextChunk &next, const SaveFileFactory &makeFile = {});

// Writes lines held as the file's bytes to an open device, as writeLogLines does.
void writeLogBytes(QIODevice &device, const LogBytes &lines, const QString &path);

}  // namespace ondalog
