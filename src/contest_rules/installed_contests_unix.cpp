// SPDX-License-Identifier: GPL-3.0-or-later
#include "contest_rules/rules_library.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ondalog {

// The build tree keeps a copy beside the program, so that a program not yet installed
// finds its contests; an installed one finds them in the data folder beside its bin
// folder (/usr/bin/ondalog: /usr/share/ondalog/contests, whatever the prefix the
// package was built with), else where it was configured to be installed.
QString installedContestRulesFolder() {
    if (QCoreApplication::instance()) {
        const QString program = QCoreApplication::applicationDirPath();
        for (const QString &folder : {program + QStringLiteral("/contests"),
                                      program + QStringLiteral("/" ONDALOG_CONTESTS_FROM_PROGRAM)})
            if (QFileInfo(folder).isDir())
                return QFileInfo(folder).canonicalFilePath();
    }
    return QStringLiteral(ONDALOG_CONTESTS_DIR);
}

}  // namespace ondalog
