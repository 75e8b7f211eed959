#include "recovery/journal_format.h"

#include <QtEndian>

#include <array>
#include <vector>

namespace ondalog::recovery {
namespace {

constexpr char kMagic[] = "Ondalog journal\n";
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;
constexpr quint32 kVersion = 1;
constexpr qsizetype kHeaderSize = kMagicSize + 4;
constexpr qsizetype kFrameSize = 8;  // length and checksum before each record

enum Kind : quint8 { Snapshot = 1, Change = 2 };
enum FieldBits : quint8 { HeaderWritten = 1, SwlCallLocked = 2 };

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

void putString(QByteArray &out, const QString &text) {
    if (text.isValidUtf16()) {
        const QByteArray utf8 = text.toUtf8();
        putU32(out, quint32(utf8.size()) * 2);
        out.append(utf8);
    } else {
        // UTF-8 has no form for a lone surrogate; the code units themselves keep it.
        putU32(out, quint32(text.size()) * 4 + 1);
        for (const QChar c : text) {
            char bytes[2];
            qToLittleEndian(c.unicode(), bytes);
            out.append(bytes, 2);
        }
    }
}

void putFields(QByteArray &out, const JournalFields &fields) {
    out.append(char((fields.headerWritten ? HeaderWritten : 0) |
                    (fields.swlCallLocked ? SwlCallLocked : 0)));
    putString(out, fields.swlCall);
}

QByteArray framed(const QByteArray &content) {
    QByteArray record;
    record.reserve(kFrameSize + content.size());
    putU32(record, quint32(content.size()));
    putU32(record, crc32(content));
    record.append(content);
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
            return QString::fromUtf8(data, size);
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
};

JournalFields readFields(Reader &in) {
    JournalFields fields;
    const quint8 bits = in.u8();
    fields.headerWritten = bits & HeaderWritten;
    fields.swlCallLocked = bits & SwlCallLocked;
    fields.swlCall = in.string();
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

// Applies one record's content to the log; false, changing nothing, when the content
// does not make sense.
bool apply(QByteArrayView content, ReplayedLog &log, bool first) {
    Reader in(content);
    const quint8 kind = in.u8();
    const qint64 time = in.i64();
    const JournalFields fields = readFields(in);
    if (kind == Snapshot) {
        QStringList lines = in.strings(in.count(4));
        if (!in.ok() || !in.atEnd())
            return false;
        log.lines = std::move(lines);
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

quint32 crc32(QByteArrayView bytes) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray journalHeader() {
    QByteArray header(kMagic, kMagicSize);
    putU32(header, kVersion);
    return header;
}

QByteArray snapshotRecord(qint64 timeMs, const JournalFields &fields, const QStringList &lines) {
    QByteArray content;
    qsizetype estimate = 32 + fields.swlCall.size() * 3;
    for (const QString &line : lines)
        estimate += 4 + line.size() + 8;
    content.reserve(estimate);
    content.append(char(Snapshot));
    putI64(content, timeMs);
    putFields(content, fields);
    putU32(content, quint32(lines.size()));
    for (const QString &line : lines)
        putString(content, line);
    return framed(content);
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
    QByteArray content;
    content.reserve(32 + fields.swlCall.size() * 3 + m_changes.size());
    content.append(char(Change));
    putI64(content, timeMs);
    putFields(content, fields);
    putU32(content, m_count);
    content.append(m_changes);
    clear();
    return framed(content);
}

void ChangeRecordBuilder::clear() {
    m_changes.clear();
    m_count = 0;
}

std::optional<ReplayedLog> replayJournal(QByteArrayView bytes) {
    if (bytes.size() < kHeaderSize || bytes.first(kHeaderSize) != journalHeader())
        return std::nullopt;
    ReplayedLog log;
    qsizetype pos = kHeaderSize;
    bool first = true;
    while (bytes.size() - pos >= kFrameSize) {
        const quint32 length = qFromLittleEndian<quint32>(bytes.data() + pos);
        const quint32 checksum = qFromLittleEndian<quint32>(bytes.data() + pos + 4);
        if (length > quint64(bytes.size() - pos - kFrameSize))
            break;
        const QByteArrayView content = bytes.sliced(pos + kFrameSize, length);
        if (crc32(content) != checksum || !apply(content, log, first))
            break;
        first = false;
        pos += kFrameSize + length;
    }
    if (first)
        return std::nullopt;
    log.intactBytes = pos;
    return log;
}

}  // namespace ondalog::recovery
