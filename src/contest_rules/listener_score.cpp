// SPDX-License-Identifier: GPL-3.0-or-later
#include "contest_rules/listener_score.h"

#include "call_data/country_file.h"
#include "contest_rules/contest_rules_texts.h"
#include "adif/adif_export.h"


#include <utility>

namespace ondalog {
namespace {

namespace text = contest_rules_text;

quint64 pack(quint64 a, quint64 b, quint64 c = 0) { return (a << 32) ^ (b << 8) ^ c; }

Bilingual ruleName(const ListenerRules &listener) {
    const Bilingual &rule = listener.duplicateRule == BandRule::OncePerBand ? text::kRulePerBand
                            : listener.duplicateRule == BandRule::OncePerBandAndMode ? text::kRulePerBandAndMode
                                                                                     : text::kRuleOnce;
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
    return hour * 60 + minute;
}

// Minutes counted on one scale for a report and the contest's hours.
qint64 minuteOf(const QDate &date, int minuteOfDay) { return date.toJulianDay() * 24 * 60 + minuteOfDay; }
qint64 minuteOf(const QDateTime &moment) {
    return minuteOf(moment.date(), moment.time().hour() * 60 + moment.time().minute());
}

}  // namespace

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

ListenerScore::ListenerScore(ContestRules rules, StationPlace listener, PlaceLookup lookup)
    : m_rules(std::move(rules)), m_listener(std::move(listener)), m_lookup(std::move(lookup)) {
    for (const MultiRule &multi : m_rules.multis)
        m_exchangeMultis = m_exchangeMultis || multi.property != MultiProperty::DxccEntity;
}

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
    read.band = report->band;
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
        return m_exchangeMultis ? intern(serial) : 0;
    };
    read.heard.exchange = exchange(report->call1.serial);
    read.partner.exchange = exchange(report->call2.serial);
    return read;
}

std::optional<StationPlace> ListenerScore::placeOf(int call) {
    if (size_t(call) >= m_places.size()) {
        m_places.resize(m_texts.size());
        m_placeLooked.resize(m_texts.size(), 0);
    }
    if (!m_placeLooked[size_t(call)]) {
        m_placeLooked[size_t(call)] = 1;
        if (m_lookup)
            m_places[size_t(call)] = m_lookup(m_texts[size_t(call)]);
    }
    return m_places[size_t(call)];
}

