// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace ondalog {

struct CallDataPlaces;

// One file the listener chose to load as a call list or a country file.
struct ImportedCallData {
    enum class Kind { CallList, CountryFile };
    enum class Outcome {
        Copied,      // now in the listener's data folder
        NotRead,     // cannot be opened or read; reason says why
        TooLarge,    // larger than any call list or country file; size says how large
        NotCallData, // neither a call list nor a country file; damagedLine says where
        NotWritten,  // could not be copied; reason says why
    };
    QString source;
    Outcome outcome = Outcome::NotRead;
    Kind kind = Kind::CallList;
    QString copy;            // where it was copied to
    QDate date;              // the release it names, else the day it was last written
    qsizetype entries = 0;   // calls or entities
    qsizetype damagedLine = 0;
    qint64 size = 0;         // of a file too large
    QString reason;
    // A newer copy is installed, which stays in use; its day.
    QDate newerInstalled;
};

// Copies each file into the listener's data folder under the name of its kind
// (MASTER.SCP or cty.dat), once it has been read whole and found to be one: its kind
// comes from its content, not its name. The copy keeps the day the file was last
// written, by which copies without a release are compared.
QList<ImportedCallData> importCallData(const QStringList &files, const CallDataPlaces &places);

}  // namespace ondalog
