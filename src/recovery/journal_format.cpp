// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/journal_format.h"

#include "encoding/text_encoding.h"
#include "recovery/lines_over_lost_log.h"

#include <QStringDecoder>
#include <QtEndian>

#include <array>
#include <cstring>
#include <vector>

namespace ondalog::recovery {
namespace {

constexpr char kMagic[] = "Ondalog journal\n";
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;
constexpr quint32 kVersion = 1;
constexpr qsizetype kHeaderSize = kMagicSize + 4;
constexpr qsizetype kFrameSize = 8;  // length and checksum before each record

enum Kind : quint8 { Snapshot = 1, Change = 2, FileLinesSnapshot = 3, LoadedFileLog = 4, LoadedFileBytes = 5 };
enum FieldBits : quint8 { HeaderWritten = 1, SwlCallLocked = 2, Utf8Log = 4, InAFile = 8 };

void putU32(QByteArray &out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putI64(QByteArray &out, qint64 value) {
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

// Appends text as UTF-8; false, with out as it was, when text holds a lone surrogate,
// which UTF-8 has no form for. Written here rather than with toUtf8() to spare a buffer
// per line: a snapshot encodes every line of the log.
bool appendUtf8(QByteArray &out, QStringView text) {
    const qsizetype start = out.size();
    out.resize(start + text.size() * 3);
    char *to = out.data() + start;
    const char16_t *from = text.utf16();
    const char16_t *const end = from + text.size();
    while (from < end) {
        const char32_t c = *from++;
        if (c < 0x80) {
            *to++ = char(c);
        } else if (c < 0x800) {
            *to++ = char(0xC0 | (c >> 6));
            *to++ = char(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *to++ = char(0xE0 | (c >> 12));
            *to++ = char(0x80 | ((c >> 6) & 0x3F));
            *to++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && from < end && QChar::isLowSurrogate(*from)) {
            const char32_t code = QChar::surrogateToUcs4(char16_t(c), *from++);
            *to++ = char(0xF0 | (code >> 18));
            *to++ = char(0x80 | ((code >> 12) & 0x3F));
            *to++ = char(0x80 | ((code >> 6) & 0x3F));
            *to++ = char(0x80 | (code & 0x3F));
        } else {
            out.truncate(start);
            return false;
        }
    }
    out.truncate(to - out.constData());
    return true;
}

void putString(QByteArray &out, QStringView text) {
    const qsizetype tag = out.size();
    putU32(out, 0);
    if (appendUtf8(out, text)) {
        qToLittleEndian(quint32(out.size() - tag - 4) * 2, out.data() + tag);
        return;
    }
    // The code units themselves keep what UTF-8 cannot.
    qToLittleEndian(quint32(text.size()) * 4 + 1, out.data() + tag);
    for (const QChar c : text) {
        char bytes[2];
        qToLittleEndian(c.unicode(), bytes);
        out.append(bytes, 2);
    }
}

// A snapshot also tells how the log held its lines, so that a restored log is saved in
// the encoding of the file it was loaded from.
void putFields(QByteArray &out, const JournalFields &fields,
               TextEncoding encoding = TextEncoding::Windows1250) {
    const bool inAFile = !fields.file.path.isEmpty();
    out.append(char((fields.headerWritten ? HeaderWritten : 0) |
                    (fields.swlCallLocked ? SwlCallLocked : 0) |
                    (encoding == TextEncoding::Utf8 ? Utf8Log : 0) | (inAFile ? InAFile : 0)));
    putString(out, fields.swlCall);
    if (inAFile) {
        putString(out, fields.file.path);
        putI64(out, fields.file.stamp.size);
        putI64(out, fields.file.stamp.modifiedMs);
    }
}

// The content of a record of a loaded file, up to the file's bytes, if it holds them.
void putLoadedFileHead(QByteArray &out, Kind kind, qint64 timeMs, const JournalFields &fields,
                       const LoadedFile &file) {
    out.append(char(kind));
    putI64(out, timeMs);
    putFields(out, fields);
    putString(out, file.path);
    putI64(out, file.stamp.size);
    putI64(out, file.stamp.modifiedMs);
    putU32(out, file.log.lines);
    putI64(out, file.log.bytes);
    putU32(out, file.log.crc);
}

// A record is built in place: room for its frame, then its content, then the frame
// filled in.
QByteArray startRecord(qsizetype expectedContent) {
    QByteArray record;
    record.reserve(kFrameSize + expectedContent);
    record.resize(kFrameSize);
    return record;
}

QByteArray finishRecord(QByteArray record) {
    const QByteArrayView content = QByteArrayView(record).sliced(kFrameSize);
    qToLittleEndian(quint32(content.size()), record.data());
    qToLittleEndian(crc32(content), record.data() + 4);
    return record;
}

// Reads the content of one record; every read fails, and keeps failing, past its end.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_pos == m_bytes.size(); }

    quint8 u8() { return take(1) ? quint8(m_bytes[m_pos - 1]) : 0; }
    quint32 u32() { return take(4) ? qFromLittleEndian<quint32>(m_bytes.data() + m_pos - 4) : 0; }
    qint64 i64() { return take(8) ? qFromLittleEndian<qint64>(m_bytes.data() + m_pos - 8) : 0; }

    QString string() {
        const quint32 tag = u32();
        const qsizetype size = tag / 2;
        if (!take(size))
            return {};
        const char *data = m_bytes.data() + m_pos - size;
        if (!(tag & 1))
            return m_utf8.decode(QByteArrayView(data, size));
        if (size % 2) {
            m_ok = false;
            return {};
        }
        QString text(size / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(data + 2 * i));
        return text;
    }

    // A count of items each at least minimumSize bytes long; fails when the rest of
    // the content could not hold them, so a damaged count allocates nothing.
    quint32 count(qsizetype minimumSize) {
        const quint32 n = u32();
        if (qsizetype(n) * minimumSize > m_bytes.size() - m_pos)
            m_ok = false;
        return m_ok ? n : 0;
    }

    // Everything left of the content.
    QByteArrayView rest() {
        const QByteArrayView left = m_ok ? m_bytes.sliced(m_pos) : QByteArrayView();
        m_pos = m_bytes.size();
        return left;
    }

    QStringList strings(quint32 n) {
        QStringList list;
        list.reserve(n);
        for (quint32 i = 0; i < n && m_ok; ++i)
            list.append(string());
        return list;
    }

private:
    bool take(qsizetype n) {
        if (!m_ok || n > m_bytes.size() - m_pos) {
            m_ok = false;
            return false;
        }
        m_pos += n;
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    bool m_ok = true;
    // A line may begin with U+FEFF, which QString::fromUtf8 would drop as a byte order mark.
    QStringDecoder m_utf8{QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};

LoadedFile readFile(Reader &in) {
    LoadedFile file;
    file.path = in.string();
    file.stamp.size = in.i64();
    file.stamp.modifiedMs = in.i64();
    file.log.lines = in.u32();
    file.log.bytes = in.i64();
    file.log.crc = in.u32();
    return file;
}

JournalFields readFields(Reader &in, TextEncoding &encoding) {
    JournalFields fields;
    const quint8 bits = in.u8();
    fields.headerWritten = bits & HeaderWritten;
    fields.swlCallLocked = bits & SwlCallLocked;
    encoding = bits & Utf8Log ? TextEncoding::Utf8 : TextEncoding::Windows1250;
    fields.swlCall = in.string();
    if (bits & InAFile) {
        fields.file.path = in.string();
        fields.file.stamp.size = in.i64();
        fields.file.stamp.modifiedMs = in.i64();
    }
    return fields;
}

struct RowsChange {
    qsizetype first;
    qsizetype removed;
    QStringList inserted;
};

void replaceRows(QStringList &lines, const RowsChange &change) {
    const qsizetype common = std::min(change.removed, change.inserted.size());
    for (qsizetype i = 0; i < common; ++i)
        lines[change.first + i] = change.inserted[i];
    if (change.removed > common)
        lines.remove(change.first + common, change.removed - common);
    else
        for (qsizetype i = common; i < change.inserted.size(); ++i)
            lines.insert(change.first + i, change.inserted[i]);
}

// n lines each followed by CR LF, which make up the whole of body.
std::optional<QStringList> fileLines(QByteArrayView body, quint32 n, TextEncoding encoding) {
    QStringList lines;
    lines.reserve(n);
    const char *at = body.data();
    const char *const end = at + body.size();
    for (quint32 i = 0; i < n; ++i) {
        const auto *lf = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
        if (!lf || lf == at || lf[-1] != '\r')
            return std::nullopt;
        lines.append(text_encoding::decode(encoding, QByteArrayView(at, lf - 1 - at)));
        at = lf + 1;
    }
    if (at != end)
        return std::nullopt;
    return lines;
}

QStringList linesOf(const LogBytes &log) {
    QStringList lines;
    lines.reserve(log.count());
    for (qsizetype r = 0; r < log.count(); ++r)
        lines.append(log.line(r));
    return lines;
}

// The log of a loaded file: from the bytes a journal holds of it, when they give the
// log it gave, or else from the file itself.
std::optional<LogBytes> loadedFileLog(const LoadedFile &file, std::optional<QByteArrayView> bytes,
                                      const LoadedFileReader &reread) {
    if (bytes) {
        LogBytes held = LogBytes::fromFileContent(QByteArray(bytes->data(), bytes->size()));
        if (fingerprintOf(held) == file.log)
            return held;
    }
    if (reread)
        return reread(file);
    return std::nullopt;
}

// Applies one record's content to the log, or to overLost while the loaded file's log
// is lost; false, changing nothing, when the content does not make sense.
bool apply(QByteArrayView content, ReplayedLog &log, std::optional<LinesOverLostLog> &overLost, bool first,
           const LoadedFileReader &reread) {
    Reader in(content);
    const quint8 kind = in.u8();
    const qint64 time = in.i64();
    TextEncoding encoding;
    const JournalFields fields = readFields(in, encoding);
    if (kind == LoadedFileLog || kind == LoadedFileBytes) {
        const LoadedFile file = readFile(in);
        std::optional<QByteArrayView> bytes;
        if (kind == LoadedFileBytes)
            bytes = in.rest();
        if (!in.ok() || !in.atEnd())
            return false;
        std::optional<LogBytes> held = loadedFileLog(file, bytes, reread);
        log.lines = held ? linesOf(*held) : QStringList();
        // The file's own bytes say how its lines are held, as they did at the load.
        log.encoding = held ? held->encoding() : TextEncoding::Windows1250;
        log.lostFile = held ? QString() : file.path;
        if (held)
            overLost.reset();
        else
            overLost.emplace(file.log.lines);
    } else if (kind == Snapshot) {
        QStringList lines = in.strings(in.count(4));
        if (!in.ok() || !in.atEnd())
            return false;
        log.lines = std::move(lines);
        log.encoding = encoding;
        log.lostFile.clear();
        overLost.reset();
    } else if (kind == FileLinesSnapshot) {
        const quint32 n = in.count(2);
        std::optional<QStringList> lines = fileLines(in.rest(), n, encoding);
        if (!in.ok() || !lines)
            return false;
        log.lines = std::move(*lines);
        log.encoding = encoding;
        log.lostFile.clear();
        overLost.reset();
    } else if (kind == Change && !first && overLost) {
        // Without the log they changed, the changes are told intact, then applied to
        // as many lines as it had.
        std::vector<RowsChange> changes(in.count(12));
        for (RowsChange &change : changes) {
            change.first = in.u32();
            change.removed = in.u32();
            change.inserted = in.strings(in.count(4));
        }
        if (!in.ok() || !in.atEnd())
            return false;
        for (const RowsChange &change : changes)
            overLost->replaceRows(change.first, change.removed, change.inserted);
    } else if (kind == Change && !first) {
        // Every change is checked against the log's length before any is applied, so
        // a record applies whole or not at all.
        std::vector<RowsChange> changes(in.count(12));
        qsizetype length = log.lines.size();
        for (RowsChange &change : changes) {
            change.first = in.u32();
            change.removed = in.u32();
            change.inserted = in.strings(in.count(4));
            if (!in.ok() || change.first > length || change.removed > length - change.first)
                return false;
            length += change.inserted.size() - change.removed;
        }
        if (!in.ok() || !in.atEnd())
            return false;
        for (const RowsChange &change : changes)
            replaceRows(log.lines, change);
    } else {
        return false;
    }
    log.fields = fields;
    log.lastChangeMs = time;
    return true;
}

}  // namespace

quint32 crc32(QByteArrayView bytes, quint32 previous) {
    // Eight bytes a step through eight tables ("slicing by 8"): a snapshot of a long
    // log is checksummed whole.
    static const auto tables = [] {
        std::array<std::array<quint32, 256>, 8> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (quint32 i = 0; i < 256; ++i)
            for (int s = 1; s < 8; ++s)
                t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
        return t;
    }();
    quint32 crc = previous ^ 0xFFFFFFFFu;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    qsizetype n = bytes.size();
    for (; n >= 8; n -= 8, p += 8) {
        const quint32 low = qFromLittleEndian<quint32>(p) ^ crc;
        const quint32 high = qFromLittleEndian<quint32>(p + 4);
        crc = tables[7][low & 0xFF] ^ tables[6][(low >> 8) & 0xFF] ^ tables[5][(low >> 16) & 0xFF] ^
              tables[4][low >> 24] ^ tables[3][high & 0xFF] ^ tables[2][(high >> 8) & 0xFF] ^
              tables[1][(high >> 16) & 0xFF] ^ tables[0][high >> 24];
    }
    for (; n > 0; --n, ++p)
        crc = tables[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray journalHeader() {
    QByteArray header(kMagic, kMagicSize);
    putU32(header, kVersion);
    return header;
}

SnapshotRecord::SnapshotRecord(qint64 timeMs, const JournalFields &fields, const LogBytes &lines)
    : m_lines(lines), m_fileLines(lines.firstUnwritable() < 0) {
    m_head = startRecord(64 + (fields.swlCall.size() + fields.file.path.size()) * 3);
    m_head.append(char(m_fileLines ? FileLinesSnapshot : Snapshot));
    putI64(m_head, timeMs);
    putFields(m_head, fields, lines.encoding());
    putU32(m_head, quint32(lines.count()));
    if (!m_fileLines) {
        qsizetype estimate = 0;
        for (qsizetype r = 0; r < lines.count(); ++r)
            estimate += 4 + lines.length(r) + 8;
        m_textBody.reserve(estimate);
        for (qsizetype r = 0; r < lines.count(); ++r)
            putString(m_textBody, lines.line(r));
    }
    const QByteArrayView content = QByteArrayView(m_head).sliced(kFrameSize);
    quint32 crc = crc32(content);
    writeBody([&](QByteArrayView piece) {
        crc = crc32(piece, crc);
        m_bodySize += piece.size();
        return true;
    });
    qToLittleEndian(quint32(content.size() + m_bodySize), m_head.data());
    qToLittleEndian(crc, m_head.data() + 4);
}

bool SnapshotRecord::writeBody(const std::function<bool(QByteArrayView)> &put) const {
    if (!m_fileLines)
        return put(m_textBody);
    if (const QByteArrayView inOrder = m_lines.inOrderBytes(); inOrder.data())
        return put(inOrder);
    constexpr qsizetype kPiece = 1 << 20;
    QByteArray piece;
    piece.reserve(kPiece + 4096);
    for (qsizetype r = 0; r < m_lines.count(); ++r) {
        piece.append(m_lines.bytes(r));
        piece.append("\r\n", 2);
        if (piece.size() >= kPiece) {
            if (!put(piece))
                return false;
            piece.resize(0);
        }
    }
    return piece.isEmpty() || put(piece);
}

QByteArray SnapshotRecord::joined() const {
    QByteArray record = m_head;
    record.reserve(size());
    writeBody([&](QByteArrayView piece) {
        record.append(piece);
        return true;
    });
    return record;
}

QByteArray snapshotRecord(qint64 timeMs, const JournalFields &fields, const QStringList &lines,
                          TextEncoding encoding) {
    LogBytes held(encoding);
    for (const QString &line : lines)
        held.append(line);
    return SnapshotRecord(timeMs, fields, held).joined();
}

QByteArray loadedFileRecord(qint64 timeMs, const JournalFields &fields, const LoadedFile &file) {
    QByteArray record = startRecord(64 + (fields.swlCall.size() + fields.file.path.size() + file.path.size()) * 3);
    putLoadedFileHead(record, LoadedFileLog, timeMs, fields, file);
    return finishRecord(std::move(record));
}

QByteArray loadedFileContentHead(qint64 timeMs, const JournalFields &fields, const LoadedFile &file) {
    QByteArray head;
    putLoadedFileHead(head, LoadedFileBytes, timeMs, fields, file);
    return head;
}

QByteArray recordFrame(qint64 contentSize, quint32 contentCrc) {
    QByteArray frame;
    putU32(frame, quint32(contentSize));
    putU32(frame, contentCrc);
    return frame;
}

void ChangeRecordBuilder::addRows(qsizetype first, qsizetype removed, const QStringList &inserted) {
    putU32(m_changes, quint32(first));
    putU32(m_changes, quint32(removed));
    putU32(m_changes, quint32(inserted.size()));
    for (const QString &line : inserted)
        putString(m_changes, line);
    ++m_count;
}

QByteArray ChangeRecordBuilder::take(qint64 timeMs, const JournalFields &fields) {
    QByteArray record =
        startRecord(48 + (fields.swlCall.size() + fields.file.path.size()) * 3 + m_changes.size());
    record.append(char(Change));
    putI64(record, timeMs);
    putFields(record, fields);
    putU32(record, m_count);
    record.append(m_changes);
    clear();
    return finishRecord(std::move(record));
}

void ChangeRecordBuilder::clear() {
    m_changes.clear();
    m_count = 0;
}

std::optional<ReplayedLog> replayJournal(QByteArrayView bytes, const LoadedFileReader &reread) {
    if (bytes.size() < kHeaderSize || bytes.first(kHeaderSize) != journalHeader())
        return std::nullopt;
    ReplayedLog log;
    std::optional<LinesOverLostLog> overLost;
    qsizetype pos = kHeaderSize;
    bool first = true;
    while (bytes.size() - pos >= kFrameSize) {
        const quint32 length = qFromLittleEndian<quint32>(bytes.data() + pos);
        const quint32 checksum = qFromLittleEndian<quint32>(bytes.data() + pos + 4);
        if (length > quint64(bytes.size() - pos - kFrameSize))
            break;
        const QByteArrayView content = bytes.sliced(pos + kFrameSize, length);
        if (crc32(content) != checksum || !apply(content, log, overLost, first, reread))
            break;
        first = false;
        pos += kFrameSize + length;
    }
    if (first)
        return std::nullopt;
    if (overLost)
        log.changedLines = overLost->knownLines();
    log.intactBytes = pos;
    return log;
}

}  // namespace ondalog::recovery
