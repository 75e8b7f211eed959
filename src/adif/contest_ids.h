// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace ondalog {

// The ADIF contest identifier (a value of ADIF's Contest_ID enumeration) of a contest
// named as a Cabrillo header's CONTEST line or a listener writes it: the contests'
// own Cabrillo names ("SPDX", "UBA-DX-SSB") and the enumeration's spelling
// ("SPDXContest") alike, in capitals or small letters, with or without the hyphens and
// spaces between their words. Empty for a contest the table does not know.
QString adifContestId(QStringView contestName);

// The identifiers of the table, in alphabetical order, for a listener to choose from.
QStringList adifContestIds();

}  // namespace ondalog
