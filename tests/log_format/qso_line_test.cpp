// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-column QSO: line and the columns a load reads back.
#include "log_format/qso_line.h"

#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

using namespace ondalog;

namespace {

struct LineCase {
    const char *name;
    Report report;
    const char *expected;
};

Report report(int band, Mode mode, const char *date, const char *time, HeardStation c1,
              HeardStation c2) {
    return Report{band, mode, QString::fromUtf8(date), QString::fromUtf8(time), c1, c2};
}

HeardStation station(const char *call, const char *rst, const char *serial) {
    return {QString::fromUtf8(call), QString::fromUtf8(rst), QString::fromUtf8(serial)};
}

//                       1         2         3         4         5         6         7         8
//              12345678901234567890123456789012345678901234567890123456789012345678901234567890
const LineCase kCases[] = {
    {"defaults", report(3, Mode::SSB, "2003-04-05", "15:00", station("SP9ABC", "59", "1"),
                        station("DL1XYZ", "59", "123")),
     "QSO: 14000 PH 2003-04-05 1500 SP9ABC        59       1 DL1XYZ        59     123 "},
    {"CW", report(0, Mode::CW, "2003-04-05", "23:59", station("OK1AA", "599", "12"),
                  station("G3XYZ", "599", "004")),
     "QSO:  1800 CW 2003-04-05 2359 OK1AA         599     12 G3XYZ         599    004 "},
    {"empty serials", report(1, Mode::SSB, "2003-04-05", "00:01", station("A1", "59", ""),
                             station("B2", "59", "")),
     "QSO:  3500 PH 2003-04-05 0001 A1            59         B2            59         "},
    {"long serials keep the last six", report(5, Mode::CW, "2003-04-05", "12:34",
                                              station("A1", "599", "1234567"),
                                              station("B2", "599", "ABCDEFGH")),
     "QSO: 28000 CW 2003-04-05 1234 A1            599 234567 B2            599 CDEFGH "},
    {"15-character calls keep 14", report(2, Mode::SSB, "2003-04-05", "15:00",
                                          station("ABCDEFGHIJKLMNO", "59", "1"),
                                          station("PQRSTUVWXYZ1234", "59", "2")),
     "QSO:  7000 PH 2003-04-05 1500 ABCDEFGHIJKLMN59       1 PQRSTUVWXYZ12359       2 "},
    {"empty Call 1 report", report(4, Mode::SSB, "2003-04-05", "15:00", station("A1", "", "1"),
                                   station("B2", "59", "2")),
     "QSO: 21000 PH 2003-04-05 1500 A1                     1 B2            59       2 "},
    {"empty Call 2 report", report(3, Mode::SSB, "2003-04-05", "15:00", station("A1", "59", "1"),
                                   station("B2", "", "2")),
     "QSO: 14000 PH 2003-04-05 1500 A1            59       1 B2                  2 "},
    {"one-character Call 2 report", report(3, Mode::SSB, "2003-04-05", "15:00",
                                           station("A1", "59", "1"), station("B2", "5", "2")),
     "QSO: 14000 PH 2003-04-05 1500 A1            59       1 B2            5      2 "},
    {"four-character Call 2 report", report(3, Mode::CW, "2003-04-05", "15:00",
                                            station("A1", "599", "1"), station("B2", "5999", "2")),
     "QSO: 14000 CW 2003-04-05 1500 A1            599      1 B2            5999      2 "},
    {"short date and time: the missing minutes leave the hour only", report(3, Mode::SSB, "2003-4-5", "9:5", station("A1", "59", "1"),
                                   station("B2", "59", "2")),
     "QSO: 14000 PH 2003-4-5 9: A1                59       1 B2            59       2 "},
    {"long date leaves Call 1 fewer columns",
     report(3, Mode::SSB, "2003-04-05-XXXXXXXXX", "15:00", station("ABCDEFG", "59", "1"),
            station("B2", "59", "2")),
     "QSO: 14000 PH 2003-04-05-XXXXXXXXX 1500 ABCD59       1 B2            59       2 "},
    {"date reaching column 45 leaves no room for Call 1",
     report(3, Mode::SSB, "2003-04-05-XXXXXXXXXXXXXXXXXXXXXXX", "15:00", station("ABC", "59", "1"),
            station("B2", "59", "2")),
     "QSO: 14000 PH 2003-04-05-XXXXXXXXXXXXXXXXXXX59       1 B2            59       2 "},
};

class QsoLineTest : public ::testing::TestWithParam<LineCase> {};

}  // namespace

TEST_P(QsoLineTest, ComposesExactColumns) {
    const LineCase &c = GetParam();
    EXPECT_EQ(composeQsoLine(c.report).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, QsoLineTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return testName(info.param.name); });

TEST(QsoLine, RegularLineIs80CharactersWithFieldsInPlace) {
    const QString line = composeQsoLine(report(3, Mode::SSB, "2003-04-05", "15:00",
                                               station("SP9ABC", "59", "1"),
                                               station("DL1XYZ", "59", "123")));
    ASSERT_EQ(line.size(), 80);
    EXPECT_EQ(line.mid(0, 4), "QSO:");
    EXPECT_EQ(line.mid(5, 5), "14000");
    EXPECT_EQ(line.mid(11, 2), "PH");
    EXPECT_EQ(line.mid(14, 10), "2003-04-05");
    EXPECT_EQ(line.mid(25, 4), "1500");
    EXPECT_EQ(line.mid(30, 6), "SP9ABC");
    EXPECT_EQ(line.mid(44, 2), "59");
    EXPECT_EQ(line.mid(53, 1), "1");
    EXPECT_EQ(line.mid(55, 6), "DL1XYZ");
    EXPECT_EQ(line.mid(69, 2), "59");
    EXPECT_EQ(line.mid(76, 3), "123");
    EXPECT_EQ(line.back(), u' ');
}

