// SPDX-License-Identifier: GPL-3.0-or-later
// The country of a call from the country file: its reading, the longest prefix, the
// calls it lists whole, the parts of a call with a slash, and what a prefix overrides.
#include "call_data/call_data.h"
#include "call_data/country_file.h"
#include "call_data/call_data_files.h"
#include "support/gtest_qt_printers.h"
#include "ui_text/country_names.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace ondalog {
namespace {

using testing::contentOf;
const QString kFixtures = testing::kCallDataFixtures;
const QString kInstalled = testing::kInstalledCallData;

CountryFile fixture() {
    return *CountryFile::read(contentOf(kFixtures + QStringLiteral("/cty.dat"))).data;
}

// What a call resolves to, as a short text: the entity's primary prefix, or MM or AM.
std::string resolved(const CountryFile &file, const char *call) {
    const std::optional<CallCountry> country = file.country(QString::fromLatin1(call));
    if (!country)
        return "none";
    switch (country->kind) {
    case CallCountry::Kind::MaritimeMobile: return "MM";
    case CallCountry::Kind::AeronauticalMobile: return "AM";
    case CallCountry::Kind::Entity: break;
    }
    return file.entities().at(size_t(country->entity)).primaryPrefix.toStdString();
}

struct CallCase {
    const char *call;
    const char *entity;  // primary prefix, or MM / AM
};

// Real calls whose entity is known, in the forms listeners copy them; the same answers
// from our own small file and from the country file as published.
const CallCase kCalls[] = {
    {"SP9XYZ", "SP"},         {"sq9abc", "SP"},       {"SP9XYZ/P", "SP"},
    {"SP9XYZ/M", "SP"},       {"SP9XYZ/QRP", "SP"},   {"SP9XYZ/1", "SP"},
    {"SP9XYZ/MM", "MM"},      {"SP9XYZ/AM", "AM"},    {"DL/SP9XYZ", "DL"},
    {"SP9XYZ/DL", "DL"},      {"DL/SP9XYZ/P", "DL"},  {"F/SP9XYZ", "F"},
    {"DL1ABC", "DL"},         {"DK0XX", "DL"},        {"G4AAA", "G"},
    {"2E0ABC", "G"},          {"GM4ABC", "GM"},       {"MM0ABC", "GM"},
    {"EA8ABC", "EA8"},        {"EA8/DL1ABC", "EA8"},  {"EA1ABC", "EA"},
    {"UA9ABC", "UA9"},        {"UA9ABC/1", "UA"},     {"UA1ABC/9", "UA9"},
    {"UA2ABC", "UA2"},        {"W1AW", "K"},          {"K0ABC", "K"},
    {"W1AW/KH6", "KH6"},      {"KH6/W1AW", "KH6"},    {"KH6ABC", "KH6"},
    {"KG4AB", "KG4"},         {"KG4ABC", "K"},        {"W1AW/KG4", "KG4"},
    {"4U1ITU", "4U1I"},       {"4U1ITU/P", "4U1I"},   {"3D2AG/P", "3D2/r"},
    {"3D2AB", "3D2"},         {"T30XY", "T30"},       {"T32XY", "T32"},
    {"T32XY/0", "T30"},       {"VE3ABC", "VE"},       {"VE3ABC/W4", "K"},
    {"JA1ABC", "JA"},         {"OK1ABC", "OK"},       {"OM3RM", "OM"},
    {"SP1NY/MM", "SP"},       {"SP9XYZ/LH", "SP"},    {"SP9XYZ/FF", "SP"},
};

TEST(CountryFile, ResolvesCallsAsContestProgramsDo) {
    const CountryFile file = fixture();
    for (const CallCase &c : kCalls)
        EXPECT_EQ(resolved(file, c.call), c.entity) << c.call;
}

TEST(CountryFile, ResolvesTheSameCallsInThePublishedFile) {
    const QString path = kInstalled + QStringLiteral("/cty.dat");
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "Debian's hamradio-files is not installed: no " << path.toStdString();
    const DataReading<CountryFile> reading = CountryFile::read(contentOf(path));
    ASSERT_TRUE(reading.data) << "damaged at line " << reading.damagedLine;
    EXPECT_GE(reading.data->entities().size(), 340u);
    for (const CallCase &c : kCalls)
        EXPECT_EQ(resolved(*reading.data, c.call), c.entity) << c.call;
}

TEST(CountryFile, ReadsTheFactsOfAnEntity) {
    const CountryFile file = fixture();
    const CountryEntity &poland = file.entities().front();
    EXPECT_EQ(poland.name, QStringLiteral("Poland"));
    EXPECT_EQ(poland.primaryPrefix, QStringLiteral("SP"));
    EXPECT_FALSE(poland.waeOnly);
    EXPECT_EQ(poland.facts.cqZone, 15);
    EXPECT_EQ(poland.facts.ituZone, 28);
    EXPECT_EQ(poland.facts.continent, QByteArray("EU"));
    EXPECT_DOUBLE_EQ(poland.facts.latitude, 52.28);
    EXPECT_DOUBLE_EQ(poland.facts.longitude, -18.67);
    EXPECT_DOUBLE_EQ(poland.facts.utcOffset, -1.0);
    // "*" marks an entity that only the WAE list counts.
    const std::optional<CallCountry> vienna = file.country(u"4U1VIC");
    ASSERT_TRUE(vienna);
    EXPECT_TRUE(vienna->exactCall);
    EXPECT_EQ(file.entities()[size_t(vienna->entity)].primaryPrefix, QStringLiteral("4U1V"));
    EXPECT_TRUE(file.entities()[size_t(vienna->entity)].waeOnly);
}

TEST(CountryFile, PrefixesAndCallsOverrideTheEntitysFacts) {
    const CountryFile file = fixture();
    struct Case {
        const char *call;
        int cq, itu;
        const char *continent;
    } cases[] = {
        {"K0ABC", 4, 7, "NA"},     // (CQ)[ITU] after a prefix
        {"W1ABC", 5, 8, "NA"},     // the entity's own
        {"UA0ABC", 19, 33, "AS"},  // a prefix on the list's second line
        {"UA4ABC", 30, 29, "EU"},  // CQ zone alone
        {"VP8DFK", 12, 73, "SA"},  // a whole call
        {"KC4AAA", 13, 74, "AN"},  // {continent}
    };
    for (const Case &c : cases) {
        const std::optional<CallCountry> country = file.country(QString::fromLatin1(c.call));
        ASSERT_TRUE(country) << c.call;
        EXPECT_EQ(country->facts.cqZone, c.cq) << c.call;
        EXPECT_EQ(country->facts.ituZone, c.itu) << c.call;
        EXPECT_EQ(country->facts.continent, QByteArray(c.continent)) << c.call;
    }
    const std::optional<CallCountry> kc4 = file.country(u"KC4AAA");
    EXPECT_DOUBLE_EQ(kc4->facts.latitude, -77.85);  // <latitude/longitude>
    EXPECT_DOUBLE_EQ(kc4->facts.longitude, -166.67);
    EXPECT_DOUBLE_EQ(kc4->facts.utcOffset, 12.0);  // ~offset~
    EXPECT_EQ(kc4->matched, QByteArray("KC4"));
    // The override of SP1NY/MM belongs to that call alone.
    EXPECT_EQ(file.country(u"SP1NY/MM")->facts.cqZone, 34);
    EXPECT_EQ(file.country(u"SP1NY")->facts.cqZone, 15);
}

TEST(CountryFile, TextThatIsNoCallHasNoCountry) {
    const CountryFile file = fixture();
    for (const char16_t *text : {u"", u"/", u"SP9-XYZ", u"ŁÓDŹ", u"QQ9ZZ"})
        EXPECT_FALSE(file.country(text)) << QString::fromUtf16(text).toStdString();
}

TEST(CountryFile, ReadsLinesEndedByCrLf) {
    QByteArray content = contentOf(kFixtures + QStringLiteral("/cty.dat"));
    content.replace("\n", "\r\n");
    const DataReading<CountryFile> reading = CountryFile::read(content);
    ASSERT_TRUE(reading.data);
    EXPECT_EQ(reading.data->entities().size(), fixture().entities().size());
    EXPECT_EQ(resolved(*reading.data, "KC4AAA"), "CE9");
}

// A file that is no country file, or one cut or garbled, is refused at its first
// damaged line, never read in part.
TEST(CountryFile, RefusesADamagedFileAtItsLine) {
    const QByteArray poland = "Poland:  15:  28:  EU:   52.28:   -18.67:    -1.0:  SP:\n";
    const testing::DamagedFile cases[] = {
        {"empty", "", 0},
        {"blank lines only", "\n  \n\n", 0},
        {"a web page", "<!DOCTYPE html>\n<html><body>Not found</body></html>\n", 1},
        {"facts with a field missing", "Poland:  15:  28:  EU:   52.28:   -18.67:  SP:\n    SP;\n", 1},
        {"a zone that is no number", "Poland:  1x:  28:  EU:   52.28:   -18.67:    -1.0:  SP:\n    SP;\n", 1},
        {"an unknown continent", "Poland:  15:  28:  XX:   52.28:   -18.67:    -1.0:  SP:\n    SP;\n", 1},
        {"cut before its semicolon", poland + "    SP,SQ,\n    SR,", 3},
        {"an override not closed", poland + "    SP,SQ(15,\n    SR;\n", 2},
        {"an override that is no number", poland + "    SP,SQ[ab];\n", 2},
        {"a prefix with a space", poland + "    SP,S Q;\n", 2},
        {"text after the semicolon", poland + "    SP; more\n", 2},
        {"a second entity without facts", poland + "    SP;\n    DL;\n", 3},
    };
    testing::expectRefused<CountryFile>(cases);
}

TEST(CountryFile, NamesItsRelease) {
    EXPECT_EQ(releaseNamedIn(contentOf(kFixtures + QStringLiteral("/cty.dat"))), QDate(2023, 12, 1));
    EXPECT_EQ(releaseNamedIn("#\n# Release 2024.01.15.00\n#\nSP9XYZ\n"), QDate(2024, 1, 15));
    EXPECT_EQ(releaseNamedIn("Poland: 15: 28: EU: 52.28: -18.67: -1.0: SP:\n    SP,=VER20230502;\n"), QDate(2023, 5, 2));
    EXPECT_FALSE(releaseNamedIn("SP9XYZ\nSP9RELEASE\n").isValid());
    EXPECT_FALSE(releaseNamedIn("SP9XYZ\nRelease 2024.01.15\n").isValid());  // no comment
    EXPECT_FALSE(releaseNamedIn("# Release 2024.13.15.00\n").isValid());   // no such day
    EXPECT_FALSE(releaseNamedIn("    =VER20230502A,=VER2023;\n").isValid());  // calls, not the entry
    EXPECT_FALSE(releaseNamedIn("# Release").isValid());
}

// The entities have their Polish names where Polish has one of its own, and keep the
// file's spelling otherwise; continents are named in both languages.
TEST(CountryNames, InPolishWhereTheEntityHasAPolishName) {
    const CountryFile file = fixture();
    auto named = [&](const char *call, Language language) {
        return countryName(file.entities().at(size_t(file.country(QString::fromLatin1(call))->entity)), language);
    };
    EXPECT_EQ(named("SP9XYZ", Language::Polish), QStringLiteral("Polska"));
    EXPECT_EQ(named("SP9XYZ", Language::English), QStringLiteral("Poland"));
    EXPECT_EQ(named("DL1ABC", Language::Polish), QStringLiteral("Niemcy"));
    EXPECT_EQ(named("UA2ABC", Language::Polish), QStringLiteral("Obwód królewiecki"));
    EXPECT_EQ(named("KG4AB", Language::Polish), QStringLiteral("Guantanamo"));
    EXPECT_EQ(named("3D2AG/P", Language::Polish), QStringLiteral("Rotuma Island"));  // none of its own
    EXPECT_EQ(named("4U1VIC", Language::Polish), QStringLiteral("Centrum ONZ w Wiedniu"));  // "*" left out
    EXPECT_EQ(continentName("EU", Language::Polish), QStringLiteral("Europa"));
    EXPECT_EQ(continentName("NA", Language::English), QStringLiteral("N. America"));
    EXPECT_EQ(continentName("AN", Language::Polish), QStringLiteral("Antarktyda"));
    EXPECT_EQ(continentName("XX", Language::Polish), QStringLiteral("XX"));
}

// Every Polish name belongs to an entity of the published file: a primary prefix
// mistyped in the table would never be shown.
TEST(CountryNames, NameEntitiesOfThePublishedFile) {
    const QString path = kInstalled + QStringLiteral("/cty.dat");
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "Debian's hamradio-files is not installed: no " << path.toStdString();
    const CountryFile file = *CountryFile::read(contentOf(path)).data;
    QStringList prefixes;
    for (const CountryEntity &entity : file.entities())
        prefixes << entity.primaryPrefix;
    for (const QString &prefix : prefixesWithPolishNames())
        EXPECT_TRUE(prefixes.contains(prefix)) << prefix.toStdString();
    // All of Europe, and the most of the rest.
    for (const CountryEntity &entity : file.entities()) {
        if (entity.facts.continent == "EU" && !entity.waeOnly) {
            EXPECT_FALSE(polishCountryName(entity.primaryPrefix).isEmpty()) << entity.name.toStdString();
        }
    }
    EXPECT_GE(prefixesWithPolishNames().size(), 250);
}

}  // namespace
}  // namespace ondalog
