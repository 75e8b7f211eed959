// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "contest_rules/contest_rules.h"
#include "contest_rules/contest_window.h"
#include "contest_rules/line_order.h"
#include "log_format/qso_line.h"
#include "base/language.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace ondalog {

// Where a station is: its country (the country file's primary prefix), its continent
// and its entity's name.
struct StationPlace {
    QString country;
    QString continent;
    QString entity;
};

// The place of a call, nothing when the country file does not know it.
using PlaceLookup = std::function<std::optional<StationPlace>(QStringView call)>;

// What becomes of a report, or of one heard station of it.
enum class VerdictKind { Counts, Duplicate, PartnerLimit, OutsideWindow, Incomplete, NotEligible };

// The word of a kind as the command line prints it: "duplicate", "partner-limit",
// "outside-window", "incomplete", "not-eligible"; "counts" for one that counts.
QString verdictWord(VerdictKind kind);

// Why one heard station of a report does not count.
struct Refusal {
    VerdictKind kind = VerdictKind::Counts;
    Bilingual reason;
};

// The verdict on one line of the log.
struct LineVerdict {
    bool report = false;  // a QSO: line
    int points = 0;       // what its counting stations bring
    int newMultis = 0;
    std::vector<Refusal> refusals;  // empty when it counts fully

    bool countsFully() const { return refusals.empty(); }
    // The kind of its first refusal, Counts when it counts fully.
    VerdictKind kind() const { return refusals.empty() ? VerdictKind::Counts : refusals.front().kind; }
};

struct BandScore {
    qint64 points = 0;
    int multis = 0;
};

// The claimed score: points, multipliers, total, and each band's share.
struct ClaimedScore {
    qint64 points = 0;
    int multis = 0;
    qint64 total = 0;
    std::array<BandScore, kBands.size()> bands{};
    qsizetype reports = 0;  // QSO: lines
};

// The verdicts on a log's lines by one contest's rules for listeners, and the score
// they make. Reports are judged in the log's order: the first to reach a duplicate
// key or a multiplier has it. What a report needs of the others is kept by key: the
// reports of each heard call on a band (and mode), of each multiplier, of each partner,
// in the log's order. An added, edited, inserted or removed report judges again only
// the reports of its keys whose verdict it can change, and of theirs in turn, and the
// score changes by what those bring or lose: the time of an edit does not grow with
// the log. The reasons are written when a line's verdict is asked for.
class ListenerScore {
public:
    ListenerScore(ContestRules rules, StationPlace listener, PlaceLookup lookup);

    // The whole log, judged anew.
    void setLines(const QStringList &lines);
    void appendLine(const QString &line);
    void replaceLine(qsizetype row, const QString &line);
    void insertLine(qsizetype row, const QString &line);
    void removeLine(qsizetype row);

    qsizetype lineCount() const { return m_order.size(); }
    LineVerdict verdict(qsizetype row) const;
    const ClaimedScore &score() const { return m_score; }
    const ContestRules &rules() const { return m_rules; }

private:
    using Id = LineOrder::Id;
    // One heard station of a report, as read.
    struct Station {
        int call = -1;      // interned, -1 without one
        int exchange = -1;  // interned text after the report, -1 without one
    };
    // What scoring needs of a line, read once.
    struct ReadLine {
        qint64 minute = 0;  // minutes since the start of the Julian days, UTC
        int year = 0;
        Station heard;
        Station partner;
        qint8 band = -1;
        bool report = false;
        bool readable = false;  // its date and time could be read
        bool cw = false;
    };
    // One scored side of a line: the station it scores and the other of the pair. A
    // line has up to two, by entry numbers 2 × its id and the next.
    struct Sides {
        const Station *heard;
        const Station *partner;
    };
    // Where an entry stands, kept from one judging to the next.
    struct EntryState {
        int value = 0;      // its points, when it counts
        int owned = 0;      // the multipliers it is the first to bring
        quint8 flags = 0;
        quint8 outcome = 0;
    };
    // The entries of one key in the log's order, and those of them that count.
    struct Group {
        std::vector<Id> members;
        std::vector<Id> counting;
        int value = 0;  // a multiplier's weight
    };

