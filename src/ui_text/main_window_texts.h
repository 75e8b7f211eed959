// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "log_format/cabrillo3.h"

namespace ondalog {

// Captions of the main window in one language.
struct MainWindowCaptions {
    QString GroupBox1;  // frame of the Call 1 fields
    QString GroupBox2;  // frame of the Call 2 fields
    QString Label1;  // SWL call field
    QString Label2;  // band box
    QString Label3;  // mode box
    QString Label4;  // date field
    QString Label5;  // time field
    QString Label8;  // Call 2 serial field
    QString Label9;  // Call 2 report field
    QString Label7;  // Call 1 serial field
    QString Label10;  // Call 1 report field
    QString Label11;  // log list
    QString Button1;  // Header button
    QString Button2;  // Save button
    QString Button4;  // Add button
    QString Button5;  // Exit button
    QString Button6;  // Load button
    QString Button6Hint;  // Load button's hint, with its key
    QString Button2Hint;  // Save button's key
    QString Button3Hint;  // Info button's key
    QString Button5Hint;  // Exit button's key
    // What a screen reader calls the fields of the two stations: the station and the
    // field, since their titles alone do not tell the station.
    QString Edit4Name;  // Call 1 call sign
    QString Edit7Name;  // Call 1 report
    QString Edit8Name;  // Call 1 serial
    QString Edit9Name;  // Call 2 call sign
    QString Edit5Name;  // Call 2 report
    QString Edit6Name;  // Call 2 serial
    // What a screen reader calls the two arrows beside the time field.
    QString UpDown1UpName;    // one minute later
    QString UpDown1DownName;  // one minute earlier
    QString adifExportButton;      // opens the ADIF export window
    QString adifExportButtonHint;  // its key
    QString summaryButton;      // opens the summary window
    QString summaryButtonHint;  // its key
};

// The caption table of the main window for a language.
const MainWindowCaptions &mainWindowCaptions(Language language);

// The text of the box after a Cabrillo 3.0 save that wrote characters outside ASCII
// otherwise, naming each with what the file holds instead.
QString fileSavedInAsciiText(const QList<AsciiReplacement> &replaced, Language language);

// Each character replaced and what the file holds instead ("„Ł” na „L”, „ó” na „o”").
QString asciiReplacementsText(const QList<AsciiReplacement> &replaced, Language language);

// Message boxes of the main window.
namespace main_window_text {
extern const BilingualMessage kHelp;
extern const BilingualMessage kNoHeader;
extern const BilingualMessage kNoCall;
extern const BilingualMessage kDateFormat;
extern const BilingualMessage kDateData;
extern const BilingualMessage kTimeFormat;
extern const BilingualMessage kTimeData;
extern const BilingualMessage kNotSavedAtExit;
extern const BilingualMessage kNotSavedAtClose;
extern const BilingualMessage kNotSavedBeforeLoad;
extern const BilingualMessage kFileExists;
extern const BilingualMessage kFileChangedSince;
// How kFileChangedSince shows the time of the change.
extern const QString kChangeTimeFormat;
extern const BilingualMessage kFileSaved;
extern const BilingualMessage kFileSavedInAscii;

// Title of the main window's refusals.
extern const Bilingual kErrorTitle;

// File-type filters of the Save and Open dialogs, pairs of description and pattern.
extern const Bilingual kSaveFilter;
// The Save dialog's filter pair that writes Cabrillo 3.0, counted from 1.
inline constexpr int kCabrillo3Filter = 3;
extern const QString kOpenFilter;
// A file to load in an encoding of two or four bytes a character; %1 is the file, %2
// the encoding. Refused.
extern const BilingualMessage kLoadWideText;
// A file to load that holds NUL bytes or mostly bytes no text holds; %1 is the file.
// Asked before loading.
extern const BilingualMessage kLoadNotText;
}  // namespace main_window_text

}  // namespace ondalog
