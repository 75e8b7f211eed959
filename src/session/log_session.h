// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The open log, below every window.
//
//   app/Ondalog          makes the session, then the windows over it, and connects them
//     LogSession         the log and all that follows it; no widgets
//       LogModel         the lines of the future file, one a row
//       QUndoStack       every change since the last load, as LogCommands
//       LogCheck         what a contest robot would refuse, line by line
//       LogCalls         the calls heard in the log, for the call help
//       LogSummary       the summary's counts: bands, modes, hours, countries
//       AdifLineKinds    what each line gives an ADIF export
//     TForm1             main window: reads its controls, calls the session, writes them
//     TForm2             header dialog      } each takes the session and the Dialogs,
//     EditDialog         one line corrected } never another window; each listens to
//     AdifExportWindow   ADIF export        } the session's signals
//     SummaryWindow      the summary        }
//
// A key press to the disk:
//   EditBox key -> TForm1::Button4Click composes the QSO: line -> LogCommand pushed on
//   history() -> LogModel::rowsReplaced -> LogCheck, LogCalls, LogSummary,
//   AdifLineKinds splice their per-row tables (spliceRows) -> SideWindow's timer
//   redraws the summary and the export once -> Button2Click -> writeLogFile
//   (log_format) -> QSaveFile (system), committed whole or not at all.
// A loaded byte to the painted row:
//   TForm1::Button6Click -> loadLog -> readLogFileContent (log_format) -> mayLoadAsLog
//   -> LogBytes::fromFileContent (encoding found, lines split) -> LogModel::replaceAll
//   -> LogModel::reset -> every listener above reads the rows again -> LogListBox
//   paints the rows it shows, marked from LogCheck.
// The folders' includes, and the rooms, are listed in docs/architecture.md.

#include "session/adif_line_kinds.h"
#include "call_data/call_data.h"
#include "call_data/log_calls.h"
#include "log_check/log_check.h"
#include "log_format/log_file.h"
#include "log_model/log_model.h"
#include "session/log_summary.h"
#include "recovery/file_of_log.h"
#include "base/language.h"

#include <QObject>
#include <QUndoStack>

#include <memory>

namespace ondalog {

// The log being built and everything that follows it: its history, its check, its
// calls and counts, the file it was last in, the call data that marks it, the
// listener's call, and the language every window speaks. Each window takes the
// session and listens to its signals; none reaches into another window.
class LogSession : public QObject {
    Q_OBJECT
public:
    explicit LogSession(QObject *parent = nullptr);
    ~LogSession() override;

    LogModel &log() { return m_log; }
    const LogModel &log() const { return m_log; }
    QUndoStack &history() { return m_history; }
    const LogCheck &logCheck() const { return m_check; }
    LogCheck &logCheck() { return m_check; }
    const LogCalls &logCalls() const { return m_logCalls; }
    const LogSummary &summary() const { return m_summary; }
    // Made when first asked for, so that a log never exported pays nothing for it.
    AdifLineKinds &adifLineKinds();

    // The file the log was last loaded from or saved to, as the log left it.
    const recovery::FileOfLog &fileOfLog() const { return m_fileOfLog; }
    void setFileOfLog(recovery::FileOfLog file) { m_fileOfLog = std::move(file); }

    // The call list and the country file; null while none has been read.
    void setCallData(std::shared_ptr<const CallData> data);
    const CallData *callData() const { return m_callData.get(); }

    // The listener's own call, and whether the header has fixed it.
    const QString &swlCall() const { return m_swlCall; }
    bool swlCallLocked() const { return m_swlCallLocked; }
    void setSwlCall(const QString &call);
    void setSwlCallLocked(bool locked);

    // The log holds a Cabrillo header; the log holds lines not yet written to a file.
    bool HeaderWritten() const { return m_headerWritten; }
    bool LogModified() const { return m_logModified; }
    void setHeaderWritten(bool written);
    void setLogModified(bool modified);

    // The language every window speaks.
    Language language() const { return m_language; }
    void setLanguage(Language language);

    // Where saves write through; tests put a failing file here.
    void setSaveFileFactory(SaveFileFactory factory) { m_saveFileFactory = std::move(factory); }
    const SaveFileFactory &saveFileFactory() const { return m_saveFileFactory; }

signals:
    void callDataChanged();
    void swlCallChanged();
    void HeaderWrittenChanged(bool written);
    void LogModifiedChanged(bool modified);
    void languageChanged(Language language);

private:
    LogModel m_log;
    LogCheck m_check{m_log};
    QUndoStack m_history;
    LogCalls m_logCalls{m_log, LogCalls::Following::NotYet};  // from a call list on
    LogSummary m_summary{m_log};
    AdifLineKinds *m_adifLineKinds = nullptr;
    recovery::FileOfLog m_fileOfLog;
    std::shared_ptr<const CallData> m_callData;
    SaveFileFactory m_saveFileFactory;
    QString m_swlCall;
    bool m_swlCallLocked = false;
    bool m_headerWritten = false;
    bool m_logModified = false;
    Language m_language = Language::English;  // until the main window checks Polski
};

}  // namespace ondalog
