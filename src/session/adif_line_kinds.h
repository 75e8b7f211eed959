// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/adif_export.h"

#include <QObject>

#include <vector>

namespace ondalog {

class LogModel;

// Follows the log and knows of each line what it gives an ADIF export: a report,
// nothing (a header or blank line), or the reason it gives no record. Each change costs
// what the changed lines cost, so that a window showing the counts keeps up with a
// long log; a load leaves every line to be read when next asked for.
class AdifLineKinds : public QObject {
    Q_OBJECT
public:
    explicit AdifLineKinds(const LogModel &log, QObject *parent = nullptr);

    // What the rows first to last (counted from 0, both included) give, the header
    // block left out as readReportsOfLog leaves it.
    struct InRows {
        qsizetype reports = 0;
        QList<UnreadableLine> unreadable;
    };
    InRows inRows(qsizetype first, qsizetype last);

private:
    enum Kind : quint8 { Nothing, Report, FirstReason };
    static quint8 kindOf(QStringView line);
    void rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted);

    const LogModel &m_log;
    std::vector<quint8> m_kinds;  // one a row, FirstReason + an UnreadableReason for the reasons
    bool m_stale = true;          // every line to be read again
};

}  // namespace ondalog
