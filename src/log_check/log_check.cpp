// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_check/log_check.h"

#include "log_model/row_table.h"
#include "call_data/call_sign.h"

#include "log_format/qso_columns.h"
#include "log_check/time_order.h"
#include "encoding/cp1250.h"
#include "system/large_pages.h"
#include "log_format/log_bytes.h"
#include "log_format/qso_fields.h"
#include "encoding/text_encoding.h"
#include "log_model/log_model.h"

#include <algorithm>
#include <array>
#include <bit>

namespace ondalog {
namespace {

constexpr LineFaults bit(LineFault fault) { return static_cast<LineFaults>(fault); }

}  // namespace

LogCheck::LogCheck(const LogModel &model, QObject *parent) : QObject(parent), m_model(model) {
    connect(&model, &LogModel::rowsReplaced, this, &LogCheck::rowsReplaced);
    connect(&model, &LogModel::reset, this, &LogCheck::reset);
    reset();
}

qsizetype LogCheck::count(LineFault kind) const {
    return m_counts[std::countr_zero(unsigned(bit(kind)))];
}

qsizetype LogCheck::firstMarked() const {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [](const Row &r) { return r.faults != 0; });
    return found == m_rows.end() ? -1 : qsizetype(found - m_rows.begin());
}

namespace {

// A part of a duplicate key from a line kept as text: its bytes in the code page, or
// where it holds a character the code page lacks, byte 26 (never in a line's bytes)
// and its UTF-8, so that it equals no part of another line but its own text.
QByteArray keyPartOfText(QStringView text) {
    QByteArray part;
    if (cp1250::encodeAppend(text, part) && !part.contains('\x1a'))
        return part;
    return '\x1a' + text.toUtf8();
}

// A line kept as text, one byte per UTF-16 unit so that columns stay where they
// are: the code page's byte where it has one, else byte 26.
QByteArray bytesOfForeignLine(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    QByteArray one;
    for (const QChar c : text) {
        one.clear();
        bytes.append(cp1250::encodeAppend(QStringView(&c, 1), one) ? one.front() : '\x1a');
    }
    return bytes;
}

}  // namespace

LogCheck::Row LogCheck::examineRow(qsizetype r) {
    if (m_model.isWritable(r))
        return examine(m_model.lineBytes(r), {});
    const QString text = m_model.line(r);
    return examine(bytesOfForeignLine(text), text);
}

qsizetype LogCheck::firstRepeatedBy(const QString &qsoLine) {
    QByteArray bytes;
    const Row row = text_encoding::encodeAppend(m_model.storage().encoding(), qsoLine, bytes)
                        ? examine(bytes, {}, false)
                        : examine(bytesOfForeignLine(qsoLine), qsoLine, false);
    if (!row.qso)
        return -1;
    const int key = m_keyIds.find(m_key);
    return key < 0 ? -1 : m_keyFirst[size_t(key)];
}

