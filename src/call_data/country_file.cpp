// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/country_file.h"

#include "call_data/call_sign.h"
#include "log_format/line_bytes.h"

#include <QList>

#include <algorithm>

namespace ondalog {
namespace {

// Turns the text of a country file into entities and two tables, one of prefixes and one of whole
// calls, and resolves calls against them. read() has entityOf() parse the facts line of an entity,
// then aliasOf() each prefix or call up to the semicolon. A table entry carries the index of its
// entity and a full set of facts, overrides already applied, so a lookup merges nothing. country()
// asks for the whole call first, then cuts it at its slashes and asks byPrefix() about what is
// left. One damaged entry makes read() give up the whole file and name the line.
std::optional<double> numberOf(QByteArrayView text) {
    bool ok = false;
    const double value = trimmed(text).toByteArray().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Only a plain integer passes: "14.5" or an empty field gives nothing, which the callers treat as
// damage.
std::optional<int> wholeNumberOf(QByteArrayView text) {
    bool ok = false;
    const int value = trimmed(text).toByteArray().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool isContinent(QByteArrayView text) {
    static const char *const kContinents[] = {"AF", "AN", "AS", "EU", "NA", "OC", "SA"};
    return std::any_of(std::begin(kContinents), std::end(kContinents),
                       [&](const char *c) { return text == QByteArrayView(c); });
}

// The facts line of an entity: eight fields, each ended by a colon.
std::optional<CountryEntity> entityOf(QByteArrayView line) {
    // The text after the last colon counts as a field too, so a line with its eight colons gives
    // nine fields, the last one blank.
    const QList<QByteArrayView> fields = [&] {
        QList<QByteArrayView> f;
        qsizetype from = 0;
        for (qsizetype at; (at = line.indexOf(':', from)) >= 0; from = at + 1)
            f << line.sliced(from, at - from);
        f << line.sliced(from);
        return f;
    }();
    if (fields.size() != 9 || !trimmed(fields[8]).isEmpty())
        return std::nullopt;
    CountryEntity entity;
    entity.name = QString::fromLatin1(trimmed(fields[0]));
    const std::optional<int> cq = wholeNumberOf(fields[1]);
    const std::optional<int> itu = wholeNumberOf(fields[2]);
    const QByteArrayView continent = trimmed(fields[3]);
    const std::optional<double> latitude = numberOf(fields[4]);
    const std::optional<double> longitude = numberOf(fields[5]);
    const std::optional<double> offset = numberOf(fields[6]);
    QByteArrayView prefix = trimmed(fields[7]);
    if (entity.name.isEmpty() || !cq || !itu || !isContinent(continent) || !latitude || !longitude ||
        !offset || prefix.isEmpty())
        return std::nullopt;
    // The star is taken off here, so primaryPrefix holds the bare prefix and waeOnly alone tells
    // the two kinds of entity apart.
    if (prefix.front() == '*') {
        entity.waeOnly = true;
        prefix = prefix.sliced(1);
    }
    entity.primaryPrefix = QString::fromLatin1(prefix);
    // The values go in by position, so their order must stay that of the members of PlaceFacts.
    entity.facts = {*cq, *itu, continent.toByteArray(), *latitude, *longitude, *offset};
    return entity;
}

// One prefix or call of an entity's list with what it overrides: "UA9(17)[30]",
// "=SP1NY/MM(34)", "KC4<-77.85/166.67>{AN}~-12~". Gives the prefix or call, with "="
// in front for a call, and its facts; nothing for a text that is neither.
std::optional<std::pair<QByteArray, PlaceFacts>> aliasOf(QByteArrayView text, PlaceFacts facts) {
    // facts is a copy of the entity's own, so whatever no bracket overrides keeps the entity's
    // value: "UA9(17)[30]" changes the two zones and nothing else.
    qsizetype i = 0;
    QByteArray name;
    if (i < text.size() && text[i] == '=')
        name.append(text[i++]);
    const qsizetype start = i;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (!isCallCharacter(c))
            break;
        name.append(c);
    }
    // start lies after the "=", so a lone "=" or an override with no name before it is refused.
    if (i == start)
        return std::nullopt;
    while (i < text.size()) {
        const char open = text[i];
        // "~" closes itself, which is why the search below starts one character after the opening
        // one. Any other character gives '\0', leaves end at -1 and so refuses the whole text.
        const char close = open == '(' ? ')' : open == '[' ? ']' : open == '<' ? '>' : open == '{' ? '}'
                           : open == '~' ? '~' : '\0';
        const qsizetype end = close ? text.indexOf(close, i + 1) : -1;
        if (end < 0)
            return std::nullopt;
        const QByteArrayView inside = text.sliced(i + 1, end - i - 1);
        // Going on after the closing mark lets overrides come in any order; of two of the same
        // kind the later one holds.
        i = end + 1;
        if (open == '(' || open == '[') {
            const std::optional<int> zone = wholeNumberOf(inside);
            if (!zone)
                return std::nullopt;
            (open == '(' ? facts.cqZone : facts.ituZone) = *zone;
        } else if (open == '<') {
            // For "<-77.85/166.67>" the part before the slash, -77.85, is the latitude and the
            // rest, 166.67, the longitude. Without a slash both stay empty and the text is
            // refused.
            const qsizetype slash = inside.indexOf('/');
            const std::optional<double> latitude = slash < 0 ? std::nullopt : numberOf(inside.first(slash));
            const std::optional<double> longitude = slash < 0 ? std::nullopt : numberOf(inside.sliced(slash + 1));
            if (!latitude || !longitude)
                return std::nullopt;
            facts.latitude = *latitude;
            facts.longitude = *longitude;
        } else if (open == '{') {
            if (!isContinent(trimmed(inside)))
                return std::nullopt;
            facts.continent = trimmed(inside).toByteArray();
        } else {
            const std::optional<double> offset = numberOf(inside);
            if (!offset)
                return std::nullopt;
            facts.utcOffset = *offset;
        }
    }
    return std::pair{name, facts};
}

// Marks of how a station operates, which say nothing of where it is.
bool isOperatingMark(QByteArrayView part) {
    static const char *const kMarks[] = {"QRP", "QRPP", "LH",   "LGT",  "FF",  "YL", "YOTA",
                                         "JOTA", "SOTA", "IOTA", "POTA", "WFF", "ANT", "MILL",
                                         "LS",  "AE",   "AG"};
    // A single digit is no mark, because country() still needs it as a call area; any other single
    // character is one.
    if (part.size() == 1)
        return part.front() < '0' || part.front() > '9';
    return std::any_of(std::begin(kMarks), std::end(kMarks),
                       [&](const char *mark) { return part == QByteArrayView(mark); });
}

// The call moved to another call area: its last digit replaced. A call without a
// digit stays as it is.
QByteArray inCallArea(QByteArrayView call, char digit) {
    // The search runs from the end, so that a digit opening the prefix is left alone: "3D2AB"
    // moved to area 5 is "3D5AB", not "5D2AB".
    QByteArray moved = call.toByteArray();
    for (qsizetype i = moved.size() - 1; i >= 0; --i) {
        if (moved[i] >= '0' && moved[i] <= '9') {
            moved[i] = digit;
            break;
        }
    }
    return moved;
}

}  // namespace

// A small state machine: outside a list a line must be blank or the facts of an entity, inside one
// it holds prefixes and calls until the semicolon. On damage the partly filled file is dropped and
// only the line number goes back.
DataReading<CountryFile> CountryFile::read(QByteArrayView content) {
    CountryFile file;
    qsizetype lineNumber = 0;
    qsizetype from = 0;
    bool inList = false;       // between an entity's facts and its semicolon
    QByteArray pending;        // a prefix or call not yet ended by a comma
    qsizetype pendingLine = 0;
    // Files the text in pending under the entity read last, so it may run only once m_entities
    // holds one. Blank text, as between two commas or before a semicolon, is passed over and is no
    // damage.
    auto takeAlias = [&]() -> bool {
        const QByteArrayView text = trimmed(pending);
        if (text.isEmpty())
            return true;
        const CountryEntity &entity = file.m_entities.back();
        const auto alias = aliasOf(text, entity.facts);
        if (!alias)
            return false;
        // The entity is kept as an index, which stays good while m_entities grows and when the
        // finished file is moved out.
        const Alias entry{int(file.m_entities.size() - 1), alias->second};
        if (alias->first.startsWith('=')) {
            // insert() replaces the value of a key already there, so a call or prefix listed twice
            // keeps its later entry.
            file.m_calls.insert(alias->first.sliced(1), entry);
        } else {
            file.m_prefixes.insert(alias->first, entry);
            file.m_longestPrefix = std::max(file.m_longestPrefix, alias->first.size());
        }
        // text is a view into pending, so pending may be emptied only after the alias has been
        // made from it.
        pending.clear();
        return true;
    };
    while (from < content.size()) {
        // A last line without a newline runs to the end of the content; from then passes the end
        // and stops the loop.
        qsizetype end = content.indexOf('\n', from);
        if (end < 0)
            end = content.size();
        const QByteArrayView line = content.sliced(from, end - from);
        from = end + 1;
        ++lineNumber;
        if (!inList) {
            if (trimmed(line).isEmpty())
                continue;
            std::optional<CountryEntity> entity = entityOf(line);
            if (!entity)
                return {std::nullopt, lineNumber};
            file.m_entities.push_back(std::move(*entity));
            inList = true;
            continue;
        }
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == ',' || c == ';') {
                if (!takeAlias())
                    return {std::nullopt, pendingLine};
                // The semicolon ends the list and the line: the next entity has to start on a line
                // of its own, so anything but blanks after it is damage.
                if (c == ';') {
                    if (!trimmed(line.sliced(i + 1)).isEmpty())
                        return {std::nullopt, lineNumber};
                    inList = false;
                    break;
                }
                continue;
            }
            // The line is noted until the first character that is not blank has been added, so the
            // number reported is that of the entry itself.
            if (trimmed(pending).isEmpty())
                pendingLine = lineNumber;
            pending.append(c);
        }
        // A prefix does not run on to the next line.
        if (inList && !trimmed(pending).isEmpty())
            return {std::nullopt, pendingLine};
        // At most blanks are left here. Dropping them keeps the end of one line out of the first
        // entry of the next.
        pending.clear();
    }
    // The content ended inside a list, with its semicolon still to come, so the last line read is
    // the one reported.
    if (inList)
        return {std::nullopt, lineNumber};
    if (file.m_entities.empty())
        return {std::nullopt, 0};
    return {std::move(file), 0};
}

