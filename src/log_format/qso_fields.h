// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_format/qso_line.h"

#include <QString>

#include <optional>

namespace ondalog {

// What a load takes back from the last QSO: line of a log, read as contest robots read
// it: the first four whitespace-separated fields after "QSO:" are the frequency in kHz,
// the mode, the date and the time "hhmm". Lines of other programs, with single spaces
// between their fields, read as well as Ondalog's own fixed columns. A field that is
// missing or not what it should be is left out.
struct QsoFields {
    std::optional<int> band;  // index into kBands, when the frequency lies in one
    std::optional<Mode> mode;  // "PH" is SSB, any other mode CW
    std::optional<QString> date;
    std::optional<QString> hour;  // two digits
    std::optional<QString> minutes;  // two digits
};

// The fields of line when it begins with "QSO:", nothing otherwise.
std::optional<QsoFields> readQsoFields(QStringView line);

// The band whose range holds a frequency in kHz, if one does.
std::optional<int> bandOfKilohertz(qint64 kilohertz);

// The band of a line's frequency field, when it is a number of kHz within a band.
std::optional<int> bandOfFrequencyField(QStringView field);
// The same for the field as the file's bytes.
std::optional<int> bandOfFrequencyField(QByteArrayView field);

}  // namespace ondalog
