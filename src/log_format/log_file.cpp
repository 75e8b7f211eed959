// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/log_file.h"

#include "log_format/closing_line.h"
#include "encoding/cp1250.h"
#include "system/file_system.h"
#include "system/large_pages.h"
#include "log_format/line_splitter.h"
#include "log_format/qso_line.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace ondalog {
namespace {

constexpr qsizetype kChunk = kLogFileChunk;
const QByteArray kClosingBytes = QByteArrayLiteral("END-OF-LOG:");

// A character that would end the line, or the whole file, where it stands.
bool endsLineOrFile(QChar c) {
    return c == u'\r' || c == u'\n' || c == u'\x1a';
}

// Index of the first character of line that would end it or the file, or -1.
qsizetype firstLineOrFileEnd(QStringView line) {
    const auto at = std::find_if(line.begin(), line.end(), endsLineOrFile);
    return at == line.end() ? -1 : at - line.begin();
}

// Encodes lines into out, CR LF after each; flush(out) is called whenever out grows
// past a chunk, so that memory stays small for large logs.
template <class Flush>
void encodeLines(const QStringList &lines, QByteArray &out, Flush &&flush) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (firstLineOrFileEnd(lines[i]) >= 0 || !cp1250::encodeAppend(lines[i], out))
            throw UnwritableLineError(i, lines[i]);
        out += "\r\n";
        if (out.size() >= kChunk)
            flush(out);
    }
    out += kClosingBytes;
    out += "\r\n";
}

// The bytes of an existing file, if it can be read.
std::optional<QByteArray> existingContent(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Writes back what a file written in place held before. Should this fail too, the
// error already being reported is the one that counts.
void putBack(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size())
        syncToDisk(file);
}

}  // namespace

QString UnwritableLineError::describe(Language language) const {
    static const Bilingual kNoCodePage{
        QStringLiteral("Wiersz %1 zawiera znak, którego nie można zapisać w pliku Cabrillo "
                       "(strona kodowa Windows-1250):\n%2\nPlik nie został zapisany."),
        QStringLiteral("Line %1 holds a character that cannot be written to a Cabrillo file "
                       "(Windows-1250 code page):\n%2\nThe file has not been saved.")};
    static const Bilingual kNoUtf8{
        QStringLiteral("Wiersz %1 zawiera znak, którego nie można zapisać w pliku Cabrillo "
                       "w UTF-8:\n%2\nPlik nie został zapisany."),
        QStringLiteral("Line %1 holds a character that cannot be written to a Cabrillo file "
                       "in UTF-8:\n%2\nThe file has not been saved.")};
    static const Bilingual kLineOrFileEnd{
        QStringLiteral("Wiersz %1 zawiera znak końca wiersza lub końca pliku, którego nie może "
                       "zawierać wiersz pliku Cabrillo:\n%2\nPlik nie został zapisany."),
        QStringLiteral("Line %1 holds a line break or an end-of-file character, which a line of "
                       "a Cabrillo file cannot hold:\n%2\nThe file has not been saved.")};
    // Named by the first character at fault.
    const qsizetype end = firstLineOrFileEnd(m_line);
    const qsizetype unencodable = text_encoding::firstUnencodable(m_encoding, m_line);
    const bool endFirst = end >= 0 && (unencodable < 0 || end < unencodable);
    const Bilingual &text = endFirst                                 ? kLineOrFileEnd
                            : m_encoding == TextEncoding::Windows1250 ? kNoCodePage
                                                                      : kNoUtf8;
    return text.in(language).arg(m_index + 1).arg(m_line);
}

QStringList readLogLines(QIODevice &device, const QString &path) {
    QStringList lines;
    LineSplitter splitter;
    ClosingLineFilter closing;
    auto take = [&](QByteArrayView line) {
        if (!closing.leavesOut(line))
            lines.append(cp1250::decode(line));
    };
    // Room for the whole of a small file, rather than a chunk's worth for every load; a
    // large file, or a stream of unknown length, is read a chunk at a time.
    const qint64 expected = device.isSequential() ? kChunk : device.bytesAvailable();
    QByteArray buffer(qsizetype(std::clamp<qint64>(expected, 4096, kChunk)), Qt::Uninitialized);
    while (!splitter.ended()) {
        const qint64 got = device.read(buffer.data(), buffer.size());
        if (got < 0)
            throw FileError(FileError::Operation::Read, path, device.errorString());
        if (got == 0)
            break;
        splitter.feed(QByteArrayView(buffer.constData(), got), take);
    }
    splitter.finish(take);
    return lines;
}

QStringList readLogFile(const QString &path) {
    QFile file;
    openRegularFile(file, path);
    return readLogLines(file, path);
}

LogBytes readLogFileBytes(const QString &path) {
    return LogBytes::fromFileContent(readLogFileContent(path));
}

QByteArray readLogFileContent(const QString &path) {
    QFile file;
    openRegularFile(file, path);
    // Room for the whole file, the CR LF its last line may lack and the reports the
    // listener adds after the load, so that the content is not copied to grow. Room
    // not written to takes no memory.
    const qint64 expected = std::max<qint64>(file.size(), 0);
    QByteArray content;
    content.reserve(qsizetype(expected) + 2 + roomToGrow(qsizetype(expected)));
    preferLargePages(content.constData(), size_t(content.capacity()));
    content.resize(qsizetype(expected));
    qsizetype have = 0;
    for (;;) {
        if (have == content.size()) {
            // The file may have grown since it was measured.
            char more[4096];
            const qint64 got = file.read(more, sizeof more);
            if (got < 0)
                throw FileError(FileError::Operation::Read, path, file.errorString());
            if (got == 0)
                break;
            content.append(more, qsizetype(got));
            have = content.size();
            continue;
        }
        const qint64 got = file.read(content.data() + have, content.size() - have);
        if (got < 0)
            throw FileError(FileError::Operation::Read, path, file.errorString());
        if (got == 0)
            break;
        have += qsizetype(got);
    }
    content.resize(have);
    return content;
}

