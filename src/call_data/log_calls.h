// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/key_ids.h"

#include <QByteArray>
#include <QObject>

#include <array>
#include <functional>
#include <vector>

namespace ondalog {

class LogModel;

// The calls heard in the log: for each call (in capitals), how many of its QSO: lines
// hold it, as either station, and on which bands. A portable or prefixed call counts
// for its base call too: a line of OK1RR/P is a line with OK1RR. It follows the log
// model line by line, reading each line's calls as the log check does, so an added
// report costs the same at any length of the log; a table of 20 bytes a line keeps
// what each line held. Only the
// call help asks it, which needs a call list: without one it can rest, costing a load
// nothing, and take the log up when it is woken.
class LogCalls : public QObject {
    Q_OBJECT
public:
    enum class Following { Now, NotYet };
    using BandLines = std::array<qint32, 6>;  // lines on each band of the band box

    explicit LogCalls(const LogModel &model, Following following = Following::Now, QObject *parent = nullptr);

    // Starts following the log, taking up its lines, or stops and lets go of them.
    void setFollowing(bool following);
    bool isFollowing() const { return m_following; }

    // How many lines of the log hold the call; 0 for every call while it rests.
    int linesWith(QByteArrayView call) const;
    // Whether a line on the band (an index into kBands) holds the call.
    bool heardOn(QByteArrayView call, int band) const;
    // Calls that some line holds and that hold fragment, each once.
    void forEachContaining(QByteArrayView fragment,
                           const std::function<void(QByteArrayView call)> &visit) const;

private:
    // The numbers of the line's calls and of their base calls, -1 for none or one
    // counted already; and the line's band, -1 for none.
    struct RowCalls {
        std::array<qint32, 4> ids{-1, -1, -1, -1};
        qint32 band = -1;
    };

    void rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted);
    void reset();
    RowCalls take(qsizetype row);
    void release(const RowCalls &calls);
    int numberOf(QByteArrayView call);

    void clear();

    const LogModel &m_model;
    bool m_following = false;
    std::vector<RowCalls> m_rows;
    KeyIds m_ids;
    std::vector<qint32> m_lines;   // lines holding each call, by its number
    std::vector<BandLines> m_bandLines;  // of those, on each band
    QByteArray m_texts;            // "\nCALL\nCALL…\n", in the order of their numbers
    QByteArray m_capitals;         // the call being counted
};

}  // namespace ondalog
