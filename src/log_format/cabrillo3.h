// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_format/header_block.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ondalog {

// A character outside ASCII and what a 3.0 file holds in its place.
struct AsciiReplacement {
    QChar character;
    QString ascii;

    friend bool operator==(const AsciiReplacement &, const AsciiReplacement &) = default;
};

// A log written as Cabrillo 3.0: the same QSO: lines under a header of 3.0's own tags,
// and ASCII throughout.
struct Cabrillo3Log {
    QStringList lines;
    // Every character outside ASCII that was written otherwise, with what stands for
    // it, in the order first met.
    QList<AsciiReplacement> replaced;
};

// The lines of a 3.0 file for the lines of the log, first "START-OF-LOG: 3.0". The
// header lines the header dialog writes get their 3.0 tags: the CATEGORY words become
// CATEGORY-* tags by their values (a word 3.0 does not know goes into a SOAPBOX line),
// E-MAIL becomes EMAIL, and the credit line or another program's CREATED-BY line
// becomes ours with the program's version. The dialog's city and country lines
// become ADDRESS-CITY and ADDRESS-COUNTRY, in a block that is the dialog's own; every
// other ADDRESS line stays one. Every other line is kept, in ASCII: a QSO: line one
// character for one, so that its columns stay.
Cabrillo3Log cabrillo3Lines(const QStringList &logLines, const QString &createdBy);

// The header block of a 3.0 log for the header dialog's values, as the 3.0 save
// writes the dialog's block but in the text as it stands, closed by a CREATED-BY line
// of this value.
QStringList composeHeaderBlock3(const HeaderValues &values, const QString &createdBy);

// text with every letter outside ASCII replaced by its base letter (Ł by L, ó by o)
// and every other character outside ASCII by a plain stand-in; each character replaced
// is noted once in replaced, when given, in the order first met.
QString asciiText(QStringView text, QList<AsciiReplacement> *replaced = nullptr);

}  // namespace ondalog
