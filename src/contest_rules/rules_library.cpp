// SPDX-License-Identifier: GPL-3.0-or-later
#include "contest_rules/rules_library.h"

#include "contest_rules/contest_rules_texts.h"
#include "adif/contest_ids.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace ondalog {
namespace {

// A contest's name as it compares: in capitals, without hyphens, spaces, underscores
// and a last word "CONTEST".
QString comparable(QStringView name) {
    // " cq-ww contest " becomes "CQWWCONTEST" here and "CQWW" after the chop below.
    QString kept;
    for (const QChar c : name.trimmed())
        if (c != u'-' && c != u' ' && c != u'_')
            kept += c.toUpper();
    // The length test keeps a name that is nothing but "CONTEST"; chopped, it would be empty and
    // byHeaderName would take it for no name at all.
    if (kept.endsWith(u"CONTEST") && kept.size() > 7)
        kept.chop(7);
    return kept;
}

QStringList namesOf(const ContestRules &rules) {
    QStringList names{rules.identifier};
    if (!rules.cabrillo.contest.isEmpty())
        names << rules.cabrillo.contest;
    if (!rules.cabrillo.contest2.isEmpty())
        names << rules.cabrillo.contest2;
    names << rules.cabrillo.names;
    return names;
}

// Appends to both lists. Files come in name order, so of two with the same identifier the first by
// name is kept and the later one becomes a problem that names the kept file.
void readFolder(const QString &folder, std::vector<ContestRules> &read, std::vector<RulesFileProblem> &problems) {
    // QDir takes an empty path for the current directory, whose files would then be read as rules.
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : files) {
        if (!isRulesFileName(name))
            continue;
        RulesFileReading reading = readRulesFile(dir.filePath(name));
        if (reading.problem) {
            problems.push_back(*reading.problem);
            continue;
        }
        const auto same = std::find_if(read.begin(), read.end(), [&](const ContestRules &r) {
            return r.identifier.compare(reading.rules->identifier, Qt::CaseInsensitive) == 0;
        });
        if (same != read.end()) {
            problems.push_back({reading.rules->path, 0,
                                withArguments(contest_rules_text::kSameIdentifier, {same->identifier, same->path})});
            continue;
        }
        read.push_back(std::move(*reading.rules));
    }
}

}  // namespace

bool isRulesFileName(const QString &name) {
    return name.endsWith(QLatin1String(".yaml"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".yml"), Qt::CaseInsensitive);
}

ContestRulesPlaces contestRulesPlaces() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without the test an unknown data folder would give "/contests", at the root of the file
    // system. The empty string makes readFolder skip it.
    return {data.isEmpty() ? QString() : data + QStringLiteral("/contests"), installedContestRulesFolder()};
}

// Each folder is read into its own list, so an identifier found in both is no duplicate. The
// user's contests go in first and an installed one joins only when its identifier is still free; a
// refused user file therefore leaves the installed one in use.
ContestLibrary readContestLibrary(const ContestRulesPlaces &places) {
    ContestLibrary library;
    std::vector<ContestRules> own;
    readFolder(places.userFolder, own, library.problems);
    std::vector<ContestRules> installed;
    readFolder(places.installedFolder, installed, library.problems);
    library.contests = std::move(own);
    for (ContestRules &rules : installed)
        if (!library.byIdentifier(rules.identifier))
            library.contests.push_back(std::move(rules));
    // byHeaderName returns the first match, so this order also decides which contest wins when two
    // share a name.
    std::sort(library.contests.begin(), library.contests.end(), [](const ContestRules &a, const ContestRules &b) {
        return a.identifier.compare(b.identifier, Qt::CaseInsensitive) < 0;
    });
    return library;
}

// The pointer leads into contests and lasts only while the library lives and that list is not
// changed.
const ContestRules *ContestLibrary::byIdentifier(QStringView identifier) const {
    for (const ContestRules &rules : contests)
        if (rules.identifier.compare(identifier.trimmed(), Qt::CaseInsensitive) == 0)
            return &rules;
    return nullptr;
}

const ContestRules *ContestLibrary::byHeaderName(QStringView name) const {
    const QString wanted = comparable(name);
    if (wanted.isEmpty())
        return nullptr;
    // Two names that both map to an empty identifier must not count as equal, hence the test for
    // empty in the loop.
    const QString wantedAdif = adifContestId(name);
    for (const ContestRules &rules : contests)
        for (const QString &own : namesOf(rules))
            if (comparable(own) == wanted || (!wantedAdif.isEmpty() && adifContestId(own) == wantedAdif))
                return &rules;
    return nullptr;
}

}  // namespace ondalog
