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
        // Nothing Windows refuses in a file name, on any system.
        {"SP<9>:\"|?*", "sp_9______.cbr"},
        {"SP9\tX\x01\x1f", "sp9_x__.cbr"},
        {"SP9.", "sp9..cbr"},  // a dot or space only inside the name, never at its end
        {"SP9 ", "sp9 .cbr"},
        // Nor a device's name, with an extension or without.
        {"CON", "con_.cbr"},
        {"PRN", "prn_.cbr"},
        {"AUX", "aux_.cbr"},
        {"NUL", "nul_.cbr"},
        {"COM1", "com1_.cbr"},
        {"COM9", "com9_.cbr"},
        {"LPT1", "lpt1_.cbr"},
        {"LPT9", "lpt9_.cbr"},
        {"COM²", "com²_.cbr"},
        {"CONIN$", "conin$_.cbr"},
        {"NUL.X", "nul_.x.cbr"},
        {"AUX  .X", "aux_  .x.cbr"},
        {"Con", "con_.cbr"},
        // Names that only look like one stay as the call gives them.
        {"COM0", "com0.cbr"},
        {"COM10", "com10.cbr"},
        {"CONS", "cons.cbr"},
        {"SP9CON", "sp9con.cbr"},
        {"X.CON", "x.con.cbr"},
    };
    for (const auto &[call, name] : cases)
        EXPECT_EQ(proposedFileName(call), name) << call.toStdString();
}

// A log saved under the name proposed for its call and loaded again gives a call that
// proposes the same name, so that the log keeps its name from one save to the next.
TEST(ProposedFileName, LoadedBackProposesTheSameName) {
    const QString calls[] = {"SP9-1234", "DL/SP9XYZ/P", "A\\B", "CON", "NUL.X", "AUX .X",
                             "COM1", "SP9?", "ŁÓDŹ1", "A.CBR", "SP9.CBR.CBR", "X.CBRY", ""};
    for (const QString &call : calls) {
        const QString name = proposedFileName(call);
        EXPECT_EQ(proposedFileName(swlCallFromFileName("/logs/" + name, QStringLiteral("/")).toUpper()),
                  name)
            << call.toStdString();
    }
}

TEST(SwlCallFromFileName, TakesThePartBeforeDotCbr) {
    const std::pair<QString, QString> cases[] = {
        {"/home/jan/logs/dl1abc_p.cbr", "dl1abc_p"},
        {"/home/jan/a.cbr.bak", "a"},
        {"/home/jan/a.cbr.cbr", "a.cbr"},  // the name proposed for the call A.CBR
        {"/home/jan/a.cbr.cbr.bak", "a.cbr"},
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
