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

const BilingualMessage kRestoreQuestionOverChangedFile{
    {QStringLiteral("Odzyskiwanie"), QStringLiteral("Recovery")},
    {QStringLiteral("Program nie został poprawnie zakończony, a plik Cabrillo nie był zapisany.\nNiezapisane dane dodawano do załadowanego pliku Cabrillo:\n%2\nktóry od tego czasu zmieniono (np. w innym programie), więc dziennika nie da się przywrócić w tamtej postaci.\nPrzywrócone zostaną wiersze tego pliku w obecnej postaci (łącznie: %3), a po nich wiersze dodane lub zmienione po załadowaniu (łącznie: %4), w stanie z %1. Wiersz załadowany, a potem zmieniony lub usunięty, pozostaje wśród wierszy pliku w takiej postaci, jaką ma w pliku.\nPrzywrócić je?\nPlik odzyskiwania zachowano jako:\n%5"),
     QStringLiteral("The program did not end properly and the Cabrillo file was not saved.\nThe unsaved data was added to the loaded Cabrillo file:\n%2\nwhich has been changed since (in another program, for instance), so the log cannot be restored as it was then.\nRestoring gives back the lines of that file as they are now (%3 in all), followed by the lines added or changed after the load (%4 in all), as of %1. A loaded line that was changed or deleted after the load stays among the file's lines as the file holds it.\nRestore them?\nThe recovery file is kept as:\n%5")}};

const BilingualMessage kRestoreQuestionWithoutFile{
    {QStringLiteral("Odzyskiwanie"), QStringLiteral("Recovery")},
    {QStringLiteral("Program nie został poprawnie zakończony, a plik Cabrillo nie był zapisany.\nNiezapisane dane dodawano do załadowanego pliku Cabrillo:\n%2\nktóry od tego czasu usunięto lub którego nie da się już odczytać jako dziennika, więc jego wierszy nie można przywrócić.\nPrzywrócone zostaną tylko wiersze dodane lub zmienione po załadowaniu (łącznie: %3), w stanie z %1.\nPrzywrócić je?\nPlik odzyskiwania zachowano jako:\n%4"),
     QStringLiteral("The program did not end properly and the Cabrillo file was not saved.\nThe unsaved data was added to the loaded Cabrillo file:\n%2\nwhich has since been deleted, or can no longer be read as a log, so its lines cannot be restored.\nRestoring gives back only the lines added or changed after the load (%3 in all), as of %1.\nRestore them?\nThe recovery file is kept as:\n%4")}};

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

const BilingualMessage kRestoredJournalKept{
    {QStringLiteral("Odzyskiwanie"), QStringLiteral("Recovery")},
    {QStringLiteral("Przywrócone dane pozostają też w pliku odzyskiwania:\n%1\nFolderu odzyskiwania nie można teraz zapisać, więc następne uruchomienie zaproponuje je ponownie. Zapisz plik Cabrillo."),
     QStringLiteral("The restored data also stays in the recovery file:\n%1\nThe recovery folder cannot be written now, so the next start will offer it again. Save the Cabrillo file.")}};

const BilingualMessage kUnreadableKept{
    {QStringLiteral("Odzyskiwanie"), QStringLiteral("Recovery")},
    {QStringLiteral("Plików odzyskiwania wymienionych niżej nie można odczytać, więc nie da się z nich niczego przywrócić. Zachowano je bez zmian:\n%1"),
     QStringLiteral("The recovery files below cannot be read, so nothing can be restored from them. They are kept unchanged:\n%1")}};

const BilingualMessage kRestoreStoppedEarly{
    {QStringLiteral("Odzyskiwanie"), QStringLiteral("Recovery")},
    {QStringLiteral("Plik odzyskiwania jest uszkodzony za zmianą z %1: przywrócono dane w stanie z tej chwili, a późniejszych zmian nie udało się odczytać.\nPlik odzyskiwania zachowano bez zmian jako:\n%2"),
     QStringLiteral("The recovery file is damaged after the change of %1: the data is restored as it was then, and the later changes could not be read.\nThe recovery file is kept unchanged as:\n%2")}};

const Bilingual kCannotCreateFolder{QStringLiteral("nie można utworzyć folderu"),
                                    QStringLiteral("cannot create the folder")};
const Bilingual kCannotCreateLockFile{QStringLiteral("nie można utworzyć pliku blokady"),
                                      QStringLiteral("cannot create a lock file")};
const Bilingual kNoRecoveryFile{QStringLiteral("brak pliku odzyskiwania"), QStringLiteral("no recovery file")};
const Bilingual kNotOpen{QStringLiteral("plik nie jest otwarty"), QStringLiteral("not open")};
const Bilingual kNamesNoLoadedFile{QStringLiteral("nie wskazuje załadowanego pliku"),
                                   QStringLiteral("names no loaded file")};

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");

}  // namespace ondalog::recovery_text
