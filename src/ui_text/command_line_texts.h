// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"

namespace ondalog {

// The language of what the program prints in a terminal, before any window exists:
// Polish on a system set to Polish, English elsewhere. Qt's own texts of the command
// line come in the same language from Qt's translations.
Language commandLineLanguage();

// Texts of the command line, in --help and in refusals.
namespace command_line_text {
extern const Bilingual kDescription;   // what the program is, atop --help
extern const Bilingual kFileArgument;  // name of the file argument
extern const Bilingual kFileHelp;      // what the file argument does
extern const Bilingual kOneFileOnly;   // refusal of more than one file
extern const Bilingual kSeeHelp;       // the line after every refusal
extern const Bilingual kVersionHelp;   // what -v, --version does
extern const Bilingual kVersionText;   // what --version prints: %1 name, %2 version
// Qt's own descriptions of its help options, which Qt's translations lack.
extern const Bilingual kHelpHelp;      // -h, --help
extern const Bilingual kHelpAllHelp;   // --help-all
}  // namespace command_line_text

}  // namespace ondalog
