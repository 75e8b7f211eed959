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

void PrintTo(const AsciiReplacement &r, std::ostream *out) {
    *out << QString(r.character).toStdString() << " -> " << r.ascii.toStdString();
}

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
    {"CATEGORY-ASSISTED", {"ASSISTED", "NON-ASSISTED"}},
    {"CATEGORY-STATION", {"DISTRIBUTED", "FIXED", "MOBILE", "PORTABLE", "ROVER", "ROVER-LIMITED",
                          "ROVER-UNLIMITED", "EXPEDITION", "HQ", "SCHOOL", "EXPLORER"}},
    {"CATEGORY-TRANSMITTER", {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL"}},
    {"CATEGORY-MODE", {"CW", "DIGI", "FM", "RTTY", "SSB", "MIXED"}},
    {"CATEGORY-BAND", {"ALL", "160M", "80M", "40M", "20M", "15M", "10M", "6M", "4M", "2M",
                       "222", "432", "902", "1.2G", "2.3G", "3.4G", "5.7G", "10G", "24G",
                       "47G", "75G", "122G", "134G", "241G", "Light", "VHF-3-BAND",
                       "VHF-FM-ONLY"}},
    {"CATEGORY-POWER", {"HIGH", "LOW", "QRP"}},
    {"CATEGORY-TIME", {"6-HOURS", "8-HOURS", "12-HOURS", "24-HOURS"}},
    {"CATEGORY-OVERLAY", {"CLASSIC", "ROOKIE", "TB-WIRES", "YOUTH", "NOVICE-TECH", "YL", "OVER-50"}},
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
    EXPECT_EQ(log.replaced, (QList<AsciiReplacement>{{u'ó', "o"}}));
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
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.constFirst(), QStringLiteral("START-OF-LOG: 3.0"));
    EXPECT_EQ(lines.mid(1, lines.size() - 2), c.lines);
    EXPECT_EQ(lines.constLast(), QStringLiteral("CREATED-BY: Ondalog 1.0"));
    expectOnlyTags3(lines);
}

