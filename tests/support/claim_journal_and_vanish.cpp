// SPDX-License-Identifier: GPL-3.0-or-later
// A program that claims a journal in a recovery folder, writes it, prints its path and
// ends without a word: no destructor runs, so its lock file stays behind, as after a
// crash. The recovery folder's tests start it to have the journal of a program that is
// gone, on every system.
//
//   claim_journal_and_vanish <recovery folder> <the journal's content>
#include "recovery/recovery_folder.h"
#include "support/test_files.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    ondalog::recovery::RecoveryFolder folder(arguments[1]);
    const std::unique_ptr<ondalog::recovery::ClaimedJournal> claimed = folder.claimNew();
    if (!claimed || !ondalog::testing::writeBytes(claimed->path(), arguments[2].toUtf8()))
        return 1;
    const QByteArray path = claimed->path().toUtf8();
    if (std::fwrite(path.constData(), 1, size_t(path.size()), stdout) != size_t(path.size()) ||
        std::fflush(stdout) != 0)
        return 1;
    std::_Exit(0);
}
