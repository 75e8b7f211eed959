// SPDX-License-Identifier: GPL-3.0-or-later
// The ADIF export written as a stream, chunk by chunk: byte for byte what the whole
// file made at once holds, for a table of logs; and the durable save it goes through,
// cancelled or failing.
#include "adif/adif.h"
#include "adif/adif_export.h"
#include "adif/adif_stream.h"
#include "errors/app_error.h"
#include "log_format/header_block.h"
#include "log_format/log_bytes.h"
#include "log_format/qso_line.h"
#include "support/gtest_qt_printers.h"
#include "support/log_file_failures.h"
#include "support/real_failures.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>

#include <atomic>
#include <optional>

namespace ondalog {
namespace {

using testing::filesIn;
using testing::readBytes;
using testing::writeBytes;

const QDateTime kCreated(QDate(2024, 4, 7), QTime(9, 30, 5), QTimeZone::utc());

Report reportNumber(int i, const QString &call1, const QString &call2) {
    Report r;
    r.band = i % 6;
    r.mode = i % 2 ? Mode::CW : Mode::SSB;
    r.date = QStringLiteral("2024-04-%1").arg(1 + i % 28, 2, 10, QChar(u'0'));
    r.time = QStringLiteral("%1:%2").arg(i / 60 % 24, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0'));
    r.call1 = {call1, i % 2 ? QStringLiteral("599") : QStringLiteral("59"),
               QString::number(i % 1000).rightJustified(3, u'0')};
    r.call2 = {call2, i % 5 ? QStringLiteral("579") : QString(),
               i % 7 ? QString::number(i) : QStringLiteral("WA")};
    return r;
}

// Lines of every kind an export meets, over and over: Ondalog's own reports (Polish
// letters and letters no code page holds among them), other programs' lines, lines it
// cannot read, header lines after the reports, blank lines.
QStringList mixedLog(int reports, const QString &callsign = QStringLiteral("SP9-ŁÓDŹ 1")) {
    QStringList lines{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: ") + callsign,
                      QStringLiteral("CONTEST: SP-DX-CONTEST")};
    for (int i = 0; i < reports; ++i) {
        switch (i % 10) {
        case 3:
            lines << composeQsoLine(reportNumber(i, QStringLiteral("SP9ŁÓŻ"), QStringLiteral("DL1ßÄ")));
            break;
        case 4:
            lines << QStringLiteral("QSO: 14025 CW 2024-03-16 1402 SP9XYZ 599 001 OK1ABC 599 %1").arg(i);
            break;
        case 5:
            lines << QStringLiteral("QSO:  3525 CW 2024-04-06 2301 DL/SP9XYZ/P 599 WA\tOK1ABC 599 017");
            break;
        case 6:
            lines << QStringLiteral("QSO: 14000 PH 2024-02-30 1500 SP5ZZZ 59 001 OK1ABC 59 002");
            break;
        case 7:
            lines << (i % 20 == 7 ? QStringLiteral("SOAPBOX: heard after the contest") : QString());
            break;
        case 8: lines << QStringLiteral("notes: a listener's own line %1").arg(i); break;
        case 9:
            lines << composeQsoLine(reportNumber(i, QStringLiteral("UA3Ж"), QStringLiteral("R\x01X")));
            break;
        default:
            lines << composeQsoLine(reportNumber(i, QStringLiteral("SP%1ABC").arg(i % 10),
                                                 QStringLiteral("OK%1XYZ").arg(i % 7)));
            break;
        }
    }
    return lines;
}

struct StreamCase {
    const char *name;
    int reports;
    TextEncoding encoding;
    qsizetype first, last;  // the rows chosen; -1 for the last row
    bool recordPerStation;
    OwnReport ownReport;
    const char *contestId;
};

void PrintTo(const StreamCase &c, std::ostream *out) { *out << c.name; }

struct Old {
    QByteArray bytes;
    qsizetype records, reports, unreadable;
    QList<AsciiReplacement> replaced;
};

AdifOptions optionsOf(const StreamCase &c, const QString &swlCall) {
    AdifOptions options;
    options.recordPerStation = c.recordPerStation;
    options.ownReport = c.ownReport;
    options.stationCallsign = swlCall;
    options.contestId = QString::fromUtf8(c.contestId);
    return options;
}

// What the export made the whole file at once of.
Old wholeFile(const QStringList &lines, qsizetype first, qsizetype last, const StreamCase &c) {
    const ReportsOfLog read = readReportsOfLog(lines, first, last);
    Old old;
    const QList<AdifRecord> records = adifRecords(read.reports, optionsOf(c, read.swlCall), &old.replaced);
    old.bytes = adifFileBytes(records, kCreated);
    old.records = records.size();
    old.reports = read.reports.size();
    old.unreadable = read.unreadable.size();
    return old;
}

// Every chunk of the stream one after the other.
QByteArray streamed(AdifByteStream &stream, qsizetype chunk) {
    QByteArray all, part;
    bool more = true;
    while (more) {
        part.resize(0);
        more = stream.next(part, chunk);
        all += part;
    }
    return all;
}

class AdifStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(AdifStream, WritesWhatTheWholeFileHeld) {
    const StreamCase c = GetParam();
    const QStringList lines = mixedLog(c.reports);
    LogBytes bytes(c.encoding);
    bytes.replaceRows(0, 0, lines);
    const qsizetype last = c.last < 0 ? lines.size() - 1 : c.last;
    const Old old = wholeFile(lines, c.first, last, c);
    ASSERT_GT(old.records, 0);

    const AdifExportLines chosen{bytes, c.first, last};
    const AdifLogHeader header = adifLogHeader(bytes);
    const ReportsOfLog read = readReportsOfLog(lines);
    EXPECT_EQ(header.swlCall, read.swlCall);
    EXPECT_EQ(header.contest, read.contest);
    const AdifOptions options = optionsOf(c, header.swlCall);

    // In chunks of any size: a line's records never part between two.
    for (const qsizetype chunk : {qsizetype(1), qsizetype(4000), kAdifChunk}) {
        AdifByteStream stream(chosen, options, kCreated);
        ASSERT_EQ(streamed(stream, chunk), old.bytes) << "in chunks of " << chunk;
        EXPECT_EQ(stream.linesDone(), stream.linesTotal());
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("log.adi");
    qsizetype lastDone = -1, total = -1;
    AdifExportWatch watch;
    watch.progress = [&](qsizetype done, qsizetype of) {
        EXPECT_GE(done, lastDone);
        lastDone = done;
        total = of;
    };
    const AdifExportDone done = writeAdifFile(path, chosen, options, kCreated, watch);
    EXPECT_FALSE(done.cancelled);
    EXPECT_EQ(readBytes(path), old.bytes);
    EXPECT_EQ(done.records, old.records);
    EXPECT_EQ(done.reports, old.reports);
    EXPECT_EQ(done.unreadable, old.unreadable);
    EXPECT_EQ(done.replaced, old.replaced);
    EXPECT_EQ(lastDone, total);
    EXPECT_EQ(filesIn(dir.path()), QStringList{"log.adi"});
}

constexpr qsizetype kHeader = 3;  // the lines of mixedLog's header

INSTANTIATE_TEST_SUITE_P(
    AdifExport, AdifStream,
    ::testing::Values(
        StreamCase{"small log, two records a report", 30,
                   TextEncoding::Windows1250, 0, -1, true, OwnReport::LeftOut, ""},
        StreamCase{"small log, one record a report", 30,
                   TextEncoding::Windows1250, 0, -1, false, OwnReport::LeftOut, "SP-DX"},
        StreamCase{"own report fixed per mode", 30,
                   TextEncoding::Windows1250, 0, -1, true, OwnReport::FixedPerMode, "SP-DX"},
        StreamCase{"own report as heard", 30,
                   TextEncoding::Windows1250, 0, -1, false, OwnReport::AsHeard, "Łódź contest"},
        StreamCase{"a UTF-8 log", 30,
                   TextEncoding::Utf8, 0, -1, true, OwnReport::AsHeard, ""},
        StreamCase{"lines selected among the reports", 30,
                   TextEncoding::Windows1250, kHeader + 3, kHeader + 17, true, OwnReport::FixedPerMode, ""},
        StreamCase{"lines selected from the header on", 30,
                   TextEncoding::Windows1250, 1, kHeader + 4, false, OwnReport::LeftOut, ""},
        StreamCase{"a large log of many chunks", 40000,
                   TextEncoding::Windows1250, 0, -1, true, OwnReport::AsHeard, "SP-DX"},
        StreamCase{"a large UTF-8 log, selected", 40000,
                   TextEncoding::Utf8, 5000, 35000, false, OwnReport::FixedPerMode, ""}),
    [](const auto &info) { return ::testName(info.param.name); });

// The records a report gives, whatever its letters: the fast path for plain ASCII and
// the folding of the rest write the same bytes as the records made one by one.
TEST(AdifStream, EachReportsRecordsAreTheWholeFilesLines) {
    const QStringList calls{"SP9XYZ", "SP9ŁÓŻ", "DL1ßÄ", "UA3Ж", "R\x01X", "a\x7f" "b", "DL/SP9XYZ/P"};
    for (const QString &call : calls) {
        Report r = reportNumber(3, call, QStringLiteral("OK1ABC"));
        r.call1.report = call;  // a report of any letters, as another program's line may hold
        r.call2.serial = QStringLiteral("0");
        for (const bool perStation : {true, false}) {
            for (const OwnReport own : {OwnReport::LeftOut, OwnReport::FixedPerMode, OwnReport::AsHeard}) {
                AdifOptions options;
                options.recordPerStation = perStation;
                options.ownReport = own;
                options.stationCallsign = call;
                options.contestId = QStringLiteral(" CQ-WW-CW ");
                QList<AsciiReplacement> oldReplaced;
                const QList<AdifRecord> records = adifRecords({{0, r}}, options, &oldReplaced);
                QByteArray old;
                for (const AdifRecord &record : records)
                    old += adifRecordBytes(record) + "\r\n";
                AdifRecordWriter writer(options);
                QByteArray streamed;
                writer.append(streamed, r);
                EXPECT_EQ(streamed, old) << call.toStdString();
                EXPECT_EQ(writer.replaced(), oldReplaced) << call.toStdString();
                EXPECT_EQ(writer.records(), records.size());
            }
        }
    }
}

class AdifStreamSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("log.adi");
        ASSERT_TRUE(writeBytes(path, "OLD EXPORT\r\n"));
        lines.replaceRows(0, 0, mixedLog(20000));
    }
    void expectOldFileAlone() {
        EXPECT_EQ(readBytes(path), "OLD EXPORT\r\n");
        EXPECT_EQ(filesIn(dir.path()), QStringList{"log.adi"});
    }
    QTemporaryDir dir;
    QString path;
    LogBytes lines;
};

// Cancelled before it starts, after a chunk, or while its last chunk is made: no file,
// no temporary file, the older export whole.
TEST_F(AdifStreamSave, CancelLeavesTheOlderFileWhole) {
    for (const int cancelAfter : {0, 1, 1000}) {
        std::atomic<bool> cancel = cancelAfter == 0;
        int chunks = 0;
        AdifExportWatch watch;
        watch.cancel = &cancel;
        watch.progress = [&](qsizetype done, qsizetype total) {
            if (++chunks == cancelAfter || (cancelAfter == 1000 && done == total))
                cancel = true;
        };
        const AdifExportDone done = writeAdifFile(path, {lines, 0, lines.count() - 1}, {}, kCreated, watch);
        EXPECT_TRUE(done.cancelled) << cancelAfter;
        expectOldFileAlone();
    }
}

// The disk fills up in the middle of the export: the system's reason, the older export
// whole, no temporary file.
TEST_F(AdifStreamSave, FailedWriteSaysWhyAndKeepsTheOlderFile) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "a file size limit is a Unix resource limit";
#else
    std::optional<FileError> error;
    {
        testing::FileSizeLimit limit(1500000);
        ASSERT_TRUE(limit.active());
        try {
            writeAdifFile(path, {lines, 0, lines.count() - 1}, {}, kCreated);
        } catch (const FileError &e) {
            error = e;
        }
    }
    ASSERT_TRUE(error) << "the export reported success";
    EXPECT_EQ(error->describe(Language::English),
              "Cannot write file " + QDir::toNativeSeparators(path) + ": File too large.");
    expectOldFileAlone();
#endif
}

// The lines copied for the export are those of the moment it was asked for, whatever
// the log does afterwards.
TEST_F(AdifStreamSave, CopyOfTheLinesKeepsThemAsTheyWere) {
    const AdifExportLines copy{lines, 0, lines.count() - 1};
    AdifByteStream before(copy, {}, kCreated);
    const QByteArray expected = streamed(before, kAdifChunk);
    const QString firstReport = lines.line(kHeader);
    lines.replaceRows(kHeader, 1, {QStringLiteral("QSO: changed")});
    lines.append(firstReport);
    EXPECT_EQ(copy.lines.line(kHeader), firstReport);
    const AdifExportDone done = writeAdifFile(path, copy, {}, kCreated);
    EXPECT_FALSE(done.cancelled);
    EXPECT_EQ(readBytes(path), expected);
}

}  // namespace
}  // namespace ondalog
