// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/qso_line.h"

#include "log_format/qso_columns.h"

#include <algorithm>
#include <string>

namespace ondalog {
namespace {

using namespace qso_columns;

// Each band's frequency fills its columns, after "QSO: ".
static_assert(std::all_of(kBands.begin(), kBands.end(), [](const BandInfo &band) {
    return std::char_traits<char>::length(band.frequency) == size_t(kFrequency.width) &&
           std::char_traits<char>::length(band.readBack) == size_t(kFrequencyReadBack.width);
}));
static_assert(std::char_traits<char>::length("QSO: ") == size_t(kFrequency.from));
// The entry fields take what the columns hold with a space after a call.
static_assert(kCallFieldLength == kCall1.width - 1 && kCall1.width == kCall2.width &&
              kSerialFieldLength == kSerial1.width);

// A serial in its six columns: filled on the left, or only its last six characters.
QString serialField(const QString &serial) {
    static_assert(kSerial1.width == kSerial2.width);
    return serial.size() > kSerial1.width ? serial.right(kSerial1.width)
                                          : serial.rightJustified(kSerial1.width, u' ');
}

}  // namespace

QString composeQsoLine(const Report &r) {
    QString line;
    line.reserve(96);
    line += u"QSO: ";
    line += QLatin1String(kBands.at(r.band).frequency);
    line += r.mode == Mode::SSB ? u"PH " : u"CW ";
    line += r.date;
    line += u' ';
    line += QStringView(r.time).left(kHour.width);
    line += QStringView(r.time).mid(kHour.width + 1, kMinutes.width);
    line += u' ';
    line += r.call1.call;
    line.resize(kReport1.from, u' ');
    line += r.call1.report;
    line.resize(kSerial1.from, u' ');
    line += serialField(r.call1.serial);
    line += u' ';
    line += r.call2.call;
    line.resize(kReport2.from, u' ');
    line += r.call2.report;
    line += r.call2.report.size() == 2 ? u"  " : u" ";
    line += serialField(r.call2.serial);
    line += u' ';
    return line;
}

std::optional<QsoColumns> readQsoColumns(QStringView line) {
    if (!line.startsWith(u"QSO:"))
        return std::nullopt;
    auto text = [&](QsoColumn column) { return columnOf(line, column).toString(); };
    return QsoColumns{text(kFrequencyReadBack), text(kMode), text(kDate), text(kHour),
                      text(kMinutes)};
}

std::optional<Report> readReport(QStringView line) {
    // The widths that only the report of Call 2 can change: 77 characters with no
    // report, 80 with two or three.
    if (line.size() < kWidthWithoutReport2 || !line.startsWith(u"QSO: "))
        return std::nullopt;
    Report report;
    const QStringView frequency = columnOf(line, kFrequency);
    report.band = -1;
    for (int i = 0; i < int(kBands.size()); ++i)
        if (frequency == QLatin1String(kBands[i].frequency))
            report.band = i;
    if (report.band < 0)
        return std::nullopt;
    report.mode = columnOf(line, kMode) == u"PH" ? Mode::SSB : Mode::CW;
    report.date = columnOf(line, kDate).toString();
    report.time = columnOf(line, kHour).toString();
    report.time += u':';
    report.time += columnOf(line, kMinutes);
    // Fields hold no spaces, so the fill around them is all that trimming removes.
    auto field = [&](QsoColumn column) { return columnOf(line, column).trimmed().toString(); };
    report.call1 = {field(kCall1), field(kReport1), field(kSerial1)};
    const qsizetype reportWidth =
        line.size() == kWidth ? kReport2.width : line.size() - kWidthWithoutReport2;
    const QsoColumn report2{kReport2.from, reportWidth};
    report.call2 = {field(kCall2), field(report2), field({report2.end(), line.size() - report2.end()})};
    if (composeQsoLine(report) != line)
        return std::nullopt;
    return report;
}

std::optional<int> bandFromFrequency(QStringView firstTwo) {
    for (int i = 0; i < int(kBands.size()); ++i)
        if (firstTwo == QLatin1String(kBands[i].readBack))
            return i;
    return std::nullopt;
}

Mode modeFromCode(QStringView code) {
    return code == u"PH" ? Mode::SSB : Mode::CW;
}

QString withoutSpaces(QString text) {
    text.remove(u' ');
    return text;
}

}  // namespace ondalog