    ReadLine read(const QString &line);
    int intern(const QString &text);
    // The place of a call, looked up once; the reference stays good as calls are added.
    const std::optional<StationPlace> &placeOf(int call) const;
    bool before(Id a, Id b) const;
    std::optional<Sides> sidesOf(Id entry) const;
    // The refusal of a whole line before its entries are judged.
    std::optional<Refusal> lineRefusal(const ReadLine &line) const;
    // An entry's points, or why it can never count whatever the other lines hold.
    std::variant<int, Refusal> entryValue(const ReadLine &line, const Sides &sides) const;
    bool swappedScores(const ReadLine &line) const;
    // The keys an entry belongs to, by its heard call (and partner) and its multipliers.
    struct Keys {
        QVarLengthArray<quint64, 2> dups;
        QVarLengthArray<std::pair<quint64, int>, 4> multis;  // with each one's value
    };
    Keys keysOf(Id entry);
    QVarLengthArray<quint64, 2> dupKeysOf(const ReadLine &line, const Sides &sides) const;
    quint64 partnerKeyOf(const ReadLine &line, const Sides &sides) const;
    // Every multiplier the entry counts toward, with its value.
    void multiKeysOfStation(const ReadLine &line, const Station &station,
                            QVarLengthArray<std::pair<quint64, int>, 4> &keys);
    bool matches(const PlaceCondition &condition, const StationPlace &place) const;
    // The contest's hours of a year, and the same as minutes on the reports' scale.
    struct YearHours {
        std::optional<ContestHours> hours;
        qint64 from = 0;
        qint64 to = 0;
    };
    const YearHours &hoursOf(int year) const;

    Id newLine(const QString &text);
    // Puts a line's entries in, or takes them out of, the keys they belong to.
    void enter(Id line);
    void withdraw(Id line);
    void push(Id entry);
    // Judges the entries waiting, in the log's order, each against those before it.
    void settle();
    void judge(Id entry);
    void setInPartnerLimit(Id entry, bool in);
    void setLive(Id entry, bool live, const Keys &keys);
    void setCounts(Id entry, bool counts, const Keys &keys);
    // The first entry of a group that counts has changed from one to the other.
    void firstCountingChanged(const Group &group, Id was, Id now, bool decides);
    void addMultiShare(Id entry, int value);

    ContestRules m_rules;
    StationPlace m_listener;
    PlaceLookup m_lookup;
    bool m_exchangeMultis = false;
    std::vector<quint8> m_multiBands;  // by multiplier rule: the bands it counts on, a bit each

    LineOrder m_order;
    std::vector<ReadLine> m_lines;       // by id
    std::vector<EntryState> m_entries;   // by entry
    std::vector<Id> m_freeIds;
    std::vector<Id> m_waiting;           // a heap, earliest first
    ClaimedScore m_score;

    QHash<QString, int> m_ids;
    std::vector<QString> m_texts;
    mutable std::deque<std::optional<StationPlace>> m_places;  // by call id, once looked up
    mutable std::deque<char> m_placeLooked;
    mutable std::map<int, YearHours> m_hours;

    // Keys packed into 64 bits: a partner (with its band), a heard call with its band
    // and mode, a multiplier.
    QHash<quint64, std::vector<Id>> m_partnerTimes;   // every entry with the partner
    QHash<quint64, std::vector<Id>> m_partnerLimits;  // those not refused for coming too soon
    QHash<quint64, Group> m_dups;
    QHash<quint64, Group> m_multis;
};

// The place of a call in the country file: its entity's primary prefix and continent
// (the prefix's own where the file gives one).
class CountryFile;
PlaceLookup placesIn(const CountryFile &countries);

// The prefix of a call as the WPX rules count it: the call's letters and digits up to
// its last digit ("SP1ABC" → "SP1", "3Z9X" → "3Z9"); a call without digit takes "0"
// after its first two letters.
QString wpxPrefix(QStringView call);

}  // namespace ondalog
