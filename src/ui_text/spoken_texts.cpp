// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_text/spoken_texts.h"

#include "log_format/qso_fields.h"
#include "log_format/qso_line.h"

namespace ondalog {
namespace {

// "59 1": what one station sent, the parts it has.
QString sent(const QString &call, const QString &report, const QString &serial) {
    QStringList parts;
    // Empty parts are dropped before joining, so a missing report leaves no double space:
    // "SP9XYZ", "" and "001" give "SP9XYZ 001".
    for (const QString &part : {call, report, serial})
        if (!part.isEmpty())
            parts << part;
    return parts.join(u' ');
}

// Both readable kinds of line in lineInWords end here, so a report of this program and a line of
// another one are spoken in the same order.
QString inWords(const QString &band, const QString &mode, const QString &date, const QString &time,
                const QString &station1, const QString &station2, bool withDate) {
    // An empty date counts like withDate false: the time then stands alone, without a leading
    // space.
    QString when = withDate && !date.isEmpty() ? date + u' ' + time : time;
    return QStringList{station1, station2, band + u' ' + mode, when}.join(QStringLiteral(", "));
}

// Turns the file's code for phone into the word used for this program's own reports, so both sound
// alike. Other codes pass through unchanged, and the comparison is case-sensitive.
QString modeWord(QStringView code) {
    if (code == u"PH")
        return QStringLiteral("SSB");
    return code.toString();
}

}  // namespace

// Tries the program's own reader first, then a plain split into fields, and last returns the text
// itself, so there is no failure for a caller to handle.
QString lineInWords(QStringView line, bool withDate) {
    if (const std::optional<Report> report = readReport(line)) {
        const Report &r = *report;
        // r.band is an index into kBands, not a frequency, and at() fetches the band's name by it.
        // A mode other than SSB is spoken as CW.
        return inWords(QLatin1String(kBands.at(r.band).entry), r.mode == Mode::SSB ? QStringLiteral("SSB") : QStringLiteral("CW"),
                       r.date, r.time, sent(r.call1.call, r.call1.report, r.call1.serial),
                       sent(r.call2.call, r.call2.report, r.call2.serial), withDate);
    }
    // Another program's line: "QSO:" and ten fields between single spaces.
    const QStringList fields = line.toString().split(u' ', Qt::SkipEmptyParts);
    // Eleven counts "QSO:" itself plus the ten fields; the count must be checked before the
    // indexes below are used. Runs of spaces do not matter, since empty parts are skipped, but a
    // tab does not split: "WA<tab>OK1ABC" stays one field and leaves the line one short. The four
    // characters of the time are what the slicing below needs.
    if (fields.size() == 11 && fields[0] == u"QSO:" && fields[4].size() == 4) {
        const std::optional<int> band = bandOfFrequencyField(QStringView(fields[1]));
        // A frequency field that matches no band is still spoken, as the number with its unit:
        // "10120" becomes "10120 kHz".
        const QString bandText = band ? QString::fromLatin1(kBands.at(*band).entry) : fields[1] + QStringLiteral(" kHz");
        // The file's time has no colon: "1402" becomes "14:02", the form this program shows.
        const QString time = fields[4].left(2) + u':' + fields[4].mid(2);
        return inWords(bandText, modeWord(fields[2]), fields[3], time, sent(fields[5], fields[6], fields[7]),
                       sent(fields[8], fields[9], fields[10]), withDate);
    }
    // Header lines, remarks and QSO: lines of another shape end here; a blank line gives an empty
    // string.
    return line.toString();
}

// Builds two sentences, the report being typed and the last one in the log, and joins them with a
// space. lastReport is the raw line and is put into words here, with its date.
QString stateInWords(const QString &band, const QString &mode, const QString &date, const QString &time,
                     qsizetype lastReportLine, const QString &lastReport, Language language) {
    static const Bilingual kState{QStringLiteral("Pasmo %1, emisja %2, data %3, czas %4."),
                                  QStringLiteral("Band %1, mode %2, date %3, time %4.")};
    static const Bilingual kLast{QStringLiteral("Ostatni raport, wiersz %1: %2."),
                                 QStringLiteral("Last report, line %1: %2.")};
    static const Bilingual kNone{QStringLiteral("Brak raportów w logu."), QStringLiteral("No report in the log yet.")};
    // All four values go into one arg() call, which replaces the markers in a single pass, so a
    // "%2" inside a value is not taken for a marker. An empty band is spoken as "?" to keep the
    // sentence whole.
    const QString state = kState.in(language).arg(band.isEmpty() ? QStringLiteral("?") : band, mode, date, time);
    // An empty lastReport makes lastReportLine meaningless, and it is not used. Otherwise the
    // number goes in first and the report's text last, so a percent sign in that text is not
    // replaced by a later arg().
    const QString last = lastReport.isEmpty() ? kNone.in(language)
                                              : kLast.in(language).arg(lastReportLine).arg(lineInWords(lastReport));
    return state + u' ' + last;
}

// The rows are descriptions only and bind no key, so a shortcut changed elsewhere needs its row
// changed here too. "Enter" has two rows because it acts differently in the fields and in the log
// list; the key text therefore does not identify a row.
const QList<KeyHelp> &everyKey() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. The order of the rows is the order shown.
    static const QList<KeyHelp> kKeys{
        {QStringLiteral("Enter"),
         {QStringLiteral("w polach Znak 1, Grupa nad., Znak 2: następne pole; w ostatnim polu Grupa nad.: dodaje raport"),
          QStringLiteral("in Call 1, Group Sent, Call 2: the next field; in the last Group Sent: adds the report")}},
        {QStringLiteral("PgUp / PgDn"),
         {QStringLiteral("w polach znaków i grup: czas o minutę później / wcześniej"),
          QStringLiteral("in the call and group fields: time one minute later / earlier")}},
        {QStringLiteral("Alt+B"), {QStringLiteral("w polach znaków i grup: następne pasmo"),
                                   QStringLiteral("in the call and group fields: the next band")}},
        {QStringLiteral("Alt+M"), {QStringLiteral("w polach znaków i grup: zmiana emisji SSB / CW"),
                                   QStringLiteral("in the call and group fields: mode SSB / CW")}},
        {QStringLiteral("Ctrl+1…Ctrl+6"),
         {QStringLiteral("w polu znaku: wstawia podpowiedziany znak o tym numerze"),
          QStringLiteral("in a call field: puts in the suggested call of that number")}},
        {QStringLiteral("Ctrl+I"), {QStringLiteral("odczytuje pasmo, emisję, datę, czas i ostatni raport"),
                                    QStringLiteral("reads out the band, mode, date, time and the last report")}},
        {QStringLiteral("Ctrl+S"), {QStringLiteral("zapisuje plik Cabrillo"), QStringLiteral("saves the Cabrillo file")}},
        {QStringLiteral("Ctrl+O"), {QStringLiteral("ładuje plik Cabrillo"), QStringLiteral("loads a Cabrillo file")}},
        {QStringLiteral("Ctrl+E"), {QStringLiteral("eksport ADIF"), QStringLiteral("ADIF export")}},
        {QStringLiteral("Ctrl+R"), {QStringLiteral("podsumowanie logu"), QStringLiteral("the log's summary")}},
        {QStringLiteral("F1"), {QStringLiteral("pomoc"), QStringLiteral("help")}},
        {QStringLiteral("Ctrl+Q, Alt+F4"), {QStringLiteral("koniec programu"), QStringLiteral("ends the program")}},
        {QStringLiteral("Enter"), {QStringLiteral("na liście logu: poprawia wybrany wiersz"),
                                   QStringLiteral("in the log list: edits the selected line")}},
        {QStringLiteral("Delete"), {QStringLiteral("na liście logu: usuwa wybrany raport"),
                                    QStringLiteral("in the log list: deletes the selected report")}},
        {QStringLiteral("Ctrl+Z"), {QStringLiteral("na liście logu: cofa ostatnią zmianę logu"),
                                    QStringLiteral("in the log list: undoes the last change of the log")}},
        {QStringLiteral("Ctrl+Y, Ctrl+Shift+Z"), {QStringLiteral("na liście logu: ponawia cofniętą zmianę"),
                                                  QStringLiteral("in the log list: redoes the change undone")}},
        {QStringLiteral("Ctrl+T"), {QStringLiteral("na liście logu: sortuje raporty według czasu"),
                                    QStringLiteral("in the log list: sorts the reports by time")}},
        {QStringLiteral("Ctrl+L"), {QStringLiteral("na liście logu: odczytuje wybrany wiersz tak, jak stoi w pliku"),
                                    QStringLiteral("in the log list: reads out the selected line as the file holds it")}},
        {QStringLiteral("Shift+F1"), {QStringLiteral("na liście logu: pokazuje, dlaczego wybrany wiersz jest oznaczony"),
                                      QStringLiteral("in the log list: shows why the selected line is marked")}},
        {QStringLiteral("Shift+F10"), {QStringLiteral("na liście logu: menu podręczne"),
                                       QStringLiteral("in the log list: the context menu")}},
        {QStringLiteral("Esc"), {QStringLiteral("zamyka okno dialogowe bez zmian; w podpowiedziach wraca do pola znaku"),
                                 QStringLiteral("closes a dialog without a change; in the suggestions, back to the call field")}},
        {QStringLiteral("Tab / Shift+Tab"), {QStringLiteral("następny / poprzedni element okna"),
                                             QStringLiteral("the next / previous control of the window")}},
    };
    return kKeys;
}

