// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "call_data/country_file.h"

#include <QStringList>

namespace ondalog {

// An entity's name in the language: in Polish where it has a Polish name (found by
// its primary prefix, which stays when the file renames an entity), else as the
// country file spells it.
QString countryName(const CountryEntity &entity, Language language);

// The Polish name of the entity with this primary prefix, empty for none.
QString polishCountryName(QStringView primaryPrefix);
// The primary prefixes that have a Polish name.
QStringList prefixesWithPolishNames();

// A continent's name ("EU" is "Europa" and "Europe"); its two letters for one unknown.
QString continentName(QByteArrayView continent, Language language);

}  // namespace ondalog
