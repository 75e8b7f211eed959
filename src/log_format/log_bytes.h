// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "encoding/text_encoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace ondalog {

// Room kept past what a loaded log needs, for the lines added to it afterwards: one
// part in sixteen of its size, so that a long log is not copied for its first new line.
constexpr qsizetype roomToGrow(qsizetype size) { return size / 16 + 64; }

// The lines of a log held as the file holds them: its bytes (Windows-1250, or UTF-8 for
// a log loaded from a UTF-8 file) in one growing buffer, each line followed by CR LF,
// with a table of where each line starts. A line is decoded only when it is asked for
// as text. Lines appended go to the end of the buffer; a line replaced in the middle is
// written anew at the end and the old bytes become garbage, collected once they are
// half the buffer. While the lines stand in file order, one after the other, the
// buffer is the file's content as it is.
//
// A line that cannot be one line of a file (a character the encoding lacks, a line
// end or the end-of-file mark) is kept as its UTF-16 text, so that nothing is lost,
// and the save refuses it by name.
class LogBytes {
public:
    LogBytes() = default;
    explicit LogBytes(TextEncoding encoding) : m_encoding(encoding) {}

    // How the lines stand as bytes: every line added is encoded so.
    TextEncoding encoding() const { return m_encoding; }
    // The file began with the byte order mark of UTF-8, which a save writes back.
    bool hasUtf8Mark() const { return m_utf8Mark; }

    qsizetype count() const { return qsizetype(m_spans.size()); }
    bool isEmpty() const { return m_spans.empty(); }

    QString line(qsizetype row) const;
    // The line's length in characters; in a UTF-8 log, in bytes, which are never fewer.
    qsizetype length(qsizetype row) const { return m_spans[size_t(row)].length(); }
    bool isWritable(qsizetype row) const { return !m_spans[size_t(row)].foreign(); }
    // The file bytes of a writable line, without its line end.
    QByteArrayView bytes(qsizetype row) const {
        const Span &s = m_spans[size_t(row)];
        Q_ASSERT(!s.foreign());
        return QByteArrayView(m_buffer.constData() + s.start(), s.length());
    }
    // The first line that is not writable, or -1.
    qsizetype firstUnwritable() const;
    // A part of a line for drawing: from and n count its characters (in a UTF-8 log,
    // its bytes, with a character cut at either end left out).
    QString linePart(qsizetype row, qsizetype from, qsizetype n) const;

    void replaceRows(qsizetype first, qsizetype removed, const QStringList &inserted);
    void append(QStringView text);
    // Appends a line given as file bytes, which must hold no line end or byte 26.
    void appendBytes(QByteArrayView bytes);

    // When the lines stand in file order from the buffer's start, each followed by
    // CR LF, the bytes of them all with their line ends; otherwise a null view.
    QByteArrayView inOrderBytes() const;

    // Builds the lines of a file's whole content, taken as it is: a file whose lines
    // end in CR LF is kept without a copy. Closing lines, and the blank lines after
    // one, are left out (ClosingLineFilter); byte 26 ends the file. The content is
    // split as LineSplitter splits it. The log is in UTF-8 when the lines hold bytes
    // above 127 that are all valid UTF-8, or it begins with the byte order mark of
    // UTF-8 (kept apart from the first line), else in Windows-1250 (EncodingDetector): the same
    // content always gives the same lines.
    static LogBytes fromFileContent(QByteArray content);

    // Bytes held, for memory measurements.
    qsizetype bufferCapacity() const { return m_buffer.capacity(); }

private:
    // Where a line is in the buffer, in 12 bytes: a table of a million lines is a
    // seventh of their file.
    struct Span {
        quint32 startLow;
        quint32 lengthAndForeign;  // characters in the low 31 bits; the top bit for text
        quint16 startHigh;

        static Span of(qint64 start, qsizetype length, bool foreign) {
            return Span{quint32(start), quint32(length) | (foreign ? 0x80000000u : 0u),
                        quint16(quint64(start) >> 32)};
        }
        qint64 start() const { return qint64(quint64(startHigh) << 32 | startLow); }
        qint32 length() const { return qint32(lengthAndForeign & 0x7fffffffu); }
        bool foreign() const { return lengthAndForeign & 0x80000000u; }
    };
    static_assert(sizeof(Span) == 12);
    Span store(QStringView text);
    void collectGarbage();

    QByteArray m_buffer;
    std::vector<Span> m_spans;
    TextEncoding m_encoding = TextEncoding::Windows1250;
    bool m_utf8Mark = false;
    qsizetype m_foreign = 0;  // lines held as text
    qsizetype m_garbage = 0;  // bytes no line refers to any more
};

}  // namespace ondalog
