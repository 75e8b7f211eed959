// SPDX-License-Identifier: GPL-3.0-or-later
// The words a screen reader says of a log line and of the state the read-back key tells,
// and the list of every key in both languages.
#include "ui_text/spoken_texts.h"
#include "log_format/qso_line.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace ondalog {
namespace {

struct WordsCase {
    const char *name;
    QString line;
    QString words;      // with the date
    QString withoutDate;
};

class LineInWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(LineInWordsTest, SaysTheReportRatherThanItsColumns) {
    const WordsCase &c = GetParam();
    EXPECT_EQ(lineInWords(c.line), c.words);
    EXPECT_EQ(lineInWords(c.line, false), c.withoutDate);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineInWordsTest,
    ::testing::Values(
        WordsCase{"own_ssb",
                  "QSO: 14000 PH 2003-04-05 1500 SP9XYZ        59       1 OK1ABC        59     123 ",
                  "SP9XYZ 59 1, OK1ABC 59 123, 20M SSB, 2003-04-05 15:00",
                  "SP9XYZ 59 1, OK1ABC 59 123, 20M SSB, 15:00"},
        WordsCase{"own_cw_empty_serial",
                  composeQsoLine({1, Mode::CW, "2003-04-06", "00:01", {"DL1AA", "599", ""}, {"OK1ABC", "599", "7"}}),
                  "DL1AA 599, OK1ABC 599 7, 80M CW, 2003-04-06 00:01", "DL1AA 599, OK1ABC 599 7, 80M CW, 00:01"},
        // Another program's line: single spaces, a frequency within a band.
        WordsCase{"other_program", "QSO: 7012 CW 2021-04-03 1512 SP9XYZ 599 001 OK1ABC 599 123",
                  "SP9XYZ 599 001, OK1ABC 599 123, 40M CW, 2021-04-03 15:12",
                  "SP9XYZ 599 001, OK1ABC 599 123, 40M CW, 15:12"},
        WordsCase{"other_program_out_of_band", "QSO: 50100 PH 2021-04-03 1512 SP9XYZ 59 1 OK1ABC 59 2",
                  "SP9XYZ 59 1, OK1ABC 59 2, 50100 kHz SSB, 2021-04-03 15:12",
                  "SP9XYZ 59 1, OK1ABC 59 2, 50100 kHz SSB, 15:12"},
        // Lines that are no report stand as they are.
        WordsCase{"header", "CALLSIGN: SP9ABC", "CALLSIGN: SP9ABC", "CALLSIGN: SP9ABC"},
        WordsCase{"short_qso", "QSO: 14000 PH", "QSO: 14000 PH", "QSO: 14000 PH"}),
    [](const ::testing::TestParamInfo<WordsCase> &info) { return std::string(info.param.name); });

TEST(StateInWordsTest, SaysBandModeDateTimeAndTheLastReport) {
    const QString last = "QSO: 14000 PH 2003-04-05 1500 SP9XYZ        59       1 OK1ABC        59     123 ";
    EXPECT_EQ(stateInWords("20M", "SSB", "2003-04-05", "15:00", 13, last, Language::Polish),
              QString::fromUtf8("Pasmo 20M, emisja SSB, data 2003-04-05, czas 15:00. Ostatni raport, wiersz 13: "
                                "SP9XYZ 59 1, OK1ABC 59 123, 20M SSB, 2003-04-05 15:00."));
    EXPECT_EQ(stateInWords("40M", "CW", "2003-04-05", "23:59", 0, QString(), Language::English),
              "Band 40M, mode CW, date 2003-04-05, time 23:59. No report in the log yet.");
}

// Every key the program answers to is in the list, in both languages, each said in
// its own words.
TEST(EveryKeyTest, ListsEachShortcutInBothLanguages) {
    const QStringList keys{"Ctrl+S", "Ctrl+O", "Ctrl+E", "Ctrl+R", "Ctrl+Q", "F1", "Ctrl+Z", "Ctrl+Y",
                           "Ctrl+T", "Delete", "Enter", "Shift+F10", "Esc", "Ctrl+1", "Ctrl+I",
                           "Alt+B", "Alt+M", "PgUp", "Ctrl+L", "Shift+F1"};
    for (const Language language : {Language::Polish, Language::English}) {
        const QString list = everyKeyText(language);
        for (const QString &key : keys)
            EXPECT_TRUE(list.contains(key)) << key.toStdString();
    }
    for (const KeyHelp &key : everyKey())
        EXPECT_NE(key.does.polish, key.does.english) << key.keys.toStdString();
    EXPECT_TRUE(everyKeyText(Language::Polish).contains(QString::fromUtf8("cofa ostatnią zmianę")));
}

}  // namespace
}  // namespace ondalog
