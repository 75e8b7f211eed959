// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The QSO: line, in one place: where each field of Ondalog's own fixed-column line
// stands, and the one reader that splits any line into its fields as a robot does.
// The composer writes the columns; the loader, the edit dialog, the log check, the
// calls of the log, the summary and the ADIF export read them from here.

#include "log_format/line_bytes.h"

#include <QByteArrayView>
#include <QStringView>

#include <algorithm>
#include <array>

namespace ondalog {

// Where a fixed column starts, counted from 0 (the "Q" of "QSO:"), and how wide it is.
struct QsoColumn {
    qsizetype from;
    qsizetype width;
    constexpr qsizetype end() const { return from + width; }
};

// Ondalog's own line, as the composer writes it:
//   QSO:  7000 CW 2024-03-16 1402 SP9XYZ        59     001 OK1ABC        59     017
//   0    5    10   15   20   25   30   35   40   45   50   55   60   65   70   75
namespace qso_columns {
inline constexpr QsoColumn kTag{0, 4};  // "QSO:"
inline constexpr QsoColumn kFrequency{5, 6};  // the kHz filled on the left, and a space
inline constexpr QsoColumn kFrequencyReadBack{5, 2};  // the part a load reads back
inline constexpr QsoColumn kMode{11, 2};
inline constexpr QsoColumn kDate{14, 10};
inline constexpr QsoColumn kTime{25, 4};  // "hhmm"
inline constexpr QsoColumn kHour{25, 2};
inline constexpr QsoColumn kMinutes{27, 2};
inline constexpr QsoColumn kCall1{30, 14};
inline constexpr QsoColumn kReport1{44, 4};
inline constexpr QsoColumn kSerial1{48, 6};
inline constexpr QsoColumn kCall2{55, 14};
// Call 2's report has no fixed width: one of two or three characters takes four
// columns with Call 2's serial after them, so that the line is 80 wide; one of
// another length moves the serial by as much.
inline constexpr QsoColumn kReport2{69, 4};
inline constexpr QsoColumn kSerial2{73, 6};
// The width of a line whose Call 2 sent no report, and of one with a report of two
// or three characters.
inline constexpr qsizetype kWidthWithoutReport2 = kReport2.from + 1 + kSerial2.width + 1;
inline constexpr qsizetype kWidth = kSerial2.end() + 1;

// The columns follow one another, with a space between two whose widths hold none.
static_assert(kFrequency.end() == kMode.from && kMode.end() + 1 == kDate.from &&
              kDate.end() + 1 == kTime.from && kTime.end() + 1 == kCall1.from &&
              kCall1.end() == kReport1.from && kReport1.end() == kSerial1.from &&
              kSerial1.end() + 1 == kCall2.from && kCall2.end() == kReport2.from &&
              kReport2.end() == kSerial2.from);
static_assert(kHour.from == kTime.from && kMinutes.end() == kTime.end());
static_assert(kWidthWithoutReport2 == 77 && kWidth == 80);

// The fields a robot reads after "QSO:": frequency, mode, date, time, then the call,
// report and serial of each station.
inline constexpr int kFieldCount = 10;
}  // namespace qso_columns

// Up to column's width of characters from its start, fewer or none past the end of
// a short line, as QString::mid gives them.
template <class View>
View columnOf(View line, QsoColumn column) {
    if (column.from >= line.size())
        return View();
    return line.sliced(column.from, std::min(column.width, line.size() - column.from));
}
inline QByteArrayView columnOf(QByteArrayView line, QsoColumn column) {
    return columnOf<QByteArrayView>(line, column);
}
inline QStringView columnOf(QStringView line, QsoColumn column) {
    return columnOf<QStringView>(line, column);
}

// A field of a line: where it starts and how long it is.
struct Field {
    qsizetype at = 0;
    qsizetype length = 0;
};

// What stands between two fields: spaces, as a robot reads the line; the ADIF export
// also takes tabs in lines of other programs.
enum class FieldSeparators { Spaces, SpacesAndTabs };

// The fields of a QSO: line after "QSO:", as spans into the line: no copy, no memory
// of its own. View is the line's bytes (QByteArrayView: the code page or UTF-8, whose
// bytes outside ASCII are never a space) or its text (QStringView). At most `most`
// fields are read: a line with more has all that is asked of it. A line of any width
// reads: a short one gives fewer fields.
template <class View>
struct QsoFieldsOf {
    std::array<Field, qso_columns::kFieldCount + 1> fields;
    int count = 0;

    explicit QsoFieldsOf(View line, FieldSeparators separators = FieldSeparators::Spaces,
                         int most = qso_columns::kFieldCount) {
        most = std::min(most, int(fields.size()));
        if (separators == FieldSeparators::SpacesAndTabs)
            read<true>(line, most);
        else
            read<false>(line, most);
    }
    // Field n of line (the line these spans were read from), empty past the last.
    View text(View line, int n) const {
        return n < count ? line.sliced(fields[size_t(n)].at, fields[size_t(n)].length) : View();
    }
    // A line with all its fields: its calls are the fifth and eighth.
    bool whole() const { return count >= qso_columns::kFieldCount; }

private:
    // Each line of a log passes here on a load: the test of a separator is chosen once.
    template <bool tabs>
    void read(View line, int most) {
        qsizetype i = qso_columns::kTag.end();
        while (i < line.size() && count < most) {
            if (isSeparator<tabs>(line[i])) {
                ++i;
                continue;
            }
            const qsizetype start = i;
            while (i < line.size() && !isSeparator<tabs>(line[i]))
                ++i;
            fields[size_t(count++)] = {start, i - start};
        }
    }
    template <bool tabs>
    static bool isSeparator(char c) { return c == ' ' || (tabs && c == '\t'); }
    template <bool tabs>
    static bool isSeparator(QChar c) { return c == u' ' || (tabs && c == u'\t'); }
};

// The fields of a line's bytes, as the log check, the calls of the log and the summary
// read every line of a log.
struct QsoFieldSpans : QsoFieldsOf<QByteArrayView> {
    using QsoFieldsOf::QsoFieldsOf;
    QByteArrayView bytes(QByteArrayView line, int n) const { return text(line, n); }
};

// The fixed columns of the call of a station (0 or 1).
inline constexpr QsoColumn callColumn(int station) {
    return station == 0 ? qso_columns::kCall1 : qso_columns::kCall2;
}

// Where the call of a station (0 or 1) stands in a QSO: line, as the log check reads
// it: the fifth or eighth field of a line with all its fields, else the trimmed text
// of the station's fixed columns (empty where they are blank).
inline Field qsoCallField(QByteArrayView line, const QsoFieldSpans &spans, int station) {
    if (spans.whole())
        return spans.fields[station == 0 ? 4 : 7];
    const QsoColumn column = callColumn(station);
    const QByteArrayView columns = columnOf(line, column);
    const QByteArrayView call = trimmed(columns);
    if (call.isEmpty())
        return {std::min(column.from, line.size()), 0};
    return {column.from + (call.data() - columns.data()), call.size()};
}

}  // namespace ondalog
