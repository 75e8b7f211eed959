// SPDX-License-Identifier: GPL-3.0-or-later
// The undo commands of the log: each change, undone and done again, on a real stack.
#include "log_model/log_command.h"
#include "support/gtest_qt_printers.h"
#include "ui_text/log_list_texts.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace ondalog {
namespace {

// What the undo stack calls a change: the windows name it in their language.
const QString kName = QStringLiteral("a change");

const QStringList kHeader{"START-OF-LOG: 2.0", "CALLSIGN: SP9-1234", "SOAPBOX: Generated"};
const QStringList kLog = kHeader + QStringList{"QSO: 1", "QSO: 2", "QSO: 3"};

struct CommandCase {
    const char *name;
    QStringList before;
    std::function<std::unique_ptr<LogCommand>(LogModel &)> make;
    QStringList after;
    LogChange change;
    qsizetype firstRow;
};

class LogCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(LogCommandTest, DoesUndoesAndRedoesTellingEachStep) {
    const CommandCase &c = GetParam();
    LogModel log;
    log.replaceAll(c.before);
    QUndoStack history;
    QStringList seen;  // the lines after each change that was told
    QObject::connect(&log, &LogModel::rowsReplaced, [&] { seen << log.lines().join(u'|'); });

    std::unique_ptr<LogCommand> command = c.make(log);
    EXPECT_EQ(command->change(), c.change);
    EXPECT_EQ(command->firstRow(), c.firstRow);
    EXPECT_EQ(log.lines(), c.before) << "making a command changes nothing";
    history.push(command.release());
    EXPECT_EQ(log.lines(), c.after);
    history.undo();
    EXPECT_EQ(log.lines(), c.before);
    history.redo();
    EXPECT_EQ(log.lines(), c.after);
    const QStringList expectedSeen{c.after.join(u'|'), c.before.join(u'|'), c.after.join(u'|')};
    EXPECT_EQ(seen, expectedSeen);
}

const CommandCase kCommandCases[] = {
    {"add report", kLog, [](LogModel &l) { return LogCommand::addReport(l, "QSO: 4", kName); },
     kLog + QStringList{"QSO: 4"}, LogChange::AddReport, 6},
    {"edit report", kLog,
     [](LogModel &l) { return LogCommand::editLine(l, 4, "QSO: 2b", LogChange::EditReport, kName); },
     kHeader + QStringList{"QSO: 1", "QSO: 2b", "QSO: 3"}, LogChange::EditReport, 4},
    {"edit foreign line", kLog,
     [](LogModel &l) { return LogCommand::editLine(l, 5, "X", LogChange::EditLine, kName); },
     kHeader + QStringList{"QSO: 1", "QSO: 2", "X"}, LogChange::EditLine, 5},
    {"delete report", kLog,
     [](LogModel &l) { return LogCommand::deleteLine(l, 3, LogChange::DeleteReport, kName); },
     kHeader + QStringList{"QSO: 2", "QSO: 3"}, LogChange::DeleteReport, 3},
    {"write header", {}, [](LogModel &l) { return LogCommand::writeHeader(l, kHeader, kName); },
     kHeader, LogChange::WriteHeader, 0},
    {"longer header", kLog,
     [](LogModel &l) {
         return LogCommand::replaceHeader(l, 3, {"H1", "H2", "H3", "H4"}, kName);
     },
     QStringList{"H1", "H2", "H3", "H4", "QSO: 1", "QSO: 2", "QSO: 3"}, LogChange::EditHeader, 0},
    {"shorter header", kLog,
     [](LogModel &l) { return LogCommand::replaceHeader(l, 3, {"H1"}, kName); },
     QStringList{"H1", "QSO: 1", "QSO: 2", "QSO: 3"}, LogChange::EditHeader, 0},
};

INSTANTIATE_TEST_SUITE_P(LogCommand, LogCommandTest, ::testing::ValuesIn(kCommandCases),
                         [](const auto &info) { return testName(info.param.name); });

TEST(LogCommandSequence, UndoingEverythingGivesBackTheStartAndRedoingTheEnd) {
    LogModel log;
    QUndoStack history;
    history.push(LogCommand::writeHeader(log, kHeader, kName).release());
    history.push(LogCommand::addReport(log, "QSO: 1", kName).release());
    history.push(LogCommand::addReport(log, "QSO: 2", kName).release());
    history.push(LogCommand::editLine(log, 3, "QSO: 1b", LogChange::EditReport, kName).release());
    history.push(LogCommand::deleteLine(log, 4, LogChange::DeleteReport, kName).release());
    history.push(LogCommand::replaceHeader(log, 3, {"H"}, kName).release());
    const QStringList end{"H", "QSO: 1b"};
    EXPECT_EQ(log.lines(), end);
    while (history.canUndo())
        history.undo();
    EXPECT_TRUE(log.isEmpty());
    while (history.canRedo())
        history.redo();
    EXPECT_EQ(log.lines(), end);
}

TEST(LogCommandEffects, FollowEachRedoAndUndoWithTheLogAlreadyChanged) {
    LogModel log;
    QUndoStack history;
    QStringList seen;
    auto command = LogCommand::writeHeader(log, kHeader, kName);
    command->afterRedo = [&] { seen << QStringLiteral("redo %1").arg(log.count()); };
    command->afterUndo = [&] { seen << QStringLiteral("undo %1").arg(log.count()); };
    history.push(command.release());
    history.undo();
    history.redo();
    EXPECT_EQ(seen, (QStringList{"redo 3", "undo 0", "redo 3"}));
}

TEST(LogCommandTexts, NameTheChangeInTheLanguageCurrentWhenMade) {
    LogModel log;
    log.replaceAll(kLog);
    auto named = [](LogChange change, Language language) {
        return logChangeTexts(change).name.in(language);
    };
    EXPECT_EQ(LogCommand::addReport(log, "Q", named(LogChange::AddReport, Language::Polish))->text(),
              "Dodanie raportu");
    EXPECT_EQ(LogCommand::addReport(log, "Q", named(LogChange::AddReport, Language::English))->text(),
              "Add report");
    EXPECT_EQ(LogCommand::deleteLine(log, 3, LogChange::DeleteReport,
                                     named(LogChange::DeleteReport, Language::Polish))
                  ->text(),
              "Usunięcie raportu");
    EXPECT_EQ(LogCommand::replaceHeader(log, 3, {}, named(LogChange::EditHeader, Language::English))
                  ->text(),
              "Edit header");
    // Every change has its own name and menu items in both languages.
    for (LogChange change : {LogChange::AddReport, LogChange::EditReport, LogChange::EditLine,
                             LogChange::DeleteReport, LogChange::DeleteLine,
                             LogChange::WriteHeader, LogChange::EditHeader}) {
        const LogChangeTexts &t = logChangeTexts(change);
        for (const Bilingual *text : {&t.name, &t.undo, &t.redo}) {
            EXPECT_FALSE(text->polish.isEmpty());
            EXPECT_FALSE(text->english.isEmpty());
            EXPECT_NE(text->polish, text->english);
        }
    }
}

}  // namespace
}  // namespace ondalog
