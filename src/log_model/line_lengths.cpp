// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_model/line_lengths.h"

#include <algorithm>

namespace ondalog {

void LineLengths::add(qsizetype length) {
    if (length < kTabled)
        ++m_short[size_t(length)];
    else
        ++m_long[length];
    m_longest = std::max(m_longest, length);
}

void LineLengths::remove(qsizetype length) {
    if (length >= kTabled) {
        const auto at = m_long.find(length);
        Q_ASSERT(at != m_long.end());
        if (--at->second == 0)
            m_long.erase(at);
    } else {
        Q_ASSERT(m_short[size_t(length)] > 0);
        --m_short[size_t(length)];
    }
    if (length != m_longest || (length < kTabled ? m_short[size_t(length)] : m_long.count(length)) > 0)
        return;
    // The last line of the longest length went: the next shorter length in use.
    if (!m_long.empty()) {
        m_longest = m_long.rbegin()->first;
        return;
    }
    qsizetype l = std::min(length, kTabled - 1);
    while (l > 0 && m_short[size_t(l)] == 0)
        --l;
    m_longest = l;
}

void LineLengths::clear() {
    std::fill(m_short.begin(), m_short.end(), 0);
    m_long.clear();
    m_longest = 0;
}

}  // namespace ondalog
