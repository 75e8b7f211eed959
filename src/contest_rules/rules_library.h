// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "contest_rules/contest_rules.h"
#include "contest_rules/rules_file.h"

#include <QString>

#include <vector>

namespace ondalog {

// Where rules files are looked for: the listener's own in "contests" under his data
// folder, and those installed with the program.
struct ContestRulesPlaces {
    QString userFolder;
    QString installedFolder;
};

// The folder of the rules files installed with the program: beside the program on
// Windows (as the zip and the installer lay it out) and in a build tree, else the
// system's data folder.
QString installedContestRulesFolder();

// The places of a run for a real user (or, with the standard folders in test mode,
// the test's).
ContestRulesPlaces contestRulesPlaces();

// The name of a rules file: anything ending ".yaml" or ".yml".
bool isRulesFileName(const QString &name);

// The contests of all rules files read, and the files refused. The listener's own file
// of a contest stands in for the installed one; a second file of the same contest in
// one folder is refused.
struct ContestLibrary {
    std::vector<ContestRules> contests;  // by identifier
    std::vector<RulesFileProblem> problems;

    // The contest with this identifier, in any case.
    const ContestRules *byIdentifier(QStringView identifier) const;
    // The contest a header's CONTEST: names: its identifier, its robot's words or one
    // of its other names, compared in capitals without hyphens, spaces and
    // underscores, and as the ADIF contest identifiers map them.
    const ContestRules *byHeaderName(QStringView name) const;
};

ContestLibrary readContestLibrary(const ContestRulesPlaces &places);

}  // namespace ondalog
