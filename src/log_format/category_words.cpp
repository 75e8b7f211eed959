// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/category_words.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ondalog {
namespace {

struct CategoryTag {
    const char *tag;
    QStringList values;
};

// The category tags of Cabrillo 3.0 and the values each takes, as the published 3.0
// header tables list them (with OVER-50, an overlay of their first edition). The rows
// are in the order their lines are written.
const std::array<CategoryTag, 9> kCategoryTags3{{
    {"CATEGORY-OPERATOR", {"SINGLE-OP", "MULTI-OP", "CHECKLOG"}},
    {"CATEGORY-ASSISTED", {"ASSISTED", "NON-ASSISTED"}},
    {"CATEGORY-STATION", {"DISTRIBUTED", "FIXED", "MOBILE", "PORTABLE", "ROVER", "ROVER-LIMITED",
                          "ROVER-UNLIMITED", "EXPEDITION", "HQ", "SCHOOL", "EXPLORER"}},
    {"CATEGORY-TRANSMITTER", {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL"}},
    {"CATEGORY-MODE", {"CW", "DIGI", "FM", "RTTY", "SSB", "MIXED"}},
    {"CATEGORY-BAND", {"ALL", "160M", "80M", "40M", "20M", "15M", "10M", "6M", "4M", "2M",
                       "222", "432", "902", "1.2G", "2.3G", "3.4G", "5.7G", "10G", "24G", "47G",
                       "75G", "122G", "134G", "241G", "Light", "VHF-3-BAND", "VHF-FM-ONLY"}},
    {"CATEGORY-POWER", {"HIGH", "LOW", "QRP"}},
    {"CATEGORY-TIME", {"6-HOURS", "8-HOURS", "12-HOURS", "24-HOURS"}},
    {"CATEGORY-OVERLAY", {"CLASSIC", "ROOKIE", "TB-WIRES", "YOUTH", "NOVICE-TECH", "YL", "OVER-50"}},
}};

// Words of a 2.0 CATEGORY line that 3.0 says with two tags, and the 3.0 words for them.
struct JoinedWord {
    const char *word;
    const char *words3;
};
constexpr JoinedWord kJoinedWords2[] = {
    {"SINGLE-OP-ASSISTED", "SINGLE-OP ASSISTED"},
    {"SINGLE-OP-PORTABLE", "SINGLE-OP PORTABLE"},
    {"MULTI-ONE", "MULTI-OP ONE"},
    {"MULTI-TWO", "MULTI-OP TWO"},
    {"MULTI-MULTI", "MULTI-OP UNLIMITED"},
    {"MULTI-LIMITED", "MULTI-OP LIMITED"},
    {"MULTI-UNLIMITED", "MULTI-OP UNLIMITED"},
    {"SCHOOL-CLUB", "SCHOOL"},
};

// A value of the table: its row and its spelling there.
struct TagValue {
    size_t row;
    QString value;
};

std::optional<TagValue> tagValueOf(QStringView word) {
    for (size_t row = 0; row < kCategoryTags3.size(); ++row)
        for (const QString &value : kCategoryTags3[row].values)
            if (word.compare(value, Qt::CaseInsensitive) == 0)
                return TagValue{row, value};
    return std::nullopt;
}

// The 3.0 values a word stands for; none for a word 3.0 does not know.
QList<TagValue> tagValuesOf(QStringView word) {
    for (const JoinedWord &joined : kJoinedWords2) {
        if (word.compare(QLatin1String(joined.word), Qt::CaseInsensitive) != 0)
            continue;
        QList<TagValue> values;
        for (const QString &part : QString::fromLatin1(joined.words3).split(u' '))
            values << *tagValueOf(part);
        return values;
    }
    if (const std::optional<TagValue> value = tagValueOf(word))
        return {*value};
    return {};
}

}  // namespace

Category3 category3(QStringView words) {
    std::array<QString, kCategoryTags3.size()> given;
    Category3 category;
    for (const QStringView word : words.split(u' ', Qt::SkipEmptyParts)) {
        const QList<TagValue> values = tagValuesOf(word);
        // A word is taken whole or not at all: one that would give a tag a second value
        // is left over as it was written.
        const bool fits = !values.isEmpty() && std::all_of(values.begin(), values.end(), [&](const TagValue &v) {
            return given[v.row].isNull() || given[v.row] == v.value;
        });
        if (!fits) {
            category.unknown << word.toString();
            continue;
        }
        for (const TagValue &v : values)
            given[v.row] = v.value;
    }
    for (size_t row = 0; row < given.size(); ++row)
        if (!given[row].isNull())
            category.lines << QLatin1String(kCategoryTags3[row].tag) + QStringLiteral(": ") + given[row];
    return category;
}

bool isCategoryTag3(QStringView tag) {
    return std::any_of(kCategoryTags3.begin(), kCategoryTags3.end(),
                       [&](const CategoryTag &t) { return tag == QLatin1String(t.tag); });
}

}  // namespace ondalog
