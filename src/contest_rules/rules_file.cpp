// SPDX-License-Identifier: GPL-3.0-or-later
#include "contest_rules/rules_file.h"

#include "contest_rules/contest_rules_texts.h"
#include "log_format/qso_line.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <string>

namespace ondalog {
namespace {

namespace text = contest_rules_text;

// Why reading stopped, where in the file.
struct Refusal {
    int line = 0;  // from 1
    Bilingual reason;
};

// yaml-cpp counts lines from 0 and gives a negative line to a node without a position. A node on
// the file's first line gives 1, and one without a position gives 0, which a problem report takes
// as no known line.
int lineOf(const YAML::Node &node) { return node.Mark().line >= 0 ? node.Mark().line + 1 : 0; }

// Every check below that fails ends here. The exception leaves all the nested readers at once and
// is caught in readRulesText, so no reader has to hand an error back. Being noreturn, it also lets
// a function such as flag end in a call to it without returning a value.
[[noreturn]] void refuse(const YAML::Node &node, const Bilingual &reason) {
    throw Refusal{lineOf(node), reason};
}

// The size is passed along rather than relying on a terminating zero. Bytes that are not UTF-8
// would turn into replacement characters without an error here, which is why readRulesText checks
// the whole content before any node is read.
QString fromYaml(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The keys of a map, each checked against those the reader knows.
// where: the key the map stands under, empty for the file's top level.
void checkKeys(const YAML::Node &map, const QString &where, std::initializer_list<const char *> known) {
    // An empty file loads as a null node, so it is refused here as well, under the name "/" for
    // the top level.
    if (!map.IsMap())
        refuse(map, withArguments(text::kNotAMap, {where.isEmpty() ? QStringLiteral("/") : where}));
    // A misspelt key is refused at its own line instead of being skipped, since a skipped key
    // would leave a rule at its default without notice. A key the readers learn to use must
    // therefore be added to the list its caller passes.
    for (const auto &entry : map) {
        const QString key = fromYaml(entry.first.Scalar());
        bool found = false;
        for (const char *k : known)
            found = found || key == QLatin1String(k);
        if (!found)
            refuse(entry.first, where.isEmpty() ? withArguments(text::kUnknownTopKey, {key})
                                                : withArguments(text::kUnknownKey, {key, where}));
    }
}

// A key written without a value is a null node, not a scalar, so "name:" alone is refused as not a
// text. Values come back trimmed, and an explicitly quoted empty text passes as an empty string.
QString scalar(const YAML::Node &node, const QString &key) {
    if (!node.IsScalar())
        refuse(node, withArguments(text::kNotAText, {key}));
    return fromYaml(node.Scalar()).trimmed();
}

// The text is read as a decimal whole number: "3" and "-1" pass, while "1.5", "ten", an empty text
// and a value beyond 64 bits are refused.
qint64 number(const YAML::Node &node, const QString &key) {
    const QString value = scalar(node, key);
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    if (!ok)
        refuse(node, withArguments(text::kNotANumber, {key, value}));
    return n;
}

// yaml-cpp keeps a scalar as its text, so the words for true and false are matched here, in either
// case. Other spellings such as "on" or "1" are refused.
bool flag(const YAML::Node &node, const QString &key) {
    const QString value = scalar(node, key).toLower();
    if (value == u"true" || value == u"yes")
        return true;
    if (value == u"false" || value == u"no")
        return false;
    refuse(node, withArguments(text::kUnknownValue, {key, value, QStringLiteral("true, false")}));
}

// A single value stands for a list of one, so "names: x" and "names: [x]" read the same. An empty
// sequence gives an empty list. Items must be scalars, so a list within a list is refused.
QStringList list(const YAML::Node &node, const QString &key) {
    if (node.IsScalar())
        return {scalar(node, key)};
    if (!node.IsSequence())
        refuse(node, withArguments(text::kNotAList, {key}));
    QStringList values;
    for (const auto &item : node)
        values << scalar(item, key);
    return values;
}

// A value among names, by its position in them.
int choice(const YAML::Node &node, const QString &key, const QStringList &names) {
    const QString value = scalar(node, key).toLower();
    // The value has been lowered and indexOf compares exactly, so the names passed in must be
    // lower case or they can never match. Callers build on the position returned, which makes the
    // order of the names part of their meaning.
    const qsizetype at = names.indexOf(value);
    if (at < 0)
        refuse(node, withArguments(text::kUnknownValue, {key, value, names.join(QStringLiteral(", "))}));
    return int(at);
}

// The position of the word is cast straight to a BandRule, so the names must stand in the order of
// that enum's values. Reordering either one alone would change the meaning of rules files without
// any error.
BandRule bandRule(const YAML::Node &node, const QString &key) {
    static const QStringList kNames{QStringLiteral("once_per_band"), QStringLiteral("once_per_band_and_mode"),
                                    QStringLiteral("once")};
    return BandRule(choice(node, key, kNames));
}

// "24h", "90m", "2d".
qint64 minutes(const YAML::Node &node, const QString &key) {
    // The whole text must be digits and one unit, with blanks allowed between them. A sign, a
    // fraction or a compound such as "1d12h" does not match and is refused.
    static const QRegularExpression kDuration(QStringLiteral("^(\\d+)\\s*([dhm])$"));
    const QString value = scalar(node, key);
    const QRegularExpressionMatch match = kDuration.match(value.toLower());
    if (!match.hasMatch())
        refuse(node, withArguments(text::kBadDuration, {value}));
    const qint64 n = match.captured(1).toLongLong();
    const QChar unit = match.captured(2).at(0);
    // "2d" gives 2 × 24 × 60 = 2880, "24h" gives 24 × 60 = 1440 and "90m" stays 90.
    return unit == u'd' ? n * 24 * 60 : unit == u'h' ? n * 60 : n;
}

QDateTime utcDateTime(const YAML::Node &node, const QString &key) {
    const QString value = scalar(node, key);
    const QDateTime read = QDateTime::fromString(value, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!read.isValid())
        refuse(node, withArguments(text::kBadDateTime, {value}));
    // The text is first read without a time zone, as local time. Building a new value from its
    // date and time keeps the digits and only declares them UTC: "2025-03-29 12:00" becomes 12:00
    // UTC on every machine. A conversion with toUTC would shift it by the local offset instead.
    return QDateTime(read.date(), read.time(), Qt::UTC);
}

// The list is taken by value, so the caller's own list stays as it was.
QStringList capitals(QStringList values) {
    for (QString &v : values)
        v = v.toUpper();
    return values;
}

// A conval-style list of countries or continents: [sp], [not, sp], [same], [other].
void placeList(const YAML::Node &node, const QString &key, QStringList &values, bool &notThese, bool &same,
               bool &other) {
    QStringList read = list(node, key);
    // Only a "not" in first place negates, and it negates the list as a whole. [not, sp, dl] sets
    // notThese and leaves SP and DL in values. The word is removed so that the loop below does not
    // store it as a place.
    if (!read.isEmpty() && read.constFirst().toLower() == u"not") {
        notThese = true;
        read.removeFirst();
    }
    // "same" and "other" set their flags and are not stored, so they can stand beside named
    // places: [same, dl] sets same and adds DL. The flags are only ever set here, never cleared,
    // so the caller must pass in a fresh condition.
    for (const QString &v : std::as_const(read)) {
        if (v.toLower() == u"same")
            same = true;
        else if (v.toLower() == u"other")
            other = true;
        else
            values << v.toUpper();
    }
}

// The "my" keys fill mine and the "their" keys fill theirs. A key that is absent converts to false
// and leaves its part of the condition at the default. Points rules and multiplier rules share
// this reader, so both understand the same four keys.
void condition(const YAML::Node &map, PlaceCondition &mine, PlaceCondition &theirs) {
    if (map["my_country"])
        placeList(map["my_country"], QStringLiteral("my_country"), mine.countries, mine.notCountries,
                  mine.sameCountry, mine.otherCountry);
    if (map["my_continent"])
        placeList(map["my_continent"], QStringLiteral("my_continent"), mine.continents, mine.notContinents,
                  mine.sameContinent, mine.otherContinent);
    if (map["their_country"])
        placeList(map["their_country"], QStringLiteral("their_country"), theirs.countries, theirs.notCountries,
                  theirs.sameCountry, theirs.otherCountry);
    if (map["their_continent"])
        placeList(map["their_continent"], QStringLiteral("their_continent"), theirs.continents,
                  theirs.notContinents, theirs.sameContinent, theirs.otherContinent);
}

void readScoring(const YAML::Node &scoring, ContestRules &rules) {
    // Keys are checked before any lookup, which also makes sure that scoring is a map.
    checkKeys(scoring, QStringLiteral("scoring"), {"qsos", "qso_band_rule", "multis"});
    if (const YAML::Node qsos = scoring["qsos"]) {
        if (!qsos.IsSequence())
            refuse(qsos, withArguments(text::kNotAList, {QStringLiteral("qsos")}));
        for (const auto &q : qsos) {
            checkKeys(q, QStringLiteral("scoring.qsos"),
                      {"my_country", "my_continent", "their_country", "their_continent", "value"});
            PointsRule rule;
            condition(q, rule.mine, rule.theirs);
            // The value has no default here: a points rule without one is refused rather than
            // scored at some assumed figure.
            if (!q["value"])
                refuse(q, withArguments(text::kMissingKey, {QStringLiteral("value")}));
            rule.value = int(number(q["value"], QStringLiteral("value")));
            // The rules keep the order they have in the file.
            rules.points.push_back(rule);
        }
    }
    // This is the general duplicate rule. readListener runs later and replaces it when the file
    // also gives listener.duplicate.rule.
    if (const YAML::Node band = scoring["qso_band_rule"])
        rules.listener.duplicateRule = bandRule(band, QStringLiteral("qso_band_rule"));
    if (const YAML::Node multis = scoring["multis"]) {
        if (!multis.IsSequence())
            refuse(multis, withArguments(text::kNotAList, {QStringLiteral("multis")}));
        for (const auto &m : multis) {
            checkKeys(m, QStringLiteral("scoring.multis"),
                      {"property", "my_country", "my_continent", "their_country", "their_continent",
                       "band_rule", "value", "bands"});
            MultiRule rule;
            if (!m["property"])
                refuse(m, withArguments(text::kMissingKey, {QStringLiteral("property")}));
            // The name is kept as the file spells it; only the copy compared below is lowered.
            rule.name = scalar(m["property"], QStringLiteral("property"));
            // The names the rules files of contest log checkers give these properties;
            // any other is a field of the exchange, read from what the station sent.
            const QString p = rule.name.toLower();
            // Both entity names lead to the same property, so from here on they differ only in
            // rule.name. A misspelt property is not refused: "wpx_prefx" would become an exchange
            // field of that name.
            if (p == u"dxcc_entity" || p == u"wae_entity")
                rule.property = MultiProperty::DxccEntity;
            else if (p == u"wpx_prefix")
                rule.property = MultiProperty::WpxPrefix;
            else
                rule.property = MultiProperty::Exchange;
            condition(m, rule.mine, rule.theirs);
            if (m["band_rule"])
                rule.bandRule = bandRule(m["band_rule"], QStringLiteral("band_rule"));
            if (m["value"])
                rule.value = int(number(m["value"], QStringLiteral("value")));
            // One band may stand without brackets, since list accepts a single value. Without this
            // key rule.bands stays empty.
            if (m["bands"])
                for (const QString &band : list(m["bands"], QStringLiteral("bands")))
                    rule.bands << band.toLower();
            rules.multis.push_back(rule);
        }
    }
}

void readWindow(const YAML::Node &window, ContestRules &rules) {
    checkKeys(window, QStringLiteral("window"), {"calendar", "dates"});
    if (const YAML::Node c = window["calendar"]) {
        checkKeys(c, QStringLiteral("window.calendar"), {"month", "weekend", "day", "time"});
        CalendarRule rule;
        // A calendar rule is all or nothing: one of the four keys missing refuses the file, naming
        // the first one absent in this order.
        for (const char *key : {"month", "weekend", "day", "time"})
            if (!c[key])
                refuse(c, withArguments(text::kMissingKey, {QString::fromLatin1(key)}));
        rule.month = int(number(c["month"], QStringLiteral("month")));
        // Month is a plain number to the reader, so its range is checked by hand; 0 and 13 are
        // both refused.
        if (rule.month < 1 || rule.month > 12)
            refuse(c["month"], withArguments(text::kUnknownValue, {QStringLiteral("month"),
                                                                   QString::number(rule.month), QStringLiteral("1-12")}));
        const QString weekend = scalar(c["weekend"], QStringLiteral("weekend")).toLower();
        static const QStringList kWeekends{QStringLiteral("first"), QStringLiteral("second"),
                                           QStringLiteral("third"), QStringLiteral("fourth"),
                                           QStringLiteral("last"), QStringLiteral("before_last")};
        const int w = choice(c["weekend"], QStringLiteral("weekend"), kWeekends);
        // The position in kWeekends becomes a count from the start or the end of the month: first
        // to fourth (0 to 3) give 1 to 4, last (4) gives -1 and before_last (5) gives -2. A name
        // added to that list must keep this mapping right.
        rule.weekend = w < 4 ? w + 1 : w == 4 ? -1 : -2;
        rule.day = choice(c["day"], QStringLiteral("day"), {QStringLiteral("saturday"), QStringLiteral("sunday")}) == 0
                       ? Qt::Saturday
                       : Qt::Sunday;
        const QString time = scalar(c["time"], QStringLiteral("time"));
        rule.start = QTime::fromString(time, QStringLiteral("HH:mm"));
        // QTime gives an invalid time for text that does not fit the pattern or the clock, so
        // "24:00" is refused here.
        if (!rule.start.isValid())
            refuse(c["time"], withArguments(text::kBadDateTime, {time}));
        rules.window.calendar = rule;
    }
    if (const YAML::Node dates = window["dates"]) {
        if (!dates.IsMap())
            refuse(dates, withArguments(text::kNotAMap, {QStringLiteral("dates")}));
        for (const auto &entry : dates) {
            // Each entry pairs a year with its start, as in "2025: 2025-03-29 12:00". The year is
            // the lookup key of startsByYear; it is not compared with the year in the date.
            const int year = int(number(entry.first, QStringLiteral("dates")));
            const QDateTime start = utcDateTime(entry.second, QStringLiteral("dates"));
            rules.window.startsByYear[year] = start;
        }
    }
}

void readListener(const YAML::Node &l, ContestRules &rules) {
    // All keys of this section are optional. One that is absent leaves the default ListenerRules
    // already holds, so the assignments below run only for keys the file gives.
    checkKeys(l, QStringLiteral("listener"),
              {"scores", "scored_station", "requires", "points", "duplicate", "partner", "pairs"});
    ListenerRules &listener = rules.listener;
    // The comparison with 1 picks the second word of the list: per_heard_station gives true,
    // per_report false. The same pattern serves for the other two-word settings here, so swapping
    // the words of a list would invert its setting.
    if (l["scores"])
        listener.perHeardStation = choice(l["scores"], QStringLiteral("scores"),
                                          {QStringLiteral("per_report"), QStringLiteral("per_heard_station")}) == 1;
    if (l["scored_station"])
        listener.eitherStationScores = choice(l["scored_station"], QStringLiteral("scored_station"),
                                              {QStringLiteral("heard"), QStringLiteral("either")}) == 1;
    if (const YAML::Node r = l["requires"]) {
        checkKeys(r, QStringLiteral("listener.requires"), {"calls", "exchanges", "heard_exchange"});
        if (r["calls"])
            listener.requiredCalls = int(number(r["calls"], QStringLiteral("calls")));
        if (r["exchanges"])
            listener.requiredExchanges = int(number(r["exchanges"], QStringLiteral("exchanges")));
        if (r["heard_exchange"])
            listener.heardExchangeRequired = flag(r["heard_exchange"], QStringLiteral("heard_exchange"));
    }
    if (const YAML::Node p = l["points"]) {
        checkKeys(p, QStringLiteral("listener.points"), {"two_exchanges", "one_exchange"});
        if (p["two_exchanges"])
            listener.pointsTwoExchanges = int(number(p["two_exchanges"], QStringLiteral("two_exchanges")));
        if (p["one_exchange"])
            listener.pointsOneExchange = int(number(p["one_exchange"], QStringLiteral("one_exchange")));
    }
    if (const YAML::Node d = l["duplicate"]) {
        checkKeys(d, QStringLiteral("listener.duplicate"), {"rule", "unless", "stations"});
        if (d["stations"])
            listener.duplicateBothStations =
                choice(d["stations"], QStringLiteral("stations"), {QStringLiteral("heard"), QStringLiteral("both")}) == 1;
        // This replaces a rule read from scoring.qso_band_rule. With "once" there and
        // "once_per_band" here, once per band holds.
        if (d["rule"])
            listener.duplicateRule = bandRule(d["rule"], QStringLiteral("rule"));
        // The list has a single word, so its position is 0 and the setting becomes true; anything
        // else is refused inside choice. Leaving the key out is the way to keep the default.
        if (d["unless"])
            listener.duplicateUnlessNewMulti =
                choice(d["unless"], QStringLiteral("unless"), {QStringLiteral("new_multiplier")}) == 0;
    }
    if (const YAML::Node p = l["partner"]) {
        checkKeys(p, QStringLiteral("listener.partner"), {"max", "per", "gap_minutes"});
        if (p["max"])
            listener.partnerMax = int(number(p["max"], QStringLiteral("max")));
        if (p["per"])
            listener.partnerPerBand =
                choice(p["per"], QStringLiteral("per"), {QStringLiteral("contest"), QStringLiteral("band")}) == 1;
        if (p["gap_minutes"])
            listener.partnerGapMinutes = int(number(p["gap_minutes"], QStringLiteral("gap_minutes")));
    }
    if (const YAML::Node p = l["pairs"]) {
        checkKeys(p, QStringLiteral("listener.pairs"), {"one_from", "exactly_one_from", "across_continent"});
        if (p["one_from"])
            listener.pairs.oneFromCountries = capitals(list(p["one_from"], QStringLiteral("one_from")));
        // Both keys fill the same country list, and this one is read second: when a file gives
        // both, its countries replace those of one_from and exactlyOne is set.
        if (p["exactly_one_from"]) {
            listener.pairs.oneFromCountries = capitals(list(p["exactly_one_from"], QStringLiteral("exactly_one_from")));
            listener.pairs.exactlyOne = true;
        }
        if (p["across_continent"])
            listener.pairs.acrossContinent = scalar(p["across_continent"], QStringLiteral("across_continent")).toUpper();
    }
}

void readCabrillo(const YAML::Node &c, ContestRules &rules) {
    checkKeys(c, QStringLiteral("cabrillo"), {"contest", "contest_2", "names", "category_2", "category_3"});
    CabrilloWords &words = rules.cabrillo;
    if (c["contest"])
        words.contest = scalar(c["contest"], QStringLiteral("contest"));
    if (c["contest_2"])
        words.contest2 = scalar(c["contest_2"], QStringLiteral("contest_2"));
    if (c["names"])
        words.names = list(c["names"], QStringLiteral("names"));
    if (c["category_2"])
        words.category2 = scalar(c["category_2"], QStringLiteral("category_2"));
    if (const YAML::Node c3 = c["category_3"]) {
        if (!c3.IsMap())
            refuse(c3, withArguments(text::kNotAMap, {QStringLiteral("category_3")}));
        // The keys of this map are free words, so they are not checked against a list. The pairs
        // are added in the order the map is walked.
        for (const auto &entry : c3)
            words.category3.emplace_back(fromYaml(entry.first.Scalar()),
                                         scalar(entry.second, QStringLiteral("category_3")));
    }
}

// The names are built from kBands in its own order, so the position returned is an index into
// kBands, the same index ContestRules::hasBand expects.
int bandIndex(const YAML::Node &node) {
    QStringList names;
    for (const BandInfo &band : kBands)
        names << QString::fromLatin1(band.entry).toLower();
    return choice(node, QStringLiteral("band"), names);
}

QStringList station(const YAML::Node &node, const QString &key) {
    QStringList fields = list(node, key);
    // Short lists are padded with empty texts, so the first three fields can be read without
    // checking the size. [SP1ABC, 59] becomes SP1ABC, 59 and an empty text. Longer lists are kept
    // whole.
    while (fields.size() < 3)
        fields << QString();
    return fields;
}

void readExamples(const YAML::Node &examples, ContestRules &rules) {
    if (!examples.IsSequence())
        refuse(examples, withArguments(text::kNotAList, {QStringLiteral("examples")}));
    for (const auto &e : examples) {
        checkKeys(e, QStringLiteral("examples"), {"name", "location", "qsos", "score"});
        RulesExample example;
        // The line is kept with the example, and below with each of its reports, so that a place
        // in the file can still be named once the YAML nodes are gone.
        example.line = lineOf(e);
        if (e["name"])
            example.name = scalar(e["name"], QStringLiteral("name"));
        if (!e["location"])
            refuse(e, withArguments(text::kMissingKey, {QStringLiteral("location")}));
        example.location = scalar(e["location"], QStringLiteral("location"));
        if (const YAML::Node qsos = e["qsos"]) {
            if (!qsos.IsSequence())
                refuse(qsos, withArguments(text::kNotAList, {QStringLiteral("qsos")}));
            for (const auto &q : qsos) {
                checkKeys(q, QStringLiteral("examples.qsos"),
                          {"band", "mode", "date", "time", "heard", "partner", "points", "multis", "verdict"});
                // A report must say when, where and whom it heard. The partner and the expected
                // results may be left out.
                for (const char *key : {"band", "mode", "date", "time", "heard"})
                    if (!q[key])
                        refuse(q, withArguments(text::kMissingKey, {QString::fromLatin1(key)}));
                RulesExample::Qso qso;
                qso.line = lineOf(q);
                qso.band = bandIndex(q["band"]);
                qso.cw = choice(q["mode"], QStringLiteral("mode"), {QStringLiteral("ssb"), QStringLiteral("cw")}) == 1;
                // Date and time stay as text here; unlike the window's dates they are not checked
                // while the file is read.
                qso.date = scalar(q["date"], QStringLiteral("date"));
                qso.time = scalar(q["time"], QStringLiteral("time"));
                qso.heard = station(q["heard"], QStringLiteral("heard"));
                if (q["partner"])
                    qso.partner = station(q["partner"], QStringLiteral("partner"));
                else
                    qso.partner = QStringList{QString(), QString(), QString()};
                if (q["points"])
                    qso.points = int(number(q["points"], QStringLiteral("points")));
                if (q["multis"])
                    qso.multis = int(number(q["multis"], QStringLiteral("multis")));
                // A report without a verdict is expected to count, so an example has to spell out
                // only the refused ones.
                qso.verdict = q["verdict"] ? scalar(q["verdict"], QStringLiteral("verdict")) : QStringLiteral("counts");
                example.qsos.push_back(qso);
            }
        }
        if (const YAML::Node s = e["score"]) {
            checkKeys(s, QStringLiteral("examples.score"), {"qsos", "points", "multis", "total"});
            if (s["points"])
                example.points = int(number(s["points"], QStringLiteral("points")));
            if (s["multis"])
                example.multis = int(number(s["multis"], QStringLiteral("multis")));
            // The total keeps all 64 bits, while points and multipliers are narrowed to int.
            if (s["total"])
                example.total = number(s["total"], QStringLiteral("total"));
        }
        rules.examples.push_back(example);
    }
}

ContestRules readRules(const YAML::Node &root) {
    // The keys of the checkers' files that a listener's score does not use are taken
    // as they are, so that their files' shape reads here too.
    checkKeys(root, QString(),
              {"identifier", "name", "official_rules", "rules_year", "assumed", "upload_format", "duration",
               "duration-constraints", "breaks", "categories", "overlays", "properties", "modes", "bands",
               "exchange", "scoring", "window", "listener", "cabrillo", "examples"});
    ContestRules rules;
    // These keys must be there whatever the contest; scoring, listener, cabrillo, assumed and
    // examples may be absent. The first one missing in this order is the one reported.
    for (const char *key : {"identifier", "name", "official_rules", "rules_year", "duration", "window", "bands", "modes"})
        if (!root[key])
            refuse(root, withArguments(text::kMissingKey, {QString::fromLatin1(key)}));
    rules.identifier = scalar(root["identifier"], QStringLiteral("identifier"));
    rules.name = scalar(root["name"], QStringLiteral("name"));
    rules.officialRules = scalar(root["official_rules"], QStringLiteral("official_rules"));
    rules.rulesYear = int(number(root["rules_year"], QStringLiteral("rules_year")));
    if (root["assumed"])
        rules.assumed = list(root["assumed"], QStringLiteral("assumed"));
    rules.window.lengthMinutes = minutes(root["duration"], QStringLiteral("duration"));
    QStringList bandNames;
    for (const BandInfo &band : kBands)
        bandNames << QString::fromLatin1(band.entry).toLower();
    for (const auto &b : root["bands"]) {
        // The call is there for its check alone: it refuses a band that is not in kBands, and the
        // position it returns is dropped. The lowered text is stored, because hasBand looks bands
        // up in lower case.
        choice(b, QStringLiteral("bands"), bandNames);
        rules.bands << scalar(b, QStringLiteral("bands")).toLower();
    }
    // Looping over a lone value such as "bands: 20m" yields no items, so without this check the
    // contest would silently have no bands.
    if (!root["bands"].IsSequence())
        refuse(root["bands"], withArguments(text::kNotAList, {QStringLiteral("bands")}));
    for (const auto &m : root["modes"]) {
        choice(m, QStringLiteral("modes"), {QStringLiteral("cw"), QStringLiteral("ssb")});
        rules.modes << scalar(m, QStringLiteral("modes")).toLower();
    }
    if (!root["modes"].IsSequence())
        refuse(root["modes"], withArguments(text::kNotAList, {QStringLiteral("modes")}));
    // Scoring must be read before listener, because both can set duplicateRule and the listener's
    // own setting is meant to be the one that stays.
    if (root["scoring"])
        readScoring(root["scoring"], rules);
    readWindow(root["window"], rules);
    if (root["listener"])
        readListener(root["listener"], rules);
    if (root["cabrillo"])
        readCabrillo(root["cabrillo"], rules);
    if (root["examples"])
        readExamples(root["examples"], rules);
    return rules;
}

// The line of the first byte that is not part of UTF-8 text, 0 when all is.
int firstLineNotUtf8(QByteArrayView content) {
    // Stateless makes the decoder report a sequence that is cut off at the end of its input,
    // instead of waiting for more bytes. The newline byte never occurs inside a multi-byte UTF-8
    // sequence, so splitting there cannot break a valid character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    qsizetype start = 0;
    int line = 1;
    // The bound is inclusive so that the empty piece after a final newline is still a valid slice.
    // For "a\nb", of size 3, the pieces start at 0 and 2; start then becomes 4 and the loop ends.
    while (start <= content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        // In Qt 6 decode only prepares the work, and turning its result into a QString carries it
        // out. The variable is therefore needed even though its text is not used: without it
        // hasError would have nothing to report.
        const QString decoded = decoder.decode(content.sliced(start, end - start));
        if (decoder.hasError())
            return line;
        start = end + 1;
        ++line;
    }
    return 0;
}

}  // namespace

QString RulesFileProblem::describe(Language language) const {
    // The reason holds both languages, so it is resolved to the requested one before it goes in as
    // an argument; the sentence around it is then taken in that same language.
    return withArguments(contest_rules_text::kRefusedFile, {path, QString::number(line), reason.in(language)})
        .in(language);
}

RulesFileReading readRulesText(QByteArrayView content, const QString &path) {
    RulesFileReading reading;
    // This runs before the YAML parser because fromYaml would replace bad bytes without an error.
    // A result of 0 means that all of the content is UTF-8 and reading goes on.
    if (const int line = firstLineNotUtf8(content)) {
        reading.problem = RulesFileProblem{path, line, withArguments(text::kNotUtf8, {QString::number(line)})};
        return reading;
    }
    try {
        const YAML::Node root = YAML::Load(std::string(content.data(), size_t(content.size())));
        // The rules are assigned only once readRules has returned. When it throws, the half-filled
        // rules are discarded and the reading carries a problem alone.
        reading.rules = readRules(root);
        reading.rules->path = path;
    } catch (const Refusal &refusal) {
        reading.problem = RulesFileProblem{path, refusal.line, refusal.reason};
    } catch (const YAML::Exception &e) {
        // The parser's mark counts from 0 like a node's, so it is shifted in the same way as in
        // lineOf; 0 stands for an error without a position.
        const int line = e.mark.line >= 0 ? e.mark.line + 1 : 0;
        reading.problem = RulesFileProblem{path, line, withArguments(text::kYamlSyntax, {fromYaml(e.msg)})};
    }
    return reading;
}

RulesFileReading readRulesFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        RulesFileReading reading;
        // The file could not be opened, so there is no line to name and 0 is given with the
        // system's error text.
        reading.problem = RulesFileProblem{path, 0, withArguments(text::kUnreadableFile, {file.errorString()})};
        return reading;
    }
    return readRulesText(file.readAll(), path);
}

bool ContestRules::hasBand(int bandIndex) const {
    // The range is tested first, so an index of -1 for an unknown band answers false before it is
    // converted to size_t and used on kBands.
    return bandIndex >= 0 && bandIndex < int(kBands.size()) &&
           bands.contains(QString::fromLatin1(kBands[size_t(bandIndex)].entry).toLower());
}

// The two words match those readRules accepts and stores in lower case, so an exact comparison is
// enough.
bool ContestRules::hasMode(bool cw) const { return modes.contains(cw ? QStringLiteral("cw") : QStringLiteral("ssb")); }

}  // namespace ondalog
