// SPDX-License-Identifier: GPL-3.0-or-later
// Cabrillo 3.0 files: the header's tags and category values as 3.0 publishes them, the
// QSO: lines as a whitespace-splitting parser reads them, and ASCII throughout.
#include "log_format/cabrillo3.h"
#include "log_format/header_block.h"
#include "log_format/qso_line.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

namespace ondalog {
namespace {

// The header tags of Cabrillo 3.0 and the values its category tags take.
const QSet<QString> kTags3{"START-OF-LOG", "CALLSIGN", "CONTEST", "CATEGORY-ASSISTED",
                           "CATEGORY-BAND", "CATEGORY-MODE", "CATEGORY-OPERATOR",
                           "CATEGORY-POWER", "CATEGORY-STATION", "CATEGORY-TIME",
                           "CATEGORY-TRANSMITTER", "CATEGORY-OVERLAY", "CERTIFICATE",
                           "CLAIMED-SCORE", "CLUB", "CREATED-BY", "EMAIL", "GRID-LOCATOR",
                           "LOCATION", "NAME", "ADDRESS", "ADDRESS-CITY",
                           "ADDRESS-STATE-PROVINCE", "ADDRESS-POSTALCODE", "ADDRESS-COUNTRY",
                           "OPERATORS", "OFFTIME", "SOAPBOX", "QSO", "END-OF-LOG"};
const QMap<QString, QSet<QString>> kCategoryValues3{
    {"CATEGORY-OPERATOR", {"SINGLE-OP", "MULTI-OP", "CHECKLOG"}},
    {"CATEGORY-TRANSMITTER", {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL"}},
    {"CATEGORY-MODE", {"CW", "DIGI", "FM", "RTTY", "SSB", "MIXED"}},
    {"CATEGORY-BAND", {"ALL", "160M", "80M", "40M", "20M", "15M", "10M", "6M", "4M", "2M",
                       "222", "432", "902", "1.2G", "2.3G", "3.4G", "5.7G", "10G", "24G",
                       "47G", "75G", "122G", "134G", "241G", "LIGHT", "VHF-3-BAND",
                       "VHF-FM-ONLY"}},
    {"CATEGORY-POWER", {"HIGH", "LOW", "QRP"}},
};

HeaderValues header(const QString &category) {
    HeaderValues v;
    v.contest = "SP-DX-CONTEST";
    v.usedCall = "SP9-1234";
    v.category = category;
    v.claimedScore = "120";
    v.name = "Jan Kowalski";
    v.email = "jan@example.org";
    v.street = "Polna 1";
    v.city = "Kraków";
    v.country = "Polska";
    v.operators = "SP9-1234";
    v.soapbox = {"73!"};
    return v;
}

QString tagOf(const QString &line) { return line.left(line.indexOf(u':')); }
QString valueOf(const QString &line) { return line.mid(line.indexOf(u':') + 2); }

// Every header line has a 3.0 tag; every category tag a 3.0 value.
void expectOnlyTags3(const QStringList &lines) {
    for (const QString &line : lines) {
        const QString tag = tagOf(line);
        EXPECT_TRUE(kTags3.contains(tag)) << line.toStdString();
        if (kCategoryValues3.contains(tag)) {
            EXPECT_TRUE(kCategoryValues3[tag].contains(valueOf(line))) << line.toStdString();
        }
    }
}

TEST(Cabrillo3Test, HeaderOfTheDialogBecomesTags3) {
    const Cabrillo3Log log = cabrillo3Lines(composeHeaderBlock(header("SWL")), "Ondalog 1.0");
    const QStringList expected{
        "START-OF-LOG: 3.0",
        "CONTEST: SP-DX-CONTEST",
        "CALLSIGN: SP9-1234",
        "CATEGORY-OPERATOR: SINGLE-OP",
        "CATEGORY-TRANSMITTER: SWL",
        "CLAIMED-SCORE: 120",
        "NAME: Jan Kowalski",
        "EMAIL: jan@example.org",
        "ADDRESS: Polna 1",
        "ADDRESS-CITY: Krakow",
        "ADDRESS-COUNTRY: Polska",
        "OPERATORS: SP9-1234",
        "SOAPBOX: 73!",
        "CREATED-BY: Ondalog 1.0",
    };
    EXPECT_EQ(log.lines, expected);
    EXPECT_TRUE(log.lettersReplaced);
    expectOnlyTags3(log.lines);
}

struct CategoryCase {
    const char *name;
    QString category;
    QStringList lines;  // the category's lines in the 3.0 header
};

class CategoryTest : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryTest, WordsGoToTheirTagsAndUnknownOnesToSoapbox) {
    const CategoryCase &c = GetParam();
    const QStringList lines = cabrillo3Lines({"CATEGORY: " + c.category}, "Ondalog 1.0").lines;
    EXPECT_EQ(lines.mid(0, lines.size() - 1), c.lines);
    EXPECT_EQ(lines.constLast(), QStringLiteral("CREATED-BY: Ondalog 1.0"));
    expectOnlyTags3(lines);
}

const CategoryCase kCategoryCases[] = {
    {"SWL alone", "SWL", {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-TRANSMITTER: SWL"}},
    {"every kind",
     "MULTI-OP SWL CW 40M QRP",
     {"CATEGORY-OPERATOR: MULTI-OP", "CATEGORY-TRANSMITTER: SWL", "CATEGORY-MODE: CW",
      "CATEGORY-BAND: 40M", "CATEGORY-POWER: QRP"}},
    {"order of the words does not matter",
     "HIGH ALL MIXED CHECKLOG",
     {"CATEGORY-OPERATOR: CHECKLOG", "CATEGORY-MODE: MIXED", "CATEGORY-BAND: ALL",
      "CATEGORY-POWER: HIGH"}},
    {"unknown word", "SWL ROOKIE-SWL", {"CATEGORY-OPERATOR: SINGLE-OP",
                                        "CATEGORY-TRANSMITTER: SWL", "SOAPBOX: ROOKIE-SWL"}},
    {"second word for one tag",
     "SSB CW 20M",
     {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-MODE: SSB", "CATEGORY-BAND: 20M",
      "SOAPBOX: CW"}},
    {"empty", "", {"CATEGORY-OPERATOR: SINGLE-OP"}},
    {"spaces around words", "  SWL   LOW ", {"CATEGORY-OPERATOR: SINGLE-OP",
                                             "CATEGORY-TRANSMITTER: SWL",
                                             "CATEGORY-POWER: LOW"}},
};

INSTANTIATE_TEST_SUITE_P(Cabrillo3, CategoryTest, ::testing::ValuesIn(kCategoryCases),
                         [](const auto &info) { return testName(info.param.name); });

// A whitespace-splitting parser reads a QSO: line of Ondalog as its ten fields.
TEST(Cabrillo3Test, QsoLinesStayAndSplitIntoTheirFields) {
    Report r;
    r.band = 2;
    r.mode = Mode::CW;
    r.date = "2003-04-05";
    r.time = "15:07";
    r.call1 = {"SP5ZZZ", "599", "12"};
    r.call2 = {"OK1ABC", "579", "1234"};
    const QString qso = composeQsoLine(r);
    const Cabrillo3Log log = cabrillo3Lines({"START-OF-LOG: 2.0", qso}, "Ondalog 1.0");
    ASSERT_EQ(log.lines.size(), 3);
    EXPECT_EQ(log.lines[1], QStringLiteral("CREATED-BY: Ondalog 1.0"));
    EXPECT_EQ(log.lines[2], qso);
    EXPECT_EQ(log.lines[2].split(u' ', Qt::SkipEmptyParts),
              (QStringList{"QSO:", "7000", "CW", "2003-04-05", "1507", "SP5ZZZ", "599", "12",
                           "OK1ABC", "579", "1234"}));
    EXPECT_FALSE(log.lettersReplaced);
}

TEST(Cabrillo3Test, OtherLinesAreKeptAndCreatedByIsOne) {
    const QStringList lines = cabrillo3Lines({"START-OF-LOG: 3.0", "CLUB: SP DX CLUB",
                                              "CREATED-BY: Other 2", "EMAIL: a@b.c",
                                              "ADDRESS-CITY: Gdańsk"},
                                             "Ondalog 1.0")
                                  .lines;
    EXPECT_EQ(lines, (QStringList{"START-OF-LOG: 3.0", "CLUB: SP DX CLUB",
                                  "CREATED-BY: Ondalog 1.0", "EMAIL: a@b.c",
                                  "ADDRESS-CITY: Gdansk"}));
}

struct AsciiCase {
    const char *name;
    QString text;
    QString ascii;
};

class AsciiTest : public ::testing::TestWithParam<AsciiCase> {};

TEST_P(AsciiTest, LettersBecomeTheirBaseLetters) {
    EXPECT_EQ(asciiText(GetParam().text), GetParam().ascii);
}

const AsciiCase kAsciiCases[] = {
    {"Polish lower", "ąćęłńóśźż", "acelnoszz"},
    {"Polish upper", "ĄĆĘŁŃÓŚŹŻ", "ACELNOSZZ"},
    {"Czech and Slovak", "ČĎĚŇŘŠŤŮŽ čďěňřšťůž Ĺĺ Ľľ Ŕŕ", "CDENRSTUZ cdenrstuz Ll Ll Rr"},
    {"Hungarian and German", "ŐőŰű ÄäÖöÜü ß", "OoUu AaOoUu ss"},
    {"signs", "„cytat” – 5 €…", "\"cytat\" - 5 EUR..."},
    {"plain ASCII stays", "SP9-1234 73!", "SP9-1234 73!"},
};

INSTANTIATE_TEST_SUITE_P(Cabrillo3, AsciiTest, ::testing::ValuesIn(kAsciiCases),
                         [](const auto &info) { return testName(info.param.name); });

}  // namespace
}  // namespace ondalog