TEST(QsoLine, EveryBandGivesItsFrequencyAndReadsBack) {
    for (int band = 0; band < int(kBands.size()); ++band) {
        const QString line = composeQsoLine(report(band, Mode::SSB, "2003-04-05", "15:00",
                                                   station("A1", "59", "1"),
                                                   station("B2", "59", "2")));
        EXPECT_EQ(line.mid(5, 6), QLatin1String(kBands[band].frequency));
        const auto columns = readQsoColumns(line);
        ASSERT_TRUE(columns);
        EXPECT_EQ(bandFromFrequency(columns->frequency), band);
    }
}

TEST(QsoLine, ReadsBackColumnsOfItsOwnLine) {
    const QString line = composeQsoLine(report(5, Mode::CW, "2004-12-31", "23:07",
                                               station("A1", "599", "1"),
                                               station("B2", "599", "2")));
    const auto columns = readQsoColumns(line);
    ASSERT_TRUE(columns);
    EXPECT_EQ(columns->frequency, "28");
    EXPECT_EQ(columns->mode, "CW");
    EXPECT_EQ(columns->date, "2004-12-31");
    EXPECT_EQ(columns->hour, "23");
    EXPECT_EQ(columns->minutes, "07");
}

TEST(QsoLine, ReadBackOfOtherLines) {
    EXPECT_FALSE(readQsoColumns(u"CALLSIGN: SP9ABC"));
    EXPECT_FALSE(readQsoColumns(u"qso: lower case"));
    EXPECT_FALSE(readQsoColumns(u""));
    const auto shortLine = readQsoColumns(u"QSO:  3510 CW 2003-04-05 12");
    ASSERT_TRUE(shortLine);
    EXPECT_EQ(shortLine->frequency, " 3");
    EXPECT_EQ(shortLine->hour, "12");
    EXPECT_EQ(shortLine->minutes, "");
    const auto bare = readQsoColumns(u"QSO:");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->frequency, "");
}

TEST(QsoLine, FrequencyAndModeFromReadBack) {
    EXPECT_EQ(bandFromFrequency(u" 3"), 1);  // 3510 behind its space: 80M
    EXPECT_EQ(bandFromFrequency(u"14"), 3);  // 14200: 20M
    EXPECT_EQ(bandFromFrequency(u"50"), std::nullopt);
    EXPECT_EQ(bandFromFrequency(u""), std::nullopt);
    EXPECT_EQ(modeFromCode(u"PH"), Mode::SSB);
    EXPECT_EQ(modeFromCode(u"CW"), Mode::CW);
    EXPECT_EQ(modeFromCode(u"RY"), Mode::CW);
    EXPECT_EQ(modeFromCode(u"ph"), Mode::CW);
}

TEST(QsoLine, WithoutSpacesRemovesEverySpace) {
    EXPECT_EQ(withoutSpaces(QStringLiteral(" D L 1 ")), "DL1");
    EXPECT_EQ(withoutSpaces(QStringLiteral("   ")), "");
}

// Reading a line back into its report: every line the composer makes either reads
// back into a report that composes to exactly that line, or (when its date or time had
// another length) reads back as nothing, so that it is edited as text.
TEST_P(QsoLineTest, ReadsBackIntoAReportThatComposesTheSameLine) {
    const LineCase &c = GetParam();
    const QString line = composeQsoLine(c.report);
    const std::optional<Report> read = readReport(line);
    const bool regularDateAndTime = c.report.date.size() == 10 && c.report.time.size() == 5;
    ASSERT_EQ(read.has_value(), regularDateAndTime);
    if (read) {
        EXPECT_EQ(composeQsoLine(*read), line);
    }
}

TEST(QsoLine, ReadsBackEveryField) {
    const auto read = readReport(
        u"QSO: 28000 CW 2004-12-31 2307 OK1AA         599     12 G3XYZ         5      4 ");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->band, 5);
    EXPECT_EQ(read->mode, Mode::CW);
    EXPECT_EQ(read->date, "2004-12-31");
    EXPECT_EQ(read->time, "23:07");
    EXPECT_EQ(read->call1.call, "OK1AA");
    EXPECT_EQ(read->call1.report, "599");
    EXPECT_EQ(read->call1.serial, "12");
    EXPECT_EQ(read->call2.call, "G3XYZ");
    EXPECT_EQ(read->call2.report, "5");
    EXPECT_EQ(read->call2.serial, "4");
}

TEST(QsoLine, LinesOfOtherProgramsDoNotReadBack) {
    const char16_t *const foreign[] = {
        u"QSO:  3510 CW 2003-04-05 1200 SP9ABC 599 001 DL1XYZ 599 002",
        u"QSO:  3510 CW 2003-04-05 1200 SP9ABC        599    001 DL1XYZ        599    002 ",
        u"QSO: 14000 RY 2003-04-05 1200 SP9ABC        599    001 DL1XYZ        599    002 ",
        u"QSO: 14000 PH 2003-04-05 1200 SP9ABC        59     001 DL1XYZ        59     002",
        u"QSO: 14000 PH 2003-04-05 1200 SP9ABC        59     001 DL1XYZ        59     002 extra",
        u"QSO: 14000 PH 2003-04-05 1200 SP9ABC        59     001 DL1XYZ        59     002 X",
        u"CALLSIGN: SP9ABC",
        u"",
    };
    for (const char16_t *line : foreign)
        EXPECT_FALSE(readReport(line)) << QString::fromUtf16(line).toStdString();
}
