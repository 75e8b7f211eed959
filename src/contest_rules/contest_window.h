// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "contest_rules/contest_rules.h"

#include <QDateTime>

#include <optional>

namespace ondalog {

// The contest's hours of one year, in UTC: from start, up to but not including end.
struct ContestHours {
    QDateTime start;
    QDateTime end;

    bool holds(const QDateTime &moment) const { return moment >= start && moment < end; }
};

// The day of a calendar rule in a year: the n-th full weekend of the month (a Saturday
// and the Sunday after it both in the month), or the last one, or the one before it.
QDate calendarDay(const CalendarRule &rule, int year);

// The hours of the contest in a year: its own dates for that year, else the calendar
// rule's; nothing when the file gives neither.
std::optional<ContestHours> contestHours(const ContestWindow &window, int year);

}  // namespace ondalog
