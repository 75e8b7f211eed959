// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/lines_over_lost_log.h"

#include <algorithm>

namespace ondalog::recovery {

LinesOverLostLog::LinesOverLostLog(qsizetype unknownLines) : m_size(std::max<qsizetype>(unknownLines, 0)) {
    if (m_size > 0)
        m_pieces.push_back({m_size, {}});
}

std::pair<size_t, qsizetype> LinesOverLostLog::find(qsizetype row) const {
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const qsizetype length = m_pieces[i].unknown > 0 ? m_pieces[i].unknown : 1;
        if (row < length)
            return {i, row};
        row -= length;
    }
    return {m_pieces.size(), 0};
}

void LinesOverLostLog::replaceRows(qsizetype first, qsizetype removed, const QStringList &inserted) {
    first = std::clamp<qsizetype>(first, 0, m_size);
    removed = std::clamp<qsizetype>(removed, 0, m_size - first);
    auto [at, offset] = find(first);
    if (offset > 0) {
        // The change starts inside a run of unknown lines: the run is split there.
        Piece &run = m_pieces[at];
        const qsizetype after = run.unknown - offset;
        run.unknown = offset;
        m_pieces.insert(m_pieces.begin() + qsizetype(++at), Piece{after, {}});
    }
    for (qsizetype left = removed; left > 0;) {
        Piece &piece = m_pieces[at];
        if (piece.unknown > left) {
            piece.unknown -= left;
            break;
        }
        left -= piece.unknown > 0 ? piece.unknown : 1;
        m_pieces.erase(m_pieces.begin() + qsizetype(at));
    }
    std::vector<Piece> lines;
    lines.reserve(size_t(inserted.size()));
    for (const QString &line : inserted)
        lines.push_back({0, line});
    m_pieces.insert(m_pieces.begin() + qsizetype(at), lines.begin(), lines.end());
    m_size += inserted.size() - removed;
}

QStringList LinesOverLostLog::knownLines() const {
    QStringList lines;
    for (const Piece &piece : m_pieces)
        if (piece.unknown == 0)
            lines.append(piece.line);
    return lines;
}

qsizetype LinesOverLostLog::unknownLines() const {
    qsizetype n = 0;
    for (const Piece &piece : m_pieces)
        n += piece.unknown;
    return n;
}

}  // namespace ondalog::recovery
