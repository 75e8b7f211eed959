// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"

namespace ondalog {

// Captions of the header dialog in one language.
struct HeaderDialogCaptions {
    QString Label1;  // category field
    QString Label2;  // contest name field
    QString Label4;  // used call field
    QString Label5;  // name field
    QString Label7;  // heading over the address lines
    QString Label8;  // claimed score field
    QString Label9;  // operators field
    QString Label10;  // soapbox comments
    QString Label11;  // street field
    QString Label12;  // city field
    QString Label13;  // country field
    QString Form2;  // window caption
    QString Button1;  // Cancel button
};

// The caption table of the header dialog for a language.
const HeaderDialogCaptions &headerDialogCaptions(Language language);

// Message boxes of the header dialog.
namespace header_dialog_text {
extern const BilingualMessage kUsedCallMissing;
extern const BilingualMessage kNameMissing;
extern const BilingualMessage kStreetMissing;
extern const BilingualMessage kContestMissing;
extern const BilingualMessage kCategoryMissing;
}  // namespace header_dialog_text

}  // namespace ondalog
