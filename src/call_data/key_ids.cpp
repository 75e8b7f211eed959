// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/key_ids.h"

#include "system/large_pages.h"

#include <bit>
#include <cstring>

namespace ondalog {
namespace {

// Eight bytes a step, each step as a round of xxHash64 (the length goes in first, so
// that keys differing only by trailing zero bytes differ), then the mixing step of
// SplitMix64, so that the low bits that pick a slot depend on every byte.
quint64 hashOf(QByteArrayView key) {
    constexpr quint64 kPrime1 = 0x9e3779b185ebca87ull;
    constexpr quint64 kPrime2 = 0xc2b2ae3d27d4eb4full;
    quint64 h = 0x27d4eb2f165667c5ull + quint64(key.size());
    auto round = [&](quint64 word) { h = std::rotl(h + word * kPrime2, 31) * kPrime1; };
    const char *p = key.data();
    qsizetype n = key.size();
    for (; n >= 8; n -= 8, p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        round(word);
    }
    if (n > 0) {
        quint64 word = 0;
        std::memcpy(&word, p, size_t(n));
        round(word);
    }
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    return h ^ (h >> 31);
}

}  // namespace

// Open addressing with linear probing; the table is kept at most half full.
size_t KeyIds::slotOf(quint64 hash) const {
    const size_t mask = m_slots.size() - 1;
    size_t slot = size_t(hash) & mask;
    while (m_slots[slot] != 0 && m_hashOfId[m_slots[slot] - 1] != hash)
        slot = (slot + 1) & mask;
    return slot;
}

int KeyIds::idOf(QByteArrayView key) {
    const quint64 hash = hashOf(key);
    if (m_slots.empty())
        grow(16);
    size_t slot = slotOf(hash);
    if (m_slots[slot] != 0)
        return int(m_slots[slot] - 1);
    if ((m_hashOfId.size() + 1) * 2 > m_slots.size()) {
        grow(m_slots.size() * 2);
        slot = slotOf(hash);
    }
    m_hashOfId.push_back(hash);
    m_slots[slot] = quint32(m_hashOfId.size());
    return int(m_hashOfId.size() - 1);
}

int KeyIds::find(QByteArrayView key) const {
    if (m_slots.empty())
        return -1;
    return int(m_slots[slotOf(hashOf(key))]) - 1;
}

void KeyIds::grow(size_t slotCount) {
    m_slots.assign(slotCount, 0);
    preferLargePages(m_slots.data(), m_slots.size() * sizeof(quint32));
    for (size_t id = 0; id < m_hashOfId.size(); ++id)
        m_slots[slotOf(m_hashOfId[id])] = quint32(id + 1);
}

void KeyIds::reserve(qsizetype keys) {
    // The slots grow with the keys met: cleared slots would take memory at once.
    m_hashOfId.reserve(size_t(keys));
    preferLargePages(m_hashOfId.data(), m_hashOfId.capacity() * sizeof(quint64));
}

void KeyIds::clear() {
    m_hashOfId = {};
    m_slots = {};
}

}  // namespace ondalog
