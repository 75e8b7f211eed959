// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/data_reading.h"
#include "call_data/key_ids.h"

#include <QByteArray>

#include <functional>

namespace ondalog {

// The calls active in contests, as the MASTER.SCP file lists them: one call a line in
// capitals, digits and slashes, lines starting with "#" being comments. Held as one
// buffer of the calls, each after a line feed, so that a search for the calls holding
// a text is one scan of some 600 kB at 85,000 calls; whether a call is listed is one
// look into a table of their hashes.
class CallList {
public:
    // Reads the file's content. Blank lines are passed over and a call listed twice
    // is held once; a line with any other character is damage.
    static DataReading<CallList> read(QByteArrayView content);

    qsizetype count() const { return m_count; }
    bool contains(QByteArrayView call) const { return m_ids.find(call) >= 0; }
    // Whether the list holds the call alone or with a prefix or marks: K3LR is held by
    // a list of K3LR/P.
    bool holdsBase(QByteArrayView base) const { return contains(base) || m_bases.find(base) >= 0; }
    // Calls each holding fragment (not empty), in the order of the file.
    void forEachContaining(QByteArrayView fragment,
                           const std::function<void(QByteArrayView call)> &visit) const;

private:
    QByteArray m_text;  // "\nCALL\nCALL…\n"
    KeyIds m_ids;
    KeyIds m_bases;  // the base calls of the calls with slashes
    qsizetype m_count = 0;
};

}  // namespace ondalog
