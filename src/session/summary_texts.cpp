// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/summary_texts.h"

#include "log_format/qso_line.h"

namespace ondalog {

// Holds the summary's words in Polish and English and turns its numbers for bands, continents and
// minutes into names and times. The captions and continent names are static tables inside their
// functions, built at the first call and kept until the program ends, so the references handed out
// stay valid. The two texts in summary_text are constants of the namespace instead, set up outside
// any call.
const SummaryCaptions &summaryCaptions(Language language) {
    // Filled by position, in the order of the fields of SummaryCaptions. They are all QString, so
    // the compiler accepts two swapped texts, and one left out shifts those after it and leaves
    // the last empty. A new field needs its text at the same place in both tables.
    static const SummaryCaptions kPolish{
        QStringLiteral("Podsumowanie"),  // window
        QStringLiteral("Raporty według pasma i emisji"),  // tableTitle
        QStringLiteral("Pasmo"),  // bandColumn
        QStringLiteral("Inne"),  // otherMode
        QStringLiteral("Razem"),  // totalColumn
        QStringLiteral("Stacje"),  // stationsColumn
        QStringLiteral("Kraje"),  // countriesColumn
        QStringLiteral("Kontynenty"),  // continentsColumn
        QStringLiteral("Inne"),  // otherBand
        QStringLiteral("Razem"),  // totalRow
        QStringLiteral("Nie wczytano pliku krajów (cty.dat): kraje i kontynenty nieznane."),  // noCountries
        QStringLiteral("Pierwszy raport: %1"),  // first
        QStringLiteral("Ostatni raport: %1"),  // last
        QStringLiteral("Najdłuższa przerwa: %1 (%2 – %3)"),  // longestGap
        QStringLiteral("Najlepsze 60 minut: %2 – %3, raporty: %1"),  // bestHour
        QStringLiteral("Raporty bez poprawnej daty lub czasu: %1"),  // untimed
        QStringLiteral("Żaden raport nie ma poprawnej daty i czasu."),  // noTimes
        QStringLiteral("Oznaczone przez sprawdzenie logu: %1"),  // marksTitle
        QStringLiteral("Żaden wiersz nie jest oznaczony."),  // noMarks
        QStringLiteral("Raporty na godzinę (UTC)"),  // hoursChart
        QStringLiteral("Godzina UTC, %1"),  // hoursAxis
        QStringLiteral("Godzina UTC, %1 (słupek: %2 h)"),  // hoursPerBarAxis
        QStringLiteral("Raporty"),  // reportsAxis
        QStringLiteral("Raporty według kontynentu"),  // continentsChart
        QStringLiteral("Kopiuj"),  // copy
        QStringLiteral("Zapisz jako PNG…"),  // savePng
        QStringLiteral("Zamknij"),  // close
        QStringLiteral("Raporty według pasma i emisji"),  // tableName
    };
    // Each text keeps the markers of its Polish twin, because the callers fill both with the same
    // arg calls. A marker may stand anywhere in the sentence, as %1 does at the end of bestHour.
    static const SummaryCaptions kEnglish{
        QStringLiteral("Summary"),  // window
        QStringLiteral("Reports by band and mode"),  // tableTitle
        QStringLiteral("Band"),  // bandColumn
        QStringLiteral("Other"),  // otherMode
        QStringLiteral("Total"),  // totalColumn
        QStringLiteral("Stations"),  // stationsColumn
        QStringLiteral("Countries"),  // countriesColumn
        QStringLiteral("Continents"),  // continentsColumn
        QStringLiteral("Other"),  // otherBand
        QStringLiteral("Total"),  // totalRow
        QStringLiteral("No country file (cty.dat) is read: countries and continents unknown."),  // noCountries
        QStringLiteral("First report: %1"),  // first
        QStringLiteral("Last report: %1"),  // last
        QStringLiteral("Longest gap: %1 (%2 – %3)"),  // longestGap
        QStringLiteral("Best 60 minutes: %2 – %3, reports: %1"),  // bestHour
        QStringLiteral("Reports without a real date or time: %1"),  // untimed
        QStringLiteral("No report has a real date and time."),  // noTimes
        QStringLiteral("Marked by the log check: %1"),  // marksTitle
        QStringLiteral("No line is marked."),  // noMarks
        QStringLiteral("Reports per hour (UTC)"),  // hoursChart
        QStringLiteral("Hour UTC, %1"),  // hoursAxis
        QStringLiteral("Hour UTC, %1 (a bar: %2 h)"),  // hoursPerBarAxis
        QStringLiteral("Reports"),  // reportsAxis
        QStringLiteral("Reports per continent"),  // continentsChart
        QStringLiteral("Copy"),  // copy
        QStringLiteral("Save as PNG…"),  // savePng
        QStringLiteral("Close"),  // close
        QStringLiteral("Reports by band and mode"),  // tableName
    };
    // Any language but Polish gets the English captions.
    return language == Language::Polish ? kPolish : kEnglish;
}

// The number is used as an index without a check, so it must lie between 0 and kSummaryContinents
// - 1.
const QString &continentName(int continent, Language language) {
    // The order is the meaning of the numbers: 0 is Africa, 3 Europe, 7 the unknown continent.
    // Moving a line here renames a continent unless the numbering of the summary and the table of
    // full names move with it.
    static const Bilingual kNames[kSummaryContinents] = {
        {QStringLiteral("Afryka"), QStringLiteral("Africa")},
        {QStringLiteral("Antarktyda"), QStringLiteral("Antarctica")},
        {QStringLiteral("Azja"), QStringLiteral("Asia")},
        {QStringLiteral("Europa"), QStringLiteral("Europe")},
        {QStringLiteral("Am. Płn."), QStringLiteral("N. America")},
        {QStringLiteral("Oceania"), QStringLiteral("Oceania")},
        {QStringLiteral("Am. Płd."), QStringLiteral("S. America")},
        {QStringLiteral("nieznany"), QStringLiteral("unknown")},
    };
    return kNames[continent].in(language);
}

// Takes the same numbers as continentName, under the same limits; only the two Americas and the
// unknown continent are worded differently.
const QString &continentFullName(int continent, Language language) {
    static const Bilingual kNames[kSummaryContinents] = {
        {QStringLiteral("Afryka"), QStringLiteral("Africa")},
        {QStringLiteral("Antarktyda"), QStringLiteral("Antarctica")},
        {QStringLiteral("Azja"), QStringLiteral("Asia")},
        {QStringLiteral("Europa"), QStringLiteral("Europe")},
        {QStringLiteral("Ameryka Północna"), QStringLiteral("North America")},
        {QStringLiteral("Oceania"), QStringLiteral("Oceania")},
        {QStringLiteral("Ameryka Południowa"), QStringLiteral("South America")},
        {QStringLiteral("nieznany kontynent"), QStringLiteral("unknown continent")},
    };
    return kNames[continent].in(language);
}

QString summaryBandName(int band, Language language) {
    // Numbers below the size of kBands are indexes into it, and each one from there on is named as
    // the other frequencies. A band must not be negative, since it would pass this test and then
    // index the array.
    if (band < int(kBands.size()))
        return QLatin1String(kBands[size_t(band)].entry);
    return summaryCaptions(language).otherBand;
}

QDateTime summaryDateTime(qint64 minute) {
    // The minute counts from Julian day 0, with 1440 to a day: 3531939485 gives day 2452735, which
    // is 2003-04-05, and 1085 minutes over. Such values do not fit in 32 bits, hence qint64. The
    // division rounds toward zero, so the split holds only for minutes that are not negative.
    const QDate day = QDate::fromJulianDay(minute / (24 * 60));
    const int ofDay = int(minute % (24 * 60));
    // The 1085 minutes over become 18:05. Marked as UTC, the time is printed as it is, with no
    // shift to the computer's zone.
    return QDateTime(day, QTime(ofDay / 60, ofDay % 60), Qt::UTC);
}

// Hours are not gathered into days, and minutes after hours take two digits: 59 gives "59 min", 60
// gives "1 h 00 min", 1500 gives "25 h 00 min".
QString durationText(qint64 minutes) {
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    return QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

namespace summary_text {
// Both languages list the pairs in the same order, so a filter index picks the same file type in
// either.
const Bilingual kPngFilter{QStringLiteral("Obrazy PNG|*.png|Wszystkie pliki|*.*"),
                           QStringLiteral("PNG images|*.png|All files|*.*")};
const Bilingual kNoCharts{
    QStringLiteral("Ta wersja programu została zbudowana bez Qt Charts, więc nie rysuje wykresów."),
    QStringLiteral("This build of the program was made without Qt Charts, so it draws no charts.")};
}  // namespace summary_text

}  // namespace ondalog
