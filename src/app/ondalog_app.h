// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window/state_flags.h"
#include "call_data/call_data.h"
#include "recovery/recovery_journal.h"
#include "session/log_session.h"

#include <QString>

#include <memory>

class QSettings;

namespace ondalog {

class CallDataLoader;
class Dialogs;
class QtTranslation;
class RecoveryController;
class RememberedSettings;
class TForm1;
class TForm2;

// Where the program keeps what outlives a run. Left empty, nothing is read or written
// there: the program starts as if for the first time and keeps no recovery journal.
struct Persistence {
    QSettings *settings = nullptr;  // the listener's remembered choices
    QString recoveryFolder;         // the recovery journals of all running programs
    recovery::JournalOptions journal;
    // Where the call list and the country file are read from, once the main window
    // has been painted; without any, the call help stays off.
    CallDataPlaces callData{};
};

// The running program: the state flags and the two windows, created in their order.
// The main window comes first; the header dialog, created hidden after it, reads the
// main window's language when it labels itself.
class Ondalog {
public:
    explicit Ondalog(Dialogs &dialogs, Persistence persistence = {});
    ~Ondalog();

    // Offers to restore the logs that programs left unsaved; once the main window is shown.
    void offerRecovery();
    // Nothing without a recovery folder.
    RecoveryController *recovery() { return m_recovery.get(); }
    // Nothing without places for the call list and the country file.
    CallDataLoader *callDataLoader() { return m_callDataLoader.get(); }
    // Loads the log file named on the command line, as if the listener had chosen it in
    // the Load button's Open dialog; an error shows the usual error box.
    void loadLogNamedAtStart(const QString &path);

    StateFlags flags;
    // The open log, below the windows: made before them, gone after them.
    LogSession session;
    TForm1 *Form1 = nullptr;  // the main window; owns the header dialog
    TForm2 *Form2 = nullptr;  // the header dialog

private:
    // Before the windows, so that it goes after them.
    std::unique_ptr<QtTranslation> m_qtWords;
    std::unique_ptr<TForm1> m_mainWindow;
    std::unique_ptr<RememberedSettings> m_settings;
    std::unique_ptr<RecoveryController> m_recovery;
    std::unique_ptr<CallDataLoader> m_callDataLoader;
};

}  // namespace ondalog
