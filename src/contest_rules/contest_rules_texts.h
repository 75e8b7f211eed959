// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"

namespace ondalog {

// The two texts with the same arguments put in.
Bilingual withArguments(const Bilingual &text, const QStringList &arguments);

// Texts of the contest rules: why a rules file is refused, why a report does not
// count, and what the command line prints.
namespace contest_rules_text {
// A refused rules file: %1 the file, %2 its line, %3 the reason.
extern const Bilingual kRefusedFile;
// Reasons a rules file is refused.
extern const Bilingual kNotUtf8;         // %1 the line of the first such byte
extern const Bilingual kYamlSyntax;      // %1 yaml-cpp's own words
extern const Bilingual kUnknownKey;      // %1 the key, %2 where it stands
extern const Bilingual kUnknownTopKey;   // %1 a key of the file's top level
extern const Bilingual kMissingKey;      // %1 the key
extern const Bilingual kNotAMap;         // %1 the key
extern const Bilingual kNotAList;        // %1 the key
extern const Bilingual kNotAText;        // %1 the key
extern const Bilingual kNotANumber;      // %1 the key, %2 the value
extern const Bilingual kUnknownValue;    // %1 the key, %2 the value, %3 the values it takes
extern const Bilingual kBadDuration;     // %1 the value
extern const Bilingual kBadDateTime;     // %1 the value
extern const Bilingual kUnreadableFile;  // %1 the system's reason
extern const Bilingual kSameIdentifier;  // %1 the identifier, %2 the other file

// The five kinds of a report that does not count fully, as the command line prints
// them (the same words in both languages) and as they are named on screen.
extern const Bilingual kDuplicate;      // %1 the line it repeats, %2 the rule
extern const Bilingual kPartnerLimit;   // %1 the partner, %2 which appearance (a number in Polish, "4th" in English), %3 the lines it counts against
extern const Bilingual kPartnerTooSoon; // %1 the partner, %2 minutes, %3 the line before
extern const Bilingual kOutsideWindow;  // %1 the window's start, %2 its end
extern const Bilingual kNoDate;         // a report whose date or time cannot be read
extern const Bilingual kIncomplete;     // %1 what it lacks
extern const Bilingual kLacksCall2;
extern const Bilingual kLacksHeardExchange;
extern const Bilingual kLacksExchange;
extern const Bilingual kLacksExchanges;
extern const Bilingual kNotEligible;       // %1 why
extern const Bilingual kPairOneFrom;       // %1 the countries
extern const Bilingual kPairExactlyOne;    // %1 the countries
extern const Bilingual kPairAcross;        // %1 the continent
extern const Bilingual kNoPoints;          // no points rule holds for the pair
extern const Bilingual kOtherBand;         // %1 the band
extern const Bilingual kOtherMode;         // %1 the mode
extern const Bilingual kUnknownCountry;    // %1 the call
extern const Bilingual kPartOfReport;      // %1 the heard call, %2 the reason: one side of a report scored per station
// Names of the duplicate rules in the reasons.
extern const Bilingual kRulePerBand;
extern const Bilingual kRulePerBandAndMode;
extern const Bilingual kRuleOnce;
extern const Bilingual kRuleUnlessNewMulti;

// The command line.
extern const Bilingual kContestsHelp;
extern const Bilingual kScoreHelp;
extern const Bilingual kScoreFileArgument;
extern const Bilingual kContestHelp;
extern const Bilingual kContestArgument;
extern const Bilingual kLocationHelp;
extern const Bilingual kLocationArgument;
extern const Bilingual kScoreLine;          // %1 points, %2 multipliers, %3 total
extern const Bilingual kOnlyWithScore;      // --contest or --location without --score
extern const Bilingual kUnknownContest;     // %1 the identifier
extern const Bilingual kNoContest;          // the header names none the program knows: %1 its name
extern const Bilingual kUnknownLocation;    // %1 the call or prefix
extern const Bilingual kNoCountryFile;
extern const Bilingual kAssumedMark;        // after a contest that assumes some of its rules
}  // namespace contest_rules_text

}  // namespace ondalog