// line is the line's bytes; text, for a line kept as text only, the text they stand for.
// The duplicate key is left in m_key; without numberKey it is given no number, so that
// a line that only asks about its key leaves the table of keys as it was.
LogCheck::Row LogCheck::examine(QByteArrayView line, QStringView text, bool numberKey) {
    Row row;
    if (!line.startsWith("QSO:"))
        return row;
    row.qso = true;
    // A robot splits the line at spaces: frequency, mode, date, time, then call,
    // report and serial of each station.
    const QsoFieldSpans spans(line);
    LineFaults faults = 0;
    // The lines of a log mostly share their date: the last one read is kept.
    const QByteArrayView date = spans.bytes(line, 2);
    if (date != QByteArrayView(m_lastDate)) {
        m_lastDate = date.toByteArray();
        m_lastDay = julianDayOf(date);
    }
    const std::optional<qint64> day = m_lastDay;
    const std::optional<int> minute = minuteOfDay(spans.bytes(line, 3));
    if (!day)
        faults |= bit(LineFault::BadDate);
    if (!minute)
        faults |= bit(LineFault::BadTime);
    row.setMinute(day && minute ? *day * 24 * 60 + *minute : -1);

    // A line with all its fields names its calls as the fifth and eighth; a line short
    // of a field is Ondalog's own, whose calls keep their fixed columns. A line kept as
    // text gives its parts from its text.
    const bool whole = spans.whole();
    if (!whole) {
        // A call is missing where its columns are blank in a line that reaches past
        // them; the fields still short are a report or a serial.
        int missingCalls = 0;
        for (const QsoColumn columns : {qso_columns::kCall1, qso_columns::kCall2})
            if (line.size() > columns.end() && trimmed(columnOf(line, columns)).isEmpty())
                ++missingCalls;
        if (missingCalls > 0)
            faults |= bit(LineFault::MissingCall);
        if (spans.count + missingCalls < 10)
            faults |= bit(LineFault::MissingExchange);
    }
    // Either call as a robot reads it; an empty one is a missing call. A line short of
    // a field that has no field at a call's column is another program's, whose calls
    // cannot be told from its other fields.
    for (int station = 0; station < 2; ++station) {
        const Field at = qsoCallField(line, spans, station);
        const QByteArrayView call = trimmed(line.sliced(at.at, at.length));
        const bool fieldThere = whole || std::any_of(spans.fields.begin(), spans.fields.begin() + spans.count,
                                                     [&](const Field &f) { return f.at == at.at; });
        if (!call.isEmpty() && fieldThere && !isCallSign(call))
            faults |= bit(LineFault::NotACallSign);
    }
    row.faults = faults;
    QByteArray textParts[4];
    auto field = [&](int n, int part) -> QByteArrayView {
        if (text.isNull() || n >= spans.count)
            return spans.bytes(line, n);
        const Field &f = spans.fields[size_t(n)];
        return textParts[part] = keyPartOfText(text.sliced(f.at, f.length));
    };
    auto column = [&](int station) -> QByteArrayView {
        if (text.isNull()) {
            const Field call = qsoCallField(line, spans, station);
            return line.sliced(call.at, call.length);
        }
        return textParts[station] = keyPartOfText(columnOf(text, callColumn(station)).trimmed());
    };
    const QByteArrayView call1 = whole ? field(4, 0) : column(0);
    const QByteArrayView call2 = whole ? field(7, 1) : column(1);
    // The band by its range, so that 7006 and 7000 are one band; an unknown frequency
    // stands for itself.
    const std::optional<int> bandIndex = bandOfFrequencyField(spans.bytes(line, 0));
    // Calls compare without regard to case, as a robot compares them; the lower of the
    // two comes first, so that their order in the line does not count.
    m_key.resize(0);
    appendInCapitals(m_key, call1);
    m_key.append('\n');
    const qsizetype second = m_key.size();
    appendInCapitals(m_key, call2);
    m_key.append('\n');
    const QByteArrayView first(m_key.constData(), second);
    if (QByteArrayView(m_key).sliced(second) < first)
        std::rotate(m_key.begin(), m_key.begin() + second, m_key.end());
    if (bandIndex)
        m_key.append('b').append(char('0' + *bandIndex));
    else
        m_key.append('f').append(field(0, 2));
    m_key.append('\n').append(field(1, 3));
    if (numberKey)
        row.key = keyId(m_key);
    return row;
}

int LogCheck::keyId(QByteArrayView key) {
    const int id = m_keyIds.idOf(key);
    if (id == int(m_keyUses.size())) {
        m_keyUses.push_back(0);
        m_keyFirst.push_back(-1);
    }
    return id;
}

void LogCheck::setFaults(Row &row, LineFaults faults) {
    if (row.faults == faults)
        return;
    for (int kind = 0; kind < kLineFaultKinds; ++kind) {
        const LineFaults b = LineFaults(1u << kind);
        m_counts[kind] += ((faults & b) ? 1 : 0) - ((row.faults & b) ? 1 : 0);
    }
    m_marked += (faults ? 1 : 0) - (row.faults ? 1 : 0);
    row.faults = faults;
}

qsizetype LogCheck::previousQso(qsizetype row) const {
    for (qsizetype r = row - 1; r >= 0; --r)
        if (m_rows[r].qso)
            return r;
    return -1;
}

qsizetype LogCheck::nextQso(qsizetype row) const {
    for (qsizetype r = row + 1; r < qsizetype(m_rows.size()); ++r)
        if (m_rows[r].qso)
            return r;
    return -1;
}

void LogCheck::recheckOrder(qsizetype row) {
    if (row < 0 || !m_rows[row].qso)
        return;
    Row &r = m_rows[row];
    const qsizetype before = previousQso(row);
    const bool earlier = before >= 0 && r.minute() >= 0 && m_rows[before].minute() >= 0 &&
                         r.minute() < m_rows[before].minute();
    const LineFaults order = bit(LineFault::OutOfOrder);
    setFaults(r, (r.faults & ~order) | (earlier ? order : 0));
}

void LogCheck::setFault(qsizetype row, LineFault fault, bool on) {
    Row &r = m_rows[size_t(row)];
    setFaults(r, on ? (r.faults | bit(fault)) : (r.faults & ~bit(fault)));
}

