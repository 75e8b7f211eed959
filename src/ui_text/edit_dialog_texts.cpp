// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_text/edit_dialog_texts.h"

namespace ondalog {

const EditDialogCaptions &editDialogCaptions(Language language) {
    static const EditDialogCaptions kPolish{
        QStringLiteral("Popraw raport"),  // reportWindow
        QStringLiteral("Popraw wiersz"),  // lineWindow
        QStringLiteral("Pasmo"),  // band
        QStringLiteral("Emisja"),  // mode
        QStringLiteral("Data (rrrr-mm-dd)"),  // date
        QStringLiteral("Czas UTC (gg:mm)"),  // time
        QStringLiteral("Znak 1"),  // call1Group
        QStringLiteral("Znak 2"),  // call2Group
        QStringLiteral("Znak"),  // call
        QStringLiteral("Raport nad."),  // report
        QStringLiteral("Grupa nad."),  // serial
        QStringLiteral("Tego wiersza nie da się odczytać jako raportu. Popraw jego tekst:"),  // line
        QStringLiteral("Anuluj"),  // cancel
        QStringLiteral("Znak 1, znak"),  // call1Name
        QStringLiteral("Znak 1, Raport nad."),  // report1Name
        QStringLiteral("Znak 1, Grupa nad."),  // serial1Name
        QStringLiteral("Znak 2, znak"),  // call2Name
        QStringLiteral("Znak 2, Raport nad."),  // report2Name
        QStringLiteral("Znak 2, Grupa nad."),  // serial2Name
    };
    static const EditDialogCaptions kEnglish{
        QStringLiteral("Edit report"),  // reportWindow
        QStringLiteral("Edit line"),  // lineWindow
        QStringLiteral("Band"),  // band
        QStringLiteral("Mode"),  // mode
        QStringLiteral("Date (yyyy-mm-dd)"),  // date
        QStringLiteral("Time UTC (hh:mm)"),  // time
        QStringLiteral("Call 1"),  // call1Group
        QStringLiteral("Call 2"),  // call2Group
        QStringLiteral("Call"),  // call
        QStringLiteral("Report Sent"),  // report
        QStringLiteral("Group Sent"),  // serial
        QStringLiteral("This line cannot be read as a report. Edit its text:"),  // line
        QStringLiteral("Cancel"),  // cancel
        QStringLiteral("Call 1, call sign"),  // call1Name
        QStringLiteral("Call 1, Report Sent"),  // report1Name
        QStringLiteral("Call 1, Group Sent"),  // serial1Name
        QStringLiteral("Call 2, call sign"),  // call2Name
        QStringLiteral("Call 2, Report Sent"),  // report2Name
        QStringLiteral("Call 2, Group Sent"),  // serial2Name
    };
    return language == Language::Polish ? kPolish : kEnglish;
}

namespace edit_dialog_text {

// OK with a character that Windows-1250 cannot hold.
const BilingualMessage kUnwritable{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Znaku „%1” nie można zapisać w pliku Cabrillo (strona kodowa Windows-1250)."),
     QStringLiteral("The character '%1' cannot be written to a Cabrillo file (Windows-1250 code page).")}};

// OK on a line edited into the closing line.
const BilingualMessage kClosingLine{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Wiersz „END-OF-LOG:” zamyka plik; program dopisuje go sam przy zapisie."),
     QStringLiteral("The line \"END-OF-LOG:\" closes the file; the program writes it itself when saving.")}};

}  // namespace edit_dialog_text

}  // namespace ondalog
