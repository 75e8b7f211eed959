// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "recovery/recovery_folder.h"
#include "recovery/recovery_recorder.h"

#include <QObject>

#include <memory>

namespace ondalog {

class TForm1;

// Keeps the main window's log recoverable. The log's changes go to this program's
// journal in the recovery folder; they are on the disk once the action that made them
// is done, and at the latest before the next key or click is handled. A save that
// writes the file, and an exit whose question is answered No, end the journal. At
// start the journals of programs that ended otherwise are offered for restoring.
class RecoveryController : public QObject {
    Q_OBJECT
public:
    RecoveryController(TForm1 &form, const QString &folder, recovery::JournalOptions options);
    ~RecoveryController() override;

    // Asks, newest first, whether to restore each log that a program left unsaved:
    // Yes restores it into the window and asks no further (the others wait for the
    // next start); No renames it aside, where no start looks again.
    void offerRestore();

    recovery::RecoveryRecorder &recorder() { return *m_recorder; }
    const recovery::RecoveryFolder &folder() const { return m_folder; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    recovery::LogState logState() const;
    void onProgramEnd();
    // Offers what can be restored of a log whose loaded file no longer gives its loaded
    // lines, and keeps the journal aside. True when the listener took it.
    bool offerOverLostFile(recovery::ClaimedJournal &journal, const recovery::ReplayedLog &lost, qsizetype size);
    // After a restore that stopped at a damaged part of its journal, kept at keptAs.
    void tellStoppedEarly(const recovery::ReplayedLog &log, const QString &keptAs);
    void warn(const BilingualMessage &message, const recovery::FileProblem &problem);
    void warn(const BilingualMessage &message, const QString &detail);

    TForm1 &m_form;
    recovery::RecoveryFolder m_folder;
    std::unique_ptr<recovery::ClaimedJournal> m_ownJournal;
    recovery::FileProblem m_claimFailure;
    std::unique_ptr<recovery::RecoveryRecorder> m_recorder;
};

}  // namespace ondalog
