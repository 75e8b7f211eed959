// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_model/log_command.h"

namespace ondalog {

LogCommand::LogCommand(LogModel &log, LogChange change, qsizetype first, QStringList before,
                       QStringList after, const QString &name)
    : m_log(log),
      m_change(change),
      m_first(first),
      m_before(std::move(before)),
      m_after(std::move(after)) {
    setText(name);
}

std::unique_ptr<LogCommand> LogCommand::addReport(LogModel &log, const QString &line,
                                                  const QString &name) {
    return std::make_unique<LogCommand>(log, LogChange::AddReport, log.count(), QStringList(),
                                        QStringList{line}, name);
}

std::unique_ptr<LogCommand> LogCommand::editLine(LogModel &log, qsizetype row, const QString &line,
                                                 LogChange change, const QString &name) {
    return std::make_unique<LogCommand>(log, change, row, log.lines(row, 1), QStringList{line},
                                        name);
}

std::unique_ptr<LogCommand> LogCommand::deleteLine(LogModel &log, qsizetype row, LogChange change,
                                                   const QString &name) {
    return std::make_unique<LogCommand>(log, change, row, log.lines(row, 1), QStringList(),
                                        name);
}

std::unique_ptr<LogCommand> LogCommand::writeHeader(LogModel &log, const QStringList &block,
                                                    const QString &name) {
    return std::make_unique<LogCommand>(log, LogChange::WriteHeader, log.count(), QStringList(),
                                        block, name);
}

std::unique_ptr<LogCommand> LogCommand::replaceHeader(LogModel &log, qsizetype length,
                                                      const QStringList &block, const QString &name) {
    return std::make_unique<LogCommand>(log, LogChange::EditHeader, 0, log.lines(0, length), block,
                                        name);
}

void LogCommand::redo() {
    m_log.replaceRows(m_first, m_before.size(), m_after);
    if (afterRedo)
        afterRedo();
}

void LogCommand::undo() {
    m_log.replaceRows(m_first, m_after.size(), m_before);
    if (afterUndo)
        afterUndo();
}

}  // namespace ondalog
