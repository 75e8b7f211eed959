// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_check/time_order.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace ondalog {
namespace {

// The number of the digits at [from, from + n), or -1 when one is no digit.
int digitsAt(QByteArrayView text, qsizetype from, qsizetype n) {
    int value = 0;
    for (qsizetype i = from; i < from + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The text as bytes, when it is short ASCII as dates and times are.
std::optional<QByteArray> shortAscii(QStringView text) {
    if (text.size() > 10)
        return std::nullopt;
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 127)
            return std::nullopt;
        bytes[i] = char(text[i].unicode());
    }
    return bytes;
}

}  // namespace

std::optional<qint64> julianDayOf(QByteArrayView date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return std::nullopt;
    const int year = digitsAt(date, 0, 4);
    const int month = digitsAt(date, 5, 2);
    const int day = digitsAt(date, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    const QDate calendarDay(year, month, day);
    if (!calendarDay.isValid())
        return std::nullopt;
    return calendarDay.toJulianDay();
}

std::optional<int> minuteOfDay(QByteArrayView hhmm) {
    if (hhmm.size() != 4)
        return std::nullopt;
    const int hours = digitsAt(hhmm, 0, 2);
    const int minutes = digitsAt(hhmm, 2, 2);
    if (hours < 0 || minutes < 0 || hours > 23 || minutes > 59)
        return std::nullopt;
    return hours * 60 + minutes;
}

std::optional<qint64> minuteOf(QByteArrayView date, QByteArrayView hhmm) {
    const std::optional<qint64> day = julianDayOf(date);
    const std::optional<int> minute = minuteOfDay(hhmm);
    if (!day || !minute)
        return std::nullopt;
    return *day * 24 * 60 + *minute;
}

std::optional<qint64> minuteOf(QStringView date, QStringView hhmm) {
    const std::optional<QByteArray> d = shortAscii(date);
    const std::optional<QByteArray> t = shortAscii(hhmm);
    if (!d || !t)
        return std::nullopt;
    return minuteOf(QByteArrayView(*d), QByteArrayView(*t));
}

std::optional<qint64> minuteOfQso(QStringView line) {
    if (!line.startsWith(u"QSO:"))
        return std::nullopt;
    const QList<QStringView> fields = line.mid(4).split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 4)
        return std::nullopt;
    return minuteOf(fields[2], fields[3]);
}

QStringList inTimeOrder(const QStringList &lines) {
    struct Qso {
        qint64 minute;
        qsizetype row;
    };
    std::vector<Qso> qsos;
    std::optional<qint64> before;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        if (!lines[row].startsWith(u"QSO:"))
            continue;
        const std::optional<qint64> minute = minuteOfQso(lines[row]);
        if (minute)
            before = minute;
        // Unreadable: as late as the line before it, so it stays behind that line.
        qsos.push_back({minute ? *minute : before.value_or(std::numeric_limits<qint64>::min()), row});
    }
    std::stable_sort(qsos.begin(), qsos.end(),
                     [](const Qso &a, const Qso &b) { return a.minute < b.minute; });
    QStringList sorted = lines;
    qsizetype next = 0;
    for (qsizetype row = 0; row < lines.size(); ++row)
        if (lines[row].startsWith(u"QSO:"))
            sorted[row] = lines[qsos[next++].row];
    return sorted;
}

}  // namespace ondalog
