// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace ondalog {

// Follows a change of the log (LogModel::rowsReplaced) in a table that holds one entry
// per row: the removed rows' entries go and the inserted rows get fresh ones, Entry{},
// for the listener to fill; the rows after them move only when the count changes.
template <class Entry>
void spliceRows(std::vector<Entry> &rows, qsizetype first, qsizetype removed, qsizetype inserted) {
    const auto at = rows.begin() + first;
    if (removed > inserted)
        rows.erase(at + inserted, at + removed);
    else if (inserted > removed)
        rows.insert(at + removed, size_t(inserted - removed), Entry{});
    std::fill_n(rows.begin() + first, std::min(removed, inserted), Entry{});
}

}  // namespace ondalog
