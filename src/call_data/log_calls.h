// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_check/key_ids.h"

#include <QByteArray>
#include <QObject>

#include <array>
#include <functional>
#include <vector>

namespace ondalog {

class LogModel;

// The calls heard in the log: for each call (in capitals), how many of its QSO: lines
// hold it, as either station. It follows the log model line by line, reading each
// line's calls as the log check does, so an added report costs the same at any
// length of the log; a table of 8 bytes a line keeps what each line held.
class LogCalls : public QObject {
    Q_OBJECT
public:
    explicit LogCalls(const LogModel &model, QObject *parent = nullptr);

    // How many lines of the log hold the call.
    int linesWith(QByteArrayView call) const;
    // Calls that some line holds and that hold fragment, each once.
    void forEachContaining(QByteArrayView fragment,
                           const std::function<void(QByteArrayView call)> &visit) const;

private:
    using RowCalls = std::array<qint32, 2>;  // the calls' numbers, -1 for none

    void rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted);
    void reset();
    RowCalls take(qsizetype row);
    void release(const RowCalls &calls);
    int numberOf(QByteArrayView call);

    const LogModel &m_model;
    std::vector<RowCalls> m_rows;
    KeyIds m_ids;
    std::vector<qint32> m_lines;   // lines holding each call, by its number
    QByteArray m_texts;            // "\nCALL\nCALL…\n", in the order of their numbers
};

}  // namespace ondalog
