// SPDX-License-Identifier: GPL-3.0-or-later
#include "contest_rules/contest_rules_texts.h"

#include <QStringList>

namespace ondalog {

// Holds the Polish and English wording of the contest rules' messages and fills in their
// arguments. Each text is a constant pair whose numbered markers stand for the same things in both
// languages, so one list of arguments can serve both. Some texts are fragments made to be put into
// others: a rule's name goes into the duplicate reason, a missing item into the incomplete one.
// Fill the inner text first, then pass it on in the matching language.
Bilingual withArguments(const Bilingual &text, const QStringList &arguments) {
    Bilingual filled = text;
    for (const QString &argument : arguments) {
        // Each arg() replaces the lowest-numbered marker still left, so the arguments must come in
        // the order of their numbers, not of their places in the sentence. For kUnknownKey, "foo"
        // and "window" give first: unknown key "foo" in %2, then: unknown key "foo" in window.
        filled.polish = filled.polish.arg(argument);
        filled.english = filled.english.arg(argument);
    }
    return filled;
}

namespace contest_rules_text {

// A macro because QStringLiteral needs the literal itself. The header's extern declarations give
// these constants external linkage; one defined here without such a declaration would be visible
// in this file only.
#define TEXT(name, polish, english) \
    const Bilingual name { QStringLiteral(polish), QStringLiteral(english) }

// The reasons below that refuse a file are worded to follow the colon as %3, hence their small
// first letter and missing full stop.
TEXT(kRefusedFile, "Plik zasad %1, wiersz %2: %3", "Rules file %1, line %2: %3");
TEXT(kNotUtf8, "plik nie jest zapisany w UTF-8 (pierwszy obcy bajt w wierszu %1); zapisz go w UTF-8",
     "the file is not written in UTF-8 (the first foreign byte is on line %1); save it as UTF-8");
TEXT(kYamlSyntax, "błąd składni YAML: %1", "YAML syntax error: %1");
TEXT(kUnknownKey, "nieznany klucz „%1” w %2", "unknown key \"%1\" in %2");
TEXT(kUnknownTopKey, "nieznany klucz „%1”", "unknown key \"%1\"");
TEXT(kMissingKey, "brak klucza „%1”", "the key \"%1\" is missing");
TEXT(kNotAMap, "„%1” powinno być zbiorem kluczy", "\"%1\" should be a map of keys");
TEXT(kNotAList, "„%1” powinno być listą", "\"%1\" should be a list");
TEXT(kNotAText, "„%1” powinno być pojedynczą wartością", "\"%1\" should be a single value");
TEXT(kNotANumber, "„%1” powinno być liczbą, a jest „%2”", "\"%1\" should be a number, not \"%2\"");
// %3 is the whole list of accepted values already joined into one text.
TEXT(kUnknownValue, "„%1” nie przyjmuje wartości „%2” (możliwe: %3)",
     "\"%1\" takes no value \"%2\" (it takes: %3)");
TEXT(kBadDuration, "czas trwania „%1” powinien mieć postać jak 24h lub 90m",
     "the duration \"%1\" should read like 24h or 90m");
TEXT(kBadDateTime, "„%1” powinno mieć postać rrrr-mm-dd gg:mm (UTC)",
     "\"%1\" should read yyyy-mm-dd hh:mm (UTC)");
TEXT(kUnreadableFile, "nie da się go przeczytać: %1", "it cannot be read: %1");
TEXT(kSameIdentifier, "zawody „%1” opisuje już plik %2", "the contest \"%1\" is already described by %2");

TEXT(kDuplicate, "powtórzenie wiersza %1 (%2)", "repeats line %1 (%2)");
// The second argument differs by language, a bare number in Polish and an ordinal such as "4th" in
// English, so a single list given to withArguments cannot fill both texts.
TEXT(kPartnerLimit, "%1 jako korespondent po raz %2 (wiersze %3)",
     "%1 as the partner for the %2 time (lines %3)");
TEXT(kPartnerTooSoon, "%1 jako korespondent ponownie przed upływem %2 min (wiersz %3)",
     "%1 as the partner again within %2 minutes (line %3)");
// %2 is the end of the hours, which is itself already outside them.
TEXT(kOutsideWindow, "poza godzinami zawodów (%1 – %2 UTC)",
     "outside the contest's hours (%1 – %2 UTC)");
TEXT(kNoDate, "nie da się odczytać jego pól, daty lub godziny", "its fields, date or time cannot be read");
// The kLacks phrases below fill %1. Their Polish forms are in the genitive, as "brak" demands, so
// a new phrase must be too.
TEXT(kIncomplete, "brak: %1", "lacks %1");
TEXT(kLacksCall2, "znaku korespondenta", "the partner's call");
TEXT(kLacksHeardExchange, "numeru stacji słyszanej", "the heard station's number");
TEXT(kLacksExchange, "numeru kontrolnego", "a control number");
TEXT(kLacksExchanges, "numerów kontrolnych obu stacji", "the control numbers of both stations");
// The kPair reasons are whole clauses that fit after this colon, as in "the contest does not score
// this pair: neither station is from SP".
TEXT(kNotEligible, "te zawody nie liczą takiej pary: %1", "the contest does not score this pair: %1");
TEXT(kPairOneFrom, "żadna ze stacji nie jest z %1", "neither station is from %1");
// Kept apart from kPairOneFrom because this rule also fails when both stations are from the
// countries, where "neither" would be untrue.
TEXT(kPairExactlyOne, "dokładnie jedna stacja ma być z %1", "exactly one of the stations must be from %1");
TEXT(kPairAcross, "jedna stacja ma być z %1, druga spoza", "one station must be in %1 and the other outside it");
TEXT(kNoPoints, "stacja słyszana nie daje tu punktów", "the heard station scores no points here");
TEXT(kOtherBand, "pasmo %1 nie należy do zawodów", "the band %1 is not the contest's");
TEXT(kOtherMode, "emisja %1 nie należy do zawodów", "the mode %1 is not the contest's");
TEXT(kUnknownCountry, "kraju znaku %1 nie ma w pliku krajów", "the country of %1 is not in the country file");
// Only punctuation, hence the same in both languages; the words come with the arguments, the
// reason already in its own language.
TEXT(kPartOfReport, "%1: %2", "%1: %2");
// One name for each value of BandRule; a value added there needs a name here.
TEXT(kRulePerBand, "raz na pasmo", "once per band");
TEXT(kRulePerBandAndMode, "raz na pasmo i emisję", "once per band and mode");
TEXT(kRuleOnce, "raz w zawodach", "once in the contest");
TEXT(kRuleUnlessNewMulti, "%1, chyba że daje nowy mnożnik", "%1, unless it brings a new multiplier");

// The option descriptions and value names from here on are handed to the parser by describe() in
// the command line's language.
TEXT(kContestsHelp, "Wyświetla znane zawody z adresem i rokiem ich regulaminu.",
     "Lists the contests known, with the address and year of their rules.");
TEXT(kScoreHelp, "Liczy wynik logu według zasad zawodów dla nasłuchowców i wypisuje raporty, które nie liczą się w pełni.",
     "Scores a log by the contest's rules for listeners and prints the reports that do not count fully.");
TEXT(kScoreFileArgument, "plik", "file");
TEXT(kContestHelp, "Zawody, według których liczyć (domyślnie te z nagłówka CONTEST:).",
     "The contest to score by (by default the one the header's CONTEST: names).");
TEXT(kContestArgument, "id", "id");
TEXT(kLocationHelp, "Kraj nasłuchowca jako prefiks (domyślnie z jego znaku w nagłówku).",
     "The listener's country as a prefix (by default from his call in the header).");
TEXT(kLocationArgument, "prefiks", "prefix");
// Worded alike in both languages, so the score line reads the same whatever the language of the
// command line.
TEXT(kScoreLine, "score: %1 points, %2 multipliers, total %3", "score: %1 points, %2 multipliers, total %3");
TEXT(kOnlyWithScore, "Opcje --contest i --location działają tylko z --score.",
     "The options --contest and --location go with --score only.");
// The program and option names are spelled out inside these messages, so renaming an option means
// changing them here as well.
TEXT(kUnknownContest, "Nieznane zawody „%1”; listę pokazuje „ondalog --contests”.",
     "Unknown contest \"%1\"; \"ondalog --contests\" lists them.");
TEXT(kNoContest, "Nagłówek logu nie wskazuje znanych zawodów („%1”); podaj --contest.",
     "The log's header names no contest known (\"%1\"); give --contest.");
TEXT(kUnknownLocation, "Nie wiadomo, z jakiego kraju jest nasłuchowiec („%1”); podaj --location.",
     "The listener's country is not known (\"%1\"); give --location.");
TEXT(kNoCountryFile, "Brak pliku krajów cty.dat: kraje stacji są nieznane.",
     "No country file cty.dat: the stations' countries are not known.");
TEXT(kAssumedMark, "częściowo założone", "partly assumed");

#undef TEXT

}  // namespace contest_rules_text

}  // namespace ondalog
