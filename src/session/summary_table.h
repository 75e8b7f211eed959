// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"

#include <QStringList>

namespace ondalog {

class LogCheck;
class LogSummary;

// The band and mode table of a summary as texts: the columns' titles first, then a row
// for each band that has reports (every band of the band box, the other frequencies
// only when they have any), then the whole log's.
QList<QStringList> summaryTableRows(const LogSummary &summary, Language language);

// What the summary tells below the table, a line each: the note when no country file
// is read, the first and last report, the longest gap, the best 60 minutes, reports
// without a real time, and the log check's marks by kind.
QStringList summaryFacts(const LogSummary &summary, const LogCheck &check, bool countriesKnown,
                         Language language);

// The table and the facts as plain text in columns, for a soapbox or a club's page.
QString summaryPlainText(const LogSummary &summary, const LogCheck &check, bool countriesKnown,
                         Language language);

}  // namespace ondalog
