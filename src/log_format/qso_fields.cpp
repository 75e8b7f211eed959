// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/qso_fields.h"

#include "log_format/qso_columns.h"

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
    const QsoFieldsOf<QStringView> fields(line, FieldSeparators::Spaces, 4);
    QsoFields read;
    if (fields.count > 0)
        read.band = bandOfFrequencyField(fields.text(line, 0));
    if (fields.count > 1)
        read.mode = fields.text(line, 1) == u"PH" ? Mode::SSB : Mode::CW;
    if (fields.count > 2)
        read.date = fields.text(line, 2).toString();
    const QStringView time = fields.text(line, 3);
    if (time.size() == 4 && allDigits(time)) {
        read.hour = time.left(2).toString();
        read.minutes = time.mid(2).toString();
    }
    return read;
}

}  // namespace ondalog
