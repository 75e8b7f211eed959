#include "log_check/log_check.h"

#include "log_check/time_order.h"
#include "log_format/qso_fields.h"
#include "log_model/log_model.h"

#include <algorithm>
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

LogCheck::Row LogCheck::examineRow(qsizetype r) {
    // Most lines of a long log are reports; the others are told by their bytes alone.
    if (m_model.isWritable(r) && !m_model.lineBytes(r).startsWith("QSO:"))
        return Row{};
    return examine(m_model.line(r));
}

LogCheck::Row LogCheck::examine(const QString &line) {
    Row row;
    if (!line.startsWith(u"QSO:"))
        return row;
    row.qso = true;
    // A robot splits the line at spaces: frequency, mode, date, time, then call,
    // report and serial of each station.
    const QList<QStringView> fields = QStringView(line).mid(4).split(u' ', Qt::SkipEmptyParts);
    LineFaults faults = fields.size() < 10 ? bit(LineFault::MissingExchange) : 0;
    const QStringView date = fields.size() > 2 ? fields[2] : QStringView();
    const QStringView time = fields.size() > 3 ? fields[3] : QStringView();
    if (!minuteOf(date, u"0000"))
        faults |= bit(LineFault::BadDate);
    if (!minuteOf(u"2000-01-01", time))
        faults |= bit(LineFault::BadTime);
    row.minute = minuteOf(date, time).value_or(-1);
    row.faults = faults;

    // A line with all its fields names its calls as the fifth and eighth; a line short
    // of a field is Ondalog's own, whose calls keep their fixed columns.
    const bool whole = fields.size() >= 10;
    const QString call1 = whole ? fields[4].toString() : line.mid(30, 14).trimmed();
    const QString call2 = whole ? fields[7].toString() : line.mid(55, 14).trimmed();
    // The band by its range, so that 7006 and 7000 are one band; an unknown frequency
    // stands for itself.
    const std::optional<int> bandIndex = fields.isEmpty() ? std::nullopt : bandOfFrequencyField(fields[0]);
    const QString band = bandIndex ? QString::number(*bandIndex)
                                   : (fields.isEmpty() ? QString() : fields[0].toString());
    const QString mode = fields.size() > 1 ? fields[1].toString() : QString();
    const auto [low, high] = std::minmax(call1, call2);
    const QString key = low + u'\n' + high + u'\n' + band + u'\n' + mode;
    int id = m_keyIds.value(key, -1);
    if (id < 0) {
        id = int(m_keyUses.size());
        m_keyIds.insert(key, id);
        m_keyUses.push_back(0);
    }
    row.key = id;
    return row;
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
    const bool earlier = before >= 0 && r.minute >= 0 && m_rows[before].minute >= 0 &&
                         r.minute < m_rows[before].minute;
    const LineFaults order = bit(LineFault::OutOfOrder);
    setFaults(r, (r.faults & ~order) | (earlier ? order : 0));
}

void LogCheck::recheckDuplicates(const std::vector<int> &keys) {
    if (keys.empty())
        return;
    // Walks the per-line table once; the lines' text is not read again.
    std::vector<char> seen(m_keyUses.size(), 0);
    std::vector<char> wanted(m_keyUses.size(), 0);
    for (const int key : keys)
        wanted[key] = 1;
    const LineFaults duplicate = bit(LineFault::Duplicate);
    for (Row &r : m_rows) {
        if (!r.qso || !wanted[r.key])
            continue;
        setFaults(r, (r.faults & ~duplicate) | (seen[r.key] ? duplicate : 0));
        seen[r.key] = 1;
    }
}

void LogCheck::rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted) {
    std::vector<int> touchedKeys;
    for (qsizetype r = first; r < first + removed; ++r) {
        Row &old = m_rows[r];
        setFaults(old, 0);
        if (old.qso) {
            --m_keyUses[old.key];
            touchedKeys.push_back(old.key);
        }
    }
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + removed);
    m_rows.insert(m_rows.begin() + first, inserted, Row{});
    const bool atEnd = first + inserted == qsizetype(m_rows.size()) && removed == 0;
    for (qsizetype r = first; r < first + inserted; ++r) {
        Row fresh = examineRow(r);
        const LineFaults own = fresh.faults;
        fresh.faults = 0;
        m_rows[r] = fresh;
        LineFaults faults = own;
        if (fresh.qso) {
            // Appended at the end, a line is a duplicate exactly when its key is in use.
            if (atEnd && m_keyUses[fresh.key] > 0)
                faults |= bit(LineFault::Duplicate);
            ++m_keyUses[fresh.key];
            if (!atEnd)
                touchedKeys.push_back(fresh.key);
        }
        setFaults(m_rows[r], faults);
        recheckOrder(r);
    }
    recheckOrder(nextQso(first + inserted - 1));
    std::sort(touchedKeys.begin(), touchedKeys.end());
    touchedKeys.erase(std::unique(touchedKeys.begin(), touchedKeys.end()), touchedKeys.end());
    recheckDuplicates(touchedKeys);
    emit marksChanged();
}

void LogCheck::reset() {
    m_rows.clear();
    m_keyIds.clear();
    m_keyUses.clear();
    m_counts.fill(0);
    m_marked = 0;
    m_rows.reserve(m_model.count());
    const qsizetype n = m_model.count();
    m_rows.resize(n);
    for (qsizetype r = 0; r < n; ++r) {
        Row fresh = examineRow(r);
        const LineFaults own = fresh.faults;
        fresh.faults = 0;
        m_rows[r] = fresh;
        LineFaults faults = own;
        if (fresh.qso && m_keyUses[fresh.key]++ > 0)
            faults |= bit(LineFault::Duplicate);
        setFaults(m_rows[r], faults);
        recheckOrder(r);
    }
    emit marksChanged();
}

}  // namespace ondalog
