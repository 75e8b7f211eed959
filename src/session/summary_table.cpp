// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/summary_table.h"

#include "log_check/log_check.h"
#include "session/log_summary.h"
#include "session/summary_texts.h"
#include "ui_text/log_check_texts.h"

#include <algorithm>

namespace ondalog {
namespace {

// Turns a log summary into text: rows of cells for the band table, a list of fact lines, and a
// plain text made of both. summaryPlainText calls the other two functions and pads the cells into
// columns. Words come from summaryCaptions in the language passed, and times stay minute counts
// until timeText or durationText prints them. Nothing is kept between calls.
QString timeText(qint64 minute) {
    return summaryDateTime(minute).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

}  // namespace

QList<QStringList> summaryTableRows(const LogSummary &summary, Language language) {
    const SummaryCaptions &c = summaryCaptions(language);
    // The title row makes the list never empty, which summaryPlainText relies on when it takes
    // rows.front(). Each row appended below must have the same eight cells in this order.
    QList<QStringList> rows{{c.bandColumn, QStringLiteral("SSB"), QStringLiteral("CW"), c.otherMode,
                             c.totalColumn, c.stationsColumn, c.countriesColumn, c.continentsColumn}};
    auto number = [](int n) { return QString::number(n); };
    for (int band = 0; band < kSummaryBands; ++band) {
        // Only the row of other frequencies vanishes when empty; a band of the band box without
        // reports keeps its row of zeros.
        if (band == kOtherBand && summary.reportsOnBand(band) == 0)
            continue;
        rows.append({summaryBandName(band, language), number(summary.reports(band, SummaryMode::Ssb)),
                     number(summary.reports(band, SummaryMode::Cw)),
                     number(summary.reports(band, SummaryMode::Other)), number(summary.reportsOnBand(band)),
                     number(summary.stationsOnBand(band)), number(summary.countriesOnBand(band)),
                     number(summary.continentsOnBand(band))});
    }
    // Asked of the summary, not added up from the rows: a station heard on two bands stands in
    // both rows, so a sum would count it twice.
    rows.append({c.totalRow, number(summary.reportsInMode(SummaryMode::Ssb)),
                 number(summary.reportsInMode(SummaryMode::Cw)),
                 number(summary.reportsInMode(SummaryMode::Other)), number(summary.reports()),
                 number(summary.stations()), number(summary.countries()), number(summary.continents())});
    return rows;
}

QStringList summaryFacts(const LogSummary &summary, const LogCheck &check, bool countriesKnown,
                         Language language) {
    const SummaryCaptions &c = summaryCaptions(language);
    QStringList facts;
    if (!countriesKnown)
        facts << c.noCountries;
    const TimesOfReports t = summary.times();
    // A negative first time means that no report has a usable time, so the other time fields are
    // left unread.
    if (t.first < 0) {
        facts << c.noTimes;
    } else {
        facts << c.first.arg(timeText(t.first)) << c.last.arg(timeText(t.last));
        facts << c.longestGap.arg(durationText(t.gapTo - t.gapFrom), timeText(t.gapFrom), timeText(t.gapTo));
        // Both ends are minutes that belong to the hour, hence 59 and not 60: from 18:05 it runs
        // to 19:04. The count goes in first because the caption numbers it %1, though it stands
        // last in the sentence.
        facts << c.bestHour.arg(t.bestReports).arg(timeText(t.bestFrom), timeText(t.bestFrom + 59));
    }
    if (t.untimed > 0)
        facts << c.untimed.arg(t.untimed);
    if (check.markedLines() == 0) {
        facts << c.noMarks;
    } else {
        facts << c.marksTitle.arg(check.markedLines()) << markedLineCounts(check, language);
    }
    return facts;
}

QString summaryPlainText(const LogSummary &summary, const LogCheck &check, bool countriesKnown,
                         Language language) {
    const QList<QStringList> rows = summaryTableRows(summary, language);
    // One width per column, counted in UTF-16 units, grown to the longest cell, titles included.
    QList<qsizetype> widths(rows.front().size(), 0);
    for (const QStringList &row : rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    QStringList lines{summaryCaptions(language).tableTitle, QString()};
    for (const QStringList &row : rows) {
        // The band left, the numbers right, as a table of figures reads.
        QString line = row[0].leftJustified(widths[0]);
        // In a column 5 wide, "12" gets three spaces of padding after the two that part the
        // columns.
        for (qsizetype i = 1; i < row.size(); ++i)
            line += QStringLiteral("  ") + row[i].rightJustified(widths[i]);
        lines << line;
    }
    lines << QString();
    lines << summaryFacts(summary, check, countriesKnown, language);
    return lines.join(u'\n') + u'\n';
}

}  // namespace ondalog
