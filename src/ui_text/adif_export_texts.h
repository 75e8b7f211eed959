// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "adif/adif_export.h"

namespace ondalog {

// Captions of the ADIF export window in one language.
struct AdifExportCaptions {
    QString window;          // window caption
    QString recordsGroup;    // frame of the choice of records
    QString twoRecords;      // two records per report, one per station heard
    QString oneRecord;       // one record per report, Call 1's
    QString linesGroup;      // frame of the choice of lines
    QString allLines;        // every line of the log
    QString selectedLines;   // the lines selected in the log list
    QString ownReportGroup;  // frame of the choice of the listener's own report (RST_SENT)
    QString ownReportLeftOut;  // none written
    QString ownReportFixed;    // 59 under SSB, 599 under CW
    QString ownReportHeard;    // the report the station sent, as heard
    QString contest;         // the contest identifier box
    QString summary;         // %1 reports, %2 records
    QString unreadable;      // title of the list of lines left out; %1 how many
    QString lineColumn;      // the list's columns: the line's number,
    QString reasonColumn;    // why it is left out,
    QString textColumn;      // and its text
    QString asciiNote;       // how letters outside ASCII are written
    QString save;            // Save button
    QString close;           // Close button
    QString writing;         // beside the progress bar of a long export
    QString cancel;          // stops a long export
};

const AdifExportCaptions &adifExportCaptions(Language language);

// Why a line gives no record, as the list of lines left out says it.
const QString &unreadableReasonText(UnreadableReason reason, Language language);

// The box after the export was written: how many records of how many reports, how many
// lines were left out and which characters outside ASCII were written otherwise.
QString adifSavedText(qsizetype records, qsizetype reports, qsizetype leftOut,
                      const QList<AsciiReplacement> &replaced, Language language);

// Message boxes and texts of the window.
namespace adif_export_text {
extern const BilingualMessage kNoReports;
extern const Bilingual kSavedTitle;
// File-type filter of its Save dialog, pairs of description and pattern.
extern const Bilingual kSaveFilter;
}  // namespace adif_export_text

}  // namespace ondalog
