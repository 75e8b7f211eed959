#pragma once

#include <QStringList>

#include <optional>

namespace ondalog {

// What the command line asks of this run.
struct CommandLine {
    // Set when the process is to end at once with this code: a refused argument, whose
    // reason has been printed on standard error.
    std::optional<int> exitCode;
    // The log file to load at start, as an absolute path; empty for none.
    QString fileToLoad;
};

// Reads the program's arguments (the program's name first): one optional log file.
// --help, --help-all and --version print their text and end the process, as
// QCommandLineParser does; any other option, or a second file, is refused.
CommandLine readCommandLine(const QStringList &arguments);

}  // namespace ondalog
