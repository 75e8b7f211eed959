// SPDX-License-Identifier: GPL-3.0-or-later
// The fields a load takes back from the last QSO: line, from Ondalog's own fixed columns
// and from the single-spaced lines of other programs alike.
#include "log_format/qso_fields.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace ondalog {
namespace {

struct FieldsCase {
    const char *name;
    QString line;
    std::optional<int> band;
    std::optional<Mode> mode;
    std::optional<QString> date;
    std::optional<QString> hour;
    std::optional<QString> minutes;
};

class QsoFieldsTest : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(QsoFieldsTest, ReadsTheFirstFourFields) {
    const FieldsCase &c = GetParam();
    const std::optional<QsoFields> read = readQsoFields(c.line);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->band, c.band);
    EXPECT_EQ(read->mode, c.mode);
    EXPECT_EQ(read->date, c.date);
    EXPECT_EQ(read->hour, c.hour);
    EXPECT_EQ(read->minutes, c.minutes);
}

const QString kOwn =
    "QSO: 14000 PH 2003-04-05 1507 SP5ZZZ        59       1 OK1ABC        59     123 ";

const FieldsCase kCases[] = {
    {"Ondalog's own line", kOwn, 3, Mode::SSB, "2003-04-05", "15", "07"},
    {"another program's line", "QSO: 7006 CW 2009-05-30 0015 AA1ZZZ 599 2 EF8M 599 34", 2,
     Mode::CW, "2009-05-30", "00", "15"},
    {"160 m edge", "QSO:  1800 CW 2009-05-30 2359", 0, Mode::CW, "2009-05-30", "23", "59"},
    {"top of 10 m", "QSO: 29700 PH 2009-05-30 0000", 5, Mode::SSB, "2009-05-30", "00", "00"},
    {"between bands", "QSO: 10100 CW 2009-05-30 0001", std::nullopt, Mode::CW, "2009-05-30",
     "00", "01"},
    {"frequency not a number", "QSO: 7M CW 2009-05-30 0001", std::nullopt, Mode::CW,
     "2009-05-30", "00", "01"},
    {"other mode is CW", "QSO: 3510 RY 2009-05-30 0001", 1, Mode::CW, "2009-05-30", "00", "01"},
    {"time not four digits", "QSO: 3510 PH 2009-05-30 15:07", 1, Mode::SSB, "2009-05-30",
     std::nullopt, std::nullopt},
    {"time not a number", "QSO: 3510 PH 2009-05-30 15a7", 1, Mode::SSB, "2009-05-30",
     std::nullopt, std::nullopt},
    {"short line", "QSO: 21000", 4, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"nothing after the tag", "QSO:", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
     std::nullopt},
    {"huge frequency", "QSO: 99999999999999999999 CW", std::nullopt, Mode::CW, std::nullopt,
     std::nullopt, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(QsoFields, QsoFieldsTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return testName(info.param.name); });

TEST(QsoFieldsTest, OnlyQsoLines) {
    EXPECT_FALSE(readQsoFields(u"SOAPBOX: QSO: 7000 CW").has_value());
    EXPECT_FALSE(readQsoFields(u"").has_value());
}

// On every line Ondalog composes, the fields give what the fixed columns give.
TEST(QsoFieldsTest, AgreesWithTheColumnsOnOwnLines) {
    for (int band = 0; band < int(kBands.size()); ++band) {
        for (const Mode mode : {Mode::SSB, Mode::CW}) {
            Report r;
            r.band = band;
            r.mode = mode;
            r.date = "2003/04/05";
            r.time = "23.59";
            r.call1 = {"SP5ZZZ/ABCDEFGH", "", ""};
            r.call2 = {"", "5", "1234567"};
            const QString line = composeQsoLine(r);
            const QsoFields fields = *readQsoFields(line);
            const QsoColumns columns = *readQsoColumns(line);
            EXPECT_EQ(fields.band, bandFromFrequency(columns.frequency)) << line.toStdString();
            EXPECT_EQ(fields.mode, modeFromCode(columns.mode));
            EXPECT_EQ(fields.date, columns.date);
            EXPECT_EQ(fields.hour, columns.hour);
            EXPECT_EQ(fields.minutes, columns.minutes);
        }
    }
}

}  // namespace
}  // namespace ondalog