// Key names are the same in both languages; only the description is chosen by language. The
// English row for Ctrl+S becomes "Ctrl+S – saves the Cabrillo file".
QString everyKeyText(Language language) {
    QStringList lines;
    for (const KeyHelp &key : everyKey())
        lines << key.keys + QStringLiteral(" – ") + key.does.in(language);
    // Joining puts line breaks between the rows only, so the text does not end with an empty line.
    return lines.join(u'\n');
}

namespace spoken_text {
// In this message and the next two the line number is %1 and comes first, so chained arg() calls
// put the free text in last.
const Bilingual kAdded{QStringLiteral("Dodano raport %1: %2"), QStringLiteral("Added report %1: %2")};
const Bilingual kEdited{QStringLiteral("Poprawiono wiersz %1: %2"), QStringLiteral("Edited line %1: %2")};
const Bilingual kDeleted{QStringLiteral("Usunięto wiersz %1: %2"), QStringLiteral("Deleted line %1: %2")};
// The change follows a colon as a phrase of its own, so one description fits both undoing and
// redoing without a change of grammar.
const Bilingual kUndone{QStringLiteral("Cofnięto: %1"), QStringLiteral("Undone: %1")};
const Bilingual kRedone{QStringLiteral("Ponowiono: %1"), QStringLiteral("Redone: %1")};
const Bilingual kSaved{QStringLiteral("Zapisano plik %1"), QStringLiteral("Saved file %1")};
const Bilingual kSavedAdif{QStringLiteral("Zapisano plik ADIF %1"), QStringLiteral("Saved ADIF file %1")};
const Bilingual kBand{QStringLiteral("Pasmo %1"), QStringLiteral("Band %1")};
// Mode and report are spoken together because changing the mode also resets the report.
const Bilingual kMode{QStringLiteral("Emisja %1, raporty %2"), QStringLiteral("Mode %1, reports %2")};
const Bilingual kTime{QStringLiteral("Czas %1"), QStringLiteral("Time %1")};
// One minute after 23:59 on 2024-04-07 this gives "Date 2024-04-08, time 00:00"; kTime alone would
// leave the new date unspoken.
const Bilingual kDateTime{QStringLiteral("Data %1, czas %2"), QStringLiteral("Date %1, time %2")};
const Bilingual kDuplicate{QStringLiteral("Uwaga: %1"), QStringLiteral("Note: %1")};
// The texts from here on have no marker and are used as they are, without arg().
const Bilingual kRequired{QStringLiteral("pole wymagane"), QStringLiteral("required field")};
const Bilingual kNoMarks{QStringLiteral("Ten wiersz nie jest oznaczony."), QStringLiteral("This line has no marks.")};
const Bilingual kKeysTitle{QStringLiteral("Klawisze"), QStringLiteral("Keys")};
const Bilingual kKeysButton{QStringLiteral("Klawisze…"), QStringLiteral("Keys…")};
}  // namespace spoken_text

}  // namespace ondalog
