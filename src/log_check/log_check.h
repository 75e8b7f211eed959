// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/key_ids.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ondalog {

class LogModel;

// What a contest robot would refuse or misread in a QSO: line.
enum class LineFault : std::uint8_t {
    MissingExchange = 1 << 0,  // a report or serial of a station is empty
    BadDate = 1 << 1,          // no calendar date "yyyy-mm-dd"
    BadTime = 1 << 2,          // no time of day "hhmm"
    OutOfOrder = 1 << 3,       // earlier than the QSO: line before it
    Duplicate = 1 << 4,        // same two calls, band and mode as an earlier line
    MissingCall = 1 << 5,      // the call of a station is empty
    NotACallSign = 1 << 6,     // a call holds characters no call sign has, or no letter or digit
};
inline constexpr int kLineFaultKinds = 7;
using LineFaults = std::uint8_t;

// Follows the log model and marks every QSO: line a robot would refuse or misread,
// reading the lines as the file's bytes. Each change costs what the changed lines
// cost: an added or edited line is checked alone, and duplicates are found through a
// hash of call pair, band and mode that knows the first line of each. Only a change
// that moves the lines after it (an insertion or removal in the middle, a sort) walks
// the compact per-line table, never the lines' text.
class LogCheck : public QObject {
    Q_OBJECT
public:
    explicit LogCheck(const LogModel &model, QObject *parent = nullptr);

    LineFaults faults(qsizetype row) const { return m_rows.at(row).faults; }
    // How many lines have a fault of this kind.
    qsizetype count(LineFault kind) const;
    // How many lines have any fault.
    qsizetype markedLines() const { return m_marked; }
    // The first line with a fault, -1 when none has.
    qsizetype firstMarked() const;
    // The first line of the log that a QSO: line not yet in it would repeat (the same
    // two calls, band and mode), -1 when it would repeat none.
    qsizetype firstRepeatedBy(const QString &qsoLine);

signals:
    // The marks of some lines changed.
    void marksChanged();

private:
    struct Row {
        quint32 minuteLow = 0xffffffffu;  // with minuteHigh: minutes since year 0 in 40 bits
        int key = -1;        // call pair, band and mode, -1 for a line that is no QSO: line
        quint8 minuteHigh = 0xff;
        LineFaults faults = 0;  // all but OutOfOrder and Duplicate come from the line alone
        bool qso = false;

        // -1 when the date or time is bad.
        qint64 minute() const {
            const qint64 m = qint64(minuteHigh) << 32 | minuteLow;
            return m == kNoMinute ? -1 : m;
        }
        void setMinute(qint64 m) {
            const quint64 kept = m < 0 ? quint64(kNoMinute) : quint64(m);
            minuteLow = quint32(kept);
            minuteHigh = quint8(kept >> 32);
        }
        static constexpr qint64 kNoMinute = (qint64(1) << 40) - 1;
    };
    static_assert(sizeof(Row) == 12, "a row of the table is 12 bytes, a seventh of a line's");

    void rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted);
    void replaceInPlace(qsizetype first, qsizetype removed, qsizetype inserted);
    void replaceMoving(qsizetype first, qsizetype removed, qsizetype inserted);
    void reset();
    Row examineRow(qsizetype row);
    const Row &takeLine(qsizetype row);
    Row examine(QByteArrayView line, QStringView text, bool numberKey = true);
    int keyId(QByteArrayView key);
    void setFaults(Row &row, LineFaults faults);
    void setFault(qsizetype row, LineFault fault, bool on);
    void leaveKey(qsizetype row);
    void joinKey(qsizetype row);
    void recheckOrder(qsizetype row);
    void recheckAllDuplicates();
    qsizetype previousQso(qsizetype row) const;
    qsizetype nextQso(qsizetype row) const;

    const LogModel &m_model;
    std::vector<Row> m_rows;
    KeyIds m_keyIds;
    std::vector<qint32> m_keyUses;   // lines per key id
    std::vector<qint32> m_keyFirst;  // the first line of each key id, -1 for none
    QByteArray m_key;  // the key being looked up, kept to spare an allocation per line
    QByteArray m_lastDate;  // the date field last read, and its day
    std::optional<qint64> m_lastDay;
    std::array<qsizetype, kLineFaultKinds> m_counts{};
    qsizetype m_marked = 0;
};

}  // namespace ondalog
