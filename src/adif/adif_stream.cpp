// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/adif_stream.h"

#include "log_format/header_block.h"

#include <algorithm>

namespace ondalog {
namespace {

// Every row before the first QSO: line.
qsizetype headerEnd(const LogBytes &lines) {
    for (qsizetype row = 0; row < lines.count(); ++row)
        if (lines.isWritable(row) ? lines.bytes(row).startsWith("QSO:")
                                  : lines.line(row).startsWith(u"QSO:"))
            return row;
    // A log without a QSO: line is all header, so an export of it has no rows to read.
    return lines.count();
}

// Thrown through the durable save, which then leaves no file behind.
struct Cancelled {};

}  // namespace

AdifLogHeader adifLogHeader(const LogBytes &lines) {
    QStringList block;
    const qsizetype end = headerEnd(lines);
    block.reserve(end);
    for (qsizetype row = 0; row < end; ++row)
        block.append(lines.line(row));
    const ReadHeader header = readHeaderBlock(block);
    return {withoutSpaces(header.values.usedCall), header.values.contest.trimmed()};
}

AdifByteStream::AdifByteStream(const AdifExportLines &lines, const AdifOptions &options,
                               const QDateTime &created)
    : m_lines(lines.lines), m_created(created), m_writer(options) {
    // Header rows are skipped here because readLineForAdif judges each line alone and would have
    // them counted as unreadable.
    m_first = std::max(lines.first, headerEnd(m_lines));
    m_last = std::min(lines.last, m_lines.count() - 1);
    // Keeps an empty range at a total of 0, not below. With the first QSO: line at row 12 and rows
    // 0 to 5 asked for, m_last goes from 5 to 11, and 11 + 1 - 12 is 0.
    m_last = std::max(m_last, m_first - 1);
    m_row = m_first;
}

bool AdifByteStream::next(QByteArray &out, qsizetype size) {
    if (!m_headerDone) {
        out += adifHeaderBytes(m_created);
        m_headerDone = true;
    }
    // The size is tested only between lines, so a chunk can run past it by the records of one
    // report. m_row stays on the first unread line, where the next call goes on.
    for (; m_row <= m_last && out.size() < size; ++m_row) {
        const LineForAdif line = readLineForAdif(m_lines.line(m_row));
        if (line.report) {
            ++m_reports;
            m_writer.append(out, *line.report);
        } else if (line.unreadable) {
            ++m_unreadable;
        }
    }
    // The call that returns false may still have appended bytes, which the caller must write too.
    return m_row <= m_last;
}

AdifExportDone writeAdifFile(const QString &path, const AdifExportLines &lines,
                             const AdifOptions &options, const QDateTime &created,
                             const AdifExportWatch &watch, const SaveFileFactory &makeFile) {
    AdifByteStream stream(lines, options, created);
    AdifExportDone done;
    // Relaxed order is enough, as the flag guards no other data. Without a flag the export cannot
    // be cancelled.
    auto cancelled = [&] { return watch.cancel && watch.cancel->load(std::memory_order_relaxed); };
    try {
        writeFileInChunks(
            path,
            [&](QByteArray &chunk) {
                if (cancelled())
                    throw Cancelled();
                // The spare 4096 bytes take the report that crosses kAdifChunk, so that the buffer
                // seldom has to grow.
                if (chunk.capacity() < kAdifChunk + 4096)
                    chunk.reserve(kAdifChunk + 4096);
                const bool more = stream.next(chunk, kAdifChunk);
                if (watch.progress)
                    watch.progress(stream.linesDone(), stream.linesTotal());
                // A cancel while the last chunk was made writes no file either.
                if (!more && cancelled())
                    throw Cancelled();
                return more;
            },
            makeFile);
    } catch (const Cancelled &) {
        // Only a cancel ends here; a FileError passes on to the caller.
        done.cancelled = true;
    }
    // After a cancel these count what was read until then, though no file holds it.
    done.records = stream.records();
    done.reports = stream.reports();
    done.unreadable = stream.unreadable();
    done.replaced = stream.replaced();
    return done;
}

}  // namespace ondalog
