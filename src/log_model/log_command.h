// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_model/log_model.h"

#include <QUndoCommand>

#include <functional>
#include <memory>

namespace ondalog {

// What a change of the log did, as the listener names it in the Undo and Redo items.
enum class LogChange {
    AddReport,
    EditReport,
    EditLine,  // a line that cannot be read as a report, edited as text
    DeleteReport,
    DeleteLine,
    WriteHeader,
    EditHeader,
    SortByTime,
};

// One undoable change of the log: the rows from first on that were before are
// replaced by the rows after. Undo puts before back. name is what the undo stack
// calls the change (its text), given by whoever makes it in the language current then.
class LogCommand : public QUndoCommand {
public:
    LogCommand(LogModel &log, LogChange change, qsizetype first, QStringList before,
               QStringList after, const QString &name);

    static std::unique_ptr<LogCommand> addReport(LogModel &log, const QString &line,
                                                 const QString &name);
    // Puts line in place of the row; change is EditReport or EditLine.
    static std::unique_ptr<LogCommand> editLine(LogModel &log, qsizetype row, const QString &line,
                                                LogChange change, const QString &name);
    // change is DeleteReport or DeleteLine.
    static std::unique_ptr<LogCommand> deleteLine(LogModel &log, qsizetype row, LogChange change,
                                                  const QString &name);
    // The header block appended at the end of the log, as the header dialog writes it.
    static std::unique_ptr<LogCommand> writeHeader(LogModel &log, const QStringList &block,
                                                   const QString &name);
    // The first length rows (the header block) replaced by block, in one step.
    static std::unique_ptr<LogCommand> replaceHeader(LogModel &log, qsizetype length,
                                                     const QStringList &block, const QString &name);

    void redo() override;
    void undo() override;

    // State outside the log that follows this change (the header's effects on the
    // main window), set again after each redo and each undo.
    std::function<void()> afterRedo;
    std::function<void()> afterUndo;

    LogChange change() const { return m_change; }
    // The first row the change touched.
    qsizetype firstRow() const { return m_first; }

private:
    LogModel &m_log;
    LogChange m_change;
    qsizetype m_first;
    QStringList m_before;
    QStringList m_after;
};

}  // namespace ondalog
