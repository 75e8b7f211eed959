// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/adif_export.h"
#include "log_format/log_bytes.h"
#include "log_format/log_file.h"

#include <QByteArray>
#include <QDateTime>

#include <atomic>
#include <functional>

namespace ondalog {

// The header of a log as an export takes it: its CALLSIGN without spaces and its
// CONTEST, each empty without one, as readReportsOfLog reads them.
struct AdifLogHeader {
    QString swlCall;
    QString contest;
};
AdifLogHeader adifLogHeader(const LogBytes &lines);

// What an export reads, and only that: a copy of the log's lines, taken on the window's
// thread and then read on any other while the window goes on changing the log. The
// copy shares the log's byte buffer (a QByteArray, copied on write) and holds its own
// table of where each line starts: taking it copies 12 bytes a line, a few milliseconds
// at a million lines. The log's first change while the copy is alive gives the log a
// buffer of its own (a copy of the log's bytes, on the window's thread, once), and the
// export goes on reading the old one: it writes the lines as they stood when it was
// asked for, whatever the window does meanwhile. Copying only the lines chosen, or
// stopping the window's changes, would cost the window more or longer.
struct AdifExportLines {
    LogBytes lines;
    qsizetype first = 0;  // the rows to export, counted from 0, both included
    qsizetype last = -1;
};

// The bytes of an export made a chunk at a time, each a run of whole lines, exactly
// as adifFileBytes writes adifRecords' records of readReportsOfLog's reports. It reads
// the lines it is given, which must outlive it.
class AdifByteStream {
public:
    AdifByteStream(const AdifExportLines &lines, const AdifOptions &options, const QDateTime &created);

    // Appends the header, then the records of line after line, until out holds at least
    // size bytes or the lines are done. False once nothing is left to append.
    bool next(QByteArray &out, qsizetype size);

    qsizetype linesDone() const { return m_row - m_first; }
    qsizetype linesTotal() const { return m_last + 1 - m_first; }
    qsizetype reports() const { return m_reports; }
    qsizetype records() const { return m_writer.records(); }
    qsizetype unreadable() const { return m_unreadable; }
    const QList<AsciiReplacement> &replaced() const { return m_writer.replaced(); }

private:
    const LogBytes &m_lines;
    QDateTime m_created;
    AdifRecordWriter m_writer;
    qsizetype m_first;
    qsizetype m_last;
    qsizetype m_row;
    bool m_headerDone = false;
    qsizetype m_reports = 0;
    qsizetype m_unreadable = 0;
};

// How many bytes the export gathers before it writes them.
inline constexpr qsizetype kAdifChunk = 1024 * 1024;

// Watching an export from another thread. Both are used between chunks, on the
// export's own thread.
struct AdifExportWatch {
    // Lines done of the lines to export, after each chunk written.
    std::function<void(qsizetype done, qsizetype total)> progress;
    // Set from any thread to stop the export before its next chunk.
    const std::atomic<bool> *cancel = nullptr;
};

// What an export wrote, for its message.
struct AdifExportDone {
    bool cancelled = false;  // stopped: no file written, an older one left as it was
    qsizetype records = 0;
    qsizetype reports = 0;
    qsizetype unreadable = 0;
    QList<AsciiReplacement> replaced;
};

// Writes the export to path through the log's own durable save (a temporary file beside
// it, synced, then renamed over path), chunk by chunk, with no more than a chunk of it
// in memory. Runs on any thread: it reads nothing but its arguments. A cancel, like a
// failed write, leaves no file and no temporary file behind, and an older file whole.
// Throws FileError, which says why the write failed.
AdifExportDone writeAdifFile(const QString &path, const AdifExportLines &lines,
                             const AdifOptions &options, const QDateTime &created,
                             const AdifExportWatch &watch = {},
                             const SaveFileFactory &makeFile = {});

}  // namespace ondalog
