// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_text/recovery_texts.h"

namespace ondalog::recovery_text {

const BilingualMessage kRestoreQuestion{
    {QStringLiteral("Odzyskiwanie"), QStringLiteral("Recovery")},
    {QStringLiteral("Program nie został poprawnie zakończony, a plik Cabrillo nie był zapisany.\nPrzywrócić niezapisane dane z %1?"),
     QStringLiteral("The program did not end properly and the Cabrillo file was not saved.\nRestore the unsaved data from %1?")}};

const BilingualMessage kRestoreQuestionOfFile{
    {QStringLiteral("Odzyskiwanie"), QStringLiteral("Recovery")},
    {QStringLiteral("Program nie został poprawnie zakończony, a plik Cabrillo nie był zapisany.\nPlik dziennika:\n%2\nPrzywrócić niezapisane dane z %1?"),
     QStringLiteral("The program did not end properly and the Cabrillo file was not saved.\nLog file:\n%2\nRestore the unsaved data from %1?")}};

const BilingualMessage kRestoreQuestionFileChanged{
    {QStringLiteral("Odzyskiwanie"), QStringLiteral("Recovery")},
    {QStringLiteral("Program nie został poprawnie zakończony, a plik Cabrillo nie był zapisany.\nPlik dziennika:\n%2\nzmieniono %3, już po ostatnim wczytaniu lub zapisaniu tego dziennika (np. w innym programie); zapisanie w nim przywróconych danych usunie te zmiany.\nPrzywrócić niezapisane dane z %1?"),
     QStringLiteral("The program did not end properly and the Cabrillo file was not saved.\nLog file:\n%2\nIt was changed at %3, after this log was last loaded from it or saved to it (in another program, for instance); saving the restored data to it loses those changes.\nRestore the unsaved data from %1?")}};

const BilingualMessage kJournalUnwritable{
    {QStringLiteral("Uwaga"), QStringLiteral("Attention")},
    {QStringLiteral("Nie można zapisać pliku odzyskiwania:\n%1\nDo czasu zapisania pliku Cabrillo nowe dane nie są chronione przed awarią."),
     QStringLiteral("The recovery file cannot be written:\n%1\nUntil the Cabrillo file is saved, new data is not protected against a crash.")}};

const BilingualMessage kLoadedFileLost{
    {QStringLiteral("Odzyskiwanie"), QStringLiteral("Recovery")},
    {QStringLiteral("Nie można przywrócić niezapisanych danych z %1.\nDodawano je do załadowanego pliku Cabrillo:\n%2\nktóry od tego czasu zmieniono lub usunięto.\nPlik odzyskiwania zachowano jako:\n%3"),
     QStringLiteral("The unsaved data from %1 cannot be restored.\nIt was added to the loaded Cabrillo file:\n%2\nwhich has since been changed or deleted.\nThe recovery file is kept as:\n%3")}};

const BilingualMessage kSetAsideFailed{
    {QStringLiteral("Uwaga"), QStringLiteral("Attention")},
    {QStringLiteral("Nie można odłożyć pliku odzyskiwania:\n%1\nProgram zapyta o niego ponownie przy następnym uruchomieniu."),
     QStringLiteral("The recovery file cannot be set aside:\n%1\nThe program will ask about it again at the next start.")}};

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");

}  // namespace ondalog::recovery_text
