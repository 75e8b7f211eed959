// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>

namespace ondalog {

// What reading a call list or country file gave: its data, or where it is damaged.
template <class Data>
struct DataReading {
    std::optional<Data> data;
    // Without data: the first line that is not what the file should hold, counted from
    // 1; 0 for a file that holds no entry at all.
    qsizetype damagedLine = 0;
};

}  // namespace ondalog
