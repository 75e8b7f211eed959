// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_text/call_help_texts.h"

#include "call_data/call_data.h"
#include "errors/system_reason.h"
#include "ui_text/country_names.h"

#include <QDir>
#include <QLocale>
#include <QStringList>

namespace ondalog {
namespace {

// Turns the state of the call list and the country file, and what is known of a single call, into
// sentences in the chosen language. The help paragraph is made by callDataHelp, which runs both
// files through fileLine with a set of texts for each, and helpWithCallData then fits such a
// paragraph into the help text. The other functions serve one call field, one log line or one
// import, and keep nothing between calls. This date pattern is shared by the help and the import
// message, so a file's day reads the same in both and in either language.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

const Bilingual kMaritimeMobile{QStringLiteral("stacja na morzu (/MM)"), QStringLiteral("maritime mobile (/MM)")};
const Bilingual kAeronauticalMobile{QStringLiteral("stacja w samolocie (/AM)"),
                                    QStringLiteral("aeronautical mobile (/AM)")};

// One set of sentences for each file, so that fileLine can treat the call list and the country
// file alike. The initialisers below fill it by position: read, missing, damaged, empty.
struct FileTexts {
    Bilingual read;     // %1 the day, %2 how many, %3 the file
    Bilingual missing;
    Bilingual damaged;  // %1 the file, %2 the line
    Bilingual empty;    // %1 the file: nothing in it
};

// All four sentences begin with the name of the data, since in the help they stand directly above
// those of the country file. The three about failures also say what is switched off.
const FileTexts kCallListTexts{
    {QStringLiteral("Spis znaków: MASTER.SCP z %1, %2 znaków (%3)."),
     QStringLiteral("Call list: MASTER.SCP of %1, %2 calls (%3).")},
    {QStringLiteral("Spis znaków: brak pliku MASTER.SCP, podpowiedzi znaków są wyłączone."),
     QStringLiteral("Call list: no MASTER.SCP file, call suggestions are off.")},
    {QStringLiteral("Spis znaków: plik %1 jest uszkodzony (wiersz %2), podpowiedzi znaków są wyłączone."),
     QStringLiteral("Call list: the file %1 is damaged (line %2), call suggestions are off.")},
    {QStringLiteral("Spis znaków: plik %1 nie zawiera znaków, podpowiedzi znaków są wyłączone."),
     QStringLiteral("Call list: the file %1 holds no calls, call suggestions are off.")},
};

const FileTexts kCountryTexts{
    {QStringLiteral("Kraje: cty.dat z %1, %2 krajów (%3)."),
     QStringLiteral("Countries: cty.dat of %1, %2 entities (%3).")},
    {QStringLiteral("Kraje: brak pliku cty.dat, kraje znaków są wyłączone."),
     QStringLiteral("Countries: no cty.dat file, the countries of calls are off.")},
    {QStringLiteral("Kraje: plik %1 jest uszkodzony (wiersz %2), kraje znaków są wyłączone."),
     QStringLiteral("Countries: the file %1 is damaged (line %2), the countries of calls are off.")},
    {QStringLiteral("Kraje: plik %1 nie zawiera krajów, kraje znaków są wyłączone."),
     QStringLiteral("Countries: the file %1 holds no entities, the countries of calls are off.")},
};

// The key range is written into the text. If the number of calls offered by key changes, this
// sentence has to change with it, in both languages.
const Bilingual kKeys{
    QStringLiteral("Pod polami Znak 1 i Znak 2 widać kraj znaku. Znak, którego nie ma w spisie ani we wcześniejszym "
                   "wierszu logu, jest podkreślony, a podobne znane znaki można wstawić klawiszami Ctrl+1…Ctrl+6 "
                   "albo strzałką w dół i Enter."),
    QStringLiteral("Under the Call 1 and Call 2 fields stands the call's country. A call that is neither in the "
                   "call list nor in an earlier line of the log is underlined, and known calls like it can be put "
                   "in with Ctrl+1…Ctrl+6, or with Down and Enter.")};
const Bilingual kLoading{QStringLiteral("Spis znaków i kraje: wczytywanie…"),
                         QStringLiteral("Call list and countries: loading…")};
const Bilingual kWhereFrom{
    QStringLiteral("Nowsze pliki: MASTER.SCP z supercheckpartial.com, cty.dat z country-files.com; "
                   "wczytuje je „Wczytaj spisy znaków…” w menu listy logu."),
    QStringLiteral("Newer files: MASTER.SCP from supercheckpartial.com, cty.dat from country-files.com; "
                   "\"Load call lists…\" in the log list's menu loads them.")};

// Picks the sentence by the file's state. The missing one is returned as it is, having no markers
// to fill.
QString fileLine(const CallDataFile &file, const FileTexts &texts, Language language) {
    const QString path = QDir::toNativeSeparators(file.path);
    switch (file.state) {
    case CallDataFile::State::Missing: return texts.missing.in(language);
    case CallDataFile::State::Damaged:
        return file.damagedLine > 0 ? texts.damaged.in(language).arg(path).arg(file.damagedLine)
                                    : texts.empty.in(language).arg(path);
    case CallDataFile::State::Read: break;
    }
    // The path goes in last because every further arg call searches the text already filled in: a
    // folder named "a%1b" put in earlier would have its %1 replaced by the number of entries.
    return texts.read.in(language).arg(file.date.toString(kDateFormat)).arg(file.entries).arg(path);
}

}  // namespace

// The two mobile kinds return their fixed text before the file is looked at, so the entity index
// has to be valid for the Entity kind alone.
QString countryLine(const CountryFile &file, const CallCountry &country, Language language) {
    switch (country.kind) {
    case CallCountry::Kind::MaritimeMobile: return kMaritimeMobile.in(language);
    case CallCountry::Kind::AeronauticalMobile: return kAeronauticalMobile.in(language);
    case CallCountry::Kind::Entity: break;
    }
    // The index counts within the entities of this very file. A CallCountry found with another
    // country file could point to a different country or past the end.
    const CountryEntity &entity = file.entities().at(size_t(country.entity));
    // The continent is taken from the facts of the call and not from the entity, so a call whose
    // facts differ from its country's is shown with its own continent.
    return countryName(entity, language) + QStringLiteral(", ") + continentName(country.facts.continent, language);
}

// The loading flag counts only while data is null; once there is data it is described even if
// loading is set. With neither, the result is empty, which helpWithCallData takes as nothing to
// insert.
QString callDataHelp(const CallData *data, bool loading, Language language) {
    if (!data)
        return loading ? kLoading.in(language) : QString();
    // Four parts joined by single line breaks. A blank line among them would split the paragraph,
    // and blank lines are what helpWithCallData goes by when it looks for the version line.
    return kKeys.in(language) + u'\n' + fileLine(data->callsFile, kCallListTexts, language) + u'\n' +
           fileLine(data->countriesFile, kCountryTexts, language) + u'\n' + kWhereFrom.in(language);
}

// The last blank line of help is taken as the one before the version, so the version has to remain
// the final paragraph. For "Keys", blank line, "Version" the paragraph lands between the two.
QString helpWithCallData(const QString &help, const QString &callData) {
    if (callData.isEmpty())
        return help;
    const qsizetype version = help.lastIndexOf(QStringLiteral("\n\n"));
    // A help text of a single paragraph has no version line to keep last, so the call data goes to
    // its end.
    if (version < 0)
        return help + QStringLiteral("\n\n") + callData;
    // The blank line found stays at the head of the mid part, so only the one before the new
    // paragraph has to be added.
    return help.left(version) + QStringLiteral("\n\n") + callData + help.mid(version);
}

QString unknownCallReason(QByteArrayView call, QByteArrayView likeOne, Language language) {
    static const Bilingual kWithLike{QStringLiteral("Znaku %1 nie ma w spisie znaków; czy chodziło o %2?"),
                                     QStringLiteral("%1 is not in the call list; did you mean %2?")};
    static const Bilingual kAlone{
        QStringLiteral("Znaku %1 nie ma w spisie znaków ani w innym wierszu logu."),
        QStringLiteral("%1 is not in the call list nor in another line of the log.")};
    const QString name = QString::fromLatin1(call);
    // Both calls go in with one arg call, which fills %1 and %2 in a single pass and does not
    // search the inserted text again.
    return likeOne.isEmpty() ? kAlone.in(language).arg(name)
                             : kWithLike.in(language).arg(name, QString::fromLatin1(likeOne));
}

// Collects the parts that apply and joins them with semicolons, so an absent part leaves no stray
// separator. For "Poland, Europe", an unknown call and the offers AA and AB it gives "Poland,
// Europe; not in the call list; suggestions: Ctrl+1 AA, Ctrl+2 AB". With nothing to say the result
// is empty.
QString callFieldDescription(const QString &country, bool unknown, const QByteArrayList &offered,
                             Language language) {
    static const Bilingual kOffered{QStringLiteral("podpowiedzi: %1"), QStringLiteral("suggestions: %1")};
    QStringList parts;
    if (!country.isEmpty())
        parts << country;
    if (unknown)
        parts << call_help_text::kNotInCallList.in(language);
    QStringList calls;
    // The key number is the position in the list plus one, so the list must come in the order in
    // which the keys put the calls in.
    for (qsizetype i = 0; i < offered.size(); ++i)
        calls << QStringLiteral("Ctrl+%1 %2").arg(i + 1).arg(QString::fromLatin1(offered[i]));
    if (!calls.isEmpty())
        parts << kOffered.in(language).arg(calls.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}

// Gives each file one line, in the order of the list, whether it was copied or refused. An empty
// list gives an empty text.
QString callDataImportText(const QList<ImportedCallData> &imported, Language language) {
    static const Bilingual kCopiedCalls{QStringLiteral("%1: spis znaków z %2, %3 znaków."),
                                        QStringLiteral("%1: call list of %2, %3 calls.")};
    static const Bilingual kCopiedCountries{QStringLiteral("%1: plik krajów z %2, %3 krajów."),
                                            QStringLiteral("%1: country file of %2, %3 entities.")};
    static const Bilingual kStaysInUse{
        QStringLiteral("W użyciu pozostaje nowszy zainstalowany plik z %1."),
        QStringLiteral("The newer installed file of %1 stays in use.")};
    static const Bilingual kNotRead{QStringLiteral("%1: nie można odczytać pliku: %2."),
                                    QStringLiteral("%1: the file cannot be read: %2.")};
    static const Bilingual kNotCallData{
        QStringLiteral("%1: to nie jest ani spis znaków (MASTER.SCP), ani plik krajów (cty.dat)."),
        QStringLiteral("%1: this is neither a call list (MASTER.SCP) nor a country file (cty.dat).")};
    static const Bilingual kNotCallDataAt{
        QStringLiteral("%1: to nie jest ani spis znaków (MASTER.SCP), ani plik krajów (cty.dat) (wiersz %2)."),
        QStringLiteral("%1: this is neither a call list (MASTER.SCP) nor a country file (cty.dat) (line %2).")};
    static const Bilingual kTooLarge{QStringLiteral("%1: plik jest za duży (%2 MB; najwyżej %3 MB)."),
                                     QStringLiteral("%1: the file is too large (%2 MB; at most %3 MB).")};
    static const Bilingual kNotWritten{QStringLiteral("%1: nie można zapisać kopii %2: %3."),
                                       QStringLiteral("%1: the copy %2 cannot be written: %3.")};
    QStringList lines;
    for (const ImportedCallData &file : imported) {
        const QString source = QDir::toNativeSeparators(file.source);
        switch (file.outcome) {
        case ImportedCallData::Outcome::Copied: {
            // Any kind other than a call list is worded as a country file.
            const Bilingual &copied =
                file.kind == ImportedCallData::Kind::CallList ? kCopiedCalls : kCopiedCountries;
            // The two-argument call fills %1 and %2, which leaves %3 as the lowest marker for the
            // number of entries.
            QString line = copied.in(language).arg(source, file.date.toString(kDateFormat)).arg(file.entries);
            // A valid date here means that a newer installed file remains in use although the copy
            // was made. The sentence joins the same line, as it concerns the same file.
            if (file.newerInstalled.isValid())
                line += u' ' + kStaysInUse.in(language).arg(file.newerInstalled.toString(kDateFormat));
            lines << line;
            break;
        }
        case ImportedCallData::Outcome::NotRead:
            lines << kNotRead.in(language).arg(source, SystemReason(file.reason).in(language));
            break;
        case ImportedCallData::Outcome::TooLarge: {
            // Whole megabytes, rounded up: a file a byte over the limit is over it.
            constexpr qint64 kMegabyte = 1024 * 1024;
            // A file of 5 MB and one byte gives (5242881 + 1048575) / 1048576 = 6, so it isn't
            // shown as 5 MB beside a limit of 5 MB. The limit itself is divided without rounding
            // up and reads exactly only if it is a whole number of megabytes.
            lines << kTooLarge.in(language)
                         .arg(source)
                         .arg((file.size + kMegabyte - 1) / kMegabyte)
                         .arg(kLargestCallDataFile / kMegabyte);
            break;
        }
        case ImportedCallData::Outcome::NotCallData:
            // The line number is added when there is one above 0, to show where reading stopped
            // making sense; otherwise the sentence without a line is used.
            lines << (file.damagedLine > 0 ? kNotCallDataAt.in(language).arg(source).arg(file.damagedLine)
                                           : kNotCallData.in(language).arg(source));
            break;
        case ImportedCallData::Outcome::NotWritten:
            // Names both paths, since the chosen file was readable and the trouble lies with the
            // copy. All three values go in with one arg call, so a percent sign in a path is left
            // alone.
            lines << kNotWritten.in(language).arg(source, QDir::toNativeSeparators(file.copy),
                                                  SystemReason(file.reason).in(language));
            break;
        }
    }
    return lines.join(u'\n');
}

namespace call_help_text {
// Also one of the parts of callFieldDescription, so it is worded to stand without a capital or a
// full stop.
const Bilingual kNotInCallList{QStringLiteral("nie ma w spisie znaków"), QStringLiteral("not in the call list")};
const Bilingual kHolding{QStringLiteral("zawierające %1:"), QStringLiteral("holding %1:")};
const Bilingual kHoldingMore{QStringLiteral("zawierające %1 (z %2):"), QStringLiteral("holding %1 (of %2):")};
const Bilingual kOneAway{QStringLiteral("o jeden znak inne:"), QStringLiteral("one character away:")};
const Bilingual kAlike{QStringLiteral("podobne znaki:"),
                       QStringLiteral("calls like it:")};
const Bilingual kDuplicateOf{QStringLiteral("duplikat wiersza %1"), QStringLiteral("duplicate of line %1")};
// The log line is free text and may hold a percent sign with a digit. It should go in last or
// together with the number in one arg call, or part of it could be taken for a marker.
const Bilingual kDuplicateLine{QStringLiteral("Ten sam raport co w wierszu %1:\n%2"),
                               QStringLiteral("The same report as in line %1:\n%2")};
const Bilingual kLoadCallLists{QStringLiteral("Wczytaj spisy znaków…"), QStringLiteral("Load call lists…")};
// Each ending is listed in small and capital letters because file names are matched by case on
// some systems, and MASTER.SCP is usually written in capitals.
const Bilingual kCallListFilter{
    QStringLiteral("Spisy znaków i pliki krajów (MASTER.SCP, cty.dat)|*.scp;*.SCP;*.dat;*.DAT|Wszystkie pliki|*.*"),
    QStringLiteral("Call lists and country files (MASTER.SCP, cty.dat)|*.scp;*.SCP;*.dat;*.DAT|All files|*.*")};
const Bilingual kImportTitle{QStringLiteral("Spisy znaków"), QStringLiteral("Call lists")};
const Bilingual kSuggestionsName{QStringLiteral("Podpowiedzi: %1"), QStringLiteral("Suggestions: %1")};
const Bilingual kCallTaken{QStringLiteral("Wstawiono znak %1"), QStringLiteral("Call %1 put in")};
}  // namespace call_help_text

}  // namespace ondalog
