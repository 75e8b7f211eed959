// SPDX-License-Identifier: GPL-3.0-or-later
#include "miscopy_corpus.h"

#include "call_data/call_list.h"
#include "call_data/miscopy_costs.h"

#include <iterator>
#include <random>

namespace ondalog {
namespace {

constexpr std::string_view kAdded = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Text put before and after a call. Either side may be empty, and the last pair fills both, giving
// DL/OK1RR/P.
constexpr std::string_view kAround[][2] = {{"", "/P"}, {"", "/M"},   {"", "/QRP"}, {"", "/MM"},
                                           {"", "/3"}, {"DL/", ""}, {"I2/", ""},  {"DL/", "/P"}};

// One generator serves the whole corpus, so each draw depends on all those before it: a draw
// added, left out or moved changes every miscopy after it.
class Draws {
public:
    explicit Draws(quint32 seed) : m_random(seed) {}
    // n must be at least 1, as it is the divisor. The plain remainder is used since the standard
    // leaves the algorithm of std::uniform_int_distribution to each library.
    qsizetype below(qsizetype n) { return qsizetype(m_random() % quint32(n)); }

private:
    std::mt19937 m_random;
};

// A character of call mistaken for another of its group.
template <size_t N>
bool mistake(Draws &draws, QByteArray &call, QByteArray &group, const std::array<std::string_view, N> &groups) {
    // Pairs of position and group: a character found in two groups would be listed twice, and so
    // drawn more often.
    QList<std::pair<qsizetype, std::string_view>> places;
    for (qsizetype i = 0; i < call.size(); ++i)
        for (const std::string_view g : groups)
            if (g.find(call[i]) != std::string_view::npos)
                places.append({i, g});
    // Leaves before drawing, with call and group untouched; the caller then takes another call.
    if (places.isEmpty())
        return false;
    const auto [at, g] = places[draws.below(places.size())];
    char other = call[at];
    // Ends only if the group has a character other than the one replaced.
    while (other == call[at])
        other = g[size_t(draws.below(qsizetype(g.size())))];
    call[at] = other;
    group = QByteArray(g.data(), qsizetype(g.size()));
    return true;
}

}  // namespace

const char *nameOf(MiscopyKind kind) {
    switch (kind) {
    case MiscopyKind::CwAlike: return "CW alike";
    case MiscopyKind::SsbAlike: return "SSB alike";
    case MiscopyKind::Lost: return "dropped";
    case MiscopyKind::Added: return "added";
    case MiscopyKind::Swapped: return "swapped";
    }
    // Reached only by a value outside the enumerators; with no default above, compilers can warn
    // of a kind left out.
    return "";
}

// Trimming also takes off the \r of CRLF lines. A call listed twice stays twice and is drawn more
// often.
QByteArrayList plainCallsOf(QByteArrayView content) {
    QByteArrayList calls;
    for (const QByteArray &line : content.toByteArray().split('\n')) {
        const QByteArray call = line.trimmed().toUpper();
        if (!call.isEmpty() && !call.startsWith('#') && !call.contains('/'))
            calls << call;
    }
    return calls;
}

QList<Miscopy> makeMiscopies(const QByteArrayList &calls, const CallList &list, int perKind, quint32 seed) {
    Draws draws(seed);
    QList<Miscopy> corpus;
    if (calls.isEmpty())
        return corpus;
    for (const MiscopyKind kind : kMiscopyKinds) {
        // made grows only when a miscopy is kept, so rejected ones don't lower the count of their
        // kind.
        for (int made = 0; made < perKind;) {
            Miscopy m;
            m.kind = kind;
            const QByteArray &meant = calls[draws.below(calls.size())];
            QByteArray typed = meant;
            bool done = true;
            switch (kind) {
            case MiscopyKind::CwAlike:
                m.mode = Mode::CW;
                done = mistake(draws, typed, m.group, miscopy::kCwAlike);
                break;
            case MiscopyKind::SsbAlike:
                m.mode = Mode::SSB;
                done = mistake(draws, typed, m.group, miscopy::kSsbAlike);
                break;
            case MiscopyKind::Lost:
                m.mode = draws.below(2) ? Mode::CW : Mode::SSB;
                typed.remove(draws.below(typed.size()), 1);
                break;
            case MiscopyKind::Added:
                m.mode = draws.below(2) ? Mode::CW : Mode::SSB;
                typed.insert(draws.below(typed.size() + 1), kAdded[size_t(draws.below(qsizetype(kAdded.size())))]);
                break;
            case MiscopyKind::Swapped: {
                m.mode = draws.below(2) ? Mode::CW : Mode::SSB;
                const qsizetype at = draws.below(typed.size() - 1);
                std::swap(typed[at], typed[at + 1]);
                // Swapping equal neighbours, such as the last two of G4AAA, changes nothing.
                done = typed != meant;
                break;
            }
            }
            // Checked on the bare call, before any prefix or suffix is added.
            if (!done || typed.size() < 3 || list.holdsBase(typed))
                continue;
            const bool around = draws.below(8) == 0 && typed.size() >= 5;
            // Drawn even when around is false, so the number of draws here is the same either way.
            const auto &[before, after] = kAround[draws.below(qsizetype(std::size(kAround)))];
            const QByteArray prefix = around ? QByteArray(before.data(), qsizetype(before.size())) : QByteArray();
            const QByteArray suffix = around ? QByteArray(after.data(), qsizetype(after.size())) : QByteArray();
            m.meant = prefix + meant + suffix;
            m.typed = prefix + typed + suffix;
            corpus << m;
            ++made;
        }
    }
    return corpus;
}

}  // namespace ondalog
