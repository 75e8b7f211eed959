// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/adif_line_kinds.h"

#include "log_model/row_table.h"
#include "log_model/log_model.h"

#include <algorithm>

namespace ondalog {

// Keeps one byte for each log row, telling what the row gives an ADIF export, and answers inRows()
// from that table. A reset only empties the table and marks it stale; the next inRows() then reads
// the whole log. From there on rowsReplaced() keeps the table in step with the model, row for row,
// until the next reset.
AdifLineKinds::AdifLineKinds(const LogModel &log, QObject *parent) : QObject(parent), m_log(log) {
    connect(&m_log, &LogModel::rowsReplaced, this, &AdifLineKinds::rowsReplaced);
    connect(&m_log, &LogModel::reset, this, [this] {
        m_stale = true;
        m_kinds.clear();
    });
}

quint8 AdifLineKinds::kindOf(QStringView line) {
    const LineForAdif read = readLineForAdif(line);
    if (read.report)
        return Report;
    // The reason is stored shifted up by FirstReason, which is 2: reason 1 is kept as 3, and
    // inRows() subtracts 2 to get it back.
    return read.unreadable ? quint8(FirstReason + int(*read.unreadable)) : quint8(Nothing);
}

void AdifLineKinds::rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted) {
    // A stale table has no rows to splice, and the full read in inRows() will see this change
    // anyway.
    if (m_stale)
        return;
    spliceRows(m_kinds, first, removed, inserted);
    for (qsizetype row = first; row < first + inserted; ++row)
        m_kinds[size_t(row)] = kindOf(m_log.line(row));
}

AdifLineKinds::InRows AdifLineKinds::inRows(qsizetype first, qsizetype last) {
    if (m_stale) {
        reserveRows(m_kinds, m_log.count());
        m_kinds.resize(size_t(m_log.count()));
        for (qsizetype row = 0; row < m_log.count(); ++row)
            m_kinds[size_t(row)] = kindOf(m_log.line(row));
        m_stale = false;
    }
    InRows in;
    first = std::max(first, m_log.firstRowStartingWith("QSO:"));
    // An empty log makes last -1, so the loop below does not run.
    last = std::min(last, m_log.count() - 1);
    for (qsizetype row = first; row <= last; ++row) {
        const quint8 kind = m_kinds[size_t(row)];
        if (kind == Report)
            ++in.reports;
        else if (kind >= FirstReason)
            in.unreadable.append({row, UnreadableReason(kind - FirstReason)});
    }
    return in;
}

}  // namespace ondalog
