// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ondalog {

// Outcome of checking the text of the date or the time field.
enum class FieldCheck { Ok, BadFormat, BadData };

// "yyyy?mm?dd": exactly 10 characters, digits but at positions 5 and 8.
FieldCheck checkDate(QStringView date);

// "hh?mm": exactly 5 characters, digits but at position 3.
FieldCheck checkTime(QStringView time);

// The minute counter beside the time field: -1 and 60 mark a borrow and a carry.
inline constexpr int kCounterMin = -1;
inline constexpr int kCounterMax = 60;

// The date and time texts and the minute counter after a one-minute step.
struct TimeStepResult {
    QString date;
    QString time;
    int counter = 0;
};

// A step forward, the counter having just been moved up by one (it may stand at 60).
// The hour comes from characters 1-2 of time; past 23 it wraps to 0 and the date
// moves to the next day of the calendar, keeping its own separators. A date that is
// no calendar date stays as it is. Throws ConversionError when the hour is no number.
TimeStepResult stepForward(const QString &date, const QString &time, int counter);

// A step back, the counter having just been moved down by one (it may stand at -1).
TimeStepResult stepBack(const QString &date, const QString &time, int counter);

}  // namespace ondalog
