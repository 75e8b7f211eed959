// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_format/log_bytes.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace ondalog {

// Follows a change of the log (LogModel::rowsReplaced) in a table that holds one entry
// per row: the removed rows' entries go and the inserted rows get fresh ones, Entry{},
// for the listener to fill; the rows after them move only when the count changes.
// A table that must grow takes room for more lines at once, as a freshly filled one has
// (reserveRows), so that a long log is not copied for each new line.
template <class Entry>
void spliceRows(std::vector<Entry> &rows, qsizetype first, qsizetype removed, qsizetype inserted) {
    if (const size_t needed = rows.size() + size_t(std::max<qsizetype>(inserted - removed, 0));
        needed > rows.capacity())
        rows.reserve(needed + size_t(roomToGrow(qsizetype(needed))));
    const auto at = rows.begin() + first;
    if (removed > inserted)
        rows.erase(at + inserted, at + removed);
    else if (inserted > removed)
        rows.insert(at + removed, size_t(inserted - removed), Entry{});
    std::fill_n(rows.begin() + first, std::min(removed, inserted), Entry{});
}

// Makes room in a table about to be filled for the rows of a log of the given count and
// for the lines added to it afterwards, as the log's own buffer keeps.
template <class Entry>
void reserveRows(std::vector<Entry> &rows, qsizetype count) {
    rows.reserve(size_t(count + roomToGrow(count)));
}

}  // namespace ondalog
