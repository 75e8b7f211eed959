// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/log_bytes.h"

#include "log_format/closing_line.h"
#include "system/large_pages.h"
#include "log_format/line_splitter.h"

#include <algorithm>
#include <cstring>

namespace ondalog {
namespace {

bool endsLineOrFile(QChar c) {
    return c == u'\r' || c == u'\n' || c == u'\x1a';
}

}  // namespace

QString LogBytes::line(qsizetype row) const {
    const Span &s = m_spans[size_t(row)];
    if (s.foreign())
        return QString(reinterpret_cast<const QChar *>(m_buffer.constData() + s.start()), s.length());
    return text_encoding::decode(m_encoding, QByteArrayView(m_buffer.constData() + s.start(), s.length()));
}

QString LogBytes::linePart(qsizetype row, qsizetype from, qsizetype n) const {
    if (!isWritable(row))
        return line(row).mid(from, n);
    QByteArrayView part = bytes(row).sliced(from, n);
    if (m_encoding == TextEncoding::Utf8) {
        auto continues = [](char c) { return (uchar(c) & 0xC0) == 0x80; };
        while (!part.isEmpty() && continues(part.front()))
            part = part.sliced(1);
        // The last character's first byte, and whether its bytes go on past the part.
        qsizetype last = part.size() - 1;
        while (last > 0 && last > part.size() - 4 && continues(part[last]))
            --last;
        if (last >= 0 && !continues(part[last])) {
            const uchar c = uchar(part[last]);
            const qsizetype length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            if (last + length > part.size())
                part.truncate(last);
        }
    }
    return text_encoding::decode(m_encoding, part);
}

qsizetype LogBytes::firstUnwritable() const {
    if (m_foreign == 0)
        return -1;
    for (size_t i = 0; i < m_spans.size(); ++i)
        if (m_spans[i].foreign())
            return qsizetype(i);
    return -1;
}

LogBytes::Span LogBytes::store(QStringView text) {
    const qint64 start = m_buffer.size();
    if (std::none_of(text.begin(), text.end(), endsLineOrFile) &&
        text_encoding::encodeAppend(m_encoding, text, m_buffer)) {
        const qsizetype length = m_buffer.size() - start;
        m_buffer.append("\r\n", 2);
        return Span::of(start, length, false);
    }
    // Kept as text, aligned for QChar.
    m_buffer.resize(start + (start & 1));
    const qint64 at = m_buffer.size();
    m_buffer.append(reinterpret_cast<const char *>(text.data()), text.size() * 2);
    ++m_foreign;
    return Span::of(at, text.size(), true);
}

void LogBytes::append(QStringView text) {
    m_spans.push_back(store(text));
}

void LogBytes::appendBytes(QByteArrayView bytes) {
    const qint64 start = m_buffer.size();
    m_buffer.append(bytes.data(), bytes.size());
    m_buffer.append("\r\n", 2);
    m_spans.push_back(Span::of(start, bytes.size(), false));
}

void LogBytes::replaceRows(qsizetype first, qsizetype removed, const QStringList &inserted) {
    Q_ASSERT(first >= 0 && removed >= 0 && first + removed <= count());
    for (qsizetype r = first; r < first + removed; ++r) {
        const Span &s = m_spans[size_t(r)];
        m_garbage += s.foreign() ? s.length() * 2 : s.length() + 2;
        if (s.foreign())
            --m_foreign;
    }
    std::vector<Span> fresh;
    fresh.reserve(size_t(inserted.size()));
    for (const QString &text : inserted)
        fresh.push_back(store(text));
    const auto at = m_spans.begin() + first;
    const qsizetype common = std::min(removed, inserted.size());
    std::copy(fresh.begin(), fresh.begin() + common, at);
    if (removed > common)
        m_spans.erase(at + common, at + removed);
    else
        m_spans.insert(at + common, fresh.begin() + common, fresh.end());
    if (m_garbage > m_buffer.size() / 2 && m_garbage > 4096)
        collectGarbage();
}

void LogBytes::collectGarbage() {
    LogBytes kept(m_encoding);
    kept.m_utf8Mark = m_utf8Mark;
    kept.m_buffer.reserve(m_buffer.size() - m_garbage + 16);
    kept.m_spans.reserve(m_spans.size());
    for (qsizetype r = 0; r < count(); ++r) {
        if (isWritable(r))
            kept.appendBytes(bytes(r));
        else
            kept.append(line(r));
    }
    *this = std::move(kept);
}

QByteArrayView LogBytes::inOrderBytes() const {
    if (m_foreign > 0)
        return {};
    qint64 expected = 0;
    const char *data = m_buffer.constData();
    for (const Span &s : m_spans) {
        if (s.start() != expected)
            return {};
        expected += s.length();
        if (expected + 2 > m_buffer.size() || data[expected] != '\r' || data[expected + 1] != '\n')
            return {};
        expected += 2;
    }
    return QByteArrayView(data, expected);
}

LogBytes LogBytes::fromFileContent(QByteArray content) {
    LogBytes log;
    // A byte order mark of UTF-8 says how the lines are written. It is no part of the
    // first line, which then reads as the tag it begins with; a save writes it back.
    const bool utf8Mark = content.startsWith("\xEF\xBB\xBF");
    const qsizetype mark = utf8Mark ? 3 : 0;
    const char *const base = content.constData();
    // Where the file's content ends: at byte 26, if there is one.
    const void *eof = content.isEmpty() ? nullptr : std::memchr(base, '\x1a', size_t(content.size()));
    const qsizetype end = eof ? static_cast<const char *>(eof) - base : content.size();
    // A guess from the usual line length, so that the table seldom grows.
    log.m_spans.reserve(size_t(end / 64 + 1));
    preferLargePages(log.m_spans.data(), log.m_spans.capacity() * sizeof(Span));
    LineSplitter splitter;
    ClosingLineFilter closing;
    text_encoding::EncodingDetector detector;
    bool finishing = false;
    auto take = [&](QByteArrayView line) {
        if (closing.leavesOut(line))
            return;
        detector.see(line);
        // The one line of an empty file is handed over from no content.
        const qint64 start = finishing ? end - line.size() : line.data() - base;
        log.m_spans.push_back(Span::of(start, line.size(), false));
    };
    splitter.feed(QByteArrayView(base + mark, content.size() - mark), take, true);
    finishing = true;
    splitter.finish(take);
    // Room the guess left over is not written to and so takes no memory; it serves
    // the lines added after the load. Short lines may have outgrown the guess.
    if (log.m_spans.capacity() < log.m_spans.size() + size_t(roomToGrow(log.count())))
        log.m_spans.reserve(log.m_spans.size() + size_t(roomToGrow(log.count())));
    log.m_encoding = utf8Mark ? TextEncoding::Utf8 : detector.encoding();
    log.m_utf8Mark = utf8Mark;
    log.m_buffer = std::move(content);
    // What follows the last line (the closing line, anything after byte 26) is cut
    // off, and the last line gets its CR LF, so that lines added later follow on in
    // file order.
    if (log.m_spans.empty()) {
        log.m_buffer.resize(0);
    } else {
        const Span &last = log.m_spans.back();
        const qint64 lastEnd = last.start() + last.length();
        if (lastEnd + 2 <= log.m_buffer.size() && log.m_buffer[lastEnd] == '\r' &&
            log.m_buffer[lastEnd + 1] == '\n') {
            log.m_buffer.resize(lastEnd + 2);
        } else if (lastEnd == end) {
            log.m_buffer.resize(lastEnd);
            log.m_buffer.append("\r\n", 2);
        }
    }
    return log;
}

}  // namespace ondalog
