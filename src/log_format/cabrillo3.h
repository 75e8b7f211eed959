// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace ondalog {

// A log written as Cabrillo 3.0: the same QSO: lines under a header of 3.0's own tags,
// and ASCII throughout.
struct Cabrillo3Log {
    QStringList lines;
    bool lettersReplaced = false;  // a letter outside ASCII was written as its base letter
};

// The lines of a 3.0 file for the lines of the log. The header lines the header dialog
// writes get their 3.0 tags: the CATEGORY words become CATEGORY-* tags by their values
// (a word 3.0 does not know goes into a SOAPBOX line), E-MAIL becomes EMAIL, the three
// ADDRESS lines ADDRESS, ADDRESS-CITY and ADDRESS-COUNTRY, and the credit line
// CREATED-BY with the program's version. Every other line is kept, in ASCII.
Cabrillo3Log cabrillo3Lines(const QStringList &logLines, const QString &createdBy);

// text with every letter outside ASCII replaced by its base letter (Ł by L, ó by o)
// and every other character outside ASCII by a plain stand-in.
QString asciiText(QStringView text);

}  // namespace ondalog
