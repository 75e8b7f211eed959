// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstring>

namespace ondalog {

// Splits the bytes of a text file into lines, fed chunk by chunk.
//
// A line ends at CR, at CR LF taken together, or at a lone LF (files written on
// other systems end their lines so). Byte 26 ends the file: nothing after it is
// read. A final line end does not start one more line, but an empty file is one
// empty line, as a reader that reads a line before testing for the end gives.
class LineSplitter {
public:
    // Calls sink(QByteArrayView line) for each line completed by chunk. With
    // lastChunk, the input ends with chunk, and a line it leaves open is given to sink
    // as a part of chunk rather than copied; finish is still to be called.
    template <class Sink>
    void feed(QByteArrayView chunk, Sink &&sink, bool lastChunk = false) {
        if (m_ended || chunk.isEmpty())
            return;
        const char *p = chunk.data();
        const char *end = p + chunk.size();
        // Byte 26 ends the file, as if the data stopped before it.
        bool endsHere = false;
        if (const void *eof = std::memchr(p, '\x1a', size_t(chunk.size()))) {
            end = static_cast<const char *>(eof);
            endsHere = true;
        }
        LineEndFinder finder(end);
        while (p != end) {
            if (m_afterCr) {
                m_afterCr = false;
                if (*p == '\n') {
                    ++p;
                    continue;
                }
            }
            const char *stop = finder.next(p);
            if (stop == end)
                break;
            emitLine(QByteArrayView(p, stop - p), sink);
            m_afterCr = (*stop == '\r');
            p = stop + 1;
        }
        if (p != end) {
            if (lastChunk && m_pending.isEmpty()) {
                emitLine(QByteArrayView(p, end - p), sink);
            } else {
                m_pending.append(p, end - p);
                m_lineOpen = true;
            }
        }
        m_ended = endsHere;
    }

    // Ends the input; calls sink for the last line, if one is due.
    template <class Sink>
    void finish(Sink &&sink) {
        if (m_lineOpen || m_lines == 0) {
            const QByteArray last = std::move(m_pending);
            m_pending.clear();
            m_lineOpen = false;
            ++m_lines;
            sink(QByteArrayView(last));
        }
    }

    // True once byte 26 was met: further input is not part of the file.
    bool ended() const { return m_ended; }

private:
    // Finds the next CR or LF with memchr, remembering how far each was looked for,
    // so that a file with only one kind of line end is still scanned once.
    class LineEndFinder {
    public:
        explicit LineEndFinder(const char *end) : m_end(end) {}
        const char *next(const char *from) {
            if (!m_cr || m_cr < from)
                m_cr = find(from, '\r');
            if (!m_lf || m_lf < from)
                m_lf = find(from, '\n');
            return std::min(m_cr, m_lf);
        }

    private:
        const char *find(const char *from, char c) const {
            const void *at = std::memchr(from, c, size_t(m_end - from));
            return at ? static_cast<const char *>(at) : m_end;
        }
        const char *m_end;
        const char *m_cr = nullptr;
        const char *m_lf = nullptr;
    };

    template <class Sink>
    void emitLine(QByteArrayView tail, Sink &sink) {
        ++m_lines;
        if (m_pending.isEmpty()) {
            sink(tail);
        } else {
            m_pending.append(tail);
            const QByteArray line = std::move(m_pending);
            m_pending.clear();
            sink(QByteArrayView(line));
        }
        m_lineOpen = false;
    }

    QByteArray m_pending;     // start of a line whose end has not come yet
    bool m_lineOpen = false;  // characters were read since the last line end
    bool m_afterCr = false;   // an LF next belongs to the CR just read
    bool m_ended = false;     // byte 26 was read
    qsizetype m_lines = 0;
};

}  // namespace ondalog
