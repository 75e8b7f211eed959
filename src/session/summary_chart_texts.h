// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"

#include <QString>

namespace ondalog {

class LogSummary;

// What the summary's charts show, in words, for a listener who cannot see them and for
// a build that draws none.

// Reports per hour (UTC) by band, each hour that has reports: "2003-04-05 18h UTC: 20M 5,
// 40M 3; 19h: 20M 1", the date again where a new day begins.
QString hoursInWords(const LogSummary &summary, Language language);

// Reports per continent, most first: "Europe 50, North America 9, Asia 0"; the unknown
// place only when some station has it.
QString continentsInWords(const LogSummary &summary, Language language);

}  // namespace ondalog
