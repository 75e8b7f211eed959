// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_model/log_model.h"

#include <algorithm>
#include <utility>

namespace ondalog {

QStringList LogModel::lines(qsizetype first, qsizetype n) const {
    n = std::clamp<qsizetype>(n, 0, count() - first);
    QStringList out;
    out.reserve(n);
    for (qsizetype r = first; r < first + n; ++r)
        out.append(m_lines.line(r));
    return out;
}

bool LogModel::startsWith(qsizetype row, QByteArrayView asciiPrefix) const {
    return isWritable(row) ? lineBytes(row).startsWith(asciiPrefix)
                           : line(row).startsWith(QLatin1StringView(asciiPrefix));
}

qsizetype LogModel::firstRowStartingWith(QByteArrayView asciiPrefix) const {
    for (qsizetype row = 0; row < count(); ++row) {
        if (startsWith(row, asciiPrefix))
            return row;
    }
    return count();
}

qsizetype LogModel::lastRowStartingWith(QByteArrayView asciiPrefix) const {
    for (qsizetype row = count() - 1; row >= 0; --row) {
        if (startsWith(row, asciiPrefix))
            return row;
    }
    return -1;
}

void LogModel::replaceRows(qsizetype first, qsizetype removed, const QStringList &inserted) {
    emit aboutToChange();
    for (qsizetype row = first; row < first + removed; ++row)
        m_lengths.remove(m_lines.length(row));
    m_lines.replaceRows(first, removed, inserted);
    for (qsizetype row = first; row < first + inserted.size(); ++row)
        m_lengths.add(m_lines.length(row));
    emit rowsReplaced(first, removed, inserted.size());
}

void LogModel::replaceAll(const QStringList &lines, TextEncoding encoding) {
    LogBytes fresh(encoding);
    for (const QString &line : lines)
        fresh.append(line);
    replaceAll(std::move(fresh));
}

void LogModel::replaceAll(LogBytes lines) {
    emit aboutToChange();
    // The old lines are let go before anyone looks at the new ones.
    { LogBytes old = std::exchange(m_lines, std::move(lines)); }
    emit allLinesReplaced();
    countLengths();
    emit reset();
}

void LogModel::countLengths() {
    m_lengths.clear();
    for (qsizetype row = 0; row < count(); ++row)
        m_lengths.add(m_lines.length(row));
}

}  // namespace ondalog
