// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"

namespace ondalog {

// Captions of the edit dialog in one language.
struct EditDialogCaptions {
    QString reportWindow;  // window caption when a report is edited
    QString lineWindow;    // window caption when a line is edited as text
    QString band;          // band box
    QString mode;          // mode box
    QString date;          // date field
    QString time;          // time field
    QString call1Group;    // frame of the first station's fields
    QString call2Group;    // frame of the second station's fields
    QString call;          // call field, in each frame
    QString report;        // report field, in each frame
    QString serial;        // serial field, in each frame
    QString line;          // the line's text, when it cannot be read as a report
    QString cancel;        // Cancel button
    // What a screen reader calls the fields of the two stations: the station and the
    // field, as in the main window.
    QString call1Name;
    QString report1Name;
    QString serial1Name;
    QString call2Name;
    QString report2Name;
    QString serial2Name;
};

const EditDialogCaptions &editDialogCaptions(Language language);

// Message boxes of the edit dialog beyond those it shares with the main window.
namespace edit_dialog_text {
// %1 is the character.
extern const BilingualMessage kUnwritable;
extern const BilingualMessage kClosingLine;
}  // namespace edit_dialog_text

}  // namespace ondalog
