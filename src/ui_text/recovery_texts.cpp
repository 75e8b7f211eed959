// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_text/recovery_texts.h"

namespace ondalog::recovery_text {

const BilingualMessage kRestoreQuestion{
    {QStringLiteral("Odzyskiwanie"), QStringLiteral("Recovery")},
    {QStringLiteral("Program nie został poprawnie zakończony, a plik Cabrillo nie był zapisany.\nPrzywrócić niezapisane dane z %1?"),
     QStringLiteral("The program did not end properly and the Cabrillo file was not saved.\nRestore the unsaved data from %1?")}};

const BilingualMessage kJournalUnwritable{
    {QStringLiteral("Uwaga"), QStringLiteral("Attention")},
    {QStringLiteral("Nie można zapisać pliku odzyskiwania:\n%1\nDo czasu zapisania pliku Cabrillo nowe dane nie są chronione przed awarią."),
     QStringLiteral("The recovery file cannot be written:\n%1\nUntil the Cabrillo file is saved, new data is not protected against a crash.")}};

const BilingualMessage kSetAsideFailed{
    {QStringLiteral("Uwaga"), QStringLiteral("Attention")},
    {QStringLiteral("Nie można odłożyć pliku odzyskiwania:\n%1\nProgram zapyta o niego ponownie przy następnym uruchomieniu."),
     QStringLiteral("The recovery file cannot be set aside:\n%1\nThe program will ask about it again at the next start.")}};

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");

}  // namespace ondalog::recovery_text
