// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace ondalog {

// The lines of a log in their order, each by an id that stays its own while lines are
// inserted and removed before it. Rows are kept in blocks of at most a thousand ids, so
// that an insertion or a removal moves only its block and renumbers the blocks after
// it: the row of an id, and which of two ids comes first, are read in constant time,
// the id of a row in the logarithm of the blocks.
class LineOrder {
public:
    using Id = std::uint32_t;

    qsizetype size() const { return m_size; }
    void clear();
    void insert(qsizetype row, Id id);
    // The id the row held.
    Id remove(qsizetype row);
    Id idAt(qsizetype row) const;
    qsizetype rowOf(Id id) const {
        const Place &p = m_places[id];
        return m_starts[m_rank[p.block]] + p.offset;
    }
    // Whether a stands before b.
    bool before(Id a, Id b) const {
        const Place &pa = m_places[a];
        const Place &pb = m_places[b];
        const std::uint32_t ra = m_rank[pa.block];
        const std::uint32_t rb = m_rank[pb.block];
        return ra != rb ? ra < rb : pa.offset < pb.offset;
    }

private:
    struct Place {
        std::uint32_t block = 0;   // a block's own number, kept while blocks are added before it
        std::uint32_t offset = 0;  // within the block
    };
    void renumberFrom(std::uint32_t rank);
    void placeFrom(std::uint32_t block, std::uint32_t offset);

    std::vector<std::vector<Id>> m_blocks;  // by a block's own number
    std::vector<std::uint32_t> m_order;     // block numbers in the log's order
    std::vector<std::uint32_t> m_rank;      // by block number: its position in m_order
    std::vector<qsizetype> m_starts;        // by position: the first row of the block
    std::vector<std::uint32_t> m_freeBlocks;
    std::vector<Place> m_places;  // by id
    qsizetype m_size = 0;
};

}  // namespace ondalog
