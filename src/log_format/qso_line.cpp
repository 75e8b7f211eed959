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
