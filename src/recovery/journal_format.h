#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// The bytes of a recovery journal. A journal is a header and a sequence of records;
// each record is framed by its length and a CRC-32 of its content, so a record cut
// short by a crash, or damaged, is recognised and everything from it on is ignored.
//
//   header:  "Ondalog journal\n", u32 version
//   record:  u32 length, u32 crc32(content), content
//   content: u8 kind, i64 time (ms since the epoch, UTC), fields, then
//            kind 1 (snapshot): u32 count, count strings  - the whole log
//            kind 2 (change):   u32 count, count times {u32 first, u32 removed,
//                               u32 inserted, inserted strings}
//   fields:  u8 bits (1 header written, 2 SWL call locked), string SWL call
//   string:  u32 (byte length * 2 + 1 when UTF-16LE), bytes in UTF-8 or UTF-16LE
//
// Integers are little-endian. Lines are kept in UTF-8, which gives every line back
// unchanged; a line holding half of a surrogate pair, which UTF-8 cannot carry, is
// kept in UTF-16 instead. One change record holds every change of one user action,
// so replay gives the log before or after that action, never a part of it.
namespace ondalog::recovery {

// What a journal keeps besides the lines.
struct JournalFields {
    bool headerWritten = false;
    bool swlCallLocked = false;  // the SWL call field is read-only
    QString swlCall;

    bool operator==(const JournalFields &) const = default;
};

// The first bytes of every journal.
QByteArray journalHeader();

// A record holding the whole log.
QByteArray snapshotRecord(qint64 timeMs, const JournalFields &fields, const QStringList &lines);

// Collects the row changes of one user action into one change record.
class ChangeRecordBuilder {
public:
    // Rows [first, first + removed) gave way to inserted.
    void addRows(qsizetype first, qsizetype removed, const QStringList &inserted);
    bool isEmpty() const { return m_count == 0; }
    // The record of the changes added since the last call, with the fields as they
    // are now; the builder is empty afterwards.
    QByteArray take(qint64 timeMs, const JournalFields &fields);
    void clear();

private:
    QByteArray m_changes;
    quint32 m_count = 0;
};

// The log a journal gives back.
struct ReplayedLog {
    QStringList lines;
    JournalFields fields;
    qint64 lastChangeMs = 0;  // time of the last intact record
    qsizetype intactBytes = 0;  // header and intact records; whatever follows is ignored
};

// Replays a journal. Nothing when it holds no intact header and first snapshot.
std::optional<ReplayedLog> replayJournal(QByteArrayView bytes);

quint32 crc32(QByteArrayView bytes);

}  // namespace ondalog::recovery
