// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <vector>

namespace ondalog {

// Numbers the distinct duplicate keys of a log (call pair, band and mode) 0, 1, 2, …
// A key is known by a 64-bit hash of its bytes and nothing else, so that a log whose
// every line has a key of its own costs some 16 bytes a line here rather than a copy
// of each key: two different keys would share a number only if their hashes agreed,
// which for a log of a million different keys happens about once in 37 million logs.
class KeyIds {
public:
    // The number of the key, a new one (the count so far) for a key not met before.
    int idOf(QByteArrayView key);
    // The number of a key met before, -1 for one never met.
    int find(QByteArrayView key) const;
    int count() const { return int(m_hashOfId.size()); }
    // Room for this many keys without growing, room not used taking no memory.
    void reserve(qsizetype keys);
    void clear();

private:
    void grow(size_t slotCount);
    size_t slotOf(quint64 hash) const;

    std::vector<quint64> m_hashOfId;
    std::vector<quint32> m_slots;  // id + 1 of the key hashed to the slot, 0 for none
};

}  // namespace ondalog