qsizetype firstUnwritableLine(const QStringList &lines) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (firstLineOrFileEnd(lines[i]) >= 0 || cp1250::firstUnencodable(lines[i]) >= 0)
            return i;
    return -1;
}

QByteArray logFileBytes(const QStringList &lines) {
    QByteArray out;
    encodeLines(lines, out, [](QByteArray &) {});
    return out;
}

namespace {

// Writes bytes whole; a write that took only part is repeated for the rest, so that
// the failure that stopped it comes back with the system's reason.
void writeWhole(QIODevice &device, QByteArrayView bytes, const QString &path) {
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            throw FileError(FileError::Operation::Write, path, device.errorString());
        done += qsizetype(written);
    }
}

}  // namespace

void writeLogLines(QIODevice &device, const QStringList &lines, const QString &path) {
    auto writeAll = [&](QByteArray &bytes) {
        writeWhole(device, bytes, path);
        bytes.resize(0);  // keeps the chunk's room for the next one
    };
    QByteArray out;
    out.reserve(kChunk + 4096);
    encodeLines(lines, out, writeAll);
    writeAll(out);
}

void writeLogBytes(QIODevice &device, const LogBytes &lines, const QString &path) {
    if (const qsizetype bad = lines.firstUnwritable(); bad >= 0)
        throw UnwritableLineError(bad, lines.line(bad), lines.encoding());
    if (lines.hasUtf8Mark())
        writeWhole(device, QByteArrayView("\xEF\xBB\xBF"), path);
    if (const QByteArrayView whole = lines.inOrderBytes(); whole.data() || lines.isEmpty()) {
        // The lines stand as the file will: written as they are.
        writeWhole(device, whole, path);
    } else {
        QByteArray out;
        out.reserve(kChunk + 4096);
        for (qsizetype row = 0; row < lines.count(); ++row) {
            out += lines.bytes(row);
            out += "\r\n";
            if (out.size() >= kChunk) {
                writeWhole(device, out, path);
                out.resize(0);
            }
        }
        writeWhole(device, out, path);
    }
    writeWhole(device, QByteArrayView("END-OF-LOG:\r\n"), path);
}

namespace {

template <class Write>
void writeSafely(const QString &path, const SaveFileFactory &makeFile, Write &&write) {
    // A file the system will not let the new one replace is refused before anything is
    // written beside it.
    if (const std::optional<SystemReason> refusal = replaceRefusal(path))
        throw FileError(FileError::Operation::Write, path, *refusal);
    std::unique_ptr<QSaveFile> file =
        makeFile ? makeFile(path) : std::make_unique<QSaveFile>(path);
    // Where no temporary file can be made beside it, an existing file is written in
    // place, as other programs do; its old bytes are kept to be put back should that
    // write fail.
    file->setDirectWriteFallback(true);
    const std::optional<QByteArray> previous =
        folderTakesNewFiles(path) ? std::nullopt : existingContent(path);
    // Unbuffered, so that every write reaches the system here and its failure is seen:
    // Qt 6.4 does not report a failed flush inside commit(), and would put the short
    // temporary file in place of the old one.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(FileError::Operation::Write, path,
                        writeRefusal(path).value_or(file->errorString()));

    try {
        write(*file);
        if (const QString reason = syncToDisk(*file); !reason.isEmpty())
            throw FileError(FileError::Operation::Write, path, reason);
    } catch (...) {
        // Closed rather than destroyed open: QSaveFile's destructor deletes the file it
        // writes, which is the target itself when written in place. The commit of a
        // cancelled write removes the temporary file.
        file->cancelWriting();
        (void)file->commit();
        if (previous)
            putBack(path, *previous);
        throw;
    }
    if (!file->commit())
        throw FileError(FileError::Operation::Write, path,
                        replaceRefusal(path).value_or(file->errorString()));
    if (const QString reason = syncFolderOf(path); !reason.isEmpty())
        throw FileError(FileError::Operation::Write, path, reason);
}

}  // namespace

void writeLogFile(const QString &path, const QStringList &lines, const SaveFileFactory &makeFile) {
    writeSafely(path, makeFile, [&](QIODevice &file) { writeLogLines(file, lines, path); });
}

void writeLogFile(const QString &path, const LogBytes &lines, const SaveFileFactory &makeFile) {
    writeSafely(path, makeFile, [&](QIODevice &file) { writeLogBytes(file, lines, path); });
}

void writeWholeFile(const QString &path, QByteArrayView bytes, const SaveFileFactory &makeFile) {
    writeSafely(path, makeFile, [&](QIODevice &file) { writeWhole(file, bytes, path); });
}

void writeFileInChunks(const QString &path, const NextChunk &next, const SaveFileFactory &makeFile) {
    writeSafely(path, makeFile, [&](QIODevice &file) {
        QByteArray chunk;
        for (;;) {
            chunk.resize(0);  // keeps the room of the chunk before
            const bool more = next(chunk);
            writeWhole(file, chunk, path);
            if (!more)
                return;
        }
    });
}

}  // namespace ondalog
