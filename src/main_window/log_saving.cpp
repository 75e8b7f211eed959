// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the log to a Cabrillo file.
#include "base/build_info.h"
#include "log_format/cabrillo3.h"
#include "log_format/file_names.h"
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "platform/announcer.h"
#include "platform/edit_box.h"
#include "ui_text/log_check_texts.h"
#include "ui_text/main_window_texts.h"
#include "ui_text/spoken_texts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace ondalog {
namespace {

// How long after a message box its news is said.
constexpr int kAfterBox = 300;

}  // namespace

Answer TForm1::askToReplace(const QString &path) {
    // The log's own file, written by another program since the log was last in it,
    // would lose that program's lines: said so rather than the plain question.
    if (const std::optional<recovery::FileStamp> changed = recovery::changedSince(m_session.fileOfLog(), path)) {
        const Language now = language();
        const QString when =
            QDateTime::fromMSecsSinceEpoch(changed->modifiedMs).toString(main_window_text::kChangeTimeFormat);
        return m_dialogs.message(this, main_window_text::kFileChangedSince.title.in(now),
                                 main_window_text::kFileChangedSince.text.in(now).arg(
                                     QDir::toNativeSeparators(path), when),
                                 MessageIcon::Warning, MessageButtons::YesNoCancel);
    }
    return showMessage(main_window_text::kFileExists, MessageIcon::Warning, MessageButtons::YesNoCancel);
}

bool TForm1::markedLinesMayBeSaved() {
    if (m_check.markedLines() == 0)
        return true;
    const Language now = language();
    if (m_dialogs.message(this, log_check_text::kMarkedLinesTitle.in(now),
                          markedLinesQuestion(m_check, now), MessageIcon::Warning,
                          MessageButtons::YesNo) == Answer::Yes)
        return true;
    ListBox1->select(int(m_check.firstMarked()));
    ListBox1->setFocus();
    return false;
}

void TForm1::Button2Click() {
    bool askedAboutMarks = false;
    for (;;) {
        if (!m_session.HeaderWritten()) {
            showMessage(main_window_text::kNoHeader, MessageIcon::Error, MessageButtons::Ok);
            return;
        }
        // A line that the file's encoding cannot hold is refused before anything is
        // chosen or written, rather than written with a substitute.
        if (const qsizetype bad = m_log.firstUnwritableRow(); bad >= 0) {
            const UnwritableLineError refusal(bad, m_log.line(bad), m_log.storage().encoding());
            const Language now = language();
            m_dialogs.message(this, main_window_text::kErrorTitle.in(now),
                              refusal.describe(now), MessageIcon::Error, MessageButtons::Ok);
            return;
        }
        // Once per save: No at the overwrite question starts the save again, but the
        // listener has already answered about the marks.
        if (!askedAboutMarks) {
            if (!markedLinesMayBeSaved())
                return;
            askedAboutMarks = true;
        }
        SaveDialog1.fileName = proposedFileName(Edit1->text());
        SaveDialog1.filter = main_window_text::kSaveFilter.in(language());
        SaveDialog1.filterIndex = 1;
        if (!SaveDialog1.execute(this))
            return;
        const QString path = SaveDialog1.fileName;
        if (QFileInfo::exists(path)) {
            const Answer answer = askToReplace(path);
            if (answer == Answer::No)
                continue;  // the whole save again, with the proposed name
            if (answer != Answer::Yes)
                return;
        }
        QList<AsciiReplacement> replaced;
        if (SaveDialog1.filterIndex == main_window_text::kCabrillo3Filter) {
            const Cabrillo3Log log = cabrillo3Lines(m_log.lines(), QLatin1String(kCreatedBy));
            writeLogFile(path, log.lines, m_session.saveFileFactory());
            replaced = log.replaced;
        } else {
            writeLogFile(path, m_log.storage(), m_session.saveFileFactory());
        }
        m_session.setLogModified(false);
        m_session.setFileOfLog(recovery::fileOfLog(path));
        if (replaced.isEmpty()) {
            showMessage(main_window_text::kFileSaved, MessageIcon::Information, MessageButtons::Ok);
        } else {
            const Language now = language();
            m_dialogs.message(this, main_window_text::kFileSavedInAscii.title.in(now),
                              fileSavedInAsciiText(replaced, now), MessageIcon::Information,
                              MessageButtons::Ok);
        }
        // Once the box is gone and the focus back in this window, which a screen
        // reader reads first.
        QTimer::singleShot(kAfterBox, announcer, [this, path] {
            say(spoken_text::kSaved.in(language()).arg(QDir::toNativeSeparators(path)));
        });
        return;
    }
}

}  // namespace ondalog
