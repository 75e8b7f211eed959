// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a Cabrillo file to continue a log.
#include "log_format/file_names.h"
#include "log_format/log_content.h"
#include "log_format/log_file.h"
#include "log_format/qso_fields.h"
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "platform/drop_down.h"
#include "platform/edit_box.h"
#include "ui_text/main_window_texts.h"

#include <QDir>

namespace ondalog {

bool TForm1::unsavedReportsMayBeReplaced() {
    // Reports not yet saved are offered a save before anything can replace them, and
    // are let go only by a No to a question that says they are lost then.
    if (!m_session.LogModified())
        return true;
    switch (showMessage(main_window_text::kNotSavedBeforeLoad, MessageIcon::Question,
                        MessageButtons::YesNoCancel)) {
    case Answer::Yes:
        Button2Click();
        return !m_session.LogModified();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

void TForm1::Button6Click() {
    if (!unsavedReportsMayBeReplaced())
        return;
    OpenDialog1.filter = main_window_text::kOpenFilter;
    OpenDialog1.filterIndex = 1;
    if (!OpenDialog1.execute(this))
        return;
    loadLog(OpenDialog1.fileName);
}

bool TForm1::mayLoadAsLog(const QString &path, QByteArrayView content) {
    const Language now = language();
    const QString file = QDir::toNativeSeparators(path);
    const LogContent kind = inspectLogContent(content);
    switch (kind) {
    case LogContent::Text:
        return true;
    case LogContent::Utf16:
    case LogContent::Utf32: {
        const BilingualMessage &refusal = main_window_text::kLoadWideText;
        const QString encoding = kind == LogContent::Utf16 ? QStringLiteral("UTF-16") : QStringLiteral("UTF-32");
        m_dialogs.message(this, refusal.title.in(now), refusal.text.in(now).arg(file, encoding),
                          MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    case LogContent::NotText:
        break;
    }
    const BilingualMessage &question = main_window_text::kLoadNotText;
    return m_dialogs.message(this, question.title.in(now), question.text.in(now).arg(file),
                             MessageIcon::Question, MessageButtons::YesNoDefaultNo) == Answer::Yes;
}

void TForm1::loadLog(const QString &path) {
    // The list is replaced only once the whole file has been read, and taken for a log.
    QByteArray content = readLogFileContent(path);
    if (!mayLoadAsLog(path, content))
        return;
    m_log.replaceAll(LogBytes::fromFileContent(std::move(content)));
    m_session.setFileOfLog(recovery::fileOfLog(path));
    emit logLoaded(path);
    // A load is not undoable: what was undone before it belongs to another log.
    m_history.clear();
    m_session.setHeaderWritten(true);
    ListBox1->selectLast();
    if (!m_log.isEmpty())
        restoreFromLastLine();
    Edit1->setText(swlCallFromFileName(path));
    Edit4->setFocus();
}

void TForm1::restoreFromLastLine() {
    // Read as contest robots read a line, so that a log of another program, with single
    // spaces between its fields, is continued as well as one of Ondalog's own. What
    // cannot be read leaves its field as it is.
    // The last report line is read, wherever it stands: other programs write lines of
    // other kinds after it (X-QSO:, SOAPBOX:, blank lines). The bytes tell a report
    // line without decoding lines that may be a whole file that is no log.
    const qsizetype last = m_log.lastRowStartingWith("QSO:");
    if (last < 0)
        return;
    const std::optional<QsoFields> fields = readQsoFields(m_log.line(last));
    if (!fields)
        return;
    if (fields->band)
        ComboBox1->setItemIndex(*fields->band);
    if (fields->mode) {
        ComboBox2->setItemIndex(*fields->mode == Mode::SSB ? 0 : 1);
        ComboBox2Change();
    }
    if (fields->date)
        Edit2->setText(*fields->date);
    if (fields->hour && fields->minutes) {
        Edit3->setText(*fields->hour + u':' + *fields->minutes);
        UpDown1->setPosition(fields->minutes->toInt());
    }
}

}  // namespace ondalog
