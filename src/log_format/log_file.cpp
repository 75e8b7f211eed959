#include "log_format/log_file.h"

#include "log_format/cp1250.h"
#include "log_format/line_splitter.h"
#include "log_format/qso_line.h"

#include <QFile>

namespace ondalog {
namespace {

constexpr qsizetype kChunk = 256 * 1024;
const QByteArray kClosingBytes = QByteArrayLiteral("END-OF-LOG:");

// Encodes lines into out, CR LF after each; flush(out) is called whenever out grows
// past a chunk, so that memory stays small for large logs.
template <class Flush>
void encodeLines(const QStringList &lines, QByteArray &out, Flush &&flush) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!cp1250::encodeAppend(lines[i], out))
            throw UnwritableLineError(i, lines[i]);
        out += "\r\n";
        if (out.size() >= kChunk)
            flush(out);
    }
    out += kClosingBytes;
    out += "\r\n";
}

}  // namespace

QString UnwritableLineError::describe(Language language) const {
    static const Bilingual kForm{
        QStringLiteral("Wiersz %1 zawiera znak, którego nie można zapisać w pliku Cabrillo "
                       "(strona kodowa Windows-1250):\n%2\nPlik nie został zapisany."),
        QStringLiteral("Line %1 holds a character that cannot be written to a Cabrillo file "
                       "(Windows-1250 code page):\n%2\nThe file has not been saved.")};
    return kForm.in(language).arg(m_index + 1).arg(m_line);
}

QStringList readLogLines(QIODevice &device, const QString &path) {
    QStringList lines;
    LineSplitter splitter;
    auto take = [&lines](QByteArrayView line) {
        if (line != kClosingBytes)
            lines.append(cp1250::decode(line));
    };
    QByteArray buffer(kChunk, Qt::Uninitialized);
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(FileError::Operation::Open, path, file.errorString());
    return readLogLines(file, path);
}

qsizetype firstUnwritableLine(const QStringList &lines) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (cp1250::firstUnencodable(lines[i]) >= 0)
            return i;
    return -1;
}

QByteArray logFileBytes(const QStringList &lines) {
    QByteArray out;
    encodeLines(lines, out, [](QByteArray &) {});
    return out;
}

void writeLogFile(const QString &path, const QStringList &lines, const SaveFileFactory &makeFile) {
    std::unique_ptr<QSaveFile> file =
        makeFile ? makeFile(path) : std::make_unique<QSaveFile>(path);
    auto fail = [&]() {
        const QString reason = file->errorString();
        file->cancelWriting();
        throw FileError(FileError::Operation::Write, path, reason);
    };
    if (!file->open(QIODevice::WriteOnly))
        throw FileError(FileError::Operation::Write, path, file->errorString());

    QByteArray out;
    out.reserve(kChunk + 4096);
    auto flush = [&](QByteArray &bytes) {
        if (file->write(bytes) != bytes.size())
            fail();
        bytes.clear();
    };
    try {
        encodeLines(lines, out, flush);
    } catch (const UnwritableLineError &) {
        file->cancelWriting();
        throw;
    }
    flush(out);
    if (!file->commit())
        throw FileError(FileError::Operation::Write, path, file->errorString());
}

}  // namespace ondalog
