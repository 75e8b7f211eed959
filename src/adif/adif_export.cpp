// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/adif_export.h"

#include "log_format/header_block.h"
#include "log_format/qso_columns.h"
#include "log_format/qso_fields.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cstring>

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

namespace {

// Printable ASCII, which an ADIF string holds as it is.
bool isPrintableAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// Writes a record's bytes into room already made for them.
class Cursor {
public:
    explicit Cursor(char *at) : m_at(at) {}
    char *at() const { return m_at; }

    void put(char c) { *m_at++ = c; }
    void put(QByteArrayView bytes) {
        std::memcpy(m_at, bytes.data(), size_t(bytes.size()));
        m_at += bytes.size();
    }
    void put(QStringView ascii) {
        for (const QChar c : ascii)
            *m_at++ = char(c.unicode());
    }
    void number(qsizetype n) {
        char digits[20];
        int count = 0;
        do {
            digits[count++] = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (count > 0)
            *m_at++ = digits[--count];
    }
    // open ("<NAME:"), the length, ">", the data of printable ASCII and a space after
    // it; nothing for an empty data.
    template <class Data>
    void field(QByteArrayView open, Data data) {
        if (data.isEmpty())
            return;
        put(open);
        number(data.size());
        put('>');
        put(data);
        put(' ');
    }
    // The same for text less one character, as the date without its hyphens.
    void fieldWithout(QByteArrayView open, QStringView text, QChar gone) {
        const qsizetype size = text.size() - text.count(gone);
        if (size == 0)
            return;
        put(open);
        number(size);
        put('>');
        for (const QChar c : text)
            if (c != gone)
                *m_at++ = char(c.unicode());
        put(' ');
    }

private:
    char *m_at;
};

}  // namespace

AdifRecordWriter::AdifRecordWriter(const AdifOptions &options) : m_options(options) {
    // Folded in the order adifRecords folds them, so that the replacements are noted in
    // the same order.
    m_stationCallsign = adifText(options.stationCallsign, &m_replaced).toLatin1();
    m_contestId = adifText(options.contestId.trimmed(), &m_replaced).toLatin1();
    for (size_t band = 0; band < m_bands.size(); ++band)
        m_bands[band] = adifBand(int(band)).toLatin1();
}

QStringView AdifRecordWriter::asAdif(QStringView text, QString &room) {
    if (isPrintableAscii(text))
        return text;  // as in almost every report
    room = adifText(text, &m_replaced);
    return room;
}

void AdifRecordWriter::appendRecord(QByteArray &out, const Report &r, const HeardStation &station,
                                    const HeardStation &partner) {
    // Folded in the order adifRecords folds them: the partner first.
    const QStringView partnerCall = asAdif(partner.call, m_room[0]);
    const QStringView call = asAdif(station.call, m_room[1]);
    const QStringView ownReport =
        m_options.ownReport == OwnReport::AsHeard ? asAdif(station.report, m_room[2]) : QStringView();
    const QStringView heardReport = asAdif(station.report, m_room[3]);
    // SRX_STRING, "59 001", in two parts while both are plain ASCII.
    QStringView exchange = station.report, serial = station.serial;
    if (!isPrintableAscii(exchange) || !isPrintableAscii(serial)) {
        m_room[4] = adifText(heardExchange(station), &m_replaced);
        exchange = m_room[4];
        serial = QStringView();
    } else if (exchange.isEmpty()) {
        std::swap(exchange, serial);
    }
    // SRX: the serial as a whole number, when it is one: "001" is 1.
    QStringView serialNumber;
    if (allDigits(station.serial)) {
        qsizetype first = 0;
        while (first + 1 < station.serial.size() && station.serial[first] == u'0')
            ++first;
        serialNumber = QStringView(station.serial).sliced(first);
    }

    // Room for the names, the lengths and the data, which are all ASCII by now.
    const qsizetype most = 1024 + 2 * partnerCall.size() + call.size() + ownReport.size() +
                           heardReport.size() + exchange.size() + serial.size() + serialNumber.size() +
                           m_stationCallsign.size() + m_contestId.size() + r.date.size() + r.time.size();
    const qsizetype start = out.size();
    out.resize(start + most);
    Cursor to(out.data() + start);
    to.field("<CALL:", call);
    to.fieldWithout("<QSO_DATE:", r.date, u'-');
    to.fieldWithout("<TIME_ON:", r.time, u':');
    to.field("<BAND:", QByteArrayView(m_bands[size_t(r.band)]));
    to.field("<MODE:", QByteArrayView(r.mode == Mode::SSB ? "SSB" : "CW"));
    to.field("<SWL:", QByteArrayView("Y"));
    if (m_options.ownReport == OwnReport::FixedPerMode)
        to.field("<RST_SENT:", QByteArrayView(r.mode == Mode::SSB ? "59" : "599"));
    else
        to.field("<RST_SENT:", ownReport);
    to.field("<RST_RCVD:", heardReport);
    if (!serial.isEmpty()) {
        to.put("<SRX_STRING:");
        to.number(exchange.size() + 1 + serial.size());
        to.put('>');
        to.put(exchange);
        to.put(' ');
        to.put(serial);
        to.put(' ');
    } else {
        to.field("<SRX_STRING:", exchange);
    }
    to.field("<SRX:", serialNumber);
    to.field("<STATION_CALLSIGN:", QByteArrayView(m_stationCallsign));
    to.field("<CONTEST_ID:", QByteArrayView(m_contestId));
    to.put("<COMMENT:");
    to.number(4 + partnerCall.size());
    to.put(">wkd ");
    to.put(partnerCall);
    to.put(' ');
    to.field("<APP_ONDALOG_PARTNER:", partnerCall);
    char digits[20];
    Cursor number(digits);
    number.number(m_reports);
    to.field("<APP_ONDALOG_REPORT:", QByteArrayView(digits, number.at() - digits));
    to.put("<EOR>\r\n");
    out.resize(to.at() - out.constData());
    ++m_records;
}

void AdifRecordWriter::append(QByteArray &out, const Report &report) {
    ++m_reports;
    appendRecord(out, report, report.call1, report.call2);
    if (m_options.recordPerStation)
        appendRecord(out, report, report.call2, report.call1);
}

}  // namespace ondalog
