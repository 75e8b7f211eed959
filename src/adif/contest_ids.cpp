// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/contest_ids.h"

#include <algorithm>
#include <array>

namespace ondalog {
namespace {

// A contest of the HF contests that have an SWL category: its identifier as ADIF's
// Contest_ID enumeration spells it, and the other names its Cabrillo logs give it
// where they differ from that more than in case, hyphens and spaces.
struct Contest {
    const char *adifId;
    std::array<const char *, 3> otherNames;
};

constexpr std::array<Contest, 34> kContests{{
    {"ALL-ASIAN-DX-CW", {}},
    {"ALL-ASIAN-DX-PHONE", {"ALL-ASIAN-DX-SSB"}},
    {"ARI-DX", {}},
    {"ARRL-DX-CW", {}},
    {"ARRL-DX-SSB", {}},
    {"CQ-160-CW", {}},
    {"CQ-160-SSB", {}},
    {"CQ-M", {}},
    {"CQ-WPX-CW", {}},
    {"CQ-WPX-SSB", {}},
    {"CQ-WW-CW", {}},
    {"CQ-WW-SSB", {}},
    {"DARC-WAEDC-CW", {"WAEDC-CW", "WAE-CW"}},
    {"DARC-WAEDC-SSB", {"WAEDC-SSB", "WAE-SSB"}},
    {"DARC-WAG", {"WAG"}},
    {"EU-HF", {"EUHFC"}},
    {"HA-DX", {}},
    {"HELVETIA", {}},
    {"IARU-HF", {}},
    {"JIDX-CW", {}},
    {"JIDX-SSB", {}},
    {"LZ DX", {}},
    {"NRAU-BALTIC-CW", {}},
    {"NRAU-BALTIC-SSB", {}},
    {"OK-OM-DX", {}},
    {"PACC", {}},
    {"RDXC", {"RUSSIAN-DX"}},
    {"REF-CW", {}},
    {"REF-SSB", {}},
    {"SAC-CW", {}},
    {"SAC-SSB", {}},
    {"SPDXContest", {"SPDX", "SP-DX"}},
    {"UBA-DX-CW", {}},
    {"UBA-DX-SSB", {}},
}};

// A name as it compares: in capitals, without the hyphens, spaces and underscores
// between its words.
QString comparable(QStringView name) {
    QString kept;
    kept.reserve(name.size());
    for (const QChar c : name)
        if (c != u'-' && c != u' ' && c != u'_')
            kept += c.toUpper();
    return kept;
}

}  // namespace

QString adifContestId(QStringView contestName) {
    const QString wanted = comparable(contestName.trimmed());
    if (wanted.isEmpty())
        return QString();
    for (const Contest &contest : kContests) {
        const QString id = QString::fromLatin1(contest.adifId);
        if (comparable(id) == wanted)
            return id;
        for (const char *other : contest.otherNames)
            if (other && comparable(QString::fromLatin1(other)) == wanted)
                return id;
    }
    // "SP DX Contest" as a header writes the contest's full name.
    if (wanted.endsWith(u"CONTEST") && wanted.size() > 7)
        return adifContestId(QStringView(wanted).chopped(7));
    return QString();
}

QStringList adifContestIds() {
    QStringList ids;
    for (const Contest &contest : kContests)
        ids << QString::fromLatin1(contest.adifId);
    std::sort(ids.begin(), ids.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return ids;
}

}  // namespace ondalog
