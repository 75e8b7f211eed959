// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/header_block.h"

#include "log_format/category_words.h"
#include "log_format/qso_line.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace ondalog {
namespace {

// The value after a tag: what follows its colon and the one space the composer puts
// there; a line ending at the colon has an empty value.
std::optional<QString> valueAfter(const QString &line, QLatin1String tag) {
    if (!line.startsWith(tag))
        return std::nullopt;
    const QStringView rest = QStringView(line).mid(tag.size());
    if (rest.isEmpty())
        return QString();
    if (rest.front() != u' ')
        return std::nullopt;
    return rest.mid(1).toString();
}

}  // namespace

QStringList composeHeaderBlock(const HeaderValues &v) {
    QStringList lines{
        QStringLiteral("START-OF-LOG: 2.0"),
        QStringLiteral("CONTEST: ") + v.contest,
        QStringLiteral("CALLSIGN: ") + withoutSpaces(v.usedCall),
        QStringLiteral("CATEGORY: ") + v.category,
        QStringLiteral("CLAIMED-SCORE: ") + v.claimedScore,
        QStringLiteral("NAME: ") + v.name,
        QStringLiteral("E-MAIL: ") + v.email,
        QStringLiteral("ADDRESS: ") + v.street,
        QStringLiteral("ADDRESS: ") + v.city,
        QStringLiteral("ADDRESS: ") + v.country,
        QStringLiteral("OPERATORS: ") + v.operators,
    };
    for (const QString &comment : v.soapbox)
        lines << QStringLiteral("SOAPBOX: ") + comment;
    lines << kCreditLine;
    return lines;
}

qsizetype headerBlockLength(const QStringList &log) {
    for (qsizetype row = 0; row < log.size(); ++row)
        if (log[row].startsWith(u"QSO:"))
            return row;
    return log.size();
}

ReadHeader readHeaderBlock(const QStringList &block) {
    ReadHeader read;
    HeaderValues &v = read.values;
    for (const QString &line : block) {
        if (const auto version = valueAfter(line, QLatin1String("START-OF-LOG:"))) {
            read.cabrillo3 = version->trimmed() == u"3.0";
            break;
        }
    }
    struct Tag {
        QLatin1String tag;
        QString *value;
        bool taken = false;
    };
    // The tags that differ between the versions come last.
    std::vector<Tag> single{{QLatin1String("CONTEST:"), &v.contest},
                            {QLatin1String("CALLSIGN:"), &v.usedCall},
                            {QLatin1String("CLAIMED-SCORE:"), &v.claimedScore},
                            {QLatin1String("NAME:"), &v.name},
                            {QLatin1String("OPERATORS:"), &v.operators}};
    if (read.cabrillo3) {
        single.insert(single.end(), {{QLatin1String("EMAIL:"), &v.email},
                                     {QLatin1String("ADDRESS:"), &v.street},
                                     {QLatin1String("ADDRESS-CITY:"), &v.city},
                                     {QLatin1String("ADDRESS-COUNTRY:"), &v.country},
                                     {QLatin1String("CREATED-BY:"), &read.createdBy}});
    } else {
        single.insert(single.end(), {{QLatin1String("CATEGORY:"), &v.category},
                                     {QLatin1String("E-MAIL:"), &v.email}});
    }
    QString *const address[] = {&v.street, &v.city, &v.country};
    const int addressLines = read.cabrillo3 ? 0 : 3;  // a 2.0 block's, by their order
    int addresses = 0;
    QStringList categoryWords;
    bool started = false;

    for (const QString &line : block) {
        if (!started && line.startsWith(u"START-OF-LOG:")) {
            started = true;
            continue;
        }
        if (line == kCreditLine)
            continue;
        if (const auto comment = valueAfter(line, QLatin1String("SOAPBOX:"))) {
            v.soapbox << *comment;
            continue;
        }
        if (addresses < addressLines) {
            if (const auto value = valueAfter(line, QLatin1String("ADDRESS:"))) {
                *address[addresses++] = *value;
                continue;
            }
        }
        if (read.cabrillo3) {
            const qsizetype colon = line.indexOf(u':');
            if (colon > 0 && isCategoryTag3(QStringView(line).left(colon))) {
                categoryWords << QStringView(line).mid(colon + 1).trimmed().toString();
                continue;
            }
        }
        const auto known = std::find_if(single.begin(), single.end(), [&](const Tag &t) {
            return !t.taken && valueAfter(line, t.tag).has_value();
        });
        if (known == single.end()) {
            read.unknown << line;
            continue;
        }
        *known->value = *valueAfter(line, known->tag);
        known->taken = true;
    }
    if (read.cabrillo3)
        v.category = categoryWords.join(u' ');
    return read;
}

bool isComposedHeaderBlock(const QStringList &block) {
    const ReadHeader read = readHeaderBlock(block);
    return !read.cabrillo3 && composeHeaderBlock(read.values) + read.unknown == block;
}

}  // namespace ondalog
