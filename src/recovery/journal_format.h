// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_format/log_bytes.h"
#include "recovery/file_of_log.h"
#include "recovery/loaded_file.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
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
//            kind 3 (snapshot of file lines): u32 count, then count lines as the
//                               log file holds them, each in Windows-1250 (in
//                               UTF-8 with bit 4) and followed by CR LF
//            kind 4 (a loaded file's log): file - the log that file gave when loaded
//            kind 5 (a loaded file's log, with the file): file, then the file's bytes
//   fields:  u8 bits (1 header written, 2 SWL call locked, 4 in a snapshot: the log
//            is held in UTF-8, 8 the log has been in a file), string SWL call, then
//            with bit 8: string absolute path of the file the log was last loaded
//            from or saved to, i64 its size and i64 the time of its last change then
//   file:    string absolute path, i64 size, i64 time of its last change (ms since
//            the epoch, UTC), then the log it gave: u32 lines, i64 bytes (each line
//            followed by CR LF), u32 crc32 of those bytes
//   string:  u32 (byte length * 2 + 1 when UTF-16LE), bytes in UTF-8 or UTF-16LE
//
// Integers are little-endian. Lines are kept in UTF-8, which gives every line back
// unchanged; a line holding half of a surrogate pair, which UTF-8 cannot carry, is
// kept in UTF-16 instead. A log whose lines can all be lines of its file (as a log
// always is but for a line the save refuses) is snapshot as kind 3, its bytes written
// from where the log holds them, without being decoded. One change record holds every change of one user action,
// so replay gives the log before or after that action, never a part of it.
//
// A log just loaded starts its journal with kind 4: the file stands for the log, so the
// first change after a load writes no copy of it. The file's bytes are then copied in
// aside, and the journal rewritten to start with kind 5 instead. Either gives its log
// only when the lines read from it match the fingerprint, so a file changed or deleted
// since never gives a log other than the one loaded. Without that log, the changes
// after it still give the lines they added or changed.
namespace ondalog::recovery {

// What a journal keeps besides the lines.
struct JournalFields {
    JournalFields() = default;
    JournalFields(bool headerWritten, bool swlCallLocked, QString swlCall, FileOfLog file = {})
        : headerWritten(headerWritten),
          swlCallLocked(swlCallLocked),
          swlCall(std::move(swlCall)),
          file(std::move(file)) {}

    bool headerWritten = false;
    bool swlCallLocked = false;  // the SWL call field is read-only
    QString swlCall;
    FileOfLog file;  // where the log was last loaded from or saved to

    bool operator==(const JournalFields &) const = default;
};

// The first bytes of every journal.
QByteArray journalHeader();

// A record holding the whole log: its head (frame, fields, count), then its body.
// For a log of file lines the body is the log's own bytes, handed out as they stand
// when they are in file order, or else a line at a time gathered into pieces of about
// a megabyte, so that no second copy of a long log is made.
class SnapshotRecord {
public:
    SnapshotRecord(qint64 timeMs, const JournalFields &fields, const LogBytes &lines);
    QByteArrayView head() const { return m_head; }
    qsizetype size() const { return m_head.size() + m_bodySize; }
    // Calls put with the body's bytes in order; stops at, and returns, the first false.
    bool writeBody(const std::function<bool(QByteArrayView)> &put) const;
    QByteArray joined() const;

private:
    const LogBytes &m_lines;
    bool m_fileLines;
    QByteArray m_head;
    QByteArray m_textBody;  // the UTF-8 body of a log with a line kept as text
    qsizetype m_bodySize = 0;
};

// A record holding the whole log, as one piece.
QByteArray snapshotRecord(qint64 timeMs, const JournalFields &fields, const QStringList &lines,
                          TextEncoding encoding = TextEncoding::Windows1250);

// A record naming the loaded file whose log the log is.
QByteArray loadedFileRecord(qint64 timeMs, const JournalFields &fields, const LoadedFile &file);

// The content of a record holding a loaded file's bytes, up to those bytes, which
// follow it; the record's frame goes before it.
QByteArray loadedFileContentHead(qint64 timeMs, const JournalFields &fields, const LoadedFile &file);

// The frame that goes before a record's content: its length and CRC-32.
QByteArray recordFrame(qint64 contentSize, quint32 contentCrc);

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
    TextEncoding encoding = TextEncoding::Windows1250;  // as the log held its lines
    JournalFields fields;
    qint64 lastChangeMs = 0;  // time of the last intact record
    qsizetype intactBytes = 0;  // header and intact records; whatever follows is ignored
    // The loaded file the log started from, when neither the journal nor the file
    // gives that file's log any more (the file changed or was deleted before its bytes
    // were copied in): the log cannot be given back whole, and lines is empty.
    QString lostFile;
    // Then, what the changes since the load left in the log of their own, in order:
    // the lines added, and loaded lines as they were changed.
    QStringList changedLines;
};

// Reads the log of a loaded file that a journal names; nothing when it cannot.
using LoadedFileReader = std::function<std::optional<LogBytes>(const LoadedFile &)>;

// Replays a journal. Nothing when it holds no intact header and first snapshot. A
// journal that names a loaded file gives its log only through reread.
std::optional<ReplayedLog> replayJournal(QByteArrayView bytes, const LoadedFileReader &reread = {});

// The CRC-32 of bytes; of bytes following others when given the CRC-32 of those.
quint32 crc32(QByteArrayView bytes, quint32 previous = 0);

}  // namespace ondalog::recovery
