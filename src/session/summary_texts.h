// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "session/log_summary.h"

#include <QDateTime>

namespace ondalog {

// Captions of the summary window in one language.
struct SummaryCaptions {
    QString window;           // window caption
    QString tableTitle;       // title of the band and mode table
    QString bandColumn;       // the table's first column: the band
    QString otherMode;        // column of the modes other than SSB and CW
    QString totalColumn;      // reports of the band
    QString stationsColumn;   // calls heard, each once
    QString countriesColumn;  // entities of the country file heard
    QString continentsColumn; // continents heard
    QString otherBand;        // row of the frequencies outside the bands
    QString totalRow;         // row of the whole log
    QString noCountries;      // no country file is read: countries and continents unknown
    QString first;            // %1 the first report's date and time
    QString last;             // %1 the last one's
    QString longestGap;       // %1 how long, %2 from, %3 to
    QString bestHour;         // %1 reports, %2 from, %3 to
    QString untimed;          // %1 reports whose date or time is not real
    QString noTimes;          // no report has a real date and time
    QString marksTitle;       // title of the log check's marks; %1 lines marked
    QString noMarks;          // no line is marked
    QString hoursChart;       // title of the chart of reports per hour
    QString hoursAxis;        // its axis of hours; %1 the day or days
    QString hoursPerBarAxis;  // the same with %2 hours a bar
    QString reportsAxis;      // the axes of reports
    QString continentsChart;  // title of the chart of reports per continent
    QString copy;             // Copy button: the table as text
    QString savePng;          // Save as PNG button: the charts
    QString close;            // Close button
    QString tableName;        // what a screen reader calls the table
};

const SummaryCaptions &summaryCaptions(Language language);

// A continent's name, the unknown one's included, short enough for a chart's axis.
const QString &continentName(int continent, Language language);
// The same without abbreviations, as a screen reader speaks it.
const QString &continentFullName(int continent, Language language);
// A band's row: the band box's entry, or the other frequencies' row.
QString summaryBandName(int band, Language language);

// A time of the summary (minutes since the start of the calendar) as UTC.
QDateTime summaryDateTime(qint64 minute);
// How long a number of minutes is: "2 h 05 min", "45 min".
QString durationText(qint64 minutes);

namespace summary_text {
// File-type filter of the Save dialog of the charts, pairs of description and pattern.
extern const Bilingual kPngFilter;
// In place of the charts, in a build of the program without Qt Charts.
extern const Bilingual kNoCharts;
}  // namespace summary_text

}  // namespace ondalog
