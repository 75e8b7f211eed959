// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ondalog {

enum class Mode { SSB, CW };

// One band of the band box: its entry, the six characters of its frequency in a
// QSO: line, and the first two of them as the loader reads them back.
struct BandInfo {
    const char *entry;
    const char *frequency;
    const char *readBack;
};

inline constexpr std::array<BandInfo, 6> kBands{{
    {"160M", " 1800 ", " 1"},
    {"80M", " 3500 ", " 3"},
    {"40M", " 7000 ", " 7"},
    {"20M", "14000 ", "14"},
    {"15M", "21000 ", "21"},
    {"10M", "28000 ", "28"},
}};

// What one heard station sent.
struct HeardStation {
    QString call;
    QString report;
    QString serial;
};

// The longest call and serial the columns of a QSO: line hold with a space after them;
// the entry fields take no more.
inline constexpr int kCallFieldLength = 13;
inline constexpr int kSerialFieldLength = 6;

// One report: the texts that go into a QSO: line, already cleaned of spaces.
struct Report {
    int band = 3;  // index into kBands
    Mode mode = Mode::SSB;
    QString date;
    QString time;
    HeardStation call1;
    HeardStation call2;
};

// The fixed-column QSO: line of a report.
QString composeQsoLine(const Report &report);

// The columns of a QSO: line that a load reads back, as texts (where they stand:
// qso_columns.h); a line too short for a column gives a shorter or empty text.
struct QsoColumns {
    QString frequency;  // its first two characters
    QString mode;
    QString date;
    QString hour;
    QString minutes;
};

// The columns of line when it begins with "QSO:", nothing otherwise.
std::optional<QsoColumns> readQsoColumns(QStringView line);

// The report a QSO: line was composed from, read back from its fixed columns: only
// when composing that report gives exactly the line again (a line of another program,
// or one whose date or time had another length, gives nothing).
std::optional<Report> readReport(QStringView line);

// The band index for the first two characters of a frequency, if they name one.
std::optional<int> bandFromFrequency(QStringView firstTwo);

// Mode of the read-back mode column: "PH" is SSB, anything else CW.
Mode modeFromCode(QStringView code);

// The closing line, written only to the file after the last line of the log.
inline const QString kClosingLine = QStringLiteral("END-OF-LOG:");

// text without any space character.
QString withoutSpaces(QString text);

}  // namespace ondalog
