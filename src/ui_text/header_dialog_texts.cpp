// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_text/header_dialog_texts.h"

namespace ondalog {

const HeaderDialogCaptions &headerDialogCaptions(Language language) {
    static const HeaderDialogCaptions kPolish{
        QStringLiteral("Kategoria"),  // Label1
        QStringLiteral("Zawody"),  // Label2
        QStringLiteral("Używany znak"),  // Label4
        QStringLiteral("Imię i nazwisko"),  // Label5
        QStringLiteral("Adres"),  // Label7
        QStringLiteral("Liczba punktów"),  // Label8
        QStringLiteral("Znaki wszystkich operatorów (oddzielone spacjami)"),  // Label9
        QStringLiteral("Komentarz"),  // Label10
        QStringLiteral("Ulica"),  // Label11
        QStringLiteral("Miasto"),  // Label12
        QStringLiteral("Kraj"),  // Label13
        QStringLiteral("Nagłówek Cabrillo"),  // Form2
        QStringLiteral("Anuluj"),  // Button1
    };
    static const HeaderDialogCaptions kEnglish{
        QStringLiteral("Category"),  // Label1
        QStringLiteral("Contest's Name"),  // Label2
        QStringLiteral("Used call"),  // Label4
        QStringLiteral("Name and Surname"),  // Label5
        QStringLiteral("Address"),  // Label7
        QStringLiteral("Claimed Score"),  // Label8
        QStringLiteral("Calls of all operators (separated by SPACE)"),  // Label9
        QStringLiteral("Soapbox comments"),  // Label10
        QStringLiteral("Street"),  // Label11
        QStringLiteral("City"),  // Label12
        QStringLiteral("Country"),  // Label13
        QStringLiteral("Cabrillo Header"),  // Form2
        QStringLiteral("Cancel"),  // Button1
    };
    return language == Language::Polish ? kPolish : kEnglish;
}

namespace header_dialog_text {

// OK with this required field empty.
const BilingualMessage kUsedCallMissing{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Proszę wprowadzić znak używany podczas zawodów!\nWszystkie wyróżnione pola muszą być wypełnione!"), QStringLiteral("Please insert used call!\nAll blackout fields must be completed!")}};

// OK with this required field empty.
const BilingualMessage kNameMissing{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Proszę wprowadzić imię i nazwisko!\nWszystkie wyróżnione pola muszą być wypełnione!"), QStringLiteral("Please insert your full name!\nAll blackout fields must be completed!")}};

// OK with this required field empty.
const BilingualMessage kStreetMissing{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Proszę wprowadzić adres!\nWszystkie wyróżnione pola muszą być wypełnione!"), QStringLiteral("Please insert your address!\nAll blackout fields must be completed!")}};

// OK with this required field empty.
const BilingualMessage kContestMissing{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Proszę wprowadzić nazwę zawodów!\nWszystkie wyróżnione pola muszą być wypełnione!"), QStringLiteral("Please insert Contest's Name!\nAll blackout fields must be completed!")}};

// OK with this required field empty.
const BilingualMessage kCategoryMissing{
    {QStringLiteral("Błąd"), QStringLiteral("Error")},
    {QStringLiteral("Proszę wprowadzić kategorię!\nWszystkie wyróżnione pola muszą być wypełnione!"), QStringLiteral("Please insert Category!\nAll blackout fields must be completed!")}};

}  // namespace header_dialog_text

}  // namespace ondalog
