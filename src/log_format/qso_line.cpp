// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/qso_line.h"

namespace ondalog {
namespace {

// A serial in its six columns: filled on the left, or only its last six characters.
QString serialField(const QString &serial) {
    return serial.size() > 6 ? serial.right(6) : serial.rightJustified(6, u' ');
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
    line += QStringView(r.time).left(2);
    line += QStringView(r.time).mid(3, 2);
    line += u' ';
    line += r.call1.call;
    line.resize(44, u' ');
    line += r.call1.report;
    line.resize(48, u' ');
    line += serialField(r.call1.serial);
    line += u' ';
    line += r.call2.call;
    line.resize(69, u' ');
    line += r.call2.report;
    line += r.call2.report.size() == 2 ? u"  " : u" ";
    line += serialField(r.call2.serial);
    line += u' ';
    return line;
}

std::optional<QsoColumns> readQsoColumns(QStringView line) {
    if (!line.startsWith(u"QSO:"))
        return std::nullopt;
    auto columns = [&](qsizetype first, qsizetype width) {
        return first - 1 < line.size() ? line.mid(first - 1, width).toString() : QString();
    };
    return QsoColumns{columns(6, 2), columns(12, 2), columns(15, 10), columns(26, 2),
                      columns(28, 2)};
}

std::optional<Report> readReport(QStringView line) {
    // The widths that only the report of Call 2 can change: 77 characters with no
    // report, 80 with two or three.
    if (line.size() < 77 || !line.startsWith(u"QSO: "))
        return std::nullopt;
    Report report;
    const QStringView frequency = line.mid(5, 6);
    report.band = -1;
    for (int i = 0; i < int(kBands.size()); ++i)
        if (frequency == QLatin1String(kBands[i].frequency))
            report.band = i;
    if (report.band < 0)
        return std::nullopt;
    report.mode = line.mid(11, 2) == u"PH" ? Mode::SSB : Mode::CW;
    report.date = line.mid(14, 10).toString();
    report.time = line.mid(25, 2).toString();
    report.time += u':';
    report.time += line.mid(27, 2);
    // Fields hold no spaces, so the fill around them is all that trimming removes.
    auto field = [&](qsizetype from, qsizetype width) {
        return line.mid(from, width).trimmed().toString();
    };
    report.call1 = {field(30, 14), field(44, 4), field(48, 6)};
    const qsizetype reportWidth = line.size() == 80 ? 4 : line.size() - 77;
    report.call2 = {field(55, 14), field(69, reportWidth),
                    field(69 + reportWidth, line.size() - 69 - reportWidth)};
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
