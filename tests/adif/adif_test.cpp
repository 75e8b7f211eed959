// SPDX-License-Identifier: GPL-3.0-or-later
// The ADIF export: a log's reports as SWL records, read back with the tests' own ADIF
// reader and compared field by field with the reports they came from.
#include "base/build_info.h"
#include "adif/adif.h"
#include "adif/adif_export.h"
#include "adif/contest_ids.h"
#include "log_format/header_block.h"
#include "log_format/qso_line.h"
#include "support/adif_reader.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QTimeZone>

namespace ondalog {

// Shown as the Cabrillo 3.0 tests show it.
void PrintTo(const AsciiReplacement &r, std::ostream *out);

namespace {

using testing::AdifFields;
using testing::readAdif;

using FieldMap = QMap<QByteArray, QByteArray>;

// Order is lost here, and a field that stood twice would keep its last data alone, so this suits
// comparing what a record holds. The order of the fields is left to the test that compares a
// record's bytes.
FieldMap mapOf(const AdifFields &fields) {
    FieldMap map;
    for (const auto &[name, data] : fields.fields)
        map.insert(name, data);
    return map;
}

// One station of a report as the log holds it, and what its record must hold.
struct Station {
    const char *call, *report, *serial;  // as typed into the log
    const char *adifCall;                 // CALL, in ASCII
    // Report and serial joined by a space; with no report the serial stands alone, "" and "123456"
    // giving "123456". With both empty the field must be absent.
    const char *srxString;                // SRX_STRING, nullptr for none
    // The serial as a number, so leading zeros go: "017" gives "17" and "000" gives "0". A serial
    // with letters, such as "K", and an empty one give no SRX.
    const char *srx;                      // SRX, nullptr for none
};

// Both stations share the band, mode, date and time, so these expectations stand once here and the
// rest in each Station. The band is an index, from 0 for 160m to 5 for 10m in the table below.
struct ReportCase {
    const char *name;
    int band;
    Mode mode;
    const char *date, *time;
    Station call1, call2;
    // Date and time lose their separators on the way out: "2024-04-06" becomes "20240406" and
    // "15:00" becomes "1500".
    const char *adifBand, *adifMode, *qsoDate, *timeOn;
};

// Every band and mode, serials that are no numbers, letters beyond ASCII and calls
// with slashes.
const ReportCase kReports[] = {
    {"160m SSB, serials with leading zeros", 0, Mode::SSB, "2024-04-06", "15:00",
     {"SP5ZZZ", "59", "001", "SP5ZZZ", "59 001", "1"},
     {"OK1ABC", "59", "017", "OK1ABC", "59 017", "17"}, "160m", "SSB", "20240406", "1500"},
    {"80m CW, four-digit serial", 1, Mode::CW, "2024-04-06", "23:59",
     {"DL2XX", "599", "1234", "DL2XX", "599 1234", "1234"},
     {"G4AAA", "599", "5", "G4AAA", "599 5", "5"}, "80m", "CW", "20240406", "2359"},
    {"40m SSB, a province for a serial", 2, Mode::SSB, "2024-04-07", "00:00",
     {"SP9KAT", "59", "K", "SP9KAT", "59 K", nullptr},
     {"HA5X", "59", "115", "HA5X", "59 115", "115"}, "40m", "SSB", "20240407", "0000"},
    {"20m CW, calls with slashes", 3, Mode::CW, "2024-04-07", "09:30",
     {"DL/SP9XYZ/P", "599", "042", "DL/SP9XYZ/P", "599 042", "42"},
     {"9A1A/MM", "599", "WA", "9A1A/MM", "599 WA", nullptr}, "20m", "CW", "20240407", "0930"},
    {"15m SSB, Polish letters", 4, Mode::SSB, "2024-04-07", "12:05",
     {"SP5ŻAB", "59", "ŁD", "SP5ZAB", "59 LD", nullptr},
     {"LY1X", "59", "ŚW", "LY1X", "59 SW", nullptr}, "15m", "SSB", "20240407", "1205"},
    {"10m CW, report and serial left empty", 5, Mode::CW, "2024-04-07", "14:59",
     {"S51A", "", "", "S51A", nullptr, nullptr},
     {"YL2AB", "599", "000", "YL2AB", "599 000", "0"}, "10m", "CW", "20240407", "1459"},
    {"20m SSB, six-digit serial, serial only", 3, Mode::SSB, "2024-12-31", "23:00",
     {"OH2BH", "", "123456", "OH2BH", "123456", "123456"},
     {"ES5Q", "5", "31", "ES5Q", "5 31", "31"}, "20m", "SSB", "20241231", "2300"},
};

// Takes the typed strings over as UTF-8, since the table holds letters such as Ż, and leaves the
// expectations behind. Several tests start from such a report and then spoil or change one part of
// it.
Report reportOf(const ReportCase &c) {
    Report r;
    r.band = c.band;
    r.mode = c.mode;
    r.date = QString::fromUtf8(c.date);
    r.time = QString::fromUtf8(c.time);
    r.call1 = {QString::fromUtf8(c.call1.call), QString::fromUtf8(c.call1.report),
               QString::fromUtf8(c.call1.serial)};
    r.call2 = {QString::fromUtf8(c.call2.call), QString::fromUtf8(c.call2.report),
               QString::fromUtf8(c.call2.serial)};
    return r;
}

HeaderValues header() {
    HeaderValues v;
    v.contest = "SP-DX-CONTEST";
    v.usedCall = "SP9-1234";
    v.category = "SWL";
    v.claimedScore = "0";
    v.name = "Jan Kowalski";
    v.street = "Polna 1";
    return v;
}

// The header block and one QSO: line per report of the table.
QStringList tableLog() {
    // The header comes first, so the report at index n of the table stands at row
    // headerBlockLength + n of the log, not at row n.
    QStringList lines = composeHeaderBlock(header());
    for (const ReportCase &c : kReports)
        lines << composeQsoLine(reportOf(c));
    return lines;
}

// What the record of one station of a report holds, by ADIF's field names.
FieldMap expectedRecord(const ReportCase &c, const Station &station, const Station &partner,
                        int number) {
    // The whole map is compared, so a field too many in a record fails a test just as a missing
    // one does. RST_SENT is not among them, which holds the export to leaving it out when no own
    // report is chosen. The number counts reports from 1, and both records of one report carry the
    // same.
    FieldMap fields{
        {"CALL", station.adifCall},
        {"QSO_DATE", c.qsoDate},
        {"TIME_ON", c.timeOn},
        {"BAND", c.adifBand},
        {"MODE", c.adifMode},
        {"SWL", "Y"},
        {"STATION_CALLSIGN", "SP9-1234"},
        {"CONTEST_ID", "SPDXContest"},
        {"COMMENT", QByteArray("wkd ") + partner.adifCall},
        {"APP_ONDALOG_PARTNER", partner.adifCall},
        {"APP_ONDALOG_REPORT", QByteArray::number(number)},
    };
    // The report the station sent, as heard: the report received from it.
    if (*station.report)
        fields.insert("RST_RCVD", station.report);
    // A nullptr leaves the key out altogether; inserting empty data instead would not match a
    // record that lacks the field.
    if (station.srxString)
        fields.insert("SRX_STRING", station.srxString);
    if (station.srx)
        fields.insert("SRX", station.srx);
    return fields;
}

// A fixed moment rather than the current time, so that the header can be compared: it must be
// written as "20240408 060708".
const QDateTime kCreated(QDate(2024, 4, 8), QTime(6, 7, 8), QTimeZone::utc());

// Runs the whole path from the lines of a log to the bytes of a file. The callsign and contest
// come from the log's own header as it was read, not from header(), so a failure to read them
// shows in the records as well. The own report keeps its default.
QByteArray exportOf(const QStringList &lines, bool recordPerStation,
                    QList<AsciiReplacement> *replaced = nullptr) {
    const ReportsOfLog read = readReportsOfLog(lines);
    AdifOptions options;
    options.recordPerStation = recordPerStation;
    options.stationCallsign = read.swlCall;
    // The log holds the contest as the listener's header spells it; the record needs the
    // identifier the table of contests gives for it.
    options.contestId = adifContestId(read.contest);
    return adifFileBytes(adifRecords(read.reports, options, replaced), kCreated);
}

TEST(AdifExport, EveryReportGivesARecordForEachStationHeard) {
    QList<AsciiReplacement> replaced;
    const testing::AdifFile file = readAdif(exportOf(tableLog(), true, &replaced));
    // Stops the test here if the reader stumbled, since records cut at the wrong places would only
    // fill the output with misleading differences.
    ASSERT_EQ(file.problems, QStringList());
    // Must be fatal: the loop below indexes the records by the report's number, two for each row
    // of the table.
    ASSERT_EQ(file.records.size(), 2 * qsizetype(std::size(kReports)));
    int number = 0;
    for (const ReportCase &c : kReports) {
        SCOPED_TRACE(c.name);
        ++number;
        // The two records of a report stand next to each other, call1's first. Report number 3 has
        // the records at 2 * 2 = 4 and 5.
        const FieldMap first = mapOf(file.records[2 * (number - 1)]);
        const FieldMap second = mapOf(file.records[2 * (number - 1) + 1]);
        EXPECT_EQ(first, expectedRecord(c, c.call1, c.call2, number));
        // The same report seen from the other side: call2 is now the station heard, and call1 goes
        // into COMMENT and APP_ONDALOG_PARTNER.
        EXPECT_EQ(second, expectedRecord(c, c.call2, c.call1, number));
    }
    // Each character is listed once, in the order first met, however often it was replaced. The Ż
    // of SP5ŻAB is needed both for its own record and as the partner in LY1X's, yet gives a single
    // entry.
    const QList<AsciiReplacement> folded{{u'Ż', "Z"}, {u'Ł', "L"}, {u'Ś', "S"}};
    EXPECT_EQ(replaced, folded);
}

TEST(AdifExport, OneRecordPerReportIsCall1s) {
    const testing::AdifFile file = readAdif(exportOf(tableLog(), false));
    ASSERT_EQ(file.problems, QStringList());
    ASSERT_EQ(file.records.size(), qsizetype(std::size(kReports)));
    int number = 0;
    for (const ReportCase &c : kReports) {
        SCOPED_TRACE(c.name);
        // The index counts from 0 here while reports are numbered from 1, hence the + 1. The
        // partner is still named although it has no record of its own.
        EXPECT_EQ(mapOf(file.records[number]), expectedRecord(c, c.call1, c.call2, number + 1));
        ++number;
    }
}

struct OwnReportCase {
    const char *name;
    OwnReport choice;
    Mode mode;
    const char *heard;    // the station's report in the log
    const char *rstSent;  // RST_SENT, nullptr for none
};

// The two choices part when nothing was heard: AsHeard has nothing to repeat and writes no
// RST_SENT, while FixedPerMode still writes 599 under CW, as it depends on the mode alone.
const OwnReportCase kOwnReports[] = {
    {"left out under SSB", OwnReport::LeftOut, Mode::SSB, "57", nullptr},
    {"left out under CW", OwnReport::LeftOut, Mode::CW, "579", nullptr},
    {"fixed under SSB", OwnReport::FixedPerMode, Mode::SSB, "57", "59"},
    {"fixed under CW", OwnReport::FixedPerMode, Mode::CW, "579", "599"},
    {"as heard under SSB", OwnReport::AsHeard, Mode::SSB, "57", "57"},
    {"as heard under CW", OwnReport::AsHeard, Mode::CW, "579", "579"},
    {"as heard with no report heard", OwnReport::AsHeard, Mode::CW, "", nullptr},
    {"fixed with no report heard", OwnReport::FixedPerMode, Mode::CW, "", "599"},
};

// The listener's own report goes to RST_SENT as chosen; the report heard stays in
// RST_RCVD and SRX_STRING whatever the choice.
TEST(AdifExport, OwnReportIsWrittenAsChosen) {
    for (const OwnReportCase &c : kOwnReports) {
        SCOPED_TRACE(c.name);
        // DL2XX with the serial 1234 serves for all cases; its mode and report are replaced below,
        // which is why the SRX_STRING expected always ends in 1234.
        Report r = reportOf(kReports[1]);
        r.mode = c.mode;
        r.call1.report = QString::fromUtf8(c.heard);
        AdifOptions options;
        // With one record per report the record is call1's, the station whose report was just
        // changed.
        options.recordPerStation = false;
        options.ownReport = c.choice;
        const testing::AdifFile file =
            readAdif(adifFileBytes(adifRecords({{0, r}}, options), kCreated));
        ASSERT_EQ(file.problems, QStringList());
        ASSERT_EQ(file.records.size(), 1);
        const FieldMap fields = mapOf(file.records[0]);
        EXPECT_EQ(fields.value("RST_SENT", "(none)"), c.rstSent ? QByteArray(c.rstSent) : "(none)");
        EXPECT_EQ(fields.value("RST_RCVD", "(none)"), *c.heard ? QByteArray(c.heard) : "(none)");
        // With "57" heard this is "57 1234"; with nothing heard the joined text is " 1234", and
        // trimming leaves the "1234" expected of a serial alone.
        EXPECT_EQ(fields.value("SRX_STRING"), (QByteArray(c.heard) + " 1234").trimmed());
    }
}

// A record as a line: the reports stand after SWL, the rest as it always was.
TEST(AdifExport, RecordBytesHoldTheReportsAfterSwl) {
    // The contest is left unset, so no CONTEST_ID appears among the bytes below.
    AdifOptions options;
    options.recordPerStation = false;
    options.stationCallsign = QStringLiteral("SP9-1234");
    options.ownReport = OwnReport::FixedPerMode;
    const QList<AdifRecord> records = adifRecords({{0, reportOf(kReports[1])}}, options);
    ASSERT_EQ(records.size(), 1);
    // Compares the text itself, as the maps used elsewhere cannot show a changed order, a missing
    // space or a wrong length. Under CW the fixed report is 599, which here equals the report
    // heard.
    EXPECT_EQ(adifRecordBytes(records[0]),
              QByteArray("<CALL:5>DL2XX <QSO_DATE:8>20240406 <TIME_ON:4>2359 <BAND:3>80m "
                         "<MODE:2>CW <SWL:1>Y <RST_SENT:3>599 <RST_RCVD:3>599 "
                         "<SRX_STRING:8>599 1234 <SRX:4>1234 <STATION_CALLSIGN:8>SP9-1234 "
                         "<COMMENT:9>wkd G4AAA <APP_ONDALOG_PARTNER:5>G4AAA "
                         "<APP_ONDALOG_REPORT:1>1 <EOR>"));
}

TEST(AdifExport, HeaderNamesTheVersionTheProgramAndTheTime) {
    const QByteArray bytes = exportOf(tableLog(), true);
    // A file that begins with '<' is read as one without a header, as the reader's own test shows,
    // so free text has to come first.
    ASSERT_FALSE(bytes.startsWith('<'));
    const testing::AdifFile file = readAdif(bytes);
    ASSERT_TRUE(file.hasHeader);
    // The text before the first field, its line end included.
    EXPECT_EQ(file.headerText, QByteArray("SWL reports exported by Ondalog\r\n"));
    // The version comes from the build rather than being written out, so a new release does not
    // break this test.
    const FieldMap expected{{"ADIF_VER", "3.1.6"},
                            {"PROGRAMID", "Ondalog"},
                            {"PROGRAMVERSION", kVersion},
                            {"CREATED_TIMESTAMP", "20240408 060708"}};
    EXPECT_EQ(mapOf(file.header), expected);
    // Each line of the file ends with CR LF; a record stands on one line.
    EXPECT_EQ(bytes.count("\r\n"), 6 + 2 * qsizetype(std::size(kReports)));
    // Equal counts mean that no LF stands without a CR before it. With seven reports in the table,
    // the line above asks for 6 + 2 * 7 = 20 line ends, six of them the header's.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
}

TEST(AdifExport, CreatedTimestampIsInUtc) {
    // 08:07:08 at two hours ahead of UTC is the same moment as kCreated. Written without
    // conversion it would come out as 080708.
    const QDateTime summerInPoland(QDate(2024, 4, 8), QTime(8, 7, 8), QTimeZone(2 * 3600));
    // No records at all still give a file with its header.
    const testing::AdifFile file = readAdif(adifFileBytes({}, summerInPoland));
    // Asked for in small letters on purpose: the reader's value() finds a name in any case, while
    // the keys of a FieldMap must match exactly.
    EXPECT_EQ(file.header.value("created_timestamp"), QByteArray("20240408 060708"));
}

TEST(AdifField, LengthCountsTheBytesOfTheData) {
    EXPECT_EQ(adifFieldBytes({"CALL", "DL/SP9XYZ/P"}), QByteArray("<CALL:11>DL/SP9XYZ/P"));
    // A '<' in the data needs no escaping, since the length, 6 bytes here, tells a reader where
    // the data ends.
    EXPECT_EQ(adifFieldBytes({"SRX_STRING", "59 <1>"}), QByteArray("<SRX_STRING:6>59 <1>"));
    EXPECT_EQ(adifFieldBytes({"SRX", ""}), QByteArray());  // no field rather than an empty one
    // The empty SRX goes together with its separating space, so a single space stands between CALL
    // and BAND.
    EXPECT_EQ(adifRecordBytes({{"CALL", "SP5ZZZ"}, {"SRX", ""}, {"BAND", "20m"}}),
              QByteArray("<CALL:6>SP5ZZZ <BAND:3>20m <EOR>"));
}

// The tests' reader itself, on files written by hand as ADIF describes them.
TEST(AdifReader, ReadsNamesInAnyCaseAndLengthsInBytes) {
    // Put in on purpose: names in small and mixed letters, a type after the length in <Band:3:E>,
    // fields with nothing between them, line ends between records and a '<' inside data.
    const testing::AdifFile file =
        readAdif("<call:5>SP5AB<Band:3:E>20M\n<eor>\n<CALL:6>OK1ABC <srx_string:6>59 <1><EoR>");
    EXPECT_EQ(file.problems, QStringList());
    EXPECT_FALSE(file.hasHeader);
    ASSERT_EQ(file.records.size(), 2);
    EXPECT_EQ(file.records[0].value("CALL"), QByteArray("SP5AB"));
    // Names match in any case, but data is handed over as it stands: 20M is not turned into 20m.
    EXPECT_EQ(file.records[0].value("BAND"), QByteArray("20M"));
    EXPECT_EQ(file.records[1].value("SRX_STRING"), QByteArray("59 <1>"));
}

TEST(AdifReader, ReportsWhatAWrongLengthLeaves) {
    // Four bytes take "SP5A" and leave a stray "B" before the next tag.
    EXPECT_FALSE(readAdif("<CALL:4>SP5AB <EOR>").problems.isEmpty());
    // Nine bytes swallow "SP5AB" and "<EOR" too, so the record never gets its end.
    EXPECT_FALSE(readAdif("<CALL:9>SP5AB<EOR>").problems.isEmpty());
    // Both lengths are right here; what is missing is the <EOH> that closes the header.
    EXPECT_FALSE(readAdif("text\r\n<ADIF_VER:5>3.1.6\r\n<CALL:5>SP5AB<EOR>").problems.isEmpty());
    // The length is right again, as Ż takes two bytes in UTF-8 and makes six in all. It is the
    // byte beyond ASCII that the reader must report.
    EXPECT_FALSE(readAdif("<CALL:6>SP5ŻB<EOR>").problems.isEmpty());
}

// Lines the export cannot read as reports, with their rows; header lines anywhere and
// blank lines give nothing to list.
TEST(AdifExport, ListsTheLinesItCannotRead) {
    Report good = reportOf(kReports[0]);
    Report badDate = good;
    // Well formed, but not a day of the calendar, so checking the pattern of digits is not enough.
    badDate.date = "2024-02-30";
    Report badTime = good;
    badTime.time = "15:65";
    Report oldDate = good;
    // A real day, yet expected as BadDate: the export also sets a lower limit to the year.
    oldDate.date = "1929-12-31";
    QStringList lines = composeHeaderBlock(header());
    // Rows are counted from the top of the log, header included. The numbers beside the lines
    // below are offsets from this row.
    const qsizetype firstReport = lines.size();
    lines << composeQsoLine(good)                                           // 0: read
          << composeQsoLine(badDate)                                        // 1
          << composeQsoLine(badTime)                                        // 2
          << composeQsoLine(oldDate)                                        // 3
          << "QSO: 14000 PH 2024-04-06 1500 SP5ZZZ 59 001"                  // 4: too few fields
          << "QSO: 50100 PH 2024-04-06 1500 SP5ZZZ 59 001 OK1ABC 59 002"    // 5
          << "QSO: 14080 RY 2024-04-06 1500 SP5ZZZ 599 001 OK1ABC 599 002"  // 6
          << "X-QSO: 14000 PH 2024-04-06 1500 SP5ZZZ 59 001 OK1ABC 59 002"  // 7
          << "SOAPBOX: heard after the contest"                              // 8: header line
          << ""                                                              // 9: blank
          << "   "                                                           // 10: blank
          << "notes: a listener's own line"                                  // 11
          << "QSO: 14000 PH 2024-04-06 1500 SP5ZZZ 59 001 OK1ABC 59 002";  // 12: read
    Report noCall = good;
    noCall.call2.call.clear();
    lines << composeQsoLine(noCall);                                         // 13
    const ReportsOfLog read = readReportsOfLog(lines);
    auto unreadable = [&](qsizetype offset, UnreadableReason reason) {
        return UnreadableLine{firstReport + offset, reason};
    };
    // Ordered by row, as the lists are compared in order. Offsets 8, 9 and 10 are absent, being a
    // header line and two blanks, and so are 0 and 12, which are read. A line added in between
    // shifts the offsets that follow.
    const QList<UnreadableLine> expected{
        unreadable(1, UnreadableReason::BadDate),
        unreadable(2, UnreadableReason::BadTime),
        unreadable(3, UnreadableReason::BadDate),
        unreadable(4, UnreadableReason::UnreadableQso),
        unreadable(5, UnreadableReason::OutsideTheBands),
        unreadable(6, UnreadableReason::OtherMode),
        unreadable(7, UnreadableReason::NotAReport),
        unreadable(11, UnreadableReason::NotAReport),
        unreadable(13, UnreadableReason::MissingCall)};
    EXPECT_EQ(read.unreadable, expected);
    ASSERT_EQ(read.reports.size(), 2);
    EXPECT_EQ(read.reports[0].row, firstReport);
    // The second report in the list keeps its own row in the log; the lines skipped before it
    // still count.
    EXPECT_EQ(read.reports[1].row, firstReport + 12);
    EXPECT_EQ(read.swlCall, QStringLiteral("SP9-1234"));
    EXPECT_EQ(read.contest, QStringLiteral("SP-DX-CONTEST"));
}

// Another program writes a single space between the fields: read as Ondalog's own.
TEST(AdifExport, ReadsTheLinesOfOtherPrograms) {
    const std::variant<Report, UnreadableReason> read =
        readReportForAdif(u"QSO:  3525 CW 2024-04-06 2301 DL/SP9XYZ/P 599 WA\tOK1ABC 599 017");
    // std::get throws when the variant holds the other type, so the test has to stop here if a
    // reason came back.
    ASSERT_TRUE(std::holds_alternative<Report>(read));
    const Report &r = std::get<Report>(read);
    // The frequency 3525 falls in the 80m band, index 1, and the time 2301 gets back its colon.
    // The line also mixes two spaces, single ones and a tab.
    EXPECT_EQ(r.band, 1);
    EXPECT_EQ(r.mode, Mode::CW);
    EXPECT_EQ(r.date, QStringLiteral("2024-04-06"));
    EXPECT_EQ(r.time, QStringLiteral("23:01"));
    EXPECT_EQ(r.call1.call, QStringLiteral("DL/SP9XYZ/P"));
    EXPECT_EQ(r.call1.report, QStringLiteral("599"));
    EXPECT_EQ(r.call1.serial, QStringLiteral("WA"));
    EXPECT_EQ(r.call2.call, QStringLiteral("OK1ABC"));
    EXPECT_EQ(r.call2.serial, QStringLiteral("017"));
}

// The rows chosen give the reports; the header comes from the whole log.
TEST(AdifExport, RowsChosenGiveTheirReportsOnly) {
    const QStringList lines = tableLog();
    const qsizetype firstReport = headerBlockLength(lines);
    // Both rows are included: + 2 and + 3 give two reports, those at index 2 and 3 of the table.
    const ReportsOfLog read = readReportsOfLog(lines, firstReport + 2, firstReport + 3);
    ASSERT_EQ(read.reports.size(), 2);
    EXPECT_EQ(read.reports[0].report.call1.call, QStringLiteral("SP9KAT"));
    EXPECT_EQ(read.reports[1].report.call1.call, QStringLiteral("DL/SP9XYZ/P"));
    EXPECT_EQ(read.swlCall, QStringLiteral("SP9-1234"));
    // The header's own rows chosen give nothing, and nothing to list.
    const ReportsOfLog headerOnly = readReportsOfLog(lines, 0, firstReport - 1);
    // The last row asked for, firstReport - 1, is the header's end; one more would bring in the
    // first report.
    EXPECT_TRUE(headerOnly.reports.isEmpty());
    EXPECT_TRUE(headerOnly.unreadable.isEmpty());
}

TEST(AdifExport, ControlCharactersBecomeQuestionMarks) {
    QList<LoggedReport> reports{{0, reportOf(kReports[0])}};
    // The literal is split because a hex escape takes in all hex digits that follow: "\x011" would
    // be one character, 0x11, instead of the control character and a "1".
    reports[0].report.call1.serial = QStringLiteral("0\x01""1");
    QList<AsciiReplacement> replaced;
    const QList<AdifRecord> records = adifRecords(reports, {}, &replaced);
    const testing::AdifFile file = readAdif(adifFileBytes(records, kCreated));
    ASSERT_EQ(file.problems, QStringList());
    EXPECT_EQ(file.records[0].value("SRX_STRING"), QByteArray("59 0?1"));
    // With a "?" in it the serial is no longer a number, so SRX is left out while SRX_STRING keeps
    // the text.
    EXPECT_EQ(file.records[0].value("SRX"), std::nullopt);
    EXPECT_EQ(replaced, (QList<AsciiReplacement>{{QChar(1), "?"}}));
}

TEST(AdifExport, NoContestIdNoStationCallsignWithoutThem) {
    QList<LoggedReport> reports{{0, reportOf(kReports[0])}};
    const testing::AdifFile file = readAdif(adifFileBytes(adifRecords(reports, {}), kCreated));
    // Default options give a record for each station, so one report makes two.
    ASSERT_EQ(file.records.size(), 2);
    // std::nullopt means that the field is absent, not that it was written empty.
    EXPECT_EQ(file.records[0].value("CONTEST_ID"), std::nullopt);
    EXPECT_EQ(file.records[0].value("STATION_CALLSIGN"), std::nullopt);
}

struct ContestCase {
    const char *name;
    // Empty when the contest has no identifier.
    const char *adifId;
};

class ContestIds : public ::testing::TestWithParam<ContestCase> {};

TEST_P(ContestIds, BothSpellingsGiveTheEnumerationsValue) {
    // A null QString equals an empty one in Qt, so either passes for a contest that is not known.
    EXPECT_EQ(adifContestId(QString::fromUtf8(GetParam().name)), QString::fromUtf8(GetParam().adifId));
}

// The spellings differ in hyphens, spaces, letter case, surrounding blanks and the word CONTEST.
// "CONTEST" alone must give nothing, so dropping that word must not let the empty rest match an
// entry.
INSTANTIATE_TEST_SUITE_P(
    AdifExport, ContestIds,
    ::testing::Values(ContestCase{"SPDX", "SPDXContest"}, ContestCase{"SP-DX-CONTEST", "SPDXContest"},
                      ContestCase{"SP DX Contest", "SPDXContest"}, ContestCase{"spdxcontest", "SPDXContest"},
                      ContestCase{"UBA-DX-SSB", "UBA-DX-SSB"}, ContestCase{"UBADXCW", "UBA-DX-CW"},
                      ContestCase{"DARC-WAEDC-CW", "DARC-WAEDC-CW"},
                      ContestCase{"WAEDC-SSB", "DARC-WAEDC-SSB"}, ContestCase{"RDXC", "RDXC"},
                      ContestCase{"RUSSIAN-DX-CONTEST", "RDXC"}, ContestCase{"CQ-WW-CW", "CQ-WW-CW"},
                      ContestCase{"LZ-DX", "LZ DX"}, ContestCase{"EUHFC", "EU-HF"},
                      ContestCase{" cq-wpx-ssb ", "CQ-WPX-SSB"}, ContestCase{"MY-CLUB-SPRINT", ""},
                      ContestCase{"CONTEST", ""}, ContestCase{"", ""}),
    [](const ::testing::TestParamInfo<ContestCase> &info) {
        // GoogleTest needs a different name for each case. The index provides that, whatever is
        // left of spellings that differ in punctuation alone or of the empty one.
        return ::testName(info.param.name) + "_" + std::to_string(info.index);
    });

TEST(AdifExport, ContestIdTableIsSortedAndKnowsEachOfItsIds) {
    const QStringList ids = adifContestIds();
    // An empty table would pass the loop and the comparison below without testing anything.
    ASSERT_FALSE(ids.isEmpty());
    for (const QString &id : ids)
        EXPECT_EQ(adifContestId(id), id);
    QStringList sorted = ids;
    // Sorted on a copy and without regard to case, then compared: the table has to stand in this
    // order already.
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(ids, sorted);
}

}  // namespace
}  // namespace ondalog
