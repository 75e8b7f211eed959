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

}  // namespace command_line_text

}  // namespace ondalog
