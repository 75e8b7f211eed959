// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_text/command_line_texts.h"

#include <QLocale>

namespace ondalog {

Language commandLineLanguage() {
    return QLocale::system().language() == QLocale::Polish ? Language::Polish : Language::English;
}

namespace command_line_text {

const Bilingual kDescription{
    QStringLiteral("Log Cabrillo z łączności usłyszanych w zawodach radiowych."),
    QStringLiteral("Cabrillo log of the contacts heard in a radio contest.")};

const Bilingual kFileArgument{QStringLiteral("plik"), QStringLiteral("file")};

const Bilingual kFileHelp{
    QStringLiteral("Plik Cabrillo do załadowania na starcie, jak przyciskiem „Ładuj plik Cabrillo”."),
    QStringLiteral("Cabrillo file to load at start, as with the \"Load Cabrillo file\" button.")};

const Bilingual kOneFileOnly{
    QStringLiteral("Można podać tylko jeden plik."),
    QStringLiteral("Only one file can be given.")};

const Bilingual kSeeHelp{
    QStringLiteral("Opcje programu pokazuje „ondalog --help”."),
    QStringLiteral("Run \"ondalog --help\" to see the options.")};

const Bilingual kVersionHelp{
    QStringLiteral("Wyświetla wersję programu i jego licencję."),
    QStringLiteral("Displays version and licence information.")};

const Bilingual kVersionText{
    QStringLiteral("%1 %2\n"
                   "Copyright (C) 2026 Ondalog developers\n"
                   "Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej <https://gnu.org/licenses/gpl.html>.\n"
                   "To jest wolne oprogramowanie: wolno je zmieniać i rozpowszechniać.\n"
                   "Nie ma ŻADNEJ GWARANCJI w granicach dopuszczonych przez prawo.\n"),
    QStringLiteral("%1 %2\n"
                   "Copyright (C) 2026 Ondalog developers\n"
                   "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                   "This is free software: you are free to change and redistribute it.\n"
                   "There is NO WARRANTY, to the extent permitted by law.\n")};

const Bilingual kHelpHelp{
    QStringLiteral("Wyświetla opis opcji wiersza poleceń."),
    QStringLiteral("Displays help on commandline options.")};

const Bilingual kHelpAllHelp{
    QStringLiteral("Wyświetla opis opcji razem z opcjami Qt."),
    QStringLiteral("Displays help including Qt specific options.")};

}  // namespace command_line_text

}  // namespace ondalog
