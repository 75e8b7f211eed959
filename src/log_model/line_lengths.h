// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <map>
#include <vector>

namespace ondalog {

// How many lines of each length a log holds, so that the longest line is known after
// any change without measuring every line again. Lengths of ordinary lines are counted
// in a table; the rare very long ones (a file that is not a log) in a map.
class LineLengths {
public:
    void add(qsizetype length);
    void remove(qsizetype length);
    void clear();
    // The length of the longest line, 0 for none.
    qsizetype longest() const { return m_longest; }

private:
    static constexpr qsizetype kTabled = 1024;
    std::vector<qsizetype> m_short = std::vector<qsizetype>(kTabled, 0);
    std::map<qsizetype, qsizetype> m_long;
    qsizetype m_longest = 0;
};

}  // namespace ondalog
