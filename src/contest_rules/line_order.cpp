// SPDX-License-Identifier: GPL-3.0-or-later
#include "contest_rules/line_order.h"

#include <algorithm>

namespace ondalog {
namespace {

// Keeps a sequence of ids that can be changed at any row without shifting all that follows it. A
// row's block is found by a binary search over m_starts, and the change is made inside that block.
// placeFrom then mends the places of the ids that moved, and renumberFrom the ranks and first rows
// from that block on. Both must be done before the next search or comparison, since rowOf and
// before read the same tables.
constexpr std::size_t kBlockMax = 1024;

}  // namespace

void LineOrder::clear() {
    m_blocks.clear();
    m_order.clear();
    m_rank.clear();
    m_starts.clear();
    m_freeBlocks.clear();
    m_places.clear();
    m_size = 0;
}

// Each start is built on the one before it, so those below rank must be right already: after
// blocks of 1024 and 300 ids the third starts at row 1324.
void LineOrder::renumberFrom(std::uint32_t rank) {
    m_starts.resize(m_order.size());
    for (std::uint32_t r = rank; r < m_order.size(); ++r) {
        m_rank[m_order[r]] = r;
        m_starts[r] = r == 0 ? 0 : m_starts[r - 1] + qsizetype(m_blocks[m_order[r - 1]].size());
    }
}

void LineOrder::placeFrom(std::uint32_t block, std::uint32_t offset) {
    const std::vector<Id> &ids = m_blocks[block];
    for (std::uint32_t i = offset; i < ids.size(); ++i) {
        // The table is indexed by id; growing at least twofold keeps a long run of new ids cheap.
        if (ids[i] >= m_places.size())
            m_places.resize(std::max<std::size_t>(ids[i] + 1, m_places.size() * 2));
        m_places[ids[i]] = {block, i};
    }
}

void LineOrder::insert(qsizetype row, Id id) {
    if (m_order.empty() || (row == m_size && m_blocks[m_order.back()].size() >= kBlockMax)) {
        // A new block at the end: a log typed or read in fills its blocks to the full.
        std::uint32_t block;
        if (!m_freeBlocks.empty()) {
            block = m_freeBlocks.back();
            m_freeBlocks.pop_back();
        } else {
            block = std::uint32_t(m_blocks.size());
            m_blocks.emplace_back();
            m_rank.push_back(0);
        }
        m_blocks[block].reserve(kBlockMax);
        m_order.push_back(block);
        renumberFrom(std::uint32_t(m_order.size() - 1));
    }
    // The block the row falls in; at a block's end the row joins that block.
    std::uint32_t rank = std::uint32_t(std::upper_bound(m_starts.begin(), m_starts.end(), row) - m_starts.begin());
    // The search gives the first block starting after the row, so the row's own block is one back.
    rank = rank == 0 ? 0 : rank - 1;
    if (row == m_size)
        rank = std::uint32_t(m_order.size() - 1);
    std::uint32_t block = m_order[rank];
    std::uint32_t offset = std::uint32_t(row - m_starts[rank]);
    std::vector<Id> &ids = m_blocks[block];
    ids.insert(ids.begin() + offset, id);
    ++m_size;
    if (ids.size() > kBlockMax) {
        // Split in halves: the second half goes into a new block after this one.
        std::uint32_t second;
        if (!m_freeBlocks.empty()) {
            second = m_freeBlocks.back();
            m_freeBlocks.pop_back();
        } else {
            second = std::uint32_t(m_blocks.size());
            m_blocks.emplace_back();
            m_rank.push_back(0);
        }
        // Adding a block may have moved the others in memory, so the block is fetched again.
        std::vector<Id> &first = m_blocks[block];
        const std::size_t half = first.size() / 2;
        m_blocks[second].assign(first.begin() + qsizetype(half), first.end());
        first.resize(half);
        m_order.insert(m_order.begin() + rank + 1, second);
        placeFrom(second, 0);
        // With 1025 ids half is 512; an id put at 512 or later is already placed with the second
        // block, and the first half has not shifted.
        if (offset >= half) {
            renumberFrom(rank);
            return;
        }
    }
    placeFrom(block, offset);
    renumberFrom(rank);
}

LineOrder::Id LineOrder::remove(qsizetype row) {
    std::uint32_t rank = std::uint32_t(std::upper_bound(m_starts.begin(), m_starts.end(), row) - m_starts.begin()) - 1;
    // Empty blocks are dropped at once, so the row is in the last block starting at or before it.
    const std::uint32_t block = m_order[rank];
    const std::uint32_t offset = std::uint32_t(row - m_starts[rank]);
    std::vector<Id> &ids = m_blocks[block];
    const Id id = ids[offset];
    ids.erase(ids.begin() + offset);
    --m_size;
    if (ids.empty()) {
        ids.shrink_to_fit();
        m_order.erase(m_order.begin() + rank);
        // The emptied block keeps its number for reuse, so the numbers of the others stay valid.
        m_freeBlocks.push_back(block);
    } else {
        placeFrom(block, offset);
    }
    renumberFrom(rank);
    return id;
}

LineOrder::Id LineOrder::idAt(qsizetype row) const {
    const std::uint32_t rank =
        std::uint32_t(std::upper_bound(m_starts.begin(), m_starts.end(), row) - m_starts.begin()) - 1;
    return m_blocks[m_order[rank]][std::size_t(row - m_starts[rank])];
}

}  // namespace ondalog
