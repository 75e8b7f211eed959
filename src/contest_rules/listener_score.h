// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "contest_rules/contest_rules.h"
#include "contest_rules/contest_window.h"
#include "log_format/qso_line.h"
#include "base/language.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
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
// key or a multiplier has it. An appended line is judged against what the lines
// before it left, in constant time; an edited, inserted or removed line judges the
// lines again from what was read of them.
class ListenerScore {
public:
    ListenerScore(ContestRules rules, StationPlace listener, PlaceLookup lookup);

    // The whole log, judged anew.
    void setLines(const QStringList &lines);
    void appendLine(const QString &line);
    void replaceLine(qsizetype row, const QString &line);
    void insertLine(qsizetype row, const QString &line);
    void removeLine(qsizetype row);

    qsizetype lineCount() const { return qsizetype(m_lines.size()); }
    const LineVerdict &verdict(qsizetype row) const { return m_verdicts[size_t(row)]; }
    const ClaimedScore &score() const { return m_score; }
    const ContestRules &rules() const { return m_rules; }

private:
    // One heard station of a report, as read.
    struct Station {
        int call = -1;      // interned, -1 without one
        int exchange = -1;  // interned text after the report, -1 without one
    };
    // What scoring needs of a line, read once.
    struct ReadLine {
        bool report = false;
        bool readable = false;  // its date and time could be read
        int band = -1;
        bool cw = false;
        qint64 minute = 0;  // minutes since the start of the Julian days, UTC
        int year = 0;
        Station heard;
        Station partner;
    };
    // One scored side of a line: a heard station and the partner it worked.
    struct Entry {
        const Station *heard;
        const Station *partner;
    };

    ReadLine read(const QString &line);
    int intern(const QString &text);
    std::optional<StationPlace> placeOf(int call);
    // Judges the rows from row on again, after taking back what they added.
    void rejudgeFrom(qsizetype row, const std::function<void()> &change);
    void rejudge();
    void judge(qsizetype row);
    // Takes back what judging row added, the rows after it taken back already.
    void unjudge(qsizetype row);
    std::vector<Entry> entriesOf(const ReadLine &line) const;
    quint64 dupKeyOf(const ReadLine &line, const Entry &entry) const;
    quint64 partnerKeyOf(const ReadLine &line, const Entry &entry) const;
    // Every multiplier the entry counts toward, with its value.
    std::vector<std::pair<quint64, int>> multiKeysOf(const ReadLine &line, const Entry &entry);
    std::optional<Refusal> judgeEntry(qsizetype row, size_t index, const ReadLine &line, const Entry &entry,
                                      int &points, int &newMultis);
    bool matches(const PlaceCondition &condition, const StationPlace &place) const;
    // The contest's hours of a year, and the same as minutes on the reports' scale.
    struct YearHours {
        std::optional<ContestHours> hours;
        qint64 from = 0;
        qint64 to = 0;
    };
    const YearHours &hoursOf(int year);

    ContestRules m_rules;
    StationPlace m_listener;
    PlaceLookup m_lookup;
    bool m_exchangeMultis = false;

    std::vector<ReadLine> m_lines;
    std::vector<LineVerdict> m_verdicts;
    ClaimedScore m_score;

    QHash<QString, int> m_ids;
    std::vector<QString> m_texts;
    std::vector<std::optional<StationPlace>> m_places;  // by call id, once looked up
    std::vector<char> m_placeLooked;
    std::map<int, YearHours> m_hours;

    // Keys packed into 64 bits: the heard call with its band and mode, a multiplier,
    // a partner with its band.
    QHash<quint64, int> m_counted;  // row that first counted the key
    QHash<quint64, int> m_multis;   // row that brought the multiplier
    QHash<quint64, std::vector<int>> m_partnerRows;
    QHash<int, int> m_partnerLast;  // the partner's last row, for the minutes between
    std::vector<int> m_partnerBefore;  // by row and entry: the partner's row before, -1 for none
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
