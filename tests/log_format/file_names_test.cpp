// SPDX-License-Identifier: GPL-3.0-or-later
// File names proposed by a save and SWL calls taken from a loaded file's name.
#include "log_format/file_names.h"

#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

using namespace ondalog;

TEST(ProposedFileName, FromSwlCall) {
    const std::pair<QString, QString> cases[] = {
        {"SP9-1234", "sp9-1234.cbr"},
        {"DL1ABC/P", "dl1abc_p.cbr"},
        {"DL/SP9XYZ/P", "dl_sp9xyz_p.cbr"},  // never a name inside another folder
        {"A\\B\\C", "a_b_c.cbr"},
        {"//", "__.cbr"},
        {"A/B\\C", "a_b_c.cbr"},
        {"", ".cbr"},
        {"ŁÓDŹ1", "ŁÓdŹ1.cbr"},  // letters beyond A-Z keep their case
    };
    for (const auto &[call, name] : cases)
        EXPECT_EQ(proposedFileName(call), name) << call.toStdString();
}

TEST(SwlCallFromFileName, TakesThePartBeforeDotCbr) {
    const std::pair<QString, QString> cases[] = {
        {"/home/jan/logs/dl1abc_p.cbr", "dl1abc_p"},
        {"/home/jan/a.cbr.bak", "a"},
        {"/home/jan/LOG.CBR", "LOG"},  // file names on Windows and macOS ignore case
        {"/home/jan/Sp9xyz.Cbr", "Sp9xyz"},
        {"/home/jan/A.CBR.bak", "A"},
        {"/home/jan/log.txt", ""},
        {"/home/x.cbr/log.cbr", "log"},
        {"sp9.cbr", "sp9"},
        {"/a/.cbr", ""},
    };
    for (const auto &[path, call] : cases)
        EXPECT_EQ(swlCallFromFileName(path, QStringLiteral("/")), call) << path.toStdString();
}

TEST(SwlCallFromFileName, FolderPartGoesWithThePlatformsSeparators) {
    EXPECT_EQ(swlCallFromFileName("C:\\logs\\sp9abc.cbr", QStringLiteral("\\/")), "sp9abc");
    EXPECT_EQ(swlCallFromFileName("C:/logs/sp9abc.cbr", QStringLiteral("\\/")), "sp9abc");
    // Where the backslash is no separator it is part of the name.
    EXPECT_EQ(swlCallFromFileName("/logs/a\\b.cbr", QStringLiteral("/")), "a\\b");
}