CallCountry CountryFile::found(const Alias &alias, const QByteArray &matched, bool exactCall) const {
    CallCountry country;
    country.entity = alias.entity;
    country.facts = alias.facts;
    country.exactCall = exactCall;
    country.matched = matched;
    return country;
}

std::optional<CallCountry> CountryFile::exact(const QByteArray &call) const {
    const auto at = m_calls.constFind(call);
    if (at == m_calls.constEnd())
        return std::nullopt;
    return found(*at, call, true);
}

// Tries the longest beginning first and shortens it by one character until the table knows it;
// starting at m_longestPrefix spares lookups that cannot match. With a longest prefix of 4,
// "UA9ABC" is tried as "UA9A", then "UA9". A whole call such as "KG4ABC" passes over "KG4" and
// goes on to "KG" and "K", while a place part "KG4" takes it.
std::optional<CallCountry> CountryFile::byPrefix(QByteArrayView call, bool wholeCall) const {
    for (qsizetype length = std::min(call.size(), m_longestPrefix); length > 0; --length) {
        const QByteArray prefix = call.first(length).toByteArray();
        const auto at = m_prefixes.constFind(prefix);
        if (at == m_prefixes.constEnd())
            continue;
        // Guantanamo's calls are KG4 and two letters; other KG4 calls are in the States.
        if (wholeCall && prefix == "KG4" &&
            !(call.size() == 5 && call[3] >= 'A' && call[3] <= 'Z' && call[4] >= 'A' && call[4] <= 'Z'))
            continue;
        return found(*at, prefix, false);
    }
    return std::nullopt;
}

