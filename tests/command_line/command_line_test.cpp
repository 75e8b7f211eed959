// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: one optional log file, made absolute; anything else is refused
// with a reason on standard error.
#include "command_line/command_line.h"
#include "support/gtest_qt_printers.h"
#include "ui_text/command_line_texts.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace ondalog {
namespace {

// Runs readCommandLine over two tables of argument lists and checks both of its outcomes. An
// accepted list leaves exitCode unset and gives an absolute path or an empty one; a refused list
// gives exit code 1, no file and a message on standard error. Each row of a table becomes a test
// of its own, named from the row through testName, and the program's name is put in front of its
// arguments.
struct AcceptedCase {
    const char *name;
    QStringList arguments;  // after the program's name
    QString fileToLoad;     // relative to the current folder; empty for none
};

class AcceptedCommandLineTest : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedCommandLineTest, GivesTheFileToLoad) {
    const AcceptedCase &c = GetParam();
    const CommandLine commandLine = readCommandLine(QStringList{"ondalog"} + c.arguments);
    EXPECT_EQ(commandLine.exitCode, std::nullopt);
    // absoluteFilePath leaves a name that is already absolute as it is, so /tmp/sp9-1234.cbr is
    // expected unchanged. The empty name is handled apart, because it would otherwise turn into
    // the path of the current folder.
    const QString expected =
        c.fileToLoad.isEmpty() ? QString() : QDir::current().absoluteFilePath(c.fileToLoad);
    EXPECT_EQ(commandLine.fileToLoad, expected);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, AcceptedCommandLineTest,
    ::testing::Values(AcceptedCase{"nothing", {}, {}},
                      AcceptedCase{"relative name", {"log.cbr"}, "log.cbr"},
                      AcceptedCase{"name in a folder", {"logs/dl1abc_p.cbr"}, "logs/dl1abc_p.cbr"},
                      AcceptedCase{"absolute name", {"/tmp/sp9-1234.cbr"}, "/tmp/sp9-1234.cbr"},
                      AcceptedCase{"name with a space", {"my log.cbr"}, "my log.cbr"},
                      AcceptedCase{"name like an option after --", {"--", "-x.cbr"}, "-x.cbr"}),
    [](const auto &info) { return testName(info.param.name); });

struct RefusedCase {
    const char *name;
    QStringList arguments;
    QString reason;  // what standard error names, in English
};

class RefusedCommandLineTest : public ::testing::TestWithParam<RefusedCase> {
protected:
    // The message is expected to begin with "Ondalog: ", so the name has to be set before
    // readCommandLine runs.
    void SetUp() override { QCoreApplication::setApplicationName(QStringLiteral("Ondalog")); }
};

TEST_P(RefusedCommandLineTest, EndsWithAReasonAndTheWayToTheHelp) {
    const RefusedCase &c = GetParam();
    ::testing::internal::CaptureStderr();
    const CommandLine commandLine = readCommandLine(QStringList{"ondalog"} + c.arguments);
    // Fetching the text also ends the capture, so it comes before the checks.
    const QString printed = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(commandLine.exitCode, 1);
    EXPECT_EQ(commandLine.fileToLoad, QString());
    // The reasons in the table are English, so the first line is compared only when that language
    // is in use; the closing line is compared in either.
    const Language language = commandLineLanguage();
    if (language == Language::English) {
        EXPECT_TRUE(printed.startsWith("Ondalog: " + c.reason + "\n")) << printed.toStdString();
    }
    EXPECT_TRUE(printed.endsWith("\n" + command_line_text::kSeeHelp.in(language) + "\n"))
        << printed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedCommandLineTest,
    ::testing::Values(
        RefusedCase{"unknown long option", {"--frobnicate"}, "Unknown option 'frobnicate'."},
        RefusedCase{"unknown short option", {"-x", "log.cbr"}, "Unknown option 'x'."},
        RefusedCase{"value for version", {"--version=2"}, "Unexpected value after '--version'."},
        RefusedCase{"two files", {"a.cbr", "b.cbr"}, "Only one file can be given."}),
    [](const auto &info) { return testName(info.param.name); });

}  // namespace
}  // namespace ondalog
