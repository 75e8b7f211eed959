// SPDX-License-Identifier: GPL-3.0-or-later
#include "contest_rules/score_command.h"

#include "contest_rules/contest_rules_texts.h"
#include "contest_rules/listener_score.h"
#include "errors/app_error.h"
#include "log_format/header_block.h"
#include "log_format/log_file.h"

#include <QStandardPaths>

namespace ondalog {
namespace {

namespace text = contest_rules_text;

// Builds the answers of two command-line commands as output text, error text and an exit code, and
// leaves the printing to the caller. Both read the contest library from the rules folders on every
// call. Scoring settles the contest, reads the log, finds the listener's place and only then lets
// ListenerScore judge the lines. A step that fails ends the command at once with its reason and
// exit code 2, so the later steps can rely on what the earlier ones found.
constexpr int kRefused = 2;

CommandAnswer refused(const QString &reason) { return {QString(), reason + u'\n', kRefused}; }

}  // namespace

CallDataPlaces commandLineCallData() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return {data.isEmpty() ? QString() : data + QStringLiteral("/hamradio-files"), installedCallDataFolder()};
}

// A line has four columns parted by tabs, and a fifth only when the rules assume something.
// Refused rules files go to the error text but leave the exit code at 0.
CommandAnswer listContests(const ContestRulesPlaces &places, Language language) {
    const ContestLibrary library = readContestLibrary(places);
    CommandAnswer answer;
    for (const ContestRules &rules : library.contests) {
        answer.out += rules.identifier + u'\t' + rules.name + u'\t' + rules.officialRules + u'\t' +
                      QString::number(rules.rulesYear);
        if (!rules.assumed.isEmpty())
            answer.out += u'\t' + text::kAssumedMark.in(language);
        answer.out += u'\n';
    }
    for (const RulesFileProblem &problem : library.problems)
        answer.err += problem.describe(language) + u'\n';
    return answer;
}

CommandAnswer scoreLog(const ScoreRequest &request, const ContestRulesPlaces &places,
                       const CallDataPlaces &callData, Language language) {
    const ContestLibrary library = readContestLibrary(places);
    // The contest first: a name the program does not know needs no file read.
    const ContestRules *rules = nullptr;
    if (!request.contest.isEmpty()) {
        // The identifier goes first, so that a contest named exactly is not lost to another that
        // carries the same word among its other names. The pointer leads into library, which has
        // to live until the scoring is done.
        rules = library.byIdentifier(request.contest);
        if (!rules)
            rules = library.byHeaderName(request.contest);
        if (!rules)
            return refused(withArguments(text::kUnknownContest, {request.contest}).in(language));
    }
    QStringList lines;
    try {
        lines = readLogFile(request.file);
    } catch (const AppError &error) {
        return refused(error.describe(language));
    }
    const ReadHeader header = readHeaderBlock(lines.mid(0, headerBlockLength(lines)));
    // The header is asked only when the request names no contest; a contest given by the caller
    // overrides the log's own.
    if (!rules) {
        rules = library.byHeaderName(header.values.contest);
        if (!rules)
            return refused(withArguments(text::kNoContest, {header.values.contest.trimmed()}).in(language));
    }

    const CallData data = readCallData(callData);
    if (!data.countries)
        return refused(text::kNoCountryFile.in(language));
    const PlaceLookup lookup = placesIn(*data.countries);
    // An empty location is never looked up and is refused below. The lookup gets capitals, so
    // "ok1" works like "OK1", while the message quotes the text as it was given.
    const QString location = request.location.isEmpty() ? header.values.usedCall.trimmed() : request.location.trimmed();
    const std::optional<StationPlace> listener = location.isEmpty() ? std::nullopt : lookup(location.toUpper());
    if (!listener)
        return refused(withArguments(text::kUnknownLocation, {location}).in(language));

    ListenerScore score(*rules, *listener, lookup);
    score.setLines(lines);
    CommandAnswer answer;
    // Rows count from 0 and the printed numbers from 1. A line with two refusals prints twice
    // under the same number, and one without refusals prints nothing.
    for (qsizetype row = 0; row < score.lineCount(); ++row) {
        const LineVerdict verdict = score.verdict(row);
        for (const Refusal &refusal : verdict.refusals)
            answer.out += QString::number(row + 1) + QStringLiteral(": ") + verdictWord(refusal.kind) +
                          QStringLiteral(": ") + refusal.reason.in(language) + u'\n';
    }
    for (const RulesFileProblem &problem : library.problems)
        answer.err += problem.describe(language) + u'\n';
    const ClaimedScore &claimed = score.score();
    answer.out += withArguments(text::kScoreLine, {QString::number(claimed.points), QString::number(claimed.multis),
                                                   QString::number(claimed.total)})
                      .in(language) +
                  u'\n';
    return answer;
}

}  // namespace ondalog
