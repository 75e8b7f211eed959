// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ondalog {

// Minutes since the start of the calendar for a date "yyyy-mm-dd" and a time "hhmm",
// when both are real.
std::optional<qint64> minuteOf(QStringView date, QStringView hhmm);
// The same for the fields as the file's bytes.
std::optional<qint64> minuteOf(QByteArrayView date, QByteArrayView hhmm);
// The two halves of it: the Julian day of a real date "yyyy-mm-dd", and the minute of
// the day of a real time "hhmm".
std::optional<qint64> julianDayOf(QByteArrayView date);
std::optional<int> minuteOfDay(QByteArrayView hhmm);

// The minute of a QSO: line, read from its date and time fields.
std::optional<qint64> minuteOfQso(QStringView line);

// The lines with their QSO: lines in order of date and time. Every other line keeps its
// place; QSO: lines of equal time keep their order, and one whose date or time cannot
// be read stays behind the line it followed.
QStringList inTimeOrder(const QStringList &lines);

}  // namespace ondalog
