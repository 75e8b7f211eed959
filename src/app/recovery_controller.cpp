// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recovery_controller.h"

#include "main_window/tform1.h"
#include "platform/edit_box.h"
#include "recovery/lost_file_restore.h"
#include "recovery/recovery_recorder.h"
#include "ui_text/recovery_texts.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace ondalog {

using namespace recovery;

RecoveryController::RecoveryController(TForm1 &form, const QString &folder, JournalOptions options)
    : m_form(form), m_folder(folder) {
    m_ownJournal = m_folder.claimNew(&m_claimFailure);
    m_recorder = std::make_unique<RecoveryRecorder>(m_form.log(), m_ownJournal ? m_ownJournal->path() : QString(),
                                                    std::move(options), [this] { return logState(); });
    connect(m_recorder.get(), &RecoveryRecorder::writeFailed, this, [this] {
        // Told once the running handler is done; a box of its own would handle input
        // while the journal is being written.
        const FileProblem problem = m_ownJournal ? m_recorder->journal().problem() : m_claimFailure;
        QMetaObject::invokeMethod(
            this, [this, problem] { warn(recovery_text::kJournalUnwritable, problem); }, Qt::QueuedConnection);
    });
    // The SWL call changes without a change of the log, on a load for instance.
    connect(m_form.Edit1, &EditBox::textChanged, m_recorder.get(), &RecoveryRecorder::scheduleFlush);
    connect(&m_form, &TForm1::logLoaded, m_recorder.get(), &RecoveryRecorder::followLoadedFile);
    connect(&m_form, &TForm1::programEndRequested, this, &RecoveryController::onProgramEnd);
    qApp->installEventFilter(this);
}

RecoveryController::~RecoveryController() {
    qApp->removeEventFilter(this);
    m_recorder->flush();
}

LogState RecoveryController::logState() const {
    return {m_form.session().LogModified(),
            {m_form.session().HeaderWritten(), m_form.session().swlCallLocked(), m_form.session().swlCall(), m_form.fileOfLog()}};
}

bool RecoveryController::eventFilter(QObject *, QEvent *event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Close:
        // What the last action changed is on the disk before this input is handled,
        // and what this input changes once its handler is done.
        m_recorder->flush();
        m_recorder->scheduleFlush();
        break;
    default:
        break;
    }
    return false;
}

void RecoveryController::onProgramEnd() {
    // The program ends with the log unsaved only when the listener answered No to
    // saving it (a Yes ends it only once the file is written).
    if (m_form.session().LogModified())
        m_recorder->finish();
    else
        m_recorder->flush();
}

void RecoveryController::warn(const BilingualMessage &message, const FileProblem &problem) {
    warn(message, problem.in(m_form.language()));
}

void RecoveryController::warn(const BilingualMessage &message, const QString &detail) {
    const Language now = m_form.language();
    m_form.dialogs().message(&m_form, message.title.in(now), message.text.in(now).arg(detail),
                             MessageIcon::Warning, MessageButtons::Ok);
}

namespace {

// The question names the file the log was last in, and whether that has changed since.
QString restoreQuestion(const ReplayedLog &log, Language language) {
    const auto shown = [](qint64 ms) {
        return QDateTime::fromMSecsSinceEpoch(ms).toString(recovery_text::kTimeFormat);
    };
    const QString when = shown(log.lastChangeMs);
    const FileOfLog &file = log.fields.file;
    if (file.path.isEmpty())
        return recovery_text::kRestoreQuestion.text.in(language).arg(when);
    const QString path = QDir::toNativeSeparators(file.path);
    // Another program may have saved its own lines into that file since: a save of the
    // restored log over it would replace them.
    if (const std::optional<FileStamp> changed = changedSince(file, file.path))
        return recovery_text::kRestoreQuestionFileChanged.text.in(language).arg(when, path,
                                                                                 shown(changed->modifiedMs));
    return recovery_text::kRestoreQuestionOfFile.text.in(language).arg(when, path);
}

// The question for a log whose loaded file gives its loaded lines no more: it says
// what the restore gives instead.
QString overLostFileQuestion(const LostFileRestore &restore, const ReplayedLog &lost, const QString &keptAs,
                             Language language) {
    const QString when = QDateTime::fromMSecsSinceEpoch(lost.lastChangeMs).toString(recovery_text::kTimeFormat);
    const QString file = QDir::toNativeSeparators(lost.lostFile);
    const QString changed = QString::number(lost.changedLines.size());
    const QString kept = QDir::toNativeSeparators(keptAs);
    if (restore.fileLines)
        return recovery_text::kRestoreQuestionOverChangedFile.text.in(language).arg(
            when, file, QString::number(*restore.fileLines), changed, kept);
    return recovery_text::kRestoreQuestionWithoutFile.text.in(language).arg(when, file, changed, kept);
}

}  // namespace

void RecoveryController::tellStoppedEarly(const ReplayedLog &log, const QString &keptAs) {
    const Language now = m_form.language();
    const QString when = QDateTime::fromMSecsSinceEpoch(log.lastChangeMs).toString(recovery_text::kTimeFormat);
    m_form.dialogs().message(&m_form, recovery_text::kRestoreStoppedEarly.title.in(now),
                             recovery_text::kRestoreStoppedEarly.text.in(now).arg(
                                 when, QDir::toNativeSeparators(keptAs)),
                             MessageIcon::Warning, MessageButtons::Ok);
}

