// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/call_data.h"
#include "contest_rules/rules_library.h"
#include "base/language.h"

#include <QString>

namespace ondalog {

// What a command of the command line prints, and how the process ends.
struct CommandAnswer {
    QString out;
    QString err;
    int exitCode = 0;
};

// The contests known, one line each: identifier, name, the address and year of their
// rules, and whether the file assumes some of them; refused rules files after, on
// standard error.
CommandAnswer listContests(const ContestRulesPlaces &places, Language language);

// What to score and by what.
struct ScoreRequest {
    QString file;
    QString contest;   // an identifier; empty: the one the header's CONTEST: names
    QString location;  // a prefix or call; empty: the header's CALLSIGN:
};

// The verdicts on a log file's QSO: lines that do not count fully, "N: KIND: reason"
// (N the file's line number), then "score: P points, M multipliers, total T". An
// unknown contest, an unreadable file or a listener whose country is not known gives
// its reason on standard error and exit code 2.
CommandAnswer scoreLog(const ScoreRequest &request, const ContestRulesPlaces &places,
                       const CallDataPlaces &callData, Language language);

// The call data places of a run for a real user, as the window's run has them.
CallDataPlaces commandLineCallData();

}  // namespace ondalog
