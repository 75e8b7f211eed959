// SPDX-License-Identifier: GPL-3.0-or-later
// The date and time checks and the one-minute steps.
#include "errors/app_error.h"
#include "date_time/date_time.h"

#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

using namespace ondalog;

TEST(DateTimeCheck, TableOfTexts) {
    const std::pair<QString, FieldCheck> dates[] = {
        {"2003-04-05", FieldCheck::Ok},      {"2003/04/05", FieldCheck::Ok},
        {"2003-13-45", FieldCheck::Ok},      {"2003x04y05", FieldCheck::Ok},
        {"2003-4-5", FieldCheck::BadFormat}, {"2003-04-055", FieldCheck::BadFormat},
        {"", FieldCheck::BadFormat},         {"2003-04-3q", FieldCheck::BadData},
        {"a003-04-05", FieldCheck::BadData}, {"2003-04-０5", FieldCheck::BadData},
    };
    for (const auto &[text, result] : dates)
        EXPECT_EQ(checkDate(text), result) << text.toStdString();
    const std::pair<QString, FieldCheck> times[] = {
        {"15:00", FieldCheck::Ok},      {"15.30", FieldCheck::Ok},     {"25:00", FieldCheck::Ok},
        {"15:60", FieldCheck::Ok},      {"9:05", FieldCheck::BadFormat}, {"", FieldCheck::BadFormat},
        {"15:000", FieldCheck::BadFormat}, {"1a:05", FieldCheck::BadData}, {"15:0x", FieldCheck::BadData},
    };
    for (const auto &[text, result] : times)
        EXPECT_EQ(checkTime(text), result) << text.toStdString();
}

namespace {

struct StepCase {
    const char *date;
    const char *time;
    int counter;  // already moved by one
    int direction;
    const char *newDate;
    const char *newTime;
    int newCounter;
};

}  // namespace

TEST(TimeStep, AcrossHourDayMonthAndYearBothWays) {
    const StepCase cases[] = {
        {"2003-04-05", "15:00", 1, +1, "2003-04-05", "15:01", 1},
        {"2003-04-05", "15:00", -1, -1, "2003-04-05", "14:59", 59},
        {"2003-04-05", "15:59", 60, +1, "2003-04-05", "16:00", 0},
        {"2003-04-05", "16:00", -1, -1, "2003-04-05", "15:59", 59},
        {"2003-04-05", "23:59", 60, +1, "2003-04-06", "00:00", 0},
        {"2003-04-06", "00:00", -1, -1, "2003-04-05", "23:59", 59},
        {"2003-04-09", "23:59", 60, +1, "2003-04-10", "00:00", 0},
        {"2003-04-10", "00:00", -1, -1, "2003-04-09", "23:59", 59},
        {"2003-04-30", "23:59", 60, +1, "2003-05-01", "00:00", 0},  // 30-day month
        {"2003-05-01", "00:00", -1, -1, "2003-04-30", "23:59", 59},
        {"2003-05-31", "23:59", 60, +1, "2003-06-01", "00:00", 0},  // 31-day month
        {"2003-06-01", "00:00", -1, -1, "2003-05-31", "23:59", 59},
        {"2004-02-28", "23:59", 60, +1, "2004-02-29", "00:00", 0},  // leap year
        {"2004-02-29", "23:59", 60, +1, "2004-03-01", "00:00", 0},
        {"2004-03-01", "00:00", -1, -1, "2004-02-29", "23:59", 59},
        {"2003-02-28", "23:59", 60, +1, "2003-03-01", "00:00", 0},
        {"2003-03-01", "00:00", -1, -1, "2003-02-28", "23:59", 59},
        {"2003-12-31", "23:59", 60, +1, "2004-01-01", "00:00", 0},  // turn of the year
        {"2004-01-01", "00:00", -1, -1, "2003-12-31", "23:59", 59},
        {"2003/04/05", "23:59", 60, +1, "2003/04/06", "00:00", 0},  // own separators kept
        {"2003.12.31", "23:59", 60, +1, "2004.01.01", "00:00", 0},
        {"2003-13-45", "23:59", 60, +1, "2003-13-45", "00:00", 0},  // no calendar date: kept
        {"2003-04-3q", "00:00", -1, -1, "2003-04-3q", "23:59", 59},
        {"2003-4-5", "23:59", 60, +1, "2003-4-5", "00:00", 0},
        {"2003-02-30", "23:59", 60, +1, "2003-02-30", "00:00", 0},
        {"2003-04-05", "25:00", 1, +1, "2003-04-05", "25:01", 1},   // hour beyond 23 passes
        {"2003-04-05", "25:59", 60, +1, "2003-04-06", "00:00", 0},
        {"2003-04-05", "15.30", 31, +1, "2003-04-05", "15:31", 31},  // the step writes ":"
        {"2003-04-05", "09:05", 6, +1, "2003-04-05", "09:06", 6},
    };
    for (const StepCase &c : cases) {
        const TimeStepResult r = c.direction > 0 ? stepForward(c.date, c.time, c.counter)
                                                 : stepBack(c.date, c.time, c.counter);
        const std::string where = std::string(c.date) + " " + c.time;
        EXPECT_EQ(r.date.toStdString(), c.newDate) << where;
        EXPECT_EQ(r.time.toStdString(), c.newTime) << where;
        EXPECT_EQ(r.counter, c.newCounter) << where;
    }
}

TEST(TimeStep, HourThatIsNoNumberIsAConversionError) {
    EXPECT_THROW(stepForward("2003-04-05", "ab:00", 1), ConversionError);
}

TEST(WholeNumber, ReadsDecimalNumbersOnly) {
    EXPECT_EQ(toWholeNumber(u"07"), 7);
    EXPECT_EQ(toWholeNumber(u" 5"), 5);
    EXPECT_EQ(toWholeNumber(u"-1"), -1);
    for (const char16_t *bad : {u"", u"5 ", u"a1", u"+", u"0x1", u"1.0", u"  "})
        EXPECT_THROW(toWholeNumber(bad), ConversionError) << QString::fromUtf16(bad).toStdString();
}
