#include "app/command_line.h"

#include "ui_text/command_line_texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace ondalog {
namespace {

CommandLine refuse(const QString &reason, Language language) {
    const QString message = QCoreApplication::applicationName() + QStringLiteral(": ") + reason +
                            u'\n' + command_line_text::kSeeHelp.in(language) + u'\n';
    std::fputs(message.toLocal8Bit().constData(), stderr);
    return CommandLine{EXIT_FAILURE, {}};
}

}  // namespace

CommandLine readCommandLine(const QStringList &arguments) {
    const Language language = commandLineLanguage();
    QCommandLineParser parser;
    parser.setApplicationDescription(command_line_text::kDescription.in(language));
    parser.addHelpOption();
    parser.addVersionOption();
    const QString file = command_line_text::kFileArgument.in(language);
    parser.addPositionalArgument(file, command_line_text::kFileHelp.in(language),
                                 u'[' + file + u']');

    // A refusal is reported here, with the way to the help; what is accepted goes
    // through process(), which prints --help and --version as Qt programs do.
    if (!parser.parse(arguments))
        return refuse(parser.errorText(), language);
    parser.process(arguments);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(command_line_text::kOneFileOnly.in(language), language);
    if (files.isEmpty())
        return {};
    // An absolute name, as the Open dialog gives.
    return CommandLine{std::nullopt, QDir::current().absoluteFilePath(files.constFirst())};
}

}  // namespace ondalog
