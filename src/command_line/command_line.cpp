// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/command_line.h"

#include "contest_rules/contest_rules_texts.h"
#include "contest_rules/score_command.h"
#include "ui_text/command_line_texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstring>

namespace ondalog {
namespace {

const QString kHelpAll = QStringLiteral("help-all");

// Qt's own descriptions of -h, --help and --help-all, which Qt's translations lack, in
// the language of the command line.
class HelpOptionTexts : public QTranslator {
public:
    explicit HelpOptionTexts(Language language) : m_language(language) {}

    QString translate(const char *context, const char *sourceText, const char *, int) const override {
        if (!context || !sourceText || std::strcmp(context, "QCommandLineParser") != 0)
            return {};
        for (const Bilingual *text : {&command_line_text::kHelpHelp, &command_line_text::kHelpAllHelp}) {
            if (text->english == QLatin1String(sourceText))
                return text->in(m_language);
        }
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    Language m_language;
};

// Qt's texts of the command line (the usage line, the headings, its refusals) from Qt's
// translations, and the descriptions they lack from the program's own table, for as long
// as it lives. The window's translations are installed later, by the program's start.
class CommandLineTranslations {
public:
    explicit CommandLineTranslations(Language language) : m_helpOptions(language) {
        if (!QCoreApplication::instance())
            return;
        if (m_qt.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
        QCoreApplication::installTranslator(&m_helpOptions);
    }

private:
    QTranslator m_qt;
    HelpOptionTexts m_helpOptions;  // last, so that it is asked first
};

// The options and the argument, described in language.
struct Options {
    QCommandLineOption version;
    QCommandLineOption contests;
    QCommandLineOption score;
    QCommandLineOption contest;
    QCommandLineOption location;
};

Options describe(QCommandLineParser &parser, Language language) {
    parser.setApplicationDescription(command_line_text::kDescription.in(language));
    parser.addHelpOption();
    // The program's own, as it prints the licence after the version.
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     command_line_text::kVersionHelp.in(language));
    parser.addOption(version);
    // The contest rules for listeners, answered without a window.
    namespace rules_text = contest_rules_text;
    const QCommandLineOption contests(QStringLiteral("contests"), rules_text::kContestsHelp.in(language));
    const QCommandLineOption score(QStringLiteral("score"), rules_text::kScoreHelp.in(language),
                                   rules_text::kScoreFileArgument.in(language));
    const QCommandLineOption contest(QStringLiteral("contest"), rules_text::kContestHelp.in(language),
                                     rules_text::kContestArgument.in(language));
    const QCommandLineOption location(QStringLiteral("location"), rules_text::kLocationHelp.in(language),
                                      rules_text::kLocationArgument.in(language));
    parser.addOptions({contests, score, contest, location});
    const QString file = command_line_text::kFileArgument.in(language);
    parser.addPositionalArgument(file, command_line_text::kFileHelp.in(language),
                                 u'[' + file + u']');
    return {version, contests, score, contest, location};
}

void print(const QString &text, std::FILE *stream) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

CommandLine refuse(const QString &reason, Language language) {
    print(QCoreApplication::applicationName() + QStringLiteral(": ") + reason + u'\n' +
              command_line_text::kSeeHelp.in(language) + u'\n',
          stderr);
    return CommandLine{EXIT_FAILURE, {}};
}

}  // namespace

CommandLine readCommandLine(const QStringList &arguments) {
    const Language language = commandLineLanguage();
    const CommandLineTranslations translations(language);
    QCommandLineParser parser;
    const Options options = describe(parser, language);

    // A refusal is reported here, with the way to the help; what is accepted goes
    // through process(), which prints --help as Qt programs do.
    if (!parser.parse(arguments))
        return refuse(parser.errorText(), language);
    if (parser.isSet(options.version)) {
        print(command_line_text::kVersionText.in(language).arg(
                  QCoreApplication::applicationName(), QCoreApplication::applicationVersion()),
              stdout);
        return CommandLine{EXIT_SUCCESS, {}};
    }
    if (!parser.isSet(options.score) && (parser.isSet(options.contest) || parser.isSet(options.location)))
        return refuse(contest_rules_text::kOnlyWithScore.in(language), language);
    if (parser.isSet(options.contests) || parser.isSet(options.score)) {
        const CommandAnswer answer =
            parser.isSet(options.contests)
                ? listContests(contestRulesPlaces(), language)
                : scoreLog({parser.value(options.score), parser.value(options.contest), parser.value(options.location)},
                           contestRulesPlaces(), commandLineCallData(), language);
        print(answer.out, stdout);
        if (!answer.err.isEmpty())
            print(answer.err, stderr);
        return CommandLine{answer.exitCode, {}};
    }
    parser.process(arguments);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(command_line_text::kOneFileOnly.in(language), language);
    if (files.isEmpty())
        return {};
    // An absolute name, as the Open dialog gives.
    return CommandLine{std::nullopt, QDir::current().absoluteFilePath(files.constFirst())};
}

bool answeredWithoutWindowSystem(const QStringList &arguments) {
    QCommandLineParser parser;
    describe(parser, commandLineLanguage());
    return parser.parse(arguments) && !parser.isSet(kHelpAll);
}

}  // namespace ondalog
