// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"

#include <QStringList>

namespace ondalog {

// A QSO: line in the words a screen reader says instead of its columns: both stations
// with what each sent, the band and mode, the date and the time ("SP9XYZ 59 1, OK1ABC
// 59 123, 20M SSB, 2003-04-05 15:00"); without the date when withDate is false. Lines
// of other programs, with single spaces between their fields, read as well; any other
// line is said as it stands.
QString lineInWords(QStringView line, bool withDate = true);

// What the read-back key says: the band, mode, date and time of the report being
// typed, then the last report of the log in words (lastReport empty: none yet).
QString stateInWords(const QString &band, const QString &mode, const QString &date, const QString &time,
                     qsizetype lastReportLine, const QString &lastReport, Language language);

// One key and what it does, for the list of every key.
struct KeyHelp {
    QString keys;
    Bilingual does;
};

// Every key of the program, in the order the list shows them.
const QList<KeyHelp> &everyKey();
// The list as text, one key a line.
QString everyKeyText(Language language);

// What the program says as it goes, for a listener who cannot see the screen.
namespace spoken_text {
extern const Bilingual kAdded;       // %1 the line's number, %2 the report in words
extern const Bilingual kEdited;      // the same after a correction
extern const Bilingual kDeleted;     // %1 the line's number, %2 the line in words
extern const Bilingual kUndone;      // %1 the change
extern const Bilingual kRedone;      // %1 the change
extern const Bilingual kSaved;       // %1 the file
extern const Bilingual kSavedAdif;   // %1 the file
extern const Bilingual kBand;        // %1 the band
extern const Bilingual kMode;        // %1 the mode, %2 the report it resets to
extern const Bilingual kTime;        // %1 the time
extern const Bilingual kDateTime;    // %1 the date, %2 the time: the step passed midnight
extern const Bilingual kDuplicate;   // %1 the hint on the Add button
extern const Bilingual kRequired;    // the description of a field the header needs
extern const Bilingual kNoMarks;     // Shift+F1 on a line without marks
extern const Bilingual kKeysTitle;   // the list of every key
extern const Bilingual kKeysButton;  // the help box's button that opens it
}  // namespace spoken_text

}  // namespace ondalog
