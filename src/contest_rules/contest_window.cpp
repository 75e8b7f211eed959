// SPDX-License-Identifier: GPL-3.0-or-later
#include "contest_rules/contest_window.h"


namespace ondalog {

// Turns a contest's calendar rule or its given dates into actual hours for one year. A rule that
// names no real day yields an invalid date, which contestHours passes on as no hours.
QDate calendarDay(const CalendarRule &rule, int year) {
    const QDate first(year, rule.month, 1);
    if (!first.isValid())
        return {};
    // Saturdays whose Sunday is in the month too.
    QList<QDate> saturdays;
    // When the 1st is a Wednesday, (6 - 3 + 7) % 7 = 3 leads to Saturday the 4th.
    for (QDate d = first.addDays((Qt::Saturday - first.dayOfWeek() + 7) % 7); d.month() == rule.month; d = d.addDays(7))
        if (d.addDays(1).month() == rule.month)
            saturdays << d;
    // With four full weekends, -1 gives index 3; a weekend of 0 gives 4 and is rejected below.
    qsizetype at = rule.weekend > 0 ? rule.weekend - 1 : saturdays.size() + rule.weekend;
    if (at < 0 || at >= saturdays.size())
        return {};
    const QDate saturday = saturdays[at];
    return rule.day == Qt::Sunday ? saturday.addDays(1) : saturday;
}

std::optional<ContestHours> contestHours(const ContestWindow &window, int year) {
    QDateTime start;
    // A year's own start wins over the calendar rule.
    if (const auto own = window.startsByYear.find(year); own != window.startsByYear.end()) {
        start = own->second;
    } else if (window.calendar) {
        const QDate day = calendarDay(*window.calendar, year);
        if (!day.isValid())
            return std::nullopt;
        start = QDateTime(day, window.calendar->start, Qt::UTC);
    } else {
        return std::nullopt;
    }
    return ContestHours{start, start.addSecs(window.lengthMinutes * 60)};
}

}  // namespace ondalog