bool RecoveryController::offerOverLostFile(ClaimedJournal &journal, const ReplayedLog &lost, qsizetype size) {
    // Whatever the answer, the journal is kept: it holds more than a restore can give.
    FileProblem reason;
    const QString keptAs = m_folder.setAside(journal, &reason);
    const QString shownKept = keptAs.isEmpty() ? journal.path() : keptAs;
    const LostFileRestore restore = restoreOverLostFile(lost);
    const Language now = m_form.language();
    const Answer answer = m_form.dialogs().message(&m_form, recovery_text::kRestoreQuestion.title.in(now),
                                                   overLostFileQuestion(restore, lost, shownKept, now),
                                                   MessageIcon::Question, MessageButtons::YesNo);
    if (keptAs.isEmpty())
        warn(recovery_text::kSetAsideFailed, reason);
    if (answer != Answer::Yes)
        return false;
    m_form.errorBox().run(&m_form, [&] { m_form.restoreRecoveredLog(restore.log); });
    m_recorder->flush();
    if (lost.intactBytes < size)
        tellStoppedEarly(lost, shownKept);
    return true;
}

void RecoveryController::offerRestore() {
    struct Found {
        ClaimedJournal journal;
        ReplayedLog log;
        qsizetype size;  // of the journal, of which log.intactBytes were read
    };
    std::vector<Found> found;
    QStringList unreadable;
    for (ClaimedJournal &orphan : m_folder.claimOrphans()) {
        QFile file(orphan.path());
        std::optional<ReplayedLog> log;
        qsizetype size = 0;
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            // Windows renames no file that is open, and the journal may be set aside below.
            file.close();
            size = bytes.size();
            log = replayJournal(bytes, rereadLoadedFile);
        }
        if (log && !log->lostFile.isEmpty() && log->changedLines.isEmpty()) {
            // Its log leant on a file that has changed or gone since, and nothing of its
            // own is left: say so, and keep it.
            const Language now = m_form.language();
            const QString when =
                QDateTime::fromMSecsSinceEpoch(log->lastChangeMs).toString(recovery_text::kTimeFormat);
            FileProblem reason;
            const QString keptAs = m_folder.setAside(orphan, &reason);
            m_form.dialogs().message(&m_form, recovery_text::kLoadedFileLost.title.in(now),
                                     recovery_text::kLoadedFileLost.text.in(now).arg(
                                         when, QDir::toNativeSeparators(log->lostFile),
                                         QDir::toNativeSeparators(keptAs.isEmpty() ? orphan.path() : keptAs)),
                                     MessageIcon::Warning, MessageButtons::Ok);
            if (keptAs.isEmpty())
                warn(recovery_text::kSetAsideFailed, reason);
        } else if (log) {
            found.push_back({std::move(orphan), std::move(*log), size});
        } else {
            // Nothing in it can be restored; it is kept all the same.
            const QString keptAs = m_folder.setAside(orphan);
            unreadable << QDir::toNativeSeparators(keptAs.isEmpty() ? orphan.path() : keptAs);
        }
    }
    if (!unreadable.isEmpty())
        warn(recovery_text::kUnreadableKept, unreadable.join(u'\n'));
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.log.lastChangeMs > b.log.lastChangeMs;
    });

    bool restored = false;
    for (Found &candidate : found) {
        if (restored) {
            candidate.journal.release();
            continue;
        }
        if (!candidate.log.lostFile.isEmpty()) {
            restored = offerOverLostFile(candidate.journal, candidate.log, candidate.size);
            continue;
        }
        const Language now = m_form.language();
        const Answer answer = m_form.dialogs().message(&m_form, recovery_text::kRestoreQuestion.title.in(now),
                                                       restoreQuestion(candidate.log, now),
                                                       MessageIcon::Question, MessageButtons::YesNo);
        if (answer == Answer::Yes) {
            m_form.errorBox().run(&m_form, [&] { m_form.restoreRecoveredLog(candidate.log); });
            const bool safe = m_recorder->flush();
            if (candidate.log.intactBytes < candidate.size) {
                // The replay stopped at a damaged record: what follows it is kept for
                // whoever can make something of it.
                const QString keptAs = m_folder.setAside(candidate.journal);
                tellStoppedEarly(candidate.log, keptAs.isEmpty() ? candidate.journal.path() : keptAs);
            } else if (safe) {
                // The old journal goes only once the log is safe in this program's own.
                m_folder.discard(candidate.journal);
            } else {
                candidate.journal.release();
                const Language later = m_form.language();
                m_form.dialogs().message(&m_form, recovery_text::kRestoredJournalKept.title.in(later),
                                         recovery_text::kRestoredJournalKept.text.in(later).arg(
                                             QDir::toNativeSeparators(candidate.journal.path())),
                                         MessageIcon::Warning, MessageButtons::Ok);
            }
            restored = true;
        } else {
            FileProblem reason;
            if (m_folder.setAside(candidate.journal, &reason).isEmpty())
                warn(recovery_text::kSetAsideFailed, reason);
        }
    }
}

}  // namespace ondalog
