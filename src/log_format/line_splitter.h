#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>

namespace ondalog {

// Splits the bytes of a text file into lines, fed chunk by chunk.
//
// A line ends at CR, at CR LF taken together, or at a lone LF (files written on
// other systems end their lines so). Byte 26 ends the file: nothing after it is
// read. A final line end does not start one more line, but an empty file is one
// empty line, as a reader that reads a line before testing for the end gives.
class LineSplitter {
public:
    // Calls sink(QByteArrayView line) for each line completed by chunk.
    template <class Sink>
    void feed(QByteArrayView chunk, Sink &&sink) {
        const char *p = chunk.data();
        const char *const end = p + chunk.size();
        while (p != end && !m_ended) {
            if (m_afterCr) {
                m_afterCr = false;
                if (*p == '\n') {
                    ++p;
                    continue;
                }
            }
            const char *stop = std::find_if(p, end, [](char c) {
                return c == '\r' || c == '\n' || c == '\x1a';
            });
            if (stop == end) {
                m_pending.append(p, end - p);
                m_lineOpen = true;
                return;
            }
            if (*stop == '\x1a') {
                // The file ends here, as if the data stopped before this byte.
                if (stop != p) {
                    m_pending.append(p, stop - p);
                    m_lineOpen = true;
                }
                m_ended = true;
                return;
            }
            emitLine(QByteArrayView(p, stop - p), sink);
            m_afterCr = (*stop == '\r');
            p = stop + 1;
        }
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
