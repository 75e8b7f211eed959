// SPDX-License-Identifier: GPL-3.0-or-later
#include "contest_rules/rules_library.h"

#include <QCoreApplication>

namespace ondalog {

// The zip and the installer bring the rules files in a folder beside the program.
QString installedContestRulesFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/contests");
}

}  // namespace ondalog
