// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/adif.h"
#include "log_format/cabrillo3.h"
#include "log_format/qso_line.h"

#include <QList>
#include <QStringList>

#include <array>
#include <optional>
#include <variant>

namespace ondalog {

// Why a line of the log gives no ADIF record.
enum class UnreadableReason {
    NotAReport,       // neither a QSO: line nor a header line
    UnreadableQso,    // a QSO: line whose fields are not those of a report
    OutsideTheBands,  // its frequency lies in none of the six bands
    OtherMode,        // its mode is neither SSB (PH) nor CW
    BadDate,          // no calendar date "yyyy-mm-dd" from 1930 on, as ADIF takes
    BadTime,          // no time of day "hh:mm"
    MissingCall,      // a station without a call
};

// A line of the log that gives no record, by its row (counted from 0).
struct UnreadableLine {
    qsizetype row;
    UnreadableReason reason;

    friend bool operator==(const UnreadableLine &, const UnreadableLine &) = default;
};

// A report read from a QSO: line of the log.
struct LoggedReport {
    qsizetype row;
    Report report;
};

// The report of one QSO: line: Ondalog's own fixed columns, or the whitespace-separated
// fields a Cabrillo line of another program has (frequency, mode, date, time, and
// call, report and serial of each station). A report that ADIF cannot take (a date
// or time that does not exist, a station without a call) gives its reason instead.
std::variant<Report, UnreadableReason> readReportForAdif(QStringView line);

// What one line gives an export, wherever it stands: a report, a line that gives
// nothing and hides nothing (a header tag line such as SOAPBOX:, a blank line), or the
// reason it gives no record. A line of neither kind (NotAReport) is a header line
// when it stands before the log's first QSO: line.
struct LineForAdif {
    std::optional<Report> report;
    std::optional<UnreadableReason> unreadable;  // neither: a header or blank line
};
LineForAdif readLineForAdif(QStringView line);

// What the lines of a log give an export.
struct ReportsOfLog {
    QList<LoggedReport> reports;
    QList<UnreadableLine> unreadable;
    QString swlCall;  // the header's CALLSIGN, empty without one
    QString contest;  // the header's CONTEST, empty without one
};

// Reads the reports of the log's rows first to last (both counted from 0 and
// included). The header block (every line before the first QSO: line) and header
// lines after it give the header; blank lines give nothing; every other line in the
// rows is an unreadable one. The header comes from the whole log, whatever the rows.
ReportsOfLog readReportsOfLog(const QStringList &lines, qsizetype first, qsizetype last);
inline ReportsOfLog readReportsOfLog(const QStringList &lines) {
    return readReportsOfLog(lines, 0, lines.size() - 1);
}

// The listener's own report of a station, written as RST_SENT for his QSL card.
enum class OwnReport {
    LeftOut,       // no RST_SENT
    FixedPerMode,  // 59 under SSB, 599 under CW
    AsHeard,       // the report the station sent, as heard
};

// How the reports become records.
struct AdifOptions {
    // Two records per report, one for each station heard; else one, for Call 1.
    bool recordPerStation = true;
    QString stationCallsign;  // the listener's SWL call
    QString contestId;        // CONTEST_ID, none when empty
    OwnReport ownReport = OwnReport::LeftOut;
};

// The records of the reports: per station heard, CALL, QSO_DATE, TIME_ON, BAND,
// MODE, SWL, RST_SENT (the listener's own report, as the options say), RST_RCVD (the
// report the station sent, as heard), SRX_STRING (its report and serial as heard,
// "59 001"), SRX (when the
// serial is a number), STATION_CALLSIGN, CONTEST_ID, COMMENT ("wkd" and the partner),
// APP_ONDALOG_PARTNER and APP_ONDALOG_REPORT (the report's number, from 1). Letters
// outside ASCII are folded as the Cabrillo 3.0 save folds them, noted in replaced.
QList<AdifRecord> adifRecords(const QList<LoggedReport> &reports, const AdifOptions &options,
                              QList<AsciiReplacement> *replaced = nullptr);

// The same records written straight as the bytes of their lines, one report at a time,
// each line as adifFileBytes writes it and ended by CR LF, with nothing made per record:
// a long log's export is written in chunks as it is read.
class AdifRecordWriter {
public:
    explicit AdifRecordWriter(const AdifOptions &options);

    // Appends the record or two of the next report.
    void append(QByteArray &out, const Report &report);

    qsizetype records() const { return m_records; }
    // Letters outside ASCII folded so far, as adifRecords notes them.
    const QList<AsciiReplacement> &replaced() const { return m_replaced; }

private:
    void appendRecord(QByteArray &out, const Report &report, const HeardStation &station,
                      const HeardStation &partner);
    // The text itself when it is printable ASCII, else folded into room.
    QStringView asAdif(QStringView text, QString &room);

    AdifOptions m_options;
    QByteArray m_stationCallsign;  // folded once for every record
    QByteArray m_contestId;
    std::array<QByteArray, 6> m_bands;  // ADIF's name of each band
    std::array<QString, 5> m_room;      // the texts of a record that had to be folded
    qsizetype m_reports = 0;
    qsizetype m_records = 0;
    QList<AsciiReplacement> m_replaced;
};

// ADIF's band for one of the six bands of the band box ("20m").
QString adifBand(int band);

}  // namespace ondalog
