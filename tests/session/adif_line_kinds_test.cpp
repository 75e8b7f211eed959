// SPDX-License-Identifier: GPL-3.0-or-later
// What the export window counts follows the log change by change: after every kind of
// change it is what reading the whole log again gives.
#include "session/adif_line_kinds.h"
#include "log_format/header_block.h"
#include "log_model/log_model.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace ondalog {
namespace {

// Takes one log through loads, additions, insertions, replacements and a removal, with a single
// AdifLineKinds built on it after the first load. After each change the counts it gives for three
// ranges of rows are compared with those of readReportsOfLog, which reads the lines afresh. The
// test never tells the counter of a change, so it must learn of each from the log.
QString report(int i, const char *time = "15:00") {
    Report r;
    r.band = i % 6;
    r.date = QStringLiteral("2024-04-06");
    r.time = QString::fromLatin1(time);
    r.call1 = {QStringLiteral("SP%1ZZ").arg(i), QStringLiteral("59"), QString::number(i)};
    r.call2 = {QStringLiteral("DL%1XX").arg(i), QStringLiteral("59"), QString::number(i + 1)};
    return composeQsoLine(r);
}

void expectAsReadAnew(AdifLineKinds &kinds, const LogModel &log, qsizetype first, qsizetype last) {
    const ReportsOfLog read = readReportsOfLog(log.lines(), first, last);
    const AdifLineKinds::InRows in = kinds.inRows(first, last);
    EXPECT_EQ(in.reports, read.reports.size());
    EXPECT_EQ(in.unreadable, read.unreadable);
}

TEST(AdifLineKinds, FollowEveryChangeOfTheLog) {
    LogModel log;
    HeaderValues header;
    header.usedCall = "SP9-1234";
    log.replaceAll(composeHeaderBlock(header) << report(1) << report(2));
    AdifLineKinds kinds(log);
    auto check = [&](const char *after) {
        SCOPED_TRACE(after);
        expectAsReadAnew(kinds, log, 0, log.count() - 1);
        // These rows stay fixed while the log changes its length. After the load of three lines
        // they lie wholly past the end, and once two more are appended only rows 3 and 4 exist, so
        // both ways of counting must treat rows beyond the end alike.
        expectAsReadAnew(kinds, log, 3, 14);
        expectAsReadAnew(kinds, log, log.count() - 2, log.count() - 1);
    };
    check("the load");
    log.append(report(3, "15:65"));
    check("a report of a time of no day added");
    log.insertLine(13, QStringLiteral("a line typed in"));
    check("a line inserted among the reports");
    log.replaceLine(13, report(4));
    check("that line replaced by a report");
    log.replaceRows(12, 2, {QStringLiteral("SOAPBOX: 73"), QString(), report(5)});
    check("two lines replaced by three");
    log.removeLine(log.count() - 1);
    check("the last line removed");
    log.insertLine(0, QStringLiteral("QSO: 14000 PH 2024-04-06 1500 SP5ZZZ 59 001 OK1ABC 59 002"));
    check("a report before the header, which makes the header lines lines of no report");
    log.replaceAll({report(6), QStringLiteral("X-QSO: heard twice"), report(7)});
    check("another log loaded");
    log.appendLines({report(8), QStringLiteral("QSO: 50100 PH 2024-04-06 1500 A 59 1 B 59 2")});
    check("two lines appended at once");
}

}  // namespace
}  // namespace ondalog
