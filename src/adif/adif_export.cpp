// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/adif_export.h"

#include "log_format/header_block.h"
#include "log_format/qso_columns.h"
#include "log_format/qso_fields.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace ondalog {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool allDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit);
}

// "yyyy-mm-dd" of a day that exists; ADIF takes no date before 1930.
bool isAdifDate(QStringView date) {
    if (date.size() != 10 || date[4] != u'-' || date[7] != u'-' || !allDigits(date.first(4)) ||
        !allDigits(date.sliced(5, 2)) || !allDigits(date.sliced(8, 2)))
        return false;
    const QDate day(date.first(4).toInt(), date.sliced(5, 2).toInt(), date.sliced(8, 2).toInt());
    return day.isValid() && day.year() >= 1930;
}

// "hh:mm" of a time of day.
bool isTimeOfDay(QStringView time) {
    return time.size() == 5 && time[2] == u':' && allDigits(time.first(2)) &&
           allDigits(time.sliced(3)) && time.first(2).toInt() < 24 && time.sliced(3).toInt() < 60;
}

// A line with the fields of a report separated by spaces, as other programs write
// them: frequency in kHz, mode, date, time "hhmm", and the call, report and serial of
// each station.
std::variant<Report, UnreadableReason> readSeparatedFields(QStringView line) {
    // One field more than a report has tells a line with too many.
    const QsoFieldsOf<QStringView> spans(line, FieldSeparators::SpacesAndTabs,
                                         qso_columns::kFieldCount + 1);
    if (spans.count != qso_columns::kFieldCount)
        return UnreadableReason::UnreadableQso;
    std::array<QStringView, qso_columns::kFieldCount> fields;
    for (int n = 0; n < spans.count; ++n)
        fields[size_t(n)] = spans.text(line, n);
    Report report;
    const std::optional<int> band = bandOfFrequencyField(fields[0]);
    if (!band)
        return UnreadableReason::OutsideTheBands;
    report.band = *band;
    if (fields[1] == u"PH")
        report.mode = Mode::SSB;
    else if (fields[1] == u"CW")
        report.mode = Mode::CW;
    else
        return UnreadableReason::OtherMode;
    report.date = fields[2].toString();
    const QStringView time = fields[3];
    report.time = time.size() == 4 && allDigits(time)
                      ? time.first(2).toString() + u':' + time.sliced(2).toString()
                      : time.toString();
    report.call1 = {fields[4].toString(), fields[5].toString(), fields[6].toString()};
    report.call2 = {fields[7].toString(), fields[8].toString(), fields[9].toString()};
    return report;
}

// A line of the header that stands after the reports, as a SOAPBOX: line may:
// "TAG:" with the tag in capitals, digits and hyphens. X-QSO: is a report a robot
// leaves out, no header line.
bool isHeaderTagLine(QStringView line) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 1 || line.first(colon) == u"X-QSO")
        return false;
    const QStringView tag = line.first(colon);
    return tag[0] >= u'A' && tag[0] <= u'Z' && std::all_of(tag.begin(), tag.end(), [](QChar c) {
               return (c >= u'A' && c <= u'Z') || isDigit(c) || c == u'-';
           });
}

bool isBlank(QStringView line) { return line.trimmed().isEmpty(); }

// Text as an ADIF string holds it: ASCII that can be printed, letters outside ASCII
// folded as the Cabrillo 3.0 save folds them, any control character as "?".
QString adifText(QStringView text, QList<AsciiReplacement> *replaced) {
    QString ascii = asciiText(text, replaced);
    for (QChar &c : ascii) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            continue;
        if (replaced) {
            const AsciiReplacement replacement{c, QStringLiteral("?")};
            if (!replaced->contains(replacement))
                replaced->append(replacement);
        }
        c = u'?';
    }
    return ascii;
}

// The serial as ADIF's SRX, a whole number, when it is one: "001" is 1.
QString serialNumber(const QString &serial) {
    if (!allDigits(serial))
        return QString();
    qsizetype first = 0;
    while (first + 1 < serial.size() && serial[first] == u'0')
        ++first;
    return serial.mid(first);
}

// "59 001": what the station sent, as heard.
QString heardExchange(const HeardStation &station) {
    if (station.report.isEmpty() || station.serial.isEmpty())
        return station.report + station.serial;
    return station.report + u' ' + station.serial;
}

// RST_SENT: what the listener gives the station on his card.
QString ownReport(OwnReport choice, Mode mode, const HeardStation &station) {
    switch (choice) {
    case OwnReport::LeftOut: break;
    case OwnReport::FixedPerMode: return mode == Mode::SSB ? QStringLiteral("59") : QStringLiteral("599");
    case OwnReport::AsHeard: return station.report;
    }
    return QString();
}

}  // namespace

