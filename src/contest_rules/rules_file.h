// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "contest_rules/contest_rules.h"
#include "base/language.h"

#include <QByteArrayView>

#include <optional>

namespace ondalog {

// Why a rules file was refused: where and what.
struct RulesFileProblem {
    QString path;
    int line = 0;  // counted from 1; 0 for the file as a whole
    Bilingual reason;

    // "Rules file PATH, line N: REASON".
    QString describe(Language language) const;
};

// A rules file read: its rules, or why it was refused.
struct RulesFileReading {
    std::optional<ContestRules> rules;
    std::optional<RulesFileProblem> problem;
};

// Reads the rules of one contest from a YAML file in UTF-8. A file in another
// encoding, one that is not YAML, one with a key the reader does not know, a missing
// key or a value of the wrong kind is refused with its line and reason.
RulesFileReading readRulesText(QByteArrayView content, const QString &path);
RulesFileReading readRulesFile(const QString &path);

}  // namespace ondalog
