// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_text/log_check_texts.h"

#include <QStringList>

namespace ondalog {
namespace {

struct FaultTexts {
    LineFault kind;
    Bilingual reason;  // the tooltip sentence
    Bilingual count;   // the kind and its count in the question, %1 the count
};

const FaultTexts kFaultTexts[kLineFaultKinds] = {
    {LineFault::MissingCall,
     {QStringLiteral("Brak znaku jednej ze stacji."),
      QStringLiteral("The call of a station is missing.")},
     {QStringLiteral("brak znaku stacji: %1"), QStringLiteral("call missing: %1")}},
    {LineFault::NotACallSign,
     {QStringLiteral("Znak stacji zawiera symbole, jakich nie ma żaden znak wywoławczy (tylko litery A–Z, "
                     "cyfry i /, w tym co najmniej jedna litera i jedna cyfra)."),
      QStringLiteral("A call holds characters no call sign has (only letters A–Z, digits and /, "
                     "with at least one letter and one digit).")},
     {QStringLiteral("znak, jakiego nie ma żadna stacja: %1"), QStringLiteral("call no station can have: %1")}},
    {LineFault::MissingExchange,
     {QStringLiteral("Brak raportu lub numeru jednej ze stacji."),
      QStringLiteral("A report or serial of a station is empty.")},
     {QStringLiteral("brak raportu lub numeru: %1"), QStringLiteral("report or serial empty: %1")}},
    {LineFault::BadDate,
     {QStringLiteral("Data nie istnieje w kalendarzu."),
      QStringLiteral("The date is not a real calendar date.")},
     {QStringLiteral("nieistniejąca data: %1"), QStringLiteral("date not in the calendar: %1")}},
    {LineFault::BadTime,
     {QStringLiteral("Godzina nie jest prawidłową porą doby."),
      QStringLiteral("The time is not a real time of day.")},
     {QStringLiteral("nieprawidłowa godzina: %1"), QStringLiteral("time not of a day: %1")}},
    {LineFault::OutOfOrder,
     {QStringLiteral("Data i godzina są wcześniejsze niż w poprzednim raporcie."),
      QStringLiteral("The date and time are earlier than in the report before.")},
     {QStringLiteral("wcześniej niż poprzedni raport: %1"),
      QStringLiteral("earlier than the report before: %1")}},
    {LineFault::Duplicate,
     {QStringLiteral("Te same dwie stacje, pasmo i emisja co we wcześniejszym raporcie."),
      QStringLiteral("The same two calls, band and mode as an earlier report.")},
     {QStringLiteral("powtórzony raport: %1"), QStringLiteral("repeated report: %1")}},
};

const Bilingual kQuestion{
    QStringLiteral("Oznaczone wiersze w logu: %1\n%2\n\nZapisać mimo to?"),
    QStringLiteral("Marked lines in the log: %1\n%2\n\nSave anyway?")};

}  // namespace

QString lineFaultReasons(LineFaults faults, Language language) {
    QStringList reasons;
    for (const FaultTexts &texts : kFaultTexts) {
        if (faults & LineFaults(texts.kind))
            reasons << texts.reason.in(language);
    }
    return reasons.join(u'\n');
}

QStringList markedLineCounts(const LogCheck &check, Language language) {
    QStringList kinds;
    for (const FaultTexts &texts : kFaultTexts) {
        if (const qsizetype n = check.count(texts.kind); n > 0)
            kinds << QStringLiteral("– ") + texts.count.in(language).arg(n);
    }
    return kinds;
}

QString markedLinesQuestion(const LogCheck &check, Language language) {
    return kQuestion.in(language).arg(check.markedLines()).arg(markedLineCounts(check, language).join(u'\n'));
}

namespace log_check_text {
const Bilingual kMarkedLinesTitle{QStringLiteral("Sprawdzenie logu"), QStringLiteral("Log check")};
}  // namespace log_check_text

}  // namespace ondalog
