// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_text/log_list_texts.h"

namespace ondalog {

const LogChangeTexts &logChangeTexts(LogChange change) {
    static const LogChangeTexts kAddReport{
        {QStringLiteral("Dodanie raportu"), QStringLiteral("Add report")},
        {QStringLiteral("Cofnij dodanie raportu"), QStringLiteral("Undo add report")},
        {QStringLiteral("Ponów dodanie raportu"), QStringLiteral("Redo add report")}};
    static const LogChangeTexts kEditReport{
        {QStringLiteral("Poprawienie raportu"), QStringLiteral("Edit report")},
        {QStringLiteral("Cofnij poprawienie raportu"), QStringLiteral("Undo edit report")},
        {QStringLiteral("Ponów poprawienie raportu"), QStringLiteral("Redo edit report")}};
    static const LogChangeTexts kEditLine{
        {QStringLiteral("Poprawienie wiersza"), QStringLiteral("Edit line")},
        {QStringLiteral("Cofnij poprawienie wiersza"), QStringLiteral("Undo edit line")},
        {QStringLiteral("Ponów poprawienie wiersza"), QStringLiteral("Redo edit line")}};
    static const LogChangeTexts kDeleteReport{
        {QStringLiteral("Usunięcie raportu"), QStringLiteral("Delete report")},
        {QStringLiteral("Cofnij usunięcie raportu"), QStringLiteral("Undo delete report")},
        {QStringLiteral("Ponów usunięcie raportu"), QStringLiteral("Redo delete report")}};
    static const LogChangeTexts kDeleteLine{
        {QStringLiteral("Usunięcie wiersza"), QStringLiteral("Delete line")},
        {QStringLiteral("Cofnij usunięcie wiersza"), QStringLiteral("Undo delete line")},
        {QStringLiteral("Ponów usunięcie wiersza"), QStringLiteral("Redo delete line")}};
    static const LogChangeTexts kWriteHeader{
        {QStringLiteral("Zapisanie nagłówka"), QStringLiteral("Write header")},
        {QStringLiteral("Cofnij zapisanie nagłówka"), QStringLiteral("Undo write header")},
        {QStringLiteral("Ponów zapisanie nagłówka"), QStringLiteral("Redo write header")}};
    static const LogChangeTexts kEditHeader{
        {QStringLiteral("Poprawienie nagłówka"), QStringLiteral("Edit header")},
        {QStringLiteral("Cofnij poprawienie nagłówka"), QStringLiteral("Undo edit header")},
        {QStringLiteral("Ponów poprawienie nagłówka"), QStringLiteral("Redo edit header")}};
    static const LogChangeTexts kSortByTime{
        {QStringLiteral("Sortowanie według czasu"), QStringLiteral("Sort by time")},
        {QStringLiteral("Cofnij sortowanie według czasu"), QStringLiteral("Undo sort by time")},
        {QStringLiteral("Ponów sortowanie według czasu"), QStringLiteral("Redo sort by time")}};
    switch (change) {
    case LogChange::AddReport: return kAddReport;
    case LogChange::EditReport: return kEditReport;
    case LogChange::EditLine: return kEditLine;
    case LogChange::DeleteReport: return kDeleteReport;
    case LogChange::DeleteLine: return kDeleteLine;
    case LogChange::WriteHeader: return kWriteHeader;
    case LogChange::EditHeader: return kEditHeader;
    case LogChange::SortByTime: return kSortByTime;
    }
    return kEditLine;
}

const LogListCaptions &logListCaptions(Language language) {
    static const LogListCaptions kPolish{
        QStringLiteral("Popraw…"),  // edit
        QStringLiteral("Usuń"),  // remove
        QStringLiteral("Cofnij"),  // undo
        QStringLiteral("Ponów"),  // redo
        QStringLiteral("Sortuj według czasu"),  // sortByTime
        QStringLiteral("Odczytaj wiersz pliku"),  // readLine
        QStringLiteral("Pokaż oznaczenia wiersza"),  // showMarks
        QStringLiteral("Eksport ADIF…"),  // adifExport
        QStringLiteral("Podsumowanie…"),  // summary
    };
    static const LogListCaptions kEnglish{
        QStringLiteral("Edit…"),  // edit
        QStringLiteral("Delete"),  // remove
        QStringLiteral("Undo"),  // undo
        QStringLiteral("Redo"),  // redo
        QStringLiteral("Sort by time"),  // sortByTime
        QStringLiteral("Read the file's line"),  // readLine
        QStringLiteral("Show the line's marks"),  // showMarks
        QStringLiteral("ADIF export…"),  // adifExport
        QStringLiteral("Summary…"),  // summary
    };
    return language == Language::Polish ? kPolish : kEnglish;
}

namespace log_list_text {

// Delete on a QSO: line.
const BilingualMessage kDeleteReport{
    {QStringLiteral("Usuwanie raportu"), QStringLiteral("Delete report")},
    {QStringLiteral("Usunąć ten raport z logu?\n%1"), QStringLiteral("Delete this report from the log?\n%1")}};

// Delete on a line after the header that is no QSO: line.
const BilingualMessage kDeleteLine{
    {QStringLiteral("Usuwanie wiersza"), QStringLiteral("Delete line")},
    {QStringLiteral("Usunąć ten wiersz z logu?\n%1"), QStringLiteral("Delete this line from the log?\n%1")}};

}  // namespace log_list_text

}  // namespace ondalog
