// SPDX-License-Identifier: GPL-3.0-or-later
#include "contest_rules/listener_score.h"

#include "call_data/country_file.h"
#include "contest_rules/contest_rules_texts.h"
#include "adif/adif_export.h"


#include <algorithm>
#include <functional>
#include <utility>

namespace ondalog {
namespace {

namespace text = contest_rules_text;

// Scores a listener's log and keeps the score right while lines are added, replaced and removed. A
// line is read into numbers, checked by itself, and entered as up to two entries, each a possible
// claim for one scored station. Entries whose verdict may have changed wait in a heap, and settle
// judges them in the log's order, because a verdict rests on earlier entries. Judging moves an
// entry in or out of the groups sharing its heard call, multiplier or partner, which may queue
// later entries. verdict then words the stored outcomes, so it is to be read after a change has
// settled.
quint64 pack(quint64 a, quint64 b, quint64 c = 0) { return (a << 32) ^ (b << 8) ^ c; }

Bilingual ruleName(const ListenerRules &listener) {
    const Bilingual &rule = listener.duplicateRule == BandRule::OncePerBand ? text::kRulePerBand
                            : listener.duplicateRule == BandRule::OncePerBandAndMode ? text::kRulePerBandAndMode
                                                                                     : text::kRuleOnce;
    // The exception is wrapped around the basic rule's text, so one wording serves each of the
    // band rules.
    if (!listener.duplicateUnlessNewMulti)
        return rule;
    return {text::kRuleUnlessNewMulti.polish.arg(rule.polish), text::kRuleUnlessNewMulti.english.arg(rule.english)};
}

// Line numbers of rows, counted from 1, for the reasons.
QString lineList(const std::vector<int> &rows) {
    QStringList numbers;
    for (const int row : rows)
        numbers << QString::number(row + 1);
    return numbers.join(QStringLiteral(", "));
}

// "1st", "2nd", "3rd", "4th", "11th", "22nd".
QString englishOrdinal(qsizetype n) {
    // The last two digits are looked at first, since 11 to 13 break the pattern of the last digit:
    // 112 leaves 12 and takes "th", while 122 leaves 22 and takes "nd".
    const qsizetype tens = n % 100;
    const char *suffix = tens >= 11 && tens <= 13 ? "th"
                         : n % 10 == 1            ? "st"
                         : n % 10 == 2            ? "nd"
                         : n % 10 == 3            ? "rd"
                                                  : "th";
    return QString::number(n) + QLatin1String(suffix);
}

// A Bilingual whose two texts are built from each language's own words.
template <class Build>
Bilingual inBoth(Build build) {
    return {build(Language::Polish), build(Language::English)};
}

// "yyyy-mm-dd" read by hand: a million lines read much faster than through a format.
int digitsAt(QStringView text, qsizetype from, qsizetype count) {
    // The caller must have checked the length, as nothing here stops at the end of the text. No
    // number read can be negative, so -1 is free to mean that a character was not a digit.
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

QDate dateOf(QStringView text) {
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    // The digits may still name no real day: 2023-02-30 gives an invalid QDate, which read turns
    // away with isValid.
    return QDate(year, month, day);
}

// "hh:mm" as minutes of the day.
std::optional<int> minuteOfDay(QStringView text) {
    if (text.size() != 5 || text[2] != u':')
        return std::nullopt;
    const int hour = digitsAt(text, 0, 2);
    const int minute = digitsAt(text, 3, 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    // 13:45 becomes 13 * 60 + 45 = 825.
    return hour * 60 + minute;
}

// Minutes counted on one scale for a report and the contest's hours.
qint64 minuteOf(const QDate &date, int minuteOfDay) { return date.toJulianDay() * 24 * 60 + minuteOfDay; }
// Date and time are taken as they stand, with no change of time zone, and seconds are dropped. As
// days are counted on, 23:50 and 00:05 of the next day are 15 minutes apart.
qint64 minuteOf(const QDateTime &moment) {
    return minuteOf(moment.date(), moment.time().hour() * 60 + moment.time().minute());
}

}  // namespace

// One fixed word for a kind, apart from the reasons worded in two languages; a value outside the
// enum gives an empty string.
QString verdictWord(VerdictKind kind) {
    switch (kind) {
    case VerdictKind::Counts: return QStringLiteral("counts");
    case VerdictKind::Duplicate: return QStringLiteral("duplicate");
    case VerdictKind::PartnerLimit: return QStringLiteral("partner-limit");
    case VerdictKind::OutsideWindow: return QStringLiteral("outside-window");
    case VerdictKind::Incomplete: return QStringLiteral("incomplete");
    case VerdictKind::NotEligible: return QStringLiteral("not-eligible");
    }
    return {};
}

namespace {

// An entry's flags.
constexpr quint8 kAlive = 1;       // it exists and may count: the line's own checks passed
constexpr quint8 kTimed = 2;       // among its partner's appearances, for the minutes between
constexpr quint8 kLimited = 4;     // among its partner's appearances, for the limit
constexpr quint8 kLive = 8;        // among the entries of its heard call and multipliers
// Set while its points are in the score and it stands in the counting lists of its groups;
// setCounts changes the two together.
constexpr quint8 kCounts = 16;
// Set while the entry is in the m_waiting heap, so that push does not queue it a second time.
constexpr quint8 kWaiting = 32;
constexpr quint8 kSwapped = 64;    // scored by Call 2

// What became of a live entry.
enum Outcome : quint8 { kNone, kTooSoon, kOverLimit, kRepeated, kCounted };

// Marks a group in which nothing counts, where the first counting entry is asked for.
constexpr LineOrder::Id kNoEntry = 0xffffffffu;

// The place of a call the country file does not know.
const std::optional<StationPlace> kUnknown;
// Used for a call without a known place: its fields are empty, so a condition that asks for
// nothing still accepts it.
const StationPlace kNowhere;

// Where an entry stands among a group's, in the log's order.
template <class Before>
std::vector<LineOrder::Id>::iterator placeIn(std::vector<LineOrder::Id> &ids, LineOrder::Id entry, Before before) {
    // The ids must already be sorted by before. For an entry in the list this is its own position,
    // which the erasures rely on; for a new one it is where it has to be inserted.
    return std::lower_bound(ids.begin(), ids.end(), entry, before);
}

}  // namespace

ListenerScore::ListenerScore(ContestRules rules, StationPlace listener, PlaceLookup lookup)
    : m_rules(std::move(rules)), m_listener(std::move(listener)), m_lookup(std::move(lookup)) {
    for (const MultiRule &multi : m_rules.multis) {
        // Anything but a country multiplier sets this, prefix rules too; read then keeps the
        // exchange's text rather than just whether it was copied.
        m_exchangeMultis = m_exchangeMultis || multi.property != MultiProperty::DxccEntity;
        // One bit for each place in kBands, so the band test for a report is a single mask: a rule
        // for places 0 and 2 gets 1 + 4 = 5. A rule that names no bands gets them all.
        quint8 bands = 0;
        for (size_t b = 0; b < kBands.size(); ++b)
            if (multi.bands.isEmpty() || multi.bands.contains(QString::fromLatin1(kBands[b].entry).toLower()))
                bands |= quint8(1u << b);
        m_multiBands.push_back(bands);
    }
}

// Calls, exchanges and multiplier names share one numbering, and texts that differ just in case
// get the same number. Empty text is -1, which the rest of the code tests for as "missing". A
// number is also an index into m_texts, so the text must be appended in step with the map.
int ListenerScore::intern(const QString &text) {
    if (text.isEmpty())
        return -1;
    const QString key = text.toUpper();
    const auto found = m_ids.constFind(key);
    if (found != m_ids.constEnd())
        return *found;
    const int id = int(m_texts.size());
    m_ids.insert(key, id);
    m_texts.push_back(key);
    return id;
}

// Fills the line in stages: report says it is a QSO line, readable that its date and time were
// understood too. An early return leaves the later fields unset, so readable has to be tested
// before band, minute or calls are used; lineRefusal does that first.
ListenerScore::ReadLine ListenerScore::read(const QString &line) {
    ReadLine read;
    if (!line.startsWith(u"QSO:"))
        return read;
    read.report = true;
    // Ondalog's own fixed columns, blank fields and all; else the fields a line of
    // another program separates with spaces.
    std::optional<Report> report = readReport(line);
    if (!report) {
        std::variant<Report, UnreadableReason> other = readReportForAdif(line);
        if (Report *r = std::get_if<Report>(&other))
            report = std::move(*r);
    }
    if (!report)
        return read;
    const QDate date = dateOf(report->date);
    const std::optional<int> time = minuteOfDay(report->time);
    if (!date.isValid() || !time)
        return read;
    read.readable = true;
    read.band = qint8(report->band);
    read.cw = report->mode == Mode::CW;
    read.year = date.year();
    read.minute = minuteOf(date, *time);
    read.heard.call = intern(report->call1.call);
    read.partner.call = intern(report->call2.call);
    // Only a multiplier counted by the exchange needs its text; any other rule only
    // whether there is one.
    auto exchange = [&](const QString &serial) {
        if (serial.isEmpty())
            return -1;
        // Without a rule that needs the text, one shared number 0 is enough, because the other
        // checks ask just whether it is below zero.
        return m_exchangeMultis ? intern(serial) : 0;
    };
    read.heard.exchange = exchange(report->call1.serial);
    read.partner.exchange = exchange(report->call2.serial);
    return read;
}

// Asks the lookup once for each call and keeps the answer, even when the country is not known; a
// separate mark tells "not asked" from "asked and unknown". The call must not be -1: turned into a
// size it would be a huge number, and the loop would try to grow the table that far.
const std::optional<StationPlace> &ListenerScore::placeOf(int call) const {
    while (size_t(call) >= m_places.size()) {
        m_places.emplace_back();
        m_placeLooked.push_back(0);
    }
    if (!m_placeLooked[size_t(call)]) {
        m_placeLooked[size_t(call)] = 1;
        if (m_lookup)
            m_places[size_t(call)] = m_lookup(m_texts[size_t(call)]);
    }
    return m_places[size_t(call)];
}

// The hours are worked out once for each year met and kept, also when the rules give none for that
// year. The ends are stored in the same minutes as a report's, so the check for each line is two
// comparisons.
const ListenerScore::YearHours &ListenerScore::hoursOf(int year) const {
    auto found = m_hours.find(year);
    if (found == m_hours.end()) {
        YearHours year_{contestHours(m_rules.window, year)};
        if (year_.hours) {
            year_.from = minuteOf(year_.hours->start);
            year_.to = minuteOf(year_.hours->end);
        }
        found = m_hours.emplace(year, std::move(year_)).first;
    }
    return found->second;
}

// The tests are joined by "and", so a condition that sets nothing accepts any place. Each test
// refuses when its result equals the "not" flag. With countries {SP} and notCountries false, SP
// gives true against false and passes; with the flag set, true meets true and SP is refused. One
// flag turns round all three country tests, the other all three continent tests.
bool ListenerScore::matches(const PlaceCondition &c, const StationPlace &place) const {
    if (!c.countries.isEmpty() && c.countries.contains(place.country) == c.notCountries)
        return false;
    if (c.sameCountry && (place.country == m_listener.country) == c.notCountries)
        return false;
    if (c.otherCountry && (place.country != m_listener.country) == c.notCountries)
        return false;
    if (!c.continents.isEmpty() && c.continents.contains(place.continent) == c.notContinents)
        return false;
    if (c.sameContinent && (place.continent == m_listener.continent) == c.notContinents)
        return false;
    if (c.otherContinent && (place.continent != m_listener.continent) == c.notContinents)
        return false;
    return true;
}

bool ListenerScore::before(Id a, Id b) const {
    if (a >> 1 == b >> 1)
        return (a & 1) < (b & 1);
    return m_order.before(a >> 1, b >> 1);
}

// Entries: per heard station, the heard station's side (entry 0) when its number was
// copied and the partner's (entry 1) when his was; per report one entry, the heard
// station's, or the partner's where he is the one who scores.
std::optional<ListenerScore::Sides> ListenerScore::sidesOf(Id entry) const {
    // The result points into the stored line, so it must not be kept once that line is replaced or
    // m_lines grows.
    const ReadLine &line = m_lines[entry >> 1];
    if (m_rules.listener.perHeardStation) {
        if ((entry & 1) == 0)
            return line.heard.exchange >= 0 ? std::optional<Sides>(Sides{&line.heard, &line.partner}) : std::nullopt;
        return line.partner.exchange >= 0 && line.partner.call >= 0
                   ? std::optional<Sides>(Sides{&line.partner, &line.heard})
                   : std::nullopt;
    }
    if (entry & 1)
        return std::nullopt;
    // The flag must be set before the sides are asked for, and must last until the entry is
    // withdrawn; otherwise its keys would be built from the wrong station.
    if (m_entries[entry].flags & kSwapped)
        return Sides{&line.partner, &line.heard};
    return Sides{&line.heard, &line.partner};
}

// Checks what a report shows by itself, and the first check that fails gives the reason. The heard
// call is required at the start because later steps use its number as an index without testing it.
std::optional<Refusal> ListenerScore::lineRefusal(const ReadLine &line) const {
    if (!line.readable || line.heard.call < 0)
        return Refusal{VerdictKind::Incomplete, text::kNoDate};
    if (!m_rules.hasBand(line.band))
        return Refusal{VerdictKind::NotEligible,
                       withArguments(text::kOtherBand, {QString::fromLatin1(kBands[size_t(line.band)].entry)})};
    if (!m_rules.hasMode(line.cw))
        return Refusal{VerdictKind::NotEligible,
                       withArguments(text::kOtherMode, {line.cw ? QStringLiteral("CW") : QStringLiteral("SSB")})};
    // A file that gives neither a calendar rule nor a date leaves the hours unchecked.
    const bool hoursKnown = m_rules.window.calendar || !m_rules.window.startsByYear.empty();
    const YearHours &year = hoursOf(line.year);
    const std::optional<ContestHours> &hours = year.hours;
    // The end is the first minute outside: with hours ending at 14:00 a report at 13:59 passes and
    // one at 14:00 does not. The text therefore names the last minute allowed, one before the end.
    // A year for which the rules yield no hours refuses its reports, with question marks for the
    // times.
    if (hoursKnown && (!hours || line.minute < year.from || line.minute >= year.to)) {
        const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
        return Refusal{VerdictKind::OutsideWindow,
                       hours ? withArguments(text::kOutsideWindow,
                                             {hours->start.toString(format), hours->end.addSecs(-60).toString(format)})
                             : withArguments(text::kOutsideWindow, {QStringLiteral("?"), QStringLiteral("?")})};
    }
    const ListenerRules &listener = m_rules.listener;
    auto lacks = [&](const Bilingual &what) {
        return Refusal{VerdictKind::Incomplete,
                       Bilingual{text::kIncomplete.polish.arg(what.polish), text::kIncomplete.english.arg(what.english)}};
    };
    if (listener.requiredCalls >= 2 && line.partner.call < 0)
        return lacks(text::kLacksCall2);
    if (listener.perHeardStation) {
        // This mirrors the conditions in sidesOf: a report is refused here just when neither side
        // could make an entry.
        if (line.heard.exchange < 0 && (line.partner.exchange < 0 || line.partner.call < 0))
            return lacks(text::kLacksExchange);
    } else {
        // Whose number must have been copied depends on who scores, so the swap is decided before
        // the check.
        const Station &scored = swappedScores(line) ? line.partner : line.heard;
        if (listener.heardExchangeRequired && scored.exchange < 0)
            return lacks(text::kLacksHeardExchange);
        const int exchanges = (line.heard.exchange >= 0) + (line.partner.exchange >= 0);
        if (exchanges < listener.requiredExchanges)
            return lacks(listener.requiredExchanges >= 2 ? text::kLacksExchanges : text::kLacksExchange);
    }
    return std::nullopt;
}

// Where either station may score, Call 2 scores a report whose Call 1 brings nothing.
bool ListenerScore::swappedScores(const ReadLine &line) const {
    if (!m_rules.listener.eitherStationScores || m_rules.listener.perHeardStation || line.partner.call < 0)
        return false;
    const auto scores = [&](const Station &heard, const Station &partner) {
        return std::holds_alternative<int>(entryValue(line, Sides{&heard, &partner}));
    };
    // Call 1 keeps the report when both would score. The test passes the two stations to
    // entryValue directly, so it needs no flag set beforehand.
    return !scores(line.heard, line.partner) && scores(line.partner, line.heard);
}

// Gives the points of one side or the reason it has none, without looking at other reports. That
// is why enter can store the value, and verdict can ask again later and get the same refusal.
std::variant<int, Refusal> ListenerScore::entryValue(const ReadLine &line, const Sides &sides) const {
    const ListenerRules &listener = m_rules.listener;
    const std::optional<StationPlace> &heardPlace = placeOf(sides.heard->call);
    const StationPlace &heard = heardPlace ? *heardPlace : kNowhere;
    const std::optional<StationPlace> &partnerPlace = sides.partner->call >= 0 ? placeOf(sides.partner->call) : kUnknown;
    const StationPlace &partner = partnerPlace ? *partnerPlace : kNowhere;

    // The pair.
    const PairRule &pairs = listener.pairs;
    if (!pairs.oneFromCountries.isEmpty()) {
        // Counts how many of the two stations are from the listed countries: 0, 1 or 2. Where
        // exactly one is wanted both 0 and 2 are refused; otherwise just 0 is.
        const int from = pairs.oneFromCountries.contains(heard.country) + pairs.oneFromCountries.contains(partner.country);
        const QString countries = pairs.oneFromCountries.join(QStringLiteral(", "));
        if (pairs.exactlyOne && from != 1)
            return Refusal{VerdictKind::NotEligible, inBoth([&](Language l) {
                               return text::kNotEligible.in(l).arg(text::kPairExactlyOne.in(l).arg(countries));
                           })};
        if (from == 0)
            return Refusal{VerdictKind::NotEligible, inBoth([&](Language l) {
                               return text::kNotEligible.in(l).arg(text::kPairOneFrom.in(l).arg(countries));
                           })};
    }
    // Refused when both are inside the continent or both outside. For EU, a pair EU and NA passes,
    // while EU with EU and NA with AS do not; a station of unknown place counts as outside.
    if (!pairs.acrossContinent.isEmpty() &&
        (heard.continent == pairs.acrossContinent) == (partner.continent == pairs.acrossContinent))
        return Refusal{VerdictKind::NotEligible, inBoth([&](Language l) {
                           return text::kNotEligible.in(l).arg(text::kPairAcross.in(l).arg(pairs.acrossContinent));
                       })};

    // Points: by what was copied where the listeners' rules say so, else by places.
    const int exchanges = (line.heard.exchange >= 0) + (line.partner.exchange >= 0);
    // Two copied exchanges take the value for two, or the value for one if the rules set none for
    // two. If neither applies, value stays empty and the places decide.
    std::optional<int> value;
    if (exchanges >= 2 && listener.pointsTwoExchanges)
        value = listener.pointsTwoExchanges;
    else if (exchanges >= 1 && listener.pointsOneExchange && !(exchanges >= 2 && listener.pointsTwoExchanges))
        value = listener.pointsOneExchange;
    if (!value) {
        if (m_rules.points.empty())
            value = 1;
        // The first rule that fits wins, so a narrow rule has to stand before a wider one.
        for (const PointsRule &rule : m_rules.points) {
            if (matches(rule.mine, m_listener) && matches(rule.theirs, heard)) {
                value = rule.value;
                break;
            }
        }
    }
    if (!value) {
        // An unknown country is named as the reason only here, after the rules were tried, since a
        // rule that asks nothing of the place can still give such a station points.
        if (!heardPlace)
            return Refusal{VerdictKind::NotEligible,
                           withArguments(text::kUnknownCountry, {m_texts[size_t(sides.heard->call)]})};
        return Refusal{VerdictKind::NotEligible, inBoth([&](Language l) {
                           return text::kNotEligible.in(l).arg(text::kNoPoints.in(l));
                       })};
    }
    return *value;
}

QVarLengthArray<quint64, 2> ListenerScore::dupKeysOf(const ReadLine &line, const Sides &sides) const {
    const BandRule rule = m_rules.listener.duplicateRule;
    // The part of the key that keeps bands and modes apart. For the band at place 3 it is 4 per
    // band; per band and mode it is 4 * 2 = 8 on SSB and 9 on CW.
    const quint64 scope = rule == BandRule::Once         ? 0
                          : rule == BandRule::OncePerBand ? quint64(line.band) + 1
                                                          : (quint64(line.band) + 1) * 2 + (line.cw ? 1 : 0);
    QVarLengthArray<quint64, 2> keys{pack(quint64(sides.heard->call), scope)};
    // A partner equal to the heard call is left out, or the entry would be put twice into one
    // group.
    if (m_rules.listener.duplicateBothStations && sides.partner->call >= 0 && sides.partner->call != sides.heard->call)
        keys.push_back(pack(quint64(sides.partner->call), scope));
    return keys;
}

// Needs a partner call that is present; setInPartnerLimit and judge come here only for such
// entries. Per band the limit starts afresh on each band, while the gap in minutes is kept by call
// alone, across bands.
quint64 ListenerScore::partnerKeyOf(const ReadLine &line, const Sides &sides) const {
    return pack(quint64(sides.partner->call), m_rules.listener.partnerPerBand ? quint64(line.band) + 1 : 0);
}

// Adds a key with its value for each multiplier rule that the station meets on this band. New
// names may be numbered on the way, so this cannot be used from const methods; verdict reads the
// stored share instead.
void ListenerScore::multiKeysOfStation(const ReadLine &line, const Station &station,
                                       QVarLengthArray<std::pair<quint64, int>, 4> &keys) {
    const std::optional<StationPlace> &place = placeOf(station.call);
    const StationPlace &heard = place ? *place : kNowhere;
    for (size_t i = 0; i < m_rules.multis.size(); ++i) {
        const MultiRule &rule = m_rules.multis[i];
        if (!(m_multiBands[i] & (1u << line.band)))
            continue;
        if (!matches(rule.mine, m_listener) || !matches(rule.theirs, heard))
            continue;
        // Stays -1 when the station has nothing to offer the rule: no known country, or no copied
        // exchange. A prefix is taken from the call itself and needs no country.
        int id = -1;
        switch (rule.property) {
        case MultiProperty::DxccEntity: id = place ? intern(heard.entity) : -1; break;
        case MultiProperty::Exchange: id = station.exchange; break;
        case MultiProperty::WpxPrefix: id = intern(wpxPrefix(m_texts[size_t(station.call)])); break;
        }
        if (id < 0)
            continue;
        const quint64 scope = rule.bandRule == BandRule::Once ? 0
                              : rule.bandRule == BandRule::OncePerBand
                                  ? quint64(line.band) + 1
                                  : (quint64(line.band) + 1) * 2 + (line.cw ? 1 : 0);
        // The rule's position is part of the key, so the same text under two rules makes two
        // multipliers. For the second rule, i = 1, text number 5 and scope 0, the parts are 5 <<
        // 32, 2 << 8 and 1 << 60.
        const quint64 key = pack(quint64(id), quint64(i) + 1, scope) ^ (quint64(i) << 60);
        // Two stations of one report may bring the same multiplier; the entry must join that group
        // once.
        if (std::find_if(keys.begin(), keys.end(), [&](const auto &k) { return k.first == key; }) == keys.end())
            keys.emplace_back(key, rule.value);
    }
}

// Keys are not stored but built again from the line whenever needed. They come out the same as on
// entry only while the line and its swap flag are unchanged, so an entry has to leave its groups
// before either is altered.
ListenerScore::Keys ListenerScore::keysOf(Id entry) {
    const ReadLine &line = m_lines[entry >> 1];
    const Sides sides = *sidesOf(entry);
    Keys keys;
    keys.dups = dupKeysOf(line, sides);
    if (m_rules.multis.empty())
        return keys;
    multiKeysOfStation(line, *sides.heard, keys.multis);
    if (m_rules.listener.duplicateBothStations && sides.partner->call >= 0)
        multiKeysOfStation(line, *sides.partner, keys.multis);
    return keys;
}

// Lines.

ListenerScore::Id ListenerScore::newLine(const QString &text) {
    ReadLine line = read(text);
    Id id;
    // A freed id is used again, which keeps the tables from growing as lines come and go.
    if (!m_freeIds.empty()) {
        id = m_freeIds.back();
        m_freeIds.pop_back();
        m_lines[id] = std::move(line);
    } else {
        id = Id(m_lines.size());
        m_lines.push_back(std::move(line));
        m_entries.resize(m_lines.size() * 2);
    }
    // A reused id may still carry the old line's swap flag, which withdraw leaves in place.
    m_entries[size_t(id) * 2] = {};
    m_entries[size_t(id) * 2 + 1] = {};
    return id;
}

// Starts over with the new lines. The numbered texts, the places and the contest hours are kept,
// as they depend on the rules and the country data rather than on the log.
void ListenerScore::setLines(const QStringList &lines) {
    m_order.clear();
    m_lines.clear();
    m_entries.clear();
    m_freeIds.clear();
    m_waiting.clear();
    m_score = {};
    m_partnerTimes.clear();
    m_partnerLimits.clear();
    m_dups.clear();
    m_multis.clear();
    m_lines.reserve(size_t(lines.size()));
    m_entries.reserve(size_t(lines.size()) * 2);
    // Each line is judged as it is added. Being the last, it changes no earlier verdict, so
    // filling the log causes no repeated judging.
    for (const QString &line : lines)
        appendLine(line);
}

void ListenerScore::appendLine(const QString &line) { insertLine(m_order.size(), line); }

void ListenerScore::insertLine(qsizetype row, const QString &line) {
    const Id id = newLine(line);
    // The line needs its place in the order before enter, which sorts its entries among the
    // others.
    m_order.insert(row, id);
    enter(id);
    settle();
}

// The id and its place in the order are kept, so entries already waiting still compare rightly.
// The row must exist; it is not checked.
void ListenerScore::replaceLine(qsizetype row, const QString &line) {
    const Id id = m_order.idAt(row);
    // Must come before the new text is stored, since the keys to leave are worked out from the old
    // one.
    withdraw(id);
    ReadLine read_ = read(line);
    m_lines[id] = std::move(read_);
    // Still waiting, maybe, to be judged: the new report will be.
    for (EntryState &state : {std::ref(m_entries[size_t(id) * 2]), std::ref(m_entries[size_t(id) * 2 + 1])})
        state = EntryState{0, 0, quint8(state.flags & kWaiting), kNone};
    enter(id);
    settle();
}

void ListenerScore::removeLine(qsizetype row) {
    const Id id = m_order.idAt(row);
    withdraw(id);
    // Settled while the line still has its place in the order, and before its id is freed: nothing
    // that waits may refer to an id that could be given to another line.
    settle();
    m_order.remove(row);
    m_freeIds.push_back(id);
}

// A report adds to the count of reports even if it is refused; only sides that earn points by
// themselves become entries. They are queued here, not judged, so settle must follow.
void ListenerScore::enter(Id id) {
    ReadLine &line = m_lines[id];
    if (!line.report)
        return;
    ++m_score.reports;
    if (lineRefusal(line))
        return;
    if (swappedScores(line))
        m_entries[size_t(id) * 2].flags |= kSwapped;
    for (Id entry = id * 2; entry <= id * 2 + 1; ++entry) {
        const std::optional<Sides> sides = sidesOf(entry);
        if (!sides)
            continue;
        const std::variant<int, Refusal> value = entryValue(line, *sides);
        if (!std::holds_alternative<int>(value))
            continue;
        EntryState &state = m_entries[entry];
        state.flags |= kAlive;
        state.value = std::get<int>(value);
        // Every entry with a partner joins this list, whatever its later verdict, because an
        // appearance that does not count still starts the gap anew.
        if (m_rules.listener.partnerGapMinutes > 0 && sides->partner->call >= 0) {
            std::vector<Id> &times = m_partnerTimes[quint64(sides->partner->call)];
            const auto at = times.insert(placeIn(times, entry, [this](Id a, Id b) { return before(a, b); }), entry);
            state.flags |= kTimed;
            if (at + 1 != times.end())
                push(*(at + 1));  // its appearance before is now this one
        }
        push(entry);
    }
}

// Undoes enter and judge for both sides, queuing the entries that gain or lose by it. It relies on
// the line's old content and on its place in the order.
void ListenerScore::withdraw(Id id) {
    const ReadLine &line = m_lines[id];
    if (!line.report)
        return;
    --m_score.reports;
    for (Id entry = id * 2; entry <= id * 2 + 1; ++entry) {
        EntryState &state = m_entries[entry];
        if (!(state.flags & kAlive))
            continue;
        const Keys keys = keysOf(entry);
        // Counting is undone before the entry leaves its groups: setLive drops an emptied group,
        // and setCounts would then find no list to erase from.
        setCounts(entry, false, keys);
        setLive(entry, false, keys);
        setInPartnerLimit(entry, false);
        if (state.flags & kTimed) {
            const quint64 key = quint64(sidesOf(entry)->partner->call);
            std::vector<Id> &times = m_partnerTimes[key];
            const auto at = times.erase(placeIn(times, entry, [this](Id a, Id b) { return before(a, b); }));
            // The next appearance now follows a different one, so its gap has to be measured
            // again.
            if (at != times.end())
                push(*at);
            else if (times.empty())
                m_partnerTimes.remove(key);
        }
        // The waiting flag stays, because the entry may have been queued while the line's other
        // side was withdrawn; settle then takes it out and passes over it as no longer alive.
        state.flags &= quint8(~(kAlive | kTimed));
        state.outcome = kNone;
    }
}

void ListenerScore::push(Id entry) {
    EntryState &state = m_entries[entry];
    if (state.flags & kWaiting)
        return;
    state.flags |= kWaiting;
    m_waiting.push_back(entry);
    // The comparison is turned round because the standard heap puts the greatest in front; this
    // way the earliest entry comes out first.
    std::push_heap(m_waiting.begin(), m_waiting.end(), [this](Id a, Id b) { return before(b, a); });
}

// Judging an entry can queue only entries after it. Taking the earliest first therefore means that
// those before it are final, and that the loop ends.
void ListenerScore::settle() {
    const auto later = [this](Id a, Id b) { return before(b, a); };
    while (!m_waiting.empty()) {
        std::pop_heap(m_waiting.begin(), m_waiting.end(), later);
        const Id entry = m_waiting.back();
        m_waiting.pop_back();
        // Cleared before judging, so that a later change can queue the entry again.
        m_entries[entry].flags &= quint8(~kWaiting);
        if (m_entries[entry].flags & kAlive)
            judge(entry);
    }
}

// The entries before this one are judged already: only they decide its verdict.
void ListenerScore::judge(Id entry) {
    EntryState &state = m_entries[entry];
    const ReadLine &line = m_lines[entry >> 1];
    const Sides sides = *sidesOf(entry);
    const ListenerRules &listener = m_rules.listener;
    bool tooSoon = false;
    if (state.flags & kTimed) {
        std::vector<Id> &times = m_partnerTimes[quint64(sides.partner->call)];
        const auto at = placeIn(times, entry, [this](Id a, Id b) { return before(a, b); });
        // Measured from the appearance just before it in the log. With a gap of 10 minutes after
        // 12:00, 12:09 is too soon and 12:10 is not.
        tooSoon = at != times.begin() && line.minute - m_lines[*(at - 1) >> 1].minute < listener.partnerGapMinutes;
    }
    // An entry that comes too soon does not use up one of the partner's allowed appearances.
    const bool limited = listener.partnerMax > 0 && sides.partner->call >= 0 && !tooSoon;
    setInPartnerLimit(entry, limited);
    bool overLimit = false;
    if (limited) {
        std::vector<Id> &times = m_partnerLimits[partnerKeyOf(line, sides)];
        // The entry is in the list by now, so this is its own position: with a limit of 3,
        // positions 0 to 2 pass and position 3 is over. Those over stay listed, ready to move up.
        overLimit = placeIn(times, entry, [this](Id a, Id b) { return before(a, b); }) - times.begin() >=
                    listener.partnerMax;
    }
    const bool live = !tooSoon && !overLimit;
    bool counts = false;
    const Keys keys = keysOf(entry);
    // A refused entry leaves the groups altogether, so it cannot make a later report a duplicate.
    if (!live) {
        setCounts(entry, false, keys);
        setLive(entry, false, keys);
    } else {
        // Joining comes first: it creates the groups and sets their values, which setCounts reads.
        setLive(entry, true, keys);
        // The counting list is sorted, so its first entry answers for the rest. If that is this
        // entry itself, it is not before itself and does not stand in its own way.
        const auto firstBefore = [&](const Group &group) {
            return !group.counting.empty() && before(group.counting.front(), entry);
        };
        counts = true;
        // Every key must be free: where both stations are checked, one repeated call is enough to
        // make a duplicate.
        for (const quint64 key : keys.dups)
            counts = counts && !firstBefore(m_dups[key]);
        // Under this rule one new multiplier rescues a repeated call.
        if (!counts && listener.duplicateUnlessNewMulti)
            for (const auto &[key, value] : keys.multis)
                counts = counts || !firstBefore(m_multis[key]);
        setCounts(entry, counts, keys);
    }
    state.outcome = tooSoon ? kTooSoon : overLimit ? kOverLimit : counts ? kCounted : kRepeated;
}

// Keeps the partner's list and queues the one entry whose side of the limit changes. With a limit
// of 3, D put into A B C as A D B C pushes C out; taking B from A B C E leaves A C E and lets E
// in. A change past the limit moves nobody across it.
void ListenerScore::setInPartnerLimit(Id entry, bool in) {
    EntryState &state = m_entries[entry];
    if (bool(state.flags & kLimited) == in)
        return;
    const Sides sides = *sidesOf(entry);
    std::vector<Id> &times = m_partnerLimits[partnerKeyOf(m_lines[entry >> 1], sides)];
    const auto at = placeIn(times, entry, [this](Id a, Id b) { return before(a, b); });
    const qsizetype index = at - times.begin();
    const qsizetype max = m_rules.listener.partnerMax;
    if (in) {
        times.insert(at, entry);
        state.flags |= kLimited;
        // The one that was the last within the limit is now past it.
        if (index < max && qsizetype(times.size()) > max)
            push(times[size_t(max)]);
    } else {
        times.erase(at);
        state.flags &= quint8(~kLimited);
        // The first past the limit is now within it.
        if (index < max && qsizetype(times.size()) >= max)
            push(times[size_t(max - 1)]);
        if (times.empty())
            m_partnerLimits.remove(partnerKeyOf(m_lines[entry >> 1], sides));
    }
}

// Puts the entry into the groups of its keys or takes it out. Members hold entries that count and
// those that repeat, so that the repeats can be found when the first one goes.
void ListenerScore::setLive(Id entry, bool live, const Keys &keys) {
    EntryState &state = m_entries[entry];
    if (bool(state.flags & kLive) == live)
        return;
    const auto order = [this](Id a, Id b) { return before(a, b); };
    // A group is dropped with its last entry: what counts is among its entries.
    auto change = [&](QHash<quint64, Group> &groups, quint64 key, int value) {
        Group &group = groups[key];
        group.value = value;
        const auto at = placeIn(group.members, entry, order);
        if (live) {
            group.members.insert(at, entry);
        } else {
            group.members.erase(at);
            if (group.members.empty())
                groups.remove(key);
        }
    };
    for (const quint64 key : keys.dups)
        change(m_dups, key, 0);
    for (const auto &[key, value] : keys.multis)
        change(m_multis, key, value);
    state.flags ^= kLive;
}

// Moves the entry's points in or out of the score and passes on the effects in its groups. Doing
// nothing when the state already fits lets judge call it freely without adding points twice.
void ListenerScore::setCounts(Id entry, bool counts, const Keys &keys) {
    EntryState &state = m_entries[entry];
    if (bool(state.flags & kCounts) == counts)
        return;
    const ReadLine &line = m_lines[entry >> 1];
    const auto order = [this](Id a, Id b) { return before(a, b); };
    const int sign = counts ? 1 : -1;
    m_score.points += sign * state.value;
    m_score.bands[size_t(line.band)].points += sign * state.value;
    state.flags ^= kCounts;
    auto change = [&](Group &group) {
        // The first counting entry before and after the change is compared, because it alone
        // decides later entries and owns the multiplier.
        const Id was = group.counting.empty() ? kNoEntry : group.counting.front();
        const auto at = placeIn(group.counting, entry, order);
        if (counts)
            group.counting.insert(at, entry);
        else
            group.counting.erase(at);
        const Id now = group.counting.empty() ? kNoEntry : group.counting.front();
        return std::pair{was, now};
    };
    for (const quint64 key : keys.dups) {
        Group &group = m_dups[key];
        const auto [was, now] = change(group);
        if (was != now)
            firstCountingChanged(group, was, now, true);
    }
    for (const auto &[key, value] : keys.multis) {
        Group &group = m_multis[key];
        const auto [was, now] = change(group);
        if (was == now)
            continue;
        // The multiplier goes to the first that counts.
        if (was != kNoEntry)
            addMultiShare(was, -group.value);
        if (now != kNoEntry)
            addMultiShare(now, group.value);
        // Multipliers affect whether an entry counts only under this rule; otherwise just their
        // ownership moves and nothing needs judging again.
        firstCountingChanged(group, was, now, m_rules.listener.duplicateUnlessNewMulti);
    }
    // With 40 points and 5 multipliers the total is 200. With multiplier rules but no multiplier
    // yet it is 0; without such rules the points stand alone.
    m_score.total = m_rules.multis.empty() ? m_score.points : m_score.points * m_score.multis;
}

// Keeps three sums in step: the entry's own share, shown in its verdict, the whole score's, and
// that of the entry's band. When an earlier line takes a multiplier over, the old owner's band
// loses it and the new owner's gains it.
void ListenerScore::addMultiShare(Id entry, int value) {
    m_entries[entry].owned += value;
    m_score.multis += value;
    m_score.bands[size_t(m_lines[entry >> 1].band)].multis += value;
}

// Queues the members whose verdict may turn when the first counting entry changes. kNoEntry for
// was or now means that none counted before, or that none does now.
void ListenerScore::firstCountingChanged(const Group &group, Id was, Id now, bool decides) {
    if (!decides)
        return;
    if (now != kNoEntry && (was == kNoEntry || before(now, was))) {
        // One before the first that counted: those between counted not and still do
        // not; the one that was first now has one before it.
        if (was != kNoEntry)
            push(was);
        return;
    }
    // The first that counted is gone: every entry up to the next one that counts has
    // the key free now.
    const auto order = [this](Id a, Id b) { return before(a, b); };
    // Say rows 3, 5, 8 and 12 share the key, and 3 and 8 counted. When 3 goes, 5 and 8 are queued,
    // but 12 still has 8 before it. The old first may still be a member, and the search steps past
    // it.
    for (auto at = std::upper_bound(group.members.begin(), group.members.end(), was, order);
         at != group.members.end() && (now == kNoEntry || !before(now, *at)); ++at)
        push(*at);
}

// Words the stored outcomes without changing the score. Points and multipliers of both sides are
// added up, and a side that does not count gives a reason, so one report can have both.
LineVerdict ListenerScore::verdict(qsizetype row) const {
    LineVerdict verdict;
    const Id id = m_order.idAt(row);
    const ReadLine &line = m_lines[id];
    verdict.report = line.report;
    if (!line.report)
        return verdict;
    if (std::optional<Refusal> refusal = lineRefusal(line)) {
        verdict.refusals.push_back(std::move(*refusal));
        return verdict;
    }
    const ListenerRules &listener = m_rules.listener;
    const bool perSide = listener.perHeardStation;
    const auto order = [this](Id a, Id b) { return before(a, b); };
    for (Id entry = id * 2; entry <= id * 2 + 1; ++entry) {
        const std::optional<Sides> sides = sidesOf(entry);
        if (!sides)
            continue;
        const EntryState &state = m_entries[entry];
        std::optional<Refusal> refusal;
        if (!(state.flags & kAlive)) {
            // An entry is not alive because entryValue refused it, so asking again must give a
            // refusal.
            refusal = std::get<Refusal>(entryValue(line, *sides));
        } else if (state.outcome == kCounted) {
            verdict.points += state.value;
            verdict.newMultis += state.owned;
            continue;
        } else if (state.outcome == kTooSoon) {
            // The list and a predecessor must exist: the outcome was given because an earlier
            // appearance was found there.
            const std::vector<Id> &times = m_partnerTimes.find(quint64(sides->partner->call)).value();
            const auto at = std::lower_bound(times.begin(), times.end(), entry, order);
            refusal = Refusal{VerdictKind::PartnerLimit,
                              withArguments(text::kPartnerTooSoon,
                                            {m_texts[size_t(sides->partner->call)],
                                             QString::number(listener.partnerGapMinutes),
                                             QString::number(m_order.rowOf(*(at - 1) >> 1) + 1)})};
        } else if (state.outcome == kOverLimit) {
            const std::vector<Id> &times = m_partnerLimits.find(partnerKeyOf(line, *sides)).value();
            const qsizetype index = std::lower_bound(times.begin(), times.end(), entry, order) - times.begin();
            std::vector<int> rows;
            // The rows named are those that used up the limit. The entry stands behind them, so
            // the list holds at least that many.
            for (qsizetype i = 0; i < listener.partnerMax; ++i)
                rows.push_back(int(m_order.rowOf(times[size_t(i)] >> 1)));
            const QString partnerCall = m_texts[size_t(sides->partner->call)];
            refusal = Refusal{VerdictKind::PartnerLimit,
                              {text::kPartnerLimit.polish.arg(partnerCall, QString::number(index + 1), lineList(rows)),
                               text::kPartnerLimit.english.arg(partnerCall, englishOrdinal(index + 1), lineList(rows))}};
        } else {
            // A duplicate of the first that counted of one of its keys.
            qsizetype repeated = 0;
            // The same test as in judge, repeated to find which line to name; the first key with
            // an earlier counting entry supplies it.
            for (const quint64 key : dupKeysOf(line, *sides)) {
                const auto group = m_dups.find(key);
                if (group != m_dups.end() && !group->counting.empty() && before(group->counting.front(), entry)) {
                    repeated = m_order.rowOf(group->counting.front() >> 1) + 1;
                    break;
                }
            }
            const Bilingual rule = ruleName(listener);
            refusal = Refusal{VerdictKind::Duplicate, inBoth([&](Language l) {
                                  return text::kDuplicate.in(l).arg(QString::number(repeated), rule.in(l));
                              })};
        }
        // Each side has its own verdict here, so the reason must say which station it speaks of.
        if (perSide)
            refusal->reason = inBoth([&](Language l) {
                return text::kPartOfReport.in(l).arg(m_texts[size_t(sides->heard->call)], refusal->reason.in(l));
            });
        verdict.refusals.push_back(std::move(*refusal));
    }
    return verdict;
}

// The lookup holds a reference to the country data, which must therefore outlive it and any score
// that uses it.
PlaceLookup placesIn(const CountryFile &countries) {
    return [&countries](QStringView call) -> std::optional<StationPlace> {
        const std::optional<CallCountry> found = countries.country(call);
        if (!found || found->entity < 0)
            return std::nullopt;
        const CountryEntity &entity = countries.entities()[size_t(found->entity)];
        // Brought to upper case because the comparisons in matches tell upper from lower case.
        return StationPlace{entity.primaryPrefix.toUpper(), QString::fromLatin1(found->facts.continent).toUpper(),
                            entity.name};
    };
}

// Takes the call up to its last digit, so SP100XYZ gives SP100. A digit in first place does not
// count as that digit: 3Z9XYZ gives 3Z9.
QString wpxPrefix(QStringView call) {
    // A portable mark after the call says nothing of its prefix.
    QStringView base = call;
    if (const qsizetype slash = call.indexOf(u'/'); slash >= 0)
        base = call.first(slash);
    qsizetype lastDigit = -1;
    for (qsizetype i = 0; i < base.size(); ++i)
        if (base[i].isDigit() && i > 0)
            lastDigit = i;
    // A call without such a digit gets its first two characters and a zero: ABCD gives AB0.
    if (lastDigit < 0)
        return base.left(2).toString().toUpper() + u'0';
    return base.first(lastDigit + 1).toString().toUpper();
}

}  // namespace ondalog
