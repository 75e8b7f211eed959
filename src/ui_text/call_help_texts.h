// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "call_data/call_data_import.h"

#include <QByteArrayList>
#include <QList>

namespace ondalog {

struct CallCountry;
struct CallData;
class CountryFile;

// What is shown under a call field: its country and continent ("Polska, Europa"), or
// the mobile it is; empty for a call without a country.
QString countryLine(const CountryFile &file, const CallCountry &country, Language language);

// The paragraph of the help box about the call list and the country file: where each
// copy in use comes from and of which day it is, or in one line that it is missing
// or damaged and what is off for that; and where newer ones come from. data is null
// while they are still being read, loading says whether they are.
QString callDataHelp(const CallData *data, bool loading, Language language);

// The help box's text with that paragraph before its version line.
QString helpWithCallData(const QString &help, const QString &callData);

// The tooltip reason of a line whose call is in neither the call list nor another
// line of the log; likeOne is the call most likely meant, if there is one.
QString unknownCallReason(QByteArrayView call, QByteArrayView likeOne, Language language);

// What a screen reader is told of a call field besides its name: the country line, the
// mark and the calls offered with their keys.
QString callFieldDescription(const QString &country, bool unknown, const QByteArrayList &offered,
                             Language language);

// The box after "Load call lists…": what each chosen file gave.
QString callDataImportText(const QList<ImportedCallData> &imported, Language language);

namespace call_help_text {
extern const Bilingual kNotInCallList;     // the mark beside the country line
extern const Bilingual kHolding;           // heads the calls holding the typed text; %1 it
extern const Bilingual kHoldingMore;       // the same when not all are shown; %2 how many in all
extern const Bilingual kOneAway;           // heads the calls one character away
extern const Bilingual kAlike;             // heads the calls like a call typed whole
extern const Bilingual kDuplicateOf;       // beside the Add button; %1 the line's number
extern const Bilingual kDuplicateLine;     // its tooltip; %1 the line
extern const Bilingual kLoadCallLists;     // the log list's menu entry
extern const Bilingual kCallListFilter;    // the Open dialog's file types
extern const Bilingual kImportTitle;       // the title of the box after loading
extern const Bilingual kSuggestionsName;   // the offered calls, for a screen reader; %1 the station
extern const Bilingual kCallTaken;         // said when an offered call is taken; %1 the call
}  // namespace call_help_text

}  // namespace ondalog
