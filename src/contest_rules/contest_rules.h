// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A contest's rules for listeners, as one rules file gives them. The file's keys
// follow the public rules files of contest log checkers (identifier, name,
// official_rules, duration, bands, modes, exchange, scoring with its qsos and
// multis, examples), with the keys a listener's log needs besides under "listener",
// "window" and "cabrillo". docs/contest-rules.md describes every key.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <map>
#include <optional>
#include <vector>

namespace ondalog {

// Countries are named by their primary prefix in the country file ("SP", "DL", "K"),
// continents by their two letters ("EU"); both in capitals once read.
// A condition on one side of a report: the listener's ("my_") or the heard station's
// ("their_"). Empty lists match anything.
struct PlaceCondition {
    QStringList countries;    // the station's country is one of these
    bool notCountries = false;  // ... or, with "not", none of these
    bool sameCountry = false;   // "same": the listener's own country
    bool otherCountry = false;  // "other": any but the listener's own
    QStringList continents;
    bool notContinents = false;
    bool sameContinent = false;
    bool otherContinent = false;
};

// One line of scoring.qsos: the points a heard station gives when the conditions hold.
struct PointsRule {
    PlaceCondition mine;
    PlaceCondition theirs;
    int value = 0;
};

// How often a thing may count: once per band, per band and mode, or once in all.
enum class BandRule { OncePerBand, OncePerBandAndMode, Once };

// What a multiplier is counted by.
enum class MultiProperty {
    DxccEntity,  // the heard station's entity in the country file
    Exchange,    // the text the heard station sent after its report (a province, a zone)
    WpxPrefix,   // the prefix of the heard call, as WPX counts it
};

struct MultiRule {
    QString name;  // the file's property name, for the reasons
    MultiProperty property = MultiProperty::DxccEntity;
    PlaceCondition mine;
    PlaceCondition theirs;
    BandRule bandRule = BandRule::OncePerBand;
    int value = 1;
    QStringList bands;  // the bands it counts on ("80m"), all when empty
};

// Which reports of a log the contest scores at all.
struct PairRule {
    // At least one of the two stations (or, with exactlyOne, one and only one) is
    // from these countries.
    QStringList oneFromCountries;
    bool exactlyOne = false;
    // One station on this continent and the other outside it.
    QString acrossContinent;
};

// The contest's hours: from a calendar rule for any year, or given dates for some.
struct CalendarRule {
    int month = 0;           // 1-12
    int weekend = 1;         // the n-th full weekend of the month; -1 the last, -2 the one before
    Qt::DayOfWeek day = Qt::Saturday;  // the day of that weekend the contest starts
    QTime start;             // UTC
};

struct ContestWindow {
    std::optional<CalendarRule> calendar;
    std::map<int, QDateTime> startsByYear;  // a year's own start, before the rule
    qint64 lengthMinutes = 0;
};

struct ListenerRules {
    // A report scores per heard station: each station whose exchange was copied is an
    // entry of its own (the line counts up to twice). Otherwise the report is one
    // entry, its heard station Call 1 and its partner Call 2.
    bool perHeardStation = false;
    // A report scored as one entry scores by Call 2 where Call 1 brings no points: the
    // pair's station of the organising country is the one that counts, whichever call
    // it was logged as.
    bool eitherStationScores = false;
    // What a report must hold.
    int requiredCalls = 2;       // 1: the heard call alone will do
    int requiredExchanges = 1;   // exchanges copied (0, 1 or 2)
    bool heardExchangeRequired = true;  // the heard station's own must be among them
    // Points by what was copied, instead of scoring.qsos when given.
    std::optional<int> pointsTwoExchanges;
    std::optional<int> pointsOneExchange;
    // The heard call may count again when not yet counted under this rule.
    BandRule duplicateRule = BandRule::OncePerBand;
    bool duplicateUnlessNewMulti = false;
    // Both stations of a report count once by the rule: a report repeating either of
    // them is a duplicate, and a new multiplier of either lets it count again.
    bool duplicateBothStations = false;
    // The same partner at most this many times (0: no limit), per band or in all.
    int partnerMax = 0;
    bool partnerPerBand = false;
    // The same partner not again within this many minutes (0: no limit).
    int partnerGapMinutes = 0;
    PairRule pairs;
};

// The words of a log's header the contest's robot expects.
struct CabrilloWords {
    QString contest;     // CONTEST: of a 3.0 log
    QString contest2;    // CONTEST: of a 2.0 log, where it differs
    QStringList names;   // other names of the contest a header may give
    QString category2;   // CATEGORY: of a 2.0 log
    std::vector<std::pair<QString, QString>> category3;  // CATEGORY-…: lines of a 3.0 log
};

// One worked example of the file: a listener, his reports and what they score.
struct RulesExample {
    struct Qso {
        int line = 0;  // where it stands in the file
        int band = 0;  // index into kBands
        bool cw = false;
        QString date;  // yyyy-mm-dd
        QString time;  // hh:mm
        QStringList heard;    // call, report, exchange (missing ones empty)
        QStringList partner;
        std::optional<int> points;
        std::optional<int> multis;
        QString verdict;  // "counts" or one of the five kinds
    };
    int line = 0;
    QString name;
    QString location;  // the listener's country, as a prefix or call
    std::vector<Qso> qsos;
    std::optional<int> points;
    std::optional<int> multis;
    std::optional<qint64> total;
};

struct ContestRules {
    QString identifier;
    QString name;
    QString officialRules;  // the address of the rules text
    int rulesYear = 0;      // the year of the rules text the file was written from
    QStringList assumed;    // what the file assumes where the rules text said nothing
    QString path;           // the file it was read from
    QStringList bands;      // "160m" …
    QStringList modes;      // "cw", "ssb"
    std::vector<PointsRule> points;
    std::vector<MultiRule> multis;
    ContestWindow window;
    ListenerRules listener;
    CabrilloWords cabrillo;
    std::vector<RulesExample> examples;

    bool hasBand(int bandIndex) const;
    bool hasMode(bool cw) const;
};

}  // namespace ondalog
