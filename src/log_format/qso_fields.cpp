// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/qso_fields.h"

#include <algorithm>
#include <array>

namespace ondalog {
namespace {

int codeOf(QChar c) { return c.unicode(); }
int codeOf(char c) { return uchar(c); }

template <class Text>
bool allDigits(Text text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](auto c) {
        return codeOf(c) >= '0' && codeOf(c) <= '9';
    });
}

template <class Text>
std::optional<int> bandOfDigits(Text field) {
    if (!allDigits(field) || field.size() > 9)
        return std::nullopt;
    qint64 kilohertz = 0;
    for (const auto c : field)
        kilohertz = kilohertz * 10 + (codeOf(c) - '0');
    return bandOfKilohertz(kilohertz);
}

}  // namespace

std::optional<int> bandOfKilohertz(qint64 kilohertz) {
    // The amateur bands of the band box, in its order.
    static constexpr std::array<std::pair<int, int>, 6> kRanges{
        {{1800, 2000}, {3500, 4000}, {7000, 7300}, {14000, 14350}, {21000, 21450}, {28000, 29700}}};
    for (int i = 0; i < int(kRanges.size()); ++i)
        if (kilohertz >= kRanges[i].first && kilohertz <= kRanges[i].second)
            return i;
    return std::nullopt;
}

std::optional<int> bandOfFrequencyField(QStringView field) { return bandOfDigits(field); }

std::optional<int> bandOfFrequencyField(QByteArrayView field) { return bandOfDigits(field); }

std::optional<QsoFields> readQsoFields(QStringView line) {
    if (!line.startsWith(u"QSO:"))
        return std::nullopt;
    const QList<QStringView> fields = line.mid(4).split(u' ', Qt::SkipEmptyParts);
    QsoFields read;
    if (fields.size() > 0)
        read.band = bandOfFrequencyField(fields[0]);
    if (fields.size() > 1)
        read.mode = fields[1] == u"PH" ? Mode::SSB : Mode::CW;
    if (fields.size() > 2)
        read.date = fields[2].toString();
    if (fields.size() > 3 && fields[3].size() == 4 && allDigits(fields[3])) {
        read.hour = fields[3].left(2).toString();
        read.minutes = fields[3].mid(2).toString();
    }
    return read;
}

}  // namespace ondalog