// 3.0 requires no category tag: a tag comes only from a word that gives it.
const CategoryCase kCategoryCases[] = {
    {"SWL alone", "SWL", {"CATEGORY-TRANSMITTER: SWL"}},
    {"every kind",
     "MULTI-OP SWL CW 40M QRP",
     {"CATEGORY-OPERATOR: MULTI-OP", "CATEGORY-TRANSMITTER: SWL", "CATEGORY-MODE: CW",
      "CATEGORY-BAND: 40M", "CATEGORY-POWER: QRP"}},
    {"order of the words does not matter",
     "HIGH ALL MIXED CHECKLOG",
     {"CATEGORY-OPERATOR: CHECKLOG", "CATEGORY-MODE: MIXED", "CATEGORY-BAND: ALL",
      "CATEGORY-POWER: HIGH"}},
    {"unknown word", "SWL ROOKIE-SWL", {"CATEGORY-TRANSMITTER: SWL", "SOAPBOX: ROOKIE-SWL"}},
    {"second word for one tag",
     "SSB CW 20M",
     {"CATEGORY-MODE: SSB", "CATEGORY-BAND: 20M", "SOAPBOX: CW"}},
    {"empty", "", {}},
    {"spaces around words", "  SWL   LOW ", {"CATEGORY-TRANSMITTER: SWL", "CATEGORY-POWER: LOW"}},
    {"assisted", "SINGLE-OP ASSISTED", {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-ASSISTED: ASSISTED"}},
    {"non-assisted", "NON-ASSISTED", {"CATEGORY-ASSISTED: NON-ASSISTED"}},
    {"stations",
     "FIXED MOBILE PORTABLE ROVER",
     {"CATEGORY-STATION: FIXED", "SOAPBOX: MOBILE PORTABLE ROVER"}},
    {"station, time and overlay",
     "ROVER-LIMITED 6-HOURS ROOKIE",
     {"CATEGORY-STATION: ROVER-LIMITED", "CATEGORY-TIME: 6-HOURS", "CATEGORY-OVERLAY: ROOKIE"}},
    {"other overlays and times",
     "CLASSIC 12-HOURS",
     {"CATEGORY-TIME: 12-HOURS", "CATEGORY-OVERLAY: CLASSIC"}},
    {"digital mode and a VHF band", "DIGI 6M", {"CATEGORY-MODE: DIGI", "CATEGORY-BAND: 6M"}},
    {"FM and 24 hours", "FM 24-HOURS", {"CATEGORY-MODE: FM", "CATEGORY-TIME: 24-HOURS"}},
    {"transmitters", "TWO", {"CATEGORY-TRANSMITTER: TWO"}},
    {"unlimited", "UNLIMITED 2M", {"CATEGORY-TRANSMITTER: UNLIMITED", "CATEGORY-BAND: 2M"}},
    {"multi-one",
     "MULTI-ONE ALL HIGH",
     {"CATEGORY-OPERATOR: MULTI-OP", "CATEGORY-TRANSMITTER: ONE", "CATEGORY-BAND: ALL",
      "CATEGORY-POWER: HIGH"}},
    {"multi-two", "MULTI-TWO", {"CATEGORY-OPERATOR: MULTI-OP", "CATEGORY-TRANSMITTER: TWO"}},
    {"multi-multi", "MULTI-MULTI", {"CATEGORY-OPERATOR: MULTI-OP", "CATEGORY-TRANSMITTER: UNLIMITED"}},
    {"single-op assisted",
     "SINGLE-OP-ASSISTED 40M LOW",
     {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-ASSISTED: ASSISTED", "CATEGORY-BAND: 40M",
      "CATEGORY-POWER: LOW"}},
    {"a joined word that would give a tag a second value stays whole",
     "SWL MULTI-ONE",
     {"CATEGORY-TRANSMITTER: SWL", "SOAPBOX: MULTI-ONE"}},
    {"a word given twice", "SWL SWL", {"CATEGORY-TRANSMITTER: SWL"}},
    {"words in any case, written as 3.0 spells them",
     "swl Light single-op",
     {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-TRANSMITTER: SWL", "CATEGORY-BAND: Light"}},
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
    EXPECT_TRUE(log.replaced.isEmpty());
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

// An empty CATEGORY line and none at all give the same header: no category tag.
TEST(Cabrillo3Test, NoCategoryTagWithoutAWordForIt) {
    const QString qso = "QSO: 14000 PH 2003-04-05 1500 SP5ZZZ        59       1 OK1ABC        59     123 ";
    const QStringList withEmpty =
        cabrillo3Lines({"START-OF-LOG: 2.0", "CALLSIGN: SP9-1234", "CATEGORY: ", qso}, "Ondalog 1.0").lines;
    const QStringList without =
        cabrillo3Lines({"START-OF-LOG: 2.0", "CALLSIGN: SP9-1234", qso}, "Ondalog 1.0").lines;
    EXPECT_EQ(withEmpty, without);
    EXPECT_EQ(without, (QStringList{"START-OF-LOG: 3.0", "CALLSIGN: SP9-1234", "CREATED-BY: Ondalog 1.0", qso}));
}

struct LogCase {
    const char *name;
    QStringList log;
    QStringList file;  // the 3.0 lines, or the ADDRESS lines among them
};

class StartOfLogTest : public ::testing::TestWithParam<LogCase> {};

TEST_P(StartOfLogTest, FirstLineIsStartOfLog) {
    EXPECT_EQ(cabrillo3Lines(GetParam().log, "Ondalog 1.0").lines, GetParam().file);
}

const QString kQso1 = "QSO: 14000 PH 2003-04-05 1500 SP5ZZZ        59       1 OK1ABC        59     123 ";
const QString kQso2 = "QSO: 14000 PH 2003-04-05 1501 DL2XX         59       2 G4AAA         59       7 ";

const LogCase kStartOfLogCases[] = {
    {"QSO lines only", {kQso1, kQso2},
     {"START-OF-LOG: 3.0", "CREATED-BY: Ondalog 1.0", kQso1, kQso2}},
    {"no lines", {}, {"START-OF-LOG: 3.0", "CREATED-BY: Ondalog 1.0"}},
    {"another line before it",
     {"SOAPBOX: first", "START-OF-LOG: 2.0", "CALLSIGN: SP9-1234", kQso1},
     {"START-OF-LOG: 3.0", "SOAPBOX: first", "CALLSIGN: SP9-1234", "CREATED-BY: Ondalog 1.0", kQso1}},
    {"two of them", {"START-OF-LOG: 2.0", "START-OF-LOG: 3.0", kQso1},
     {"START-OF-LOG: 3.0", "CREATED-BY: Ondalog 1.0", kQso1}},
};

INSTANTIATE_TEST_SUITE_P(Cabrillo3, StartOfLogTest, ::testing::ValuesIn(kStartOfLogCases),
                         [](const auto &info) { return testName(info.param.name); });

class AddressTest : public ::testing::TestWithParam<LogCase> {};

// Only the header dialog's city and country lines get the tags of a city and a country.
TEST_P(AddressTest, OnlyLinesOfAKnownMeaningGetTheirTags) {
    QStringList addresses;
    for (const QString &line : cabrillo3Lines(GetParam().log, "Ondalog 1.0").lines)
        if (line.startsWith(u"ADDRESS"))
            addresses << line;
    EXPECT_EQ(addresses, GetParam().file);
}

const LogCase kAddressCases[] = {
    {"the dialog's block", composeHeaderBlock(header("SWL")),
     {"ADDRESS: Polna 1", "ADDRESS-CITY: Krakow", "ADDRESS-COUNTRY: Polska"}},
    {"the dialog's block and another program's line after it",
     composeHeaderBlock(header("SWL")) + QStringList{"ADDRESS: Europe", kQso1},
     {"ADDRESS: Polna 1", "ADDRESS-CITY: Krakow", "ADDRESS-COUNTRY: Polska", "ADDRESS: Europe"}},
    {"another program's four lines",
     {"START-OF-LOG: 2.0", "CALLSIGN: W1AW", "NAME: Hiram Maxim", "ADDRESS: 225 Main Street",
      "ADDRESS: Newington", "ADDRESS: California", "ADDRESS: USA", kQso1},
     {"ADDRESS: 225 Main Street", "ADDRESS: Newington", "ADDRESS: California", "ADDRESS: USA"}},
    {"another program's three lines",
     {"START-OF-LOG: 2.0", "CALLSIGN: W1AW", "ADDRESS: 225 Main Street", "ADDRESS: Newington",
      "ADDRESS: USA", kQso1},
     {"ADDRESS: 225 Main Street", "ADDRESS: Newington", "ADDRESS: USA"}},
    {"a 3.0 log's own tags",
     {"START-OF-LOG: 3.0", "ADDRESS: 225 Main Street", "ADDRESS: Apt 4", "ADDRESS-CITY: Newington",
      "ADDRESS-COUNTRY: USA"},
     {"ADDRESS: 225 Main Street", "ADDRESS: Apt 4", "ADDRESS-CITY: Newington", "ADDRESS-COUNTRY: USA"}},
};

INSTANTIATE_TEST_SUITE_P(Cabrillo3, AddressTest, ::testing::ValuesIn(kAddressCases),
                         [](const auto &info) { return testName(info.param.name); });

// Tags of the dialog's values are left out when empty: 3.0 needs none of them.
TEST(Cabrillo3Test, EmptyValuesOfTheDialogAreLeftOut) {
    HeaderValues v;
    v.contest = "SP-DX-CONTEST";
    v.usedCall = "SP9-1234";
    v.category = "SWL";
    v.name = "Jan Kowalski";
    v.street = "Polna 1";
    EXPECT_EQ(cabrillo3Lines(composeHeaderBlock(v), "Ondalog 1.0").lines,
              (QStringList{"START-OF-LOG: 3.0", "CONTEST: SP-DX-CONTEST", "CALLSIGN: SP9-1234",
                           "CATEGORY-TRANSMITTER: SWL", "NAME: Jan Kowalski", "ADDRESS: Polna 1",
                           "CREATED-BY: Ondalog 1.0"}));
}

// In a QSO: line every character outside ASCII becomes one character, so that every
// column stays where it was; the header's text may take more. Each replacement is told
// once, in the order met.
TEST(Cabrillo3Test, QsoLineFoldsOneCharacterForOne) {
    Report r;
    r.date = "2003-04-05";
    r.time = "15:00";
    r.call1 = {QString::fromUtf8("SQ9ŁÓDŹ"), "59", QString::fromUtf8("12€")};
    r.call2 = {"OK1ABC", "59", QString::fromUtf8("7…")};
    Report folded = r;
    folded.call1 = {"SQ9LODZ", "59", "12E"};
    folded.call2 = {"OK1ABC", "59", "7."};
    const Cabrillo3Log log =
        cabrillo3Lines({"START-OF-LOG: 2.0", QString::fromUtf8("SOAPBOX: 5 € … "), composeQsoLine(r)}, "Ondalog 1.0");
    ASSERT_EQ(log.lines.size(), 4);
    EXPECT_EQ(log.lines[1], "SOAPBOX: 5 EUR ... ");
    EXPECT_EQ(log.lines[3], composeQsoLine(folded));
    EXPECT_EQ(log.lines[3].split(u' ', Qt::SkipEmptyParts).size(), 11);
    const QList<AsciiReplacement> replaced{{u'€', "EUR"}, {u'…', "..."}, {u'Ł', "L"}, {u'Ó', "O"},
                                           {u'Ź', "Z"}, {u'€', "E"}, {u'…', "."}};
    EXPECT_EQ(log.replaced, replaced);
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
