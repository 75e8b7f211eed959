// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <vector>

namespace ondalog::recovery {

// A log of which only the number of lines is known, with the changes made to it
// since: the lines those changes put in it are known, the others are not. Runs of
// unknown lines take one entry each, whatever their length.
class LinesOverLostLog {
public:
    explicit LinesOverLostLog(qsizetype unknownLines);

    qsizetype size() const { return m_size; }
    // Rows [first, first + removed) give way to inserted. Without the log itself no
    // change can be told wrong: one reaching beyond the end is taken at the end.
    void replaceRows(qsizetype first, qsizetype removed, const QStringList &inserted);

    // The known lines, in order.
    QStringList knownLines() const;
    // How many lines are still unknown.
    qsizetype unknownLines() const;

private:
    struct Piece {
        qsizetype unknown = 0;  // a run of that many unknown lines, or else one known line
        QString line;
    };
    // The piece holding row (its index and the row's place in it); the end when none does.
    std::pair<size_t, qsizetype> find(qsizetype row) const;

    std::vector<Piece> m_pieces;
    qsizetype m_size = 0;
};

}  // namespace ondalog::recovery