std::optional<CallCountry> CountryFile::country(QStringView text) const {
    const QByteArray call = callOf(text);
    if (call.isEmpty())
        return std::nullopt;
    // This comes before any cutting at slashes, so a listed "=SP1NY/MM" gives its own entity and
    // zone rather than plain maritime mobile.
    if (std::optional<CallCountry> listed = exact(call))
        return listed;
    QList<QByteArray> parts = call.split('/');
    // A doubled or trailing slash leaves empty parts. They have to go, as an empty part would be
    // the shortest and be taken for the place below.
    parts.removeAll(QByteArray());
    if (parts.isEmpty())
        return std::nullopt;
    // The first part is not looked at, because "MM" or "AM" in front of a call is a prefix and
    // names a place. A mobile goes back with entity -1 and default facts.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i] == "MM" || parts[i] == "AM") {
            CallCountry mobile;
            mobile.kind = parts[i] == "MM" ? CallCountry::Kind::MaritimeMobile
                                           : CallCountry::Kind::AeronauticalMobile;
            return mobile;
        }
    }
    // The first part stays even if it looks like a mark, so parts.front() below always exists;
    // begin() + 1 relies on the check for an empty list above.
    parts.erase(std::remove_if(parts.begin() + 1, parts.end(),
                               [](const QByteArray &part) { return isOperatingMark(part); }),
                parts.end());
    // Marks are gone by now, so a single character after the first part can only be a digit. That
    // also lets "UA9ABC/1/P" find its area 1.
    std::optional<char> area;
    if (parts.size() > 1 && parts.back().size() == 1) {
        area = parts.back().front();
        parts.removeLast();
    }
    if (parts.size() == 1) {
        const QByteArray &home = parts.front();
        // The moved call is a made-up one, "UA1ABC" for "UA9ABC/1", so only prefixes are asked and
        // not the list of whole calls.
        if (area)
            return byPrefix(inCallArea(home, *area), true);
        // When nothing was cut off, exact() has already failed for this same text; after "/P" or
        // the like is dropped, the bare call deserves its own try.
        if (home != call)
            if (std::optional<CallCountry> listed = exact(home))
                return listed;
        return byPrefix(home, true);
    }
    // The shorter part says where the station is; the first of two as long.
    const auto place = std::min_element(parts.begin(), parts.end(),
                                        [](const QByteArray &a, const QByteArray &b) { return a.size() < b.size(); });
    // For "DL/SP9XYZ" this looks up "DL". The longest part is asked only if no prefix in the table
    // begins the shorter one.
    if (std::optional<CallCountry> there = byPrefix(*place, false))
        return there;
    const auto home = std::max_element(parts.begin(), parts.end(),
                                       [](const QByteArray &a, const QByteArray &b) { return a.size() < b.size(); });
    return byPrefix(*home, true);
}

}  // namespace ondalog