const ListenerScore::YearHours &ListenerScore::hoursOf(int year) {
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

void ListenerScore::setLines(const QStringList &lines) {
    m_lines.clear();
    m_lines.reserve(size_t(lines.size()));
    for (const QString &line : lines)
        m_lines.push_back(read(line));
    rejudge();
}

void ListenerScore::appendLine(const QString &line) {
    m_lines.push_back(read(line));
    m_verdicts.emplace_back();
    m_partnerBefore.resize(m_lines.size() * 2, -1);
    judge(qsizetype(m_lines.size()) - 1);
}

void ListenerScore::replaceLine(qsizetype row, const QString &line) {
    ReadLine read_ = read(line);
    rejudgeFrom(row, [&] { m_lines[size_t(row)] = std::move(read_); });
}

void ListenerScore::insertLine(qsizetype row, const QString &line) {
    ReadLine read_ = read(line);
    rejudgeFrom(row, [&] {
        m_lines.insert(m_lines.begin() + row, std::move(read_));
        m_verdicts.insert(m_verdicts.begin() + row, LineVerdict{});
    });
}

void ListenerScore::removeLine(qsizetype row) {
    rejudgeFrom(row, [&] {
        m_lines.erase(m_lines.begin() + row);
        m_verdicts.erase(m_verdicts.begin() + row);
    });
}

void ListenerScore::rejudgeFrom(qsizetype row, const std::function<void()> &change) {
    // Taken back last to first, each row finds the state as judging it left it.
    for (qsizetype r = qsizetype(m_lines.size()) - 1; r >= row; --r)
        unjudge(r);
    change();
    m_partnerBefore.resize(m_lines.size() * 2, -1);
    for (qsizetype r = row; r < qsizetype(m_lines.size()); ++r)
        judge(r);
}

void ListenerScore::rejudge() {
    m_counted.clear();
    m_multis.clear();
    m_partnerRows.clear();
    m_partnerLast.clear();
    m_score = {};
    m_verdicts.assign(m_lines.size(), LineVerdict{});
    m_partnerBefore.assign(m_lines.size() * 2, -1);
    for (qsizetype row = 0; row < qsizetype(m_lines.size()); ++row)
        judge(row);
}

std::vector<ListenerScore::Entry> ListenerScore::entriesOf(const ReadLine &line) const {
    std::vector<Entry> entries;
    if (m_rules.listener.perHeardStation) {
        if (line.heard.exchange >= 0)
            entries.push_back({&line.heard, &line.partner});
        if (line.partner.exchange >= 0 && line.partner.call >= 0)
            entries.push_back({&line.partner, &line.heard});
    } else {
        entries.push_back({&line.heard, &line.partner});
    }
    return entries;
}

quint64 ListenerScore::dupKeyOf(const ReadLine &line, const Entry &entry) const {
    const BandRule rule = m_rules.listener.duplicateRule;
    const quint64 scope = rule == BandRule::Once         ? 0
                          : rule == BandRule::OncePerBand ? quint64(line.band) + 1
                                                          : (quint64(line.band) + 1) * 2 + (line.cw ? 1 : 0);
    return pack(quint64(entry.heard->call), scope);
}

quint64 ListenerScore::partnerKeyOf(const ReadLine &line, const Entry &entry) const {
    return pack(quint64(entry.partner->call), m_rules.listener.partnerPerBand ? quint64(line.band) + 1 : 0);
}

std::vector<std::pair<quint64, int>> ListenerScore::multiKeysOf(const ReadLine &line, const Entry &entry) {
    std::vector<std::pair<quint64, int>> keys;
    if (m_rules.multis.empty())
        return keys;
    const std::optional<StationPlace> heardPlace = placeOf(entry.heard->call);
    const StationPlace heard = heardPlace.value_or(StationPlace{});
    const QString band = QString::fromLatin1(kBands[size_t(line.band)].entry).toLower();
    for (size_t i = 0; i < m_rules.multis.size(); ++i) {
        const MultiRule &rule = m_rules.multis[i];
        if (!matches(rule.mine, m_listener) || !matches(rule.theirs, heard))
            continue;
        if (!rule.bands.isEmpty() && !rule.bands.contains(band))
            continue;
        int id = -1;
        switch (rule.property) {
        case MultiProperty::DxccEntity: id = heardPlace ? intern(heard.entity) : -1; break;
        case MultiProperty::Exchange: id = entry.heard->exchange; break;
        case MultiProperty::WpxPrefix: id = intern(wpxPrefix(m_texts[size_t(entry.heard->call)])); break;
        }
        if (id < 0)
            continue;
        const quint64 scope = rule.bandRule == BandRule::Once ? 0
                              : rule.bandRule == BandRule::OncePerBand
                                  ? quint64(line.band) + 1
                                  : (quint64(line.band) + 1) * 2 + (line.cw ? 1 : 0);
        keys.emplace_back(pack(quint64(id), quint64(i) + 1, scope) ^ (quint64(i) << 60), rule.value);
    }
    return keys;
}

void ListenerScore::unjudge(qsizetype row) {
    const ReadLine &line = m_lines[size_t(row)];
    const LineVerdict &verdict = m_verdicts[size_t(row)];
    if (!line.report)
        return;
    --m_score.reports;
    if (line.readable && line.band >= 0) {
        m_score.points -= verdict.points;
        m_score.multis -= verdict.newMultis;
        m_score.bands[size_t(line.band)].points -= verdict.points;
        m_score.bands[size_t(line.band)].multis -= verdict.newMultis;
        m_score.total = m_rules.multis.empty() ? m_score.points : m_score.points * m_score.multis;
    }
    if (!line.readable || line.heard.call < 0)
        return;
    // What this row put in the state holds its row; anything else is an earlier row's.
    const std::vector<Entry> entries = entriesOf(line);
    for (size_t e = 0; e < entries.size(); ++e) {
        const Entry &entry = entries[e];
        const quint64 dup = dupKeyOf(line, entry);
        if (m_counted.value(dup, -1) == row)
            m_counted.remove(dup);
        for (const auto &[key, value] : multiKeysOf(line, entry))
            if (m_multis.value(key, -1) == row)
                m_multis.remove(key);
        if (entry.partner->call < 0)
            continue;
        if (m_rules.listener.partnerMax > 0) {
            const auto rows = m_partnerRows.find(partnerKeyOf(line, entry));
            if (rows != m_partnerRows.end() && !rows->empty() && rows->back() == row) {
                rows->pop_back();
                if (rows->empty())
                    m_partnerRows.erase(rows);
            }
        }
        if (m_rules.listener.partnerGapMinutes > 0 && m_partnerLast.value(entry.partner->call, -1) == row) {
            const int before = m_partnerBefore[size_t(row) * 2 + e];
            if (before >= 0)
                m_partnerLast.insert(entry.partner->call, before);
            else
                m_partnerLast.remove(entry.partner->call);
        }
    }
}

void ListenerScore::judge(qsizetype row) {
    const ReadLine &line = m_lines[size_t(row)];
    LineVerdict &verdict = m_verdicts[size_t(row)];
    verdict = {};
    verdict.report = line.report;
    if (!line.report)
        return;
    ++m_score.reports;
    auto refuse = [&](VerdictKind kind, Bilingual reason) { verdict.refusals.push_back({kind, std::move(reason)}); };
    if (!line.readable || line.heard.call < 0)
        return refuse(VerdictKind::Incomplete, text::kNoDate);
    if (!m_rules.hasBand(line.band))
        return refuse(VerdictKind::NotEligible,
                      withArguments(text::kOtherBand, {QString::fromLatin1(kBands[size_t(line.band)].entry)}));
    if (!m_rules.hasMode(line.cw))
        return refuse(VerdictKind::NotEligible,
                      withArguments(text::kOtherMode, {line.cw ? QStringLiteral("CW") : QStringLiteral("SSB")}));
    // A file that gives neither a calendar rule nor a date leaves the hours unchecked.
    const bool hoursKnown = m_rules.window.calendar || !m_rules.window.startsByYear.empty();
    const YearHours &year = hoursOf(line.year);
    const std::optional<ContestHours> &hours = year.hours;
    if (hoursKnown && (!hours || line.minute < year.from || line.minute >= year.to)) {
        const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
        return refuse(VerdictKind::OutsideWindow,
                      hours ? withArguments(text::kOutsideWindow,
                                            {hours->start.toString(format), hours->end.addSecs(-60).toString(format)})
                            : withArguments(text::kOutsideWindow, {QStringLiteral("?"), QStringLiteral("?")}));
    }
    const ListenerRules &listener = m_rules.listener;
    const int exchanges = (line.heard.exchange >= 0) + (line.partner.exchange >= 0);
    auto lacks = [&](const Bilingual &what) {
        refuse(VerdictKind::Incomplete,
               Bilingual{text::kIncomplete.polish.arg(what.polish), text::kIncomplete.english.arg(what.english)});
    };
    if (listener.requiredCalls >= 2 && line.partner.call < 0)
        return lacks(text::kLacksCall2);

    const std::vector<Entry> entries = entriesOf(line);
    if (listener.perHeardStation) {
        if (entries.empty())
            return lacks(text::kLacksExchange);
    } else {
        if (listener.heardExchangeRequired && line.heard.exchange < 0)
            return lacks(text::kLacksHeardExchange);
        if (exchanges < listener.requiredExchanges)
            return lacks(listener.requiredExchanges >= 2 ? text::kLacksExchanges : text::kLacksExchange);
    }

    for (size_t e = 0; e < entries.size(); ++e) {
        const Entry &entry = entries[e];
        int points = 0;
        int newMultis = 0;
        std::optional<Refusal> refusal = judgeEntry(row, e, line, entry, points, newMultis);
        if (refusal) {
            if (entries.size() > 1 || listener.perHeardStation)
                refusal->reason = inBoth([&](Language l) {
                    return text::kPartOfReport.in(l).arg(m_texts[size_t(entry.heard->call)], refusal->reason.in(l));
                });
            verdict.refusals.push_back(std::move(*refusal));
            continue;
        }
        verdict.points += points;
        verdict.newMultis += newMultis;
    }
    m_score.points += verdict.points;
    m_score.multis += verdict.newMultis;
    m_score.bands[size_t(line.band)].points += verdict.points;
    m_score.bands[size_t(line.band)].multis += verdict.newMultis;
    // A contest without multipliers scores its points alone.
    m_score.total = m_rules.multis.empty() ? m_score.points : m_score.points * m_score.multis;
}

std::optional<Refusal> ListenerScore::judgeEntry(qsizetype row, size_t index, const ReadLine &line,
                                                 const Entry &entry, int &points, int &newMultis) {
    const ListenerRules &listener = m_rules.listener;
    // Copies: looking a call up may grow the table of places.
    const std::optional<StationPlace> heardPlace = placeOf(entry.heard->call);
    const StationPlace heard = heardPlace.value_or(StationPlace{});
    const StationPlace partner =
        entry.partner->call >= 0 ? placeOf(entry.partner->call).value_or(StationPlace{}) : StationPlace{};

    // The pair.
    const PairRule &pairs = listener.pairs;
    if (!pairs.oneFromCountries.isEmpty()) {
        const int from = pairs.oneFromCountries.contains(heard.country) + pairs.oneFromCountries.contains(partner.country);
        const QString countries = pairs.oneFromCountries.join(QStringLiteral(", "));
        if (pairs.exactlyOne && from != 1)
            return Refusal{VerdictKind::NotEligible,
                           inBoth([&](Language l) {
                               return text::kNotEligible.in(l).arg(text::kPairExactlyOne.in(l).arg(countries));
                           })};
        if (from == 0)
            return Refusal{VerdictKind::NotEligible, inBoth([&](Language l) {
                               return text::kNotEligible.in(l).arg(text::kPairOneFrom.in(l).arg(countries));
                           })};
    }
    if (!pairs.acrossContinent.isEmpty() &&
        (heard.continent == pairs.acrossContinent) == (partner.continent == pairs.acrossContinent))
        return Refusal{VerdictKind::NotEligible, inBoth([&](Language l) {
                           return text::kNotEligible.in(l).arg(text::kPairAcross.in(l).arg(pairs.acrossContinent));
                       })};

    // Points: by what was copied where the listeners' rules say so, else by places.
    const int exchanges = (line.heard.exchange >= 0) + (line.partner.exchange >= 0);
    std::optional<int> value;
    if (exchanges >= 2 && listener.pointsTwoExchanges)
        value = listener.pointsTwoExchanges;
    else if (exchanges >= 1 && listener.pointsOneExchange && !(exchanges >= 2 && listener.pointsTwoExchanges))
        value = listener.pointsOneExchange;
    if (!value) {
        if (m_rules.points.empty())
            value = 1;
        for (const PointsRule &rule : m_rules.points) {
            if (matches(rule.mine, m_listener) && matches(rule.theirs, heard)) {
                value = rule.value;
                break;
            }
        }
    }
    if (!value) {
        if (!heardPlace)
            return Refusal{VerdictKind::NotEligible,
                           withArguments(text::kUnknownCountry, {m_texts[size_t(entry.heard->call)]})};
        return Refusal{VerdictKind::NotEligible, inBoth([&](Language l) {
                           return text::kNotEligible.in(l).arg(text::kNoPoints.in(l));
                       })};
    }

    // The partner's appearances.
    if (entry.partner->call >= 0 && (listener.partnerMax > 0 || listener.partnerGapMinutes > 0)) {
        const QString partnerCall = m_texts[size_t(entry.partner->call)];
        if (listener.partnerGapMinutes > 0) {
            const auto last = m_partnerLast.constFind(entry.partner->call);
            const bool tooSoon =
                last != m_partnerLast.constEnd() && line.minute - m_lines[size_t(*last)].minute < listener.partnerGapMinutes;
            const int before = last != m_partnerLast.constEnd() ? *last : -1;
            m_partnerBefore[size_t(row) * 2 + index] = before;
            m_partnerLast.insert(entry.partner->call, int(row));
            if (tooSoon)
                return Refusal{VerdictKind::PartnerLimit,
                               withArguments(text::kPartnerTooSoon, {partnerCall, QString::number(listener.partnerGapMinutes),
                                                                     QString::number(before + 1)})};
        }
        if (listener.partnerMax > 0) {
            std::vector<int> &rows = m_partnerRows[partnerKeyOf(line, entry)];
            const std::vector<int> before = rows;
            if (rows.size() < size_t(listener.partnerMax) + 1)
                rows.push_back(int(row));
            if (before.size() >= size_t(listener.partnerMax))
                return Refusal{VerdictKind::PartnerLimit,
                               {text::kPartnerLimit.polish.arg(partnerCall, QString::number(before.size() + 1),
                                                               lineList(before)),
                                text::kPartnerLimit.english.arg(partnerCall, englishOrdinal(qsizetype(before.size()) + 1),
                                                                lineList(before))}};
        }
    }

    // Multipliers it would bring.
    std::vector<quint64> multiKeys;
    int multiValue = 0;
    for (const auto &[key, value] : multiKeysOf(line, entry)) {
        if (!m_multis.contains(key)) {
            multiKeys.push_back(key);
            multiValue += value;
        }
    }

    // The heard call once by the listener's rule.
    const quint64 dupKey = dupKeyOf(line, entry);
    const auto counted = m_counted.constFind(dupKey);
    if (counted != m_counted.constEnd() && !(listener.duplicateUnlessNewMulti && !multiKeys.empty())) {
        const Bilingual rule = ruleName(listener);
        return Refusal{VerdictKind::Duplicate, inBoth([&](Language l) {
                           return text::kDuplicate.in(l).arg(QString::number(*counted + 1), rule.in(l));
                       })};
    }
    if (counted == m_counted.constEnd())
        m_counted.insert(dupKey, int(row));
    for (const quint64 key : multiKeys)
        m_multis.insert(key, int(row));
    points = *value;
    newMultis = multiValue;
    return std::nullopt;
}

PlaceLookup placesIn(const CountryFile &countries) {
    return [&countries](QStringView call) -> std::optional<StationPlace> {
        const std::optional<CallCountry> found = countries.country(call);
        if (!found || found->entity < 0)
            return std::nullopt;
        const CountryEntity &entity = countries.entities()[size_t(found->entity)];
        return StationPlace{entity.primaryPrefix.toUpper(), QString::fromLatin1(found->facts.continent).toUpper(),
                            entity.name};
    };
}

QString wpxPrefix(QStringView call) {
    // A portable mark after the call says nothing of its prefix.
    QStringView base = call;
    if (const qsizetype slash = call.indexOf(u'/'); slash >= 0)
        base = call.first(slash);
    qsizetype lastDigit = -1;
    for (qsizetype i = 0; i < base.size(); ++i)
        if (base[i].isDigit() && i > 0)
            lastDigit = i;
    if (lastDigit < 0)
        return base.left(2).toString().toUpper() + u'0';
    return base.first(lastDigit + 1).toString().toUpper();
}

}  // namespace ondalog
