// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/call_list.h"
#include "call_data/country_file.h"

#include <QDate>
#include <QString>

#include <optional>

namespace ondalog {

// The names of the two files, as their makers publish them.
inline const QString kCallListFileName = QStringLiteral("MASTER.SCP");
inline const QString kCountryFileName = QStringLiteral("cty.dat");

// Far beyond either file (some 600 kB): a larger one is not what it is named.
inline constexpr qint64 kLargestCallDataFile = 32 * 1024 * 1024;

// Where the call list and the country file are looked for: the copies the listener
// loaded into his data folder, and those installed with the program or the system.
struct CallDataPlaces {
    QString userFolder;
    QString installedFolder;

    bool isEmpty() const { return userFolder.isEmpty() && installedFolder.isEmpty(); }
};

// The folder of the copies installed beside the program: Debian's hamradio-files, or
// on Windows the one the program's zip and installer bring.
QString installedCallDataFolder();

// What became of one of the two files.
struct CallDataFile {
    enum class State { Missing, Damaged, Read };
    State state = State::Missing;
    QString path;    // the file read, or the damaged one
    QDate date;      // the release it names, else the day it was last written
    qsizetype damagedLine = 0;  // as DataReading has it
    qsizetype entries = 0;      // calls or entities read
};

// The call list and the country file, as read at one moment; each can be missing or
// damaged on its own, which turns off only the help it gives.
struct CallData {
    std::optional<CallList> calls;
    CallDataFile callsFile;
    std::optional<CountryFile> countries;
    CallDataFile countriesFile;
};

// Reads both files, each from the place with the newer copy (the release it names,
// else the day the file was last written; the listener's own on a tie). A
// copy that is damaged gives way to the other.
CallData readCallData(const CallDataPlaces &places);

// The day of the release a call list or country file names in its content, if any.
QDate releaseNamedIn(QByteArrayView content);
// The day a file's copy is from: the release it names, else the day the file was last
// written, in UTC.
QDate callDataDate(const QString &path);

}  // namespace ondalog
