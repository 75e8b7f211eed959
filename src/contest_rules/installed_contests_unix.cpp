// SPDX-License-Identifier: GPL-3.0-or-later
#include "contest_rules/rules_library.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ondalog {

// The build tree keeps a copy beside the program, so that a program not yet installed
// finds its contests; an installed one finds them in the system's data folder.
QString installedContestRulesFolder() {
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/contests");
        if (QFileInfo(beside).isDir())
            return beside;
    }
    return QStringLiteral(ONDALOG_CONTESTS_DIR);
}

}  // namespace ondalog
