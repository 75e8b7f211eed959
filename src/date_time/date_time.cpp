// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_time/date_time.h"

#include "errors/app_error.h"

#include <QDate>

namespace ondalog {
namespace {

// Checks the form of date and time texts and moves them by one minute. The checks look only at
// length and digits, leaving the calendar to moveDate. Both step functions share step, which takes
// the minute from the caller's counter, carries it into the hour and, past midnight, moves the
// date.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The length is tested first, so the indexes below stay in range. Any character passes as a
// separator: "2024/05/17" is Ok, "2024-5-17" is BadFormat.
FieldCheck checkDigits(QStringView text, qsizetype length, std::initializer_list<int> separators) {
    if (text.size() != length)
        return FieldCheck::BadFormat;
    for (qsizetype i = 0; i < length; ++i) {
        const bool separator = std::find(separators.begin(), separators.end(), i) != separators.end();
        if (!separator && !isDigit(text[i]))
            return FieldCheck::BadData;
    }
    return FieldCheck::Ok;
}

QString twoDigits(int value) {
    return QString::number(value).rightJustified(2, u'0');
}

// The date one day later or earlier, written with the separators of the original;
// the original when it is no calendar date.
QString moveDate(const QString &date, int days) {
    if (checkDate(date) != FieldCheck::Ok)
        return date;
    const QDate day(date.left(4).toInt(), date.mid(5, 2).toInt(), date.mid(8, 2).toInt());
    // "2024-13-01" passes checkDate but stops here.
    if (!day.isValid())
        return date;
    const QDate moved = day.addDays(days);
    // A fifth digit or a minus sign would break the ten characters, so 9999-12-31 does not move
    // forward nor 0001-01-01 back.
    if (moved.year() < 1 || moved.year() > 9999)
        return date;
    return QString::number(moved.year()).rightJustified(4, u'0') + date[4] +
           twoDigits(moved.month()) + date[7] + twoDigits(moved.day());
}

// "23:59" with counter 60 gives "00:00" on the next day; "00:00" with counter -1 gives "23:59" on
// the day before. With a counter between the marks only the minutes change.
TimeStepResult step(const QString &date, const QString &time, int counter, int direction) {
    int hour = toWholeNumber(QStringView(time).left(2));
    QString newDate = date;
    if (direction > 0 && counter >= kCounterMax) {
        counter = 0;
        if (++hour > 23) {
            hour = 0;
            newDate = moveDate(date, +1);
        }
    } else if (direction < 0 && counter <= kCounterMin) {
        counter = 59;
        if (--hour < 0) {
            hour = 23;
            newDate = moveDate(date, -1);
        }
    }
    return {newDate, twoDigits(hour) + u':' + twoDigits(counter), counter};
}

}  // namespace

FieldCheck checkDate(QStringView date) { return checkDigits(date, 10, {4, 7}); }

FieldCheck checkTime(QStringView time) { return checkDigits(time, 5, {2}); }

TimeStepResult stepForward(const QString &date, const QString &time, int counter) {
    return step(date, time, counter, +1);
}

TimeStepResult stepBack(const QString &date, const QString &time, int counter) {
    return step(date, time, counter, -1);
}

}  // namespace ondalog