// The line stops using its key; when it was the key's first line, the next line of
// the key becomes the first and so no duplicate.
void LogCheck::leaveKey(qsizetype row) {
    const int key = m_rows[size_t(row)].key;
    setFault(row, LineFault::Duplicate, false);
    if (--m_keyUses[size_t(key)] == 0) {
        m_keyFirst[size_t(key)] = -1;
        return;
    }
    if (m_keyFirst[size_t(key)] != row)
        return;
    qsizetype next = row + 1;
    while (!(m_rows[size_t(next)].qso && m_rows[size_t(next)].key == key))
        ++next;
    m_keyFirst[size_t(key)] = qint32(next);
    setFault(next, LineFault::Duplicate, false);
}

// The line starts using its key: a duplicate unless it comes before every other line
// of the key, which then is one.
void LogCheck::joinKey(qsizetype row) {
    const int key = m_rows[size_t(row)].key;
    qint32 &first = m_keyFirst[size_t(key)];
    ++m_keyUses[size_t(key)];
    if (first >= 0 && first < row) {
        setFault(row, LineFault::Duplicate, true);
        return;
    }
    if (first >= 0)
        setFault(first, LineFault::Duplicate, true);
    first = qint32(row);
    setFault(row, LineFault::Duplicate, false);
}

void LogCheck::recheckAllDuplicates() {
    std::fill(m_keyFirst.begin(), m_keyFirst.end(), -1);
    for (qsizetype r = 0; r < qsizetype(m_rows.size()); ++r) {
        if (!m_rows[size_t(r)].qso)
            continue;
        qint32 &first = m_keyFirst[size_t(m_rows[size_t(r)].key)];
        if (first < 0)
            first = qint32(r);
        setFault(r, LineFault::Duplicate, first != r);
    }
}

void LogCheck::rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted) {
    // Lines replaced one for one (an edit, an undo of one) leave every other line where
    // it was, so each is checked alone; a few at a time, as a long run of them (a
    // sort) is done faster by one walk.
    constexpr qsizetype kCheckedAlone = 16;
    const bool atEnd = first == qsizetype(m_rows.size()) && removed == 0;
    if (atEnd || (removed == inserted && inserted <= kCheckedAlone))
        replaceInPlace(first, removed, inserted);
    else
        replaceMoving(first, removed, inserted);
    emit marksChanged();
}

// Reads the line of a row into the table, with the faults it has alone; the row's old
// faults must have been taken off the counts.
const LogCheck::Row &LogCheck::takeLine(qsizetype row) {
    Row fresh = examineRow(row);
    const LineFaults own = fresh.faults;
    fresh.faults = 0;
    Row &kept = m_rows[size_t(row)] = fresh;
    setFaults(kept, own);
    return kept;
}

// Lines replaced one for one, or appended at the end.
void LogCheck::replaceInPlace(qsizetype first, qsizetype removed, qsizetype inserted) {
    m_rows.resize(m_rows.size() + size_t(inserted - removed));
    for (qsizetype r = first; r < first + inserted; ++r) {
        if (r < first + removed && m_rows[size_t(r)].qso)
            leaveKey(r);
        setFaults(m_rows[size_t(r)], 0);
        if (takeLine(r).qso)
            joinKey(r);
        recheckOrder(r);
    }
    recheckOrder(nextQso(first + inserted - 1));
}

// Lines inserted or removed in the middle, or many replaced: the lines after them
// move, and the first line of each key is found by one walk.
void LogCheck::replaceMoving(qsizetype first, qsizetype removed, qsizetype inserted) {
    for (qsizetype r = first; r < first + removed; ++r) {
        Row &old = m_rows[size_t(r)];
        setFaults(old, 0);
        if (old.qso)
            --m_keyUses[size_t(old.key)];
    }
    spliceRows(m_rows, first, removed, inserted);
    for (qsizetype r = first; r < first + inserted; ++r) {
        if (const Row &fresh = takeLine(r); fresh.qso)
            ++m_keyUses[size_t(fresh.key)];
        recheckOrder(r);
    }
    recheckOrder(nextQso(first + inserted - 1));
    recheckAllDuplicates();
}

void LogCheck::reset() {
    m_rows = std::vector<Row>();  // let go of the old log's table, not just empty it
    m_keyIds.clear();
    m_keyUses = {};
    m_keyFirst = {};
    m_counts.fill(0);
    m_marked = 0;
    const qsizetype n = m_model.count();
    m_rows.reserve(size_t(n + roomToGrow(n)));
    preferLargePages(m_rows.data(), m_rows.capacity() * sizeof(Row));
    // As many keys as lines at most; room not used takes no memory.
    m_keyIds.reserve(n);
    m_keyUses.reserve(size_t(n));
    m_keyFirst.reserve(size_t(n));
    m_rows.resize(size_t(n));
    for (qsizetype r = 0; r < n; ++r) {
        if (takeLine(r).qso)
            joinKey(r);
        recheckOrder(r);
    }
    emit marksChanged();
}

}  // namespace ondalog
