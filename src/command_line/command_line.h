// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

namespace ondalog {

// What the command line asks of this run.
struct CommandLine {
    // Set when the process is to end at once with this code: after --version, or for a
    // refused argument, whose reason has been printed on standard error.
    std::optional<int> exitCode;
    // The log file to load at start, as an absolute path; empty for none.
    QString fileToLoad;
};

// Reads the program's arguments (the program's name first): one optional log file.
// --help and --help-all print their text and end the process, as QCommandLineParser
// does; --version prints the version and the licence; any other option, or a second
// file, is refused. Qt's texts among them follow the command line's language.
CommandLine readCommandLine(const QStringList &arguments);

// False when the arguments may hold options that only a window system application knows
// and takes out of its arguments (-platform, -style and the like), or ask for
// --help-all, which lists them: they are then read under such an application.
bool answeredWithoutWindowSystem(const QStringList &arguments);

}  // namespace ondalog
