// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_text/adif_export_texts.h"

#include "ui_text/main_window_texts.h"

#include <QStringList>

namespace ondalog {

// Supplies the texts of the ADIF export in Polish and English: the captions of its window, the
// reason a line was left out, the message after saving and the constants of its boxes. Each
// function picks from texts that are built once and then kept, so a call costs a choice by
// language and, for the saved message, the filling in of numbers. Captions and reasons are handed
// out by reference, while the saved message is put together anew as a value. The constants at the
// end are built at program start, so initialisers of globals elsewhere must not rely on them.
const AdifExportCaptions &adifExportCaptions(Language language) {
    // The values go to the fields by position, in the order the struct declares them. Every field
    // is a QString, so two swapped lines would still compile and merely show the wrong caption; a
    // field added to the struct needs its line at the same place in both languages.
    static const AdifExportCaptions kPolish{
        QStringLiteral("Eksport ADIF"),  // window
        QStringLiteral("Rekordy"),  // recordsGroup
        QStringLiteral("Dwa na raport: po jednym dla każdej słyszanej stacji"),  // twoRecords
        QStringLiteral("Jeden na raport: tylko Znak 1"),  // oneRecord
        QStringLiteral("Wiersze"),  // linesGroup
        QStringLiteral("Wszystkie wiersze dziennika"),  // allLines
        QStringLiteral("Wiersze zaznaczone na liście (Shift+klik zaznacza kilka)"),  // selectedLines
        QStringLiteral("Mój raport dla stacji na karcie QSL (RST_SENT)"),  // ownReportGroup
        QStringLiteral("Bez raportu"),  // ownReportLeftOut
        QStringLiteral("Stały: 59 dla SSB, 599 dla CW"),  // ownReportFixed
        QStringLiteral("Taki, jaki stacja nadała (usłyszany raport)"),  // ownReportHeard
        QStringLiteral("Identyfikator zawodów (CONTEST_ID):"),  // contest
        QStringLiteral("Raporty: %1, rekordy do zapisania: %2."),  // summary
        QStringLiteral("Wiersze, których nie da się odczytać jako raportów (nie zostaną zapisane): %1"),  // unreadable
        QStringLiteral("Wiersz"),  // lineColumn
        QStringLiteral("Powód"),  // reasonColumn
        QStringLiteral("Treść"),  // textColumn
        QStringLiteral("Plik ADIF jest w ASCII: litery spoza ASCII zostaną zapisane jak w zapisie "
                       "Cabrillo 3.0 (Ł jako L, ó jako o)."),  // asciiNote
        QStringLiteral("Zapisz plik ADIF…"),  // save
        QStringLiteral("Zamknij"),  // close
        QStringLiteral("Zapisywanie rekordów…"),  // writing
        QStringLiteral("Anuluj"),  // cancel
    };
    // The markers have to match the Polish ones: %1 and %2 in the summary, %1 in the title of the
    // unreadable lines. One missing here would lose its number in English alone.
    static const AdifExportCaptions kEnglish{
        QStringLiteral("ADIF export"),  // window
        QStringLiteral("Records"),  // recordsGroup
        QStringLiteral("Two per report: one for each station heard"),  // twoRecords
        QStringLiteral("One per report: Call 1 only"),  // oneRecord
        QStringLiteral("Lines"),  // linesGroup
        QStringLiteral("All lines of the log"),  // allLines
        QStringLiteral("Lines selected in the log list (Shift+click selects several)"),  // selectedLines
        QStringLiteral("My report to the station for the QSL card (RST_SENT)"),  // ownReportGroup
        QStringLiteral("No report"),  // ownReportLeftOut
        QStringLiteral("Fixed: 59 for SSB, 599 for CW"),  // ownReportFixed
        QStringLiteral("The one the station sent (the report heard)"),  // ownReportHeard
        QStringLiteral("Contest identifier (CONTEST_ID):"),  // contest
        QStringLiteral("Reports: %1, records to write: %2."),  // summary
        QStringLiteral("Lines that cannot be read as reports (they are not written): %1"),  // unreadable
        QStringLiteral("Line"),  // lineColumn
        QStringLiteral("Reason"),  // reasonColumn
        QStringLiteral("Text"),  // textColumn
        QStringLiteral("An ADIF file is ASCII: letters outside ASCII are written as in the "
                       "Cabrillo 3.0 save (Ł as L, ó as o)."),  // asciiNote
        QStringLiteral("Save ADIF file…"),  // save
        QStringLiteral("Close"),  // close
        QStringLiteral("Writing the records…"),  // writing
        QStringLiteral("Cancel"),  // cancel
    };
    // Any language other than Polish gets the English captions. The reference stays valid after
    // the call because both sets are static.
    return language == Language::Polish ? kPolish : kEnglish;
}

// Each reason has one pair of texts, and the switch chooses the pair before the language chooses
// the half. The result is a reference, so the pairs are static: a pair local to the call would be
// gone by the time the caller read it.
const QString &unreadableReasonText(UnreadableReason reason, Language language) {
    static const Bilingual kNotAReport{QStringLiteral("ani raport, ani wiersz nagłówka"),
                                       QStringLiteral("neither a report nor a header line")};
    static const Bilingual kUnreadableQso{
        QStringLiteral("pola wiersza QSO: nie są polami raportu"),
        QStringLiteral("the fields of the QSO: line are not those of a report")};
    static const Bilingual kOutsideTheBands{
        QStringLiteral("częstotliwość poza pasmami od 160 m do 10 m"),
        QStringLiteral("the frequency lies outside the bands from 160 m to 10 m")};
    static const Bilingual kOtherMode{QStringLiteral("emisja inna niż SSB (PH) i CW"),
                                      QStringLiteral("a mode other than SSB (PH) and CW")};
    static const Bilingual kBadDate{
        QStringLiteral("data nie istnieje w kalendarzu (ADIF przyjmuje daty od 1930 r.)"),
        QStringLiteral("the date is not a calendar date (ADIF takes dates from 1930 on)")};
    static const Bilingual kBadTime{QStringLiteral("godzina nie jest prawidłową porą doby"),
                                    QStringLiteral("the time is not a time of day")};
    static const Bilingual kMissingCall{QStringLiteral("brak znaku jednej ze stacji"),
                                        QStringLiteral("the call of a station is missing")};
    // There is no default case, which lets a compiler that checks enum switches point out a reason
    // added without a text.
    switch (reason) {
    case UnreadableReason::NotAReport: return kNotAReport.in(language);
    case UnreadableReason::UnreadableQso: return kUnreadableQso.in(language);
    case UnreadableReason::OutsideTheBands: return kOutsideTheBands.in(language);
    case UnreadableReason::OtherMode: return kOtherMode.in(language);
    case UnreadableReason::BadDate: return kBadDate.in(language);
    case UnreadableReason::BadTime: return kBadTime.in(language);
    // Leaves the switch for the return below it, so that every path returns something. A value
    // outside the enum would end there too and read as a missing call.
    case UnreadableReason::MissingCall: break;
    }
    return kMissingCall.in(language);
}

// Builds the message from one fixed part and up to two optional ones. With 4 records, 2 reports, 3
// lines left out and nothing replaced, the English text is "ADIF file is saved!", "Records: 4
// (reports: 2)." and the sentence about the 3 lines, each on its own line.
QString adifSavedText(qsizetype records, qsizetype reports, qsizetype leftOut,
                      const QList<AsciiReplacement> &replaced, Language language) {
    static const Bilingual kSaved{QStringLiteral("Plik ADIF został zapisany!\nRekordy: %1 (raporty: %2)."),
                                  QStringLiteral("ADIF file is saved!\nRecords: %1 (reports: %2).")};
    static const Bilingual kLeftOut{
        QStringLiteral("Pominięte wiersze, których nie da się odczytać jako raportów: %1 "
                       "(ich lista jest w oknie eksportu)."),
        QStringLiteral("Lines left out that cannot be read as reports: %1 (the export window "
                       "lists them).")};
    static const Bilingual kReplaced{QStringLiteral("Znaki spoza ASCII zamieniono: %1."),
                                     QStringLiteral("Characters outside ASCII were replaced: %1.")};
    // Each arg call fills the lowest marker still open, so records must come before reports to
    // land in %1 and %2.
    QStringList text{kSaved.in(language).arg(records).arg(reports)};
    if (leftOut > 0)
        text << kLeftOut.in(language).arg(leftOut);
    // An empty list adds no part, so a log wholly in ASCII gets no sentence ending in an empty
    // enumeration.
    if (!replaced.isEmpty())
        text << kReplaced.in(language).arg(asciiReplacementsText(replaced, language));
    // The line break stands between the parts and not after the last one; the break inside the
    // first part comes from its own text.
    return text.join(u'\n');
}

namespace adif_export_text {

// Save with no report in the lines chosen.
const BilingualMessage kNoReports{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Wśród wybranych wierszy nie ma raportu do zapisania w pliku ADIF."),
     QStringLiteral("The lines chosen hold no report to write to an ADIF file.")}};

// Const objects at namespace scope are local to their source file by default; the extern
// declarations in the included header make these visible to the rest of the program.
const Bilingual kSavedTitle{QStringLiteral("Informacja"), QStringLiteral("Information")};

// Both languages must list the same patterns in the same order, or the entry chosen in the dialog
// would mean something else after a change of language.
const Bilingual kSaveFilter{QStringLiteral("Pliki ADIF|*.adi|Wszystkie pliki|*.*"),
                            QStringLiteral("ADIF files|*.adi|All files|*.*")};

}  // namespace adif_export_text

}  // namespace ondalog
