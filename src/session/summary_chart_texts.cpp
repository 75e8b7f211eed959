// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/summary_chart_texts.h"

#include "session/log_summary.h"
#include "session/summary_texts.h"

#include <algorithm>
#include <vector>

namespace ondalog {
namespace {

// An hour of the day as a listener says it: "18h" / "godz. 18".
QString hourText(int hour, Language language) {
    // Padded to two digits: hour 7 gives "07h" or "godz. 07".
    const QString hh = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
    return language == Language::Polish ? QStringLiteral("godz. ") + hh : hh + u'h';
}

}  // namespace

QString hoursInWords(const LogSummary &summary, Language language) {
    const std::vector<HourOfReports> hours = summary.hours();
    // Also the case for a log that has reports but none with a real date and time.
    if (hours.empty())
        return summaryCaptions(language).noTimes;
    QStringList parts;
    qint64 day = -1;
    for (const HourOfReports &hour : hours) {
        QStringList bands;
        // Bands without reports are left out. At least one remains, since LogSummary drops an hour
        // whose counts are all 0.
        for (int band = 0; band < kSummaryBands; ++band)
            if (const int n = hour.reports[size_t(band)]; n > 0)
                bands << summaryBandName(band, language) + u' ' + QString::number(n);
        const QDateTime at = summaryDateTime(hour.hour * 60);
        QString when = hourText(at.time().hour(), language);
        // The first hour carries the date and "UTC"; a later one carries the date only when the
        // day changes. Hours 46, 47 and 48 divided by 24 give days 1, 1 and 2, so the third is
        // dated again.
        if (day < 0)
            when = at.toString(QStringLiteral("yyyy-MM-dd ")) + when + QStringLiteral(" UTC");
        else if (hour.hour / 24 != day)
            when = at.toString(QStringLiteral("yyyy-MM-dd ")) + when;
        day = hour.hour / 24;
        parts << when + QStringLiteral(": ") + bands.join(QStringLiteral(", "));
    }
    return parts.join(QStringLiteral("; "));
}

// A known continent is named even with 0 reports, the unknown one only when it has some. The
// numbers can add up to more than the log's reports, as a report between two continents counts for
// both.
QString continentsInWords(const LogSummary &summary, Language language) {
    std::vector<int> continents;
    for (int continent = 0; continent < kSummaryContinents; ++continent)
        if (continent != kUnknownContinent || summary.reportsOnContinent(continent) > 0)
            continents.push_back(continent);
    // Most reports first; the stable sort keeps equal ones in the order of kContinentCodes, with
    // the unknown one last among them.
    std::stable_sort(continents.begin(), continents.end(), [&summary](int a, int b) {
        return summary.reportsOnContinent(a) > summary.reportsOnContinent(b);
    });
    QStringList parts;
    for (const int continent : continents)
        parts << continentFullName(continent, language) + u' ' +
                     QString::number(summary.reportsOnContinent(continent));
    return parts.join(QStringLiteral(", "));
}

}  // namespace ondalog
