// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/cabrillo3.h"

#include "log_format/category_words.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ondalog {
namespace {

// Letters and signs that do not decompose into an ASCII letter and accents.
struct StandIn {
    char16_t character;
    const char *ascii;
};
constexpr std::array<StandIn, 36> kStandIns{{
    {u'Ł', "L"}, {u'ł', "l"}, {u'Đ', "D"}, {u'đ', "d"}, {u'ß', "ss"},  {u'Ø', "O"},
    {u'ø', "o"}, {u'Æ', "AE"}, {u'æ', "ae"}, {u'Œ', "OE"}, {u'œ', "oe"}, {u'Þ', "TH"},
    {u'þ', "th"}, {u'ı', "i"}, {u'€', "EUR"}, {u'„', "\""}, {u'“', "\""}, {u'”', "\""},
    {u'‘', "'"}, {u'’', "'"}, {u'‚', ","}, {u'–', "-"}, {u'—', "-"}, {u'…', "..."},
    {u'×', "x"}, {u'÷', "/"}, {u'«', "\""}, {u'»', "\""}, {u'‹', "'"}, {u'›', "'"},
    {u'•', "*"}, {u'·', "."}, {u'°', "o"}, {0x00A0, " "}, {0x00AD, "-"}, {u'™', "TM"},
}};

std::optional<QString> standIn(QChar c) {
    for (const StandIn &s : kStandIns)
        if (c.unicode() == s.character)
            return QString::fromLatin1(s.ascii);
    return std::nullopt;
}

QString asciiOf(QChar c) {
    if (c.unicode() < 0x80)
        return QString(c);
    if (const std::optional<QString> s = standIn(c))
        return *s;
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    if (!decomposed.isEmpty() && decomposed.front().unicode() < 0x80 &&
        decomposed.front().isLetter())
        return decomposed.left(1);
    return QStringLiteral("?");
}

void noteReplacement(QList<AsciiReplacement> *replaced, QChar c, const QString &ascii) {
    if (!replaced)
        return;
    const AsciiReplacement replacement{c, ascii};
    if (!replaced->contains(replacement))
        replaced->append(replacement);
}

// text in ASCII. In a QSO: line every character stays one character, the first of its
// stand-in, so that no column moves.
QString folded(QStringView text, bool oneForOne, QList<AsciiReplacement> *replaced) {
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toString();  // nothing to fold, as in almost every line
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            out += c;
            continue;
        }
        QString ascii = asciiOf(c);
        if (oneForOne)
            ascii.truncate(1);
        noteReplacement(replaced, c, ascii);
        out += ascii;
    }
    return out;
}

// Tags of the header dialog's values that a 3.0 file leaves out when they have none:
// 3.0 requires none of them, and an empty one some robots refuse (CLAIMED-SCORE).
bool leftOutWhenEmpty(QStringView tag) {
    static const QStringList kTags{"CONTEST", "CALLSIGN", "CLAIMED-SCORE", "NAME", "EMAIL", "ADDRESS",
                                   "ADDRESS-CITY", "ADDRESS-COUNTRY", "OPERATORS"};
    return kTags.contains(tag);
}

// The lines of a 3.0 file for the lines of a log, in the text as it stands.
QStringList linesWithTags3(const QStringList &logLines, const QString &createdByLine) {
    QStringList lines{QStringLiteral("START-OF-LOG: 3.0")};
    const bool dialogBlock = isComposedHeaderBlock(logLines.mid(0, headerBlockLength(logLines)));
    bool creditWritten = false;
    int addressLines = 0;
    qsizetype firstQso = -1;
    for (const QString &line : logLines) {
        const qsizetype colon = line.indexOf(u':');
        const QString tag = colon < 0 ? QString() : line.left(colon);
        QString value = line.mid(colon + 1);
        if (value.startsWith(u' '))
            value.remove(0, 1);  // the one space after the tag
        if (leftOutWhenEmpty(tag == u"E-MAIL" ? QStringView(u"EMAIL") : QStringView(tag)) &&
            value.trimmed().isEmpty() && (tag != u"ADDRESS" || !dialogBlock)) {
            continue;
        }
        if (tag == u"QSO") {
            if (firstQso < 0)
                firstQso = lines.size();
            lines << line;
        } else if (tag == u"START-OF-LOG") {
            // Written first whatever the log held: a 3.0 file starts with it.
        } else if (tag == u"CATEGORY") {
            const Category3 category = category3(value);
            lines << category.lines;
            if (!category.unknown.isEmpty())
                lines << QStringLiteral("SOAPBOX: ") + category.unknown.join(u' ');
        } else if (tag == u"E-MAIL") {
            lines << QStringLiteral("EMAIL: ") + value;
        } else if (tag == u"ADDRESS" && dialogBlock) {
            static const QString kAddressTags[] = {QStringLiteral("ADDRESS"),
                                                   QStringLiteral("ADDRESS-CITY"),
                                                   QStringLiteral("ADDRESS-COUNTRY")};
            const QString &tag3 = addressLines < 3 ? kAddressTags[addressLines] : kAddressTags[0];
            ++addressLines;
            if (!value.trimmed().isEmpty())
                lines << tag3 + QStringLiteral(": ") + value;
        } else if (line == kCreditLine || tag == u"CREATED-BY") {
            if (!creditWritten)
                lines << createdByLine;
            creditWritten = true;
        } else {
            lines << line;
        }
    }
    if (!creditWritten)
        lines.insert(firstQso < 0 ? lines.size() : firstQso, createdByLine);
    return lines;
}

QString createdByLine(const QString &createdBy) { return QStringLiteral("CREATED-BY: ") + createdBy; }

}  // namespace

QString asciiText(QStringView text, QList<AsciiReplacement> *replaced) {
    return folded(text, false, replaced);
}

Cabrillo3Log cabrillo3Lines(const QStringList &logLines, const QString &createdBy) {
    Cabrillo3Log log;
    for (const QString &line : linesWithTags3(logLines, createdByLine(createdBy)))
        log.lines << folded(line, line.startsWith(u"QSO:"), &log.replaced);
    return log;
}

QStringList composeHeaderBlock3(const HeaderValues &values, const QString &createdBy) {
    return linesWithTags3(composeHeaderBlock(values), createdByLine(createdBy));
}

}  // namespace ondalog