QString adifBand(int band) {
    // ADIF writes the band box's entry ("20M") with a small m.
    return QString::fromLatin1(kBands[size_t(band)].entry).toLower();
}

std::variant<Report, UnreadableReason> readReportForAdif(QStringView line) {
    std::variant<Report, UnreadableReason> read = UnreadableReason::UnreadableQso;
    if (const std::optional<Report> own = readReport(line))
        read = *own;
    else if (line.startsWith(u"QSO:"))
        read = readSeparatedFields(line);
    const Report *report = std::get_if<Report>(&read);
    if (!report)
        return read;
    if (!isAdifDate(report->date))
        return UnreadableReason::BadDate;
    if (!isTimeOfDay(report->time))
        return UnreadableReason::BadTime;
    if (report->call1.call.isEmpty() || report->call2.call.isEmpty())
        return UnreadableReason::MissingCall;
    return read;
}

LineForAdif readLineForAdif(QStringView line) {
    LineForAdif read;
    if (line.startsWith(u"QSO:")) {
        std::variant<Report, UnreadableReason> report = readReportForAdif(line);
        if (Report *r = std::get_if<Report>(&report))
            read.report = std::move(*r);
        else
            read.unreadable = std::get<UnreadableReason>(report);
    } else if (!isBlank(line) && !isHeaderTagLine(line)) {
        read.unreadable = UnreadableReason::NotAReport;
    }
    return read;
}

ReportsOfLog readReportsOfLog(const QStringList &lines, qsizetype first, qsizetype last) {
    ReportsOfLog read;
    const qsizetype headerEnd = headerBlockLength(lines);
    const ReadHeader header = readHeaderBlock(lines.mid(0, headerEnd));
    read.swlCall = withoutSpaces(header.values.usedCall);
    read.contest = header.values.contest.trimmed();
    first = std::max<qsizetype>(first, headerEnd);
    last = std::min<qsizetype>(last, lines.size() - 1);
    for (qsizetype row = first; row <= last; ++row) {
        LineForAdif line = readLineForAdif(lines[row]);
        if (line.report)
            read.reports.append({row, std::move(*line.report)});
        else if (line.unreadable)
            read.unreadable.append({row, *line.unreadable});
    }
    return read;
}

QList<AdifRecord> adifRecords(const QList<LoggedReport> &reports, const AdifOptions &options,
                              QList<AsciiReplacement> *replaced) {
    QList<AdifRecord> records;
    records.reserve(reports.size() * (options.recordPerStation ? 2 : 1));
    const QString stationCallsign = adifText(options.stationCallsign, replaced);
    const QString contestId = adifText(options.contestId.trimmed(), replaced);
    qsizetype number = 0;
    for (const LoggedReport &logged : reports) {
        const Report &r = logged.report;
        const QString reportNumber = QString::number(++number);
        const QString date = QString(r.date).remove(u'-');
        const QString time = QString(r.time).remove(u':');
        auto record = [&](const HeardStation &station, const HeardStation &partner) {
            const QString partnerCall = adifText(partner.call, replaced);
            return AdifRecord{
                {QStringLiteral("CALL"), adifText(station.call, replaced)},
                {QStringLiteral("QSO_DATE"), date},
                {QStringLiteral("TIME_ON"), time},
                {QStringLiteral("BAND"), adifBand(r.band)},
                {QStringLiteral("MODE"), r.mode == Mode::SSB ? QStringLiteral("SSB") : QStringLiteral("CW")},
                {QStringLiteral("SWL"), QStringLiteral("Y")},
                {QStringLiteral("RST_SENT"), adifText(ownReport(options.ownReport, r.mode, station), replaced)},
                {QStringLiteral("RST_RCVD"), adifText(station.report, replaced)},
                {QStringLiteral("SRX_STRING"), adifText(heardExchange(station), replaced)},
                {QStringLiteral("SRX"), serialNumber(station.serial)},
                {QStringLiteral("STATION_CALLSIGN"), stationCallsign},
                {QStringLiteral("CONTEST_ID"), contestId},
                {QStringLiteral("COMMENT"), QStringLiteral("wkd ") + partnerCall},
                {QStringLiteral("APP_ONDALOG_PARTNER"), partnerCall},
                {QStringLiteral("APP_ONDALOG_REPORT"), reportNumber},
            };
        };
        records << record(r.call1, r.call2);
        if (options.recordPerStation)
            records << record(r.call2, r.call1);
    }
    return records;
}

}  // namespace ondalog
