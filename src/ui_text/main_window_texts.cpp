// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_text/main_window_texts.h"

#include <QStringList>

namespace ondalog {

const MainWindowCaptions &mainWindowCaptions(Language language) {
    static const MainWindowCaptions kPolish{
        QStringLiteral("Znak 1"),  // GroupBox1
        QStringLiteral("Znak 2"),  // GroupBox2
        QStringLiteral("Używany znak"),  // Label1
        QStringLiteral("Pasmo"),  // Label2
        QStringLiteral("Emisja"),  // Label3
        QStringLiteral("Data (rrrr-mm-dd)"),  // Label4
        QStringLiteral("Czas UTC (gg:mm)"),  // Label5
        QStringLiteral("Grupa nad."),  // Label8
        QStringLiteral("Raport nad."),  // Label9
        QStringLiteral("Grupa nad."),  // Label7
        QStringLiteral("Raport nad."),  // Label10
        QStringLiteral("Plik wyjściowy:"),  // Label11
        QStringLiteral("Nagłówek pliku Cabrillo"),  // Button1
        QStringLiteral("Zapisz plik Cabrillo"),  // Button2
        QStringLiteral("Dodaj do pliku"),  // Button4
        QStringLiteral("Koniec"),  // Button5
        QStringLiteral("Ładuj plik Cabrillo"),  // Button6
        QStringLiteral("Ładuj plik w celu dodania łączności (Ctrl+O)"),  // Button6Hint
        QStringLiteral("Ctrl+S"),  // Button2Hint
        QStringLiteral("F1"),  // Button3Hint
        QStringLiteral("Ctrl+Q"),  // Button5Hint
        QStringLiteral("Znak 1, znak"),  // Edit4Name
        QStringLiteral("Znak 1, Raport nad."),  // Edit7Name
        QStringLiteral("Znak 1, Grupa nad."),  // Edit8Name
        QStringLiteral("Znak 2, znak"),  // Edit9Name
        QStringLiteral("Znak 2, Raport nad."),  // Edit5Name
        QStringLiteral("Znak 2, Grupa nad."),  // Edit6Name
        QStringLiteral("Czas UTC, o minutę później"),  // UpDown1UpName
        QStringLiteral("Czas UTC, o minutę wcześniej"),  // UpDown1DownName
        QStringLiteral("Eksport ADIF"),  // adifExportButton
        QStringLiteral("Raporty jako rekordy ADIF dla kart QSL i innych dzienników (Ctrl+E)"),  // adifExportButtonHint
        QStringLiteral("Podsumuj"),  // summaryButton
        QStringLiteral("Log w skrócie: pasma, emisje, kraje, wykresy godzin i kontynentów (Ctrl+R)"),  // summaryButtonHint
    };
    static const MainWindowCaptions kEnglish{
        QStringLiteral("Call 1"),  // GroupBox1
        QStringLiteral("Call 2"),  // GroupBox2
        QStringLiteral("Used call"),  // Label1
        QStringLiteral("Band"),  // Label2
        QStringLiteral("Mode"),  // Label3
        QStringLiteral("Date (yyyy-mm-dd)"),  // Label4
        QStringLiteral("Time UTC (hh:mm)"),  // Label5
        QStringLiteral("Group Sent"),  // Label8
        QStringLiteral("Report Sent"),  // Label9
        QStringLiteral("Group Sent"),  // Label7
        QStringLiteral("Report Sent"),  // Label10
        QStringLiteral("Output file:"),  // Label11
        QStringLiteral("Header of Cabrillo file"),  // Button1
        QStringLiteral("Save Cabrillo file"),  // Button2
        QStringLiteral("Add to file"),  // Button4
        QStringLiteral("Exit"),  // Button5
        QStringLiteral("Load Cabrillo file"),  // Button6
        QStringLiteral("Load file to add QSOs (Ctrl+O)"),  // Button6Hint
        QStringLiteral("Ctrl+S"),  // Button2Hint
        QStringLiteral("F1"),  // Button3Hint
        QStringLiteral("Ctrl+Q"),  // Button5Hint
        QStringLiteral("Call 1, call sign"),  // Edit4Name
        QStringLiteral("Call 1, Report Sent"),  // Edit7Name
        QStringLiteral("Call 1, Group Sent"),  // Edit8Name
        QStringLiteral("Call 2, call sign"),  // Edit9Name
        QStringLiteral("Call 2, Report Sent"),  // Edit5Name
        QStringLiteral("Call 2, Group Sent"),  // Edit6Name
        QStringLiteral("Time UTC, one minute later"),  // UpDown1UpName
        QStringLiteral("Time UTC, one minute earlier"),  // UpDown1DownName
        QStringLiteral("ADIF export"),  // adifExportButton
        QStringLiteral("The reports as ADIF records for QSL cards and other logbooks (Ctrl+E)"),  // adifExportButtonHint
        QStringLiteral("Summary"),  // summaryButton
        QStringLiteral("The log at a glance: bands, modes, countries, charts of hours and continents (Ctrl+R)"),  // summaryButtonHint
    };
    return language == Language::Polish ? kPolish : kEnglish;
}

namespace main_window_text {

// Info button.
const BilingualMessage kHelp{
    {QStringLiteral("Pomoc"), QStringLiteral("Help")},
    {QStringLiteral("Program służący do wprowadzenia nasłuchów przeprowadzonych w czasie zawodów.\nKlawisze skrótów (przy kursorze w jednym z pól: Znak1, Znak2, Grupa nadany):\n1. PgUp/PgDn - zmiana czasu nasłuchu\n2. Alt+B  - zmiana pasma (band)\n3. Alt+M  - zmiana emisji\n4. ENTER przemieszcza kursor z pola do pola i loguje nasłuch\nWprowadzone nasłuchy są przechowywane w pliku odzyskiwania \ndo czasu zapisania pliku Cabrillo.\n\nPo skończeniu wprowadzania danych wygenerowany plik Cabrillo należy przesłać \ndo organizatora zawodów.\n\nWersja 1.00"), QStringLiteral("Program is designed for SWLs to write received QSOs after any Contests.\nShortkeys (if cursor is in one of the fields: Call 1, Call 2, Group1 Sent, Group2 Sent):\n1. PgUp/PgDn - time changes\n2. Alt+B  - band changes\n3. Alt+M  - mode changes\n4. ENTER - moves cursor between fields and logs QSO\nEntered QSOs are kept in a recovery file until the Cabrillo file is saved.\n\nProgram generates Cabrillo file, that can be mailed to Contest Committee.\n\nVersion 1.00")}};

// Adding or saving before a header exists.
const BilingualMessage kNoHeader{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Należy najpierw uzupełnic nagłówek pliku Cabrillo!"), QStringLiteral("Please set the Header of Cabrillo file first!")}};

// Adding a report without both calls.
const BilingualMessage kNoCall{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Brak znaku stacji!"), QStringLiteral("No Call set!")}};

// Date not 10 characters long.
const BilingualMessage kDateFormat{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Błędny format daty!"), QStringLiteral("Incorrect date format!")}};

// Date with a non-digit.
const BilingualMessage kDateData{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Niewłaściwe dane w polu daty!"), QStringLiteral("Incorrect data in Date field!")}};

// Time not 5 characters long.
const BilingualMessage kTimeFormat{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Błędny format czasu!"), QStringLiteral("Incorrect time format!")}};

// Time with a non-digit.
const BilingualMessage kTimeData{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Niewłaściwe dane w polu czasu!"), QStringLiteral("Incorrect data in Time field!")}};

// Exit button with a log not yet saved.
const BilingualMessage kNotSavedAtExit{
    {QStringLiteral("Uwaga"), QStringLiteral("Attention")},
    {QStringLiteral("Plik Cabrillo nie został zapisany!\nZapisać?"), QStringLiteral("Cabrillo file is not saved now!\nSave it?")}};

// Closing the main window with a log not yet saved.
const BilingualMessage kNotSavedAtClose{
    {QStringLiteral("Uwaga"), QStringLiteral("Attention")},
    {QStringLiteral("Plik Cabrillo nie jest jeszcze zapisany!\nZapisać?"), QStringLiteral("Cabrillo file is not saved now!\nSave it?")}};

// A load, by the Load button or of a file named at start, would replace a log not yet
// saved (a restored one too): Yes saves it first, No lets it go, Cancel loads nothing.
const BilingualMessage kNotSavedBeforeLoad{
    {QStringLiteral("Uwaga"), QStringLiteral("Attention")},
    {QStringLiteral("Plik Cabrillo nie został zapisany!\nZapisać go przed wczytaniem innego pliku?\nJeśli nie, niezapisane raporty zostaną utracone."),
     QStringLiteral("Cabrillo file is not saved now!\nSave it before another file is loaded?\nIf not, the reports not saved are lost.")}};

// The chosen file exists already.
const BilingualMessage kFileExists{
    {QStringLiteral("Ostrzeżenie"), QStringLiteral("Attention")},
    {QStringLiteral("Plik o tej nazwie już istnieje!\nZastąpić go?"), QStringLiteral("This File exists!\nOverwrite it?")}};

// The chosen file is the one the log was last loaded from or saved to, and something
// has written it since; %1 names it, %2 is the time of that change.
const BilingualMessage kFileChangedSince{
    {QStringLiteral("Ostrzeżenie"), QStringLiteral("Attention")},
    {QStringLiteral("Plik %1 zmieniono %2, już po ostatnim wczytaniu lub zapisaniu tego dziennika (np. w innym programie).\nZastąpienie go usunie te zmiany.\nZastąpić go?"),
     QStringLiteral("The file %1 was changed at %2, after this log was last loaded from it or saved to it (in another program, for instance).\nOverwriting it loses those changes.\nOverwrite it?")}};

const QString kChangeTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");

// A save wrote the file.
const BilingualMessage kFileSaved{
    {QStringLiteral("Informacja"), QStringLiteral("Information")},
    {QStringLiteral("Plik Cabrillo został zapisany!"), QStringLiteral("Cabrillo file is saved!")}};

// After a Cabrillo 3.0 save that wrote characters outside ASCII otherwise; %1 names
// them (fileSavedInAsciiText).
const BilingualMessage kFileSavedInAscii{
    {QStringLiteral("Informacja"), QStringLiteral("Information")},
    {QStringLiteral("Plik Cabrillo został zapisany!\nZnaki spoza ASCII zamieniono: %1."),
     QStringLiteral("Cabrillo file is saved!\nCharacters outside ASCII were replaced: %1.")}};

const Bilingual kErrorTitle{QStringLiteral("Błąd"), QStringLiteral("Error")};

const Bilingual kSaveFilter{
    QStringLiteral("Pliki Cabrillo|*.cbr|Wszystkie pliki|*.*|Pliki Cabrillo 3.0|*.cbr"),
    QStringLiteral("Cabrillo files|*.cbr|All files|*.*|Cabrillo 3.0|*.cbr")};

// The Open dialog offers its filter in English in both languages.
const QString kOpenFilter = QStringLiteral("Cabrillo files|*.cbr|All files|*.*");

const BilingualMessage kLoadWideText{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Nie można załadować pliku %1: jest zapisany w kodowaniu %2, a plik Cabrillo musi być w UTF-8 lub Windows-1250.\nZapisz go w jednym z nich w programie, w którym powstał."),
     QStringLiteral("Cannot load file %1: it is written in %2, and a Cabrillo file must be in UTF-8 or Windows-1250.\nSave it in one of them in the program that made it.")}};

const BilingualMessage kLoadNotText{
    {QStringLiteral("Uwaga"), QStringLiteral("Attention")},
    {QStringLiteral("Plik %1 nie wygląda na plik Cabrillo: zawiera bajty zerowe lub znaki sterujące, jakich nie ma w pliku tekstowym.\nZaładować go mimo to?"),
     QStringLiteral("File %1 does not look like a Cabrillo file: it holds NUL bytes or control characters that a text file does not hold.\nLoad it anyway?")}};

}  // namespace main_window_text

QString asciiReplacementsText(const QList<AsciiReplacement> &replaced, Language language) {
    // One replacement: the character and what the file holds instead.
    static const Bilingual kReplacement{QStringLiteral("„%1” na „%2”"), QStringLiteral("'%1' by '%2'")};
    QStringList named;
    for (const AsciiReplacement &r : replaced)
        named << kReplacement.in(language).arg(QString(r.character), r.ascii);
    return named.join(QStringLiteral(", "));
}

QString fileSavedInAsciiText(const QList<AsciiReplacement> &replaced, Language language) {
    return main_window_text::kFileSavedInAscii.text.in(language).arg(asciiReplacementsText(replaced, language));
}

}  // namespace ondalog
