// SPDX-License-Identifier: GPL-3.0-or-later
// The help with calls: the country and the known calls like it under each call field,
// the earlier line a report would repeat on the Add button, and loading newer call
// lists into the listener's data folder.
#include "call_data/call_data.h"
#include "call_data/call_data_import.h"
#include "call_data/call_data_loader.h"
#include "call_data/unknown_calls.h"
#include "log_format/qso_line.h"
#include "main_window/call_field_help.h"
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "platform/drop_down.h"
#include "platform/edit_box.h"
#include "ui_text/call_help_texts.h"
#include "ui_text/spoken_texts.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace ondalog {

void TForm1::setupCallHelp() {
    // The calls offered are ranked for the mode and band the report is being written in.
    const auto heard = [this] {
        const int band = ComboBox1->itemIndex();
        return HeardOn{ComboBox2->itemIndex() == 0 ? Mode::SSB : Mode::CW,
                       band >= 0 && band < int(kBands.size()) ? band : -1};
    };
    const CallFieldHelp::Sources sources{[this] { return m_session.callData(); }, &m_logCalls,
                                         [this] { return language(); }, heard,
                                         [this](const QString &text) { say(text); }};
    connect(&m_session, &LogSession::callDataChanged, this, &TForm1::callDataChanged);
    m_call1Help = new CallFieldHelp(Edit4, this, sources, 1);
    m_call2Help = new CallFieldHelp(Edit9, this, sources, 2);
    // A call heard in the log is known from then on.
    for (CallFieldHelp *help : {m_call1Help, m_call2Help}) {
        connect(&m_log, &LogModel::rowsReplaced, help, &CallFieldHelp::refresh);
        connect(&m_log, &LogModel::reset, help, &CallFieldHelp::refresh);
        for (DropDown *box : {ComboBox1, ComboBox2})
            connect(box, &DropDown::itemIndexChanged, help, &CallFieldHelp::refresh);
    }

    duplicateHint = new QLabel(Button4);
    duplicateHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    duplicateHint->setAlignment(Qt::AlignCenter);
    duplicateHint->setTextFormat(Qt::PlainText);
    QPalette warm = duplicateHint->palette();
    warm.setColor(QPalette::WindowText, LogListBox::warningTextColor(warm));
    duplicateHint->setPalette(warm);
    duplicateHint->hide();
    for (EditBox *call : {Edit4, Edit9})
        connect(call, &QLineEdit::textChanged, this, &TForm1::updateDuplicateHint);
    for (DropDown *box : {ComboBox1, ComboBox2})
        connect(box, &DropDown::itemIndexChanged, this, &TForm1::updateDuplicateHint);
    connect(&m_check, &LogCheck::marksChanged, this, &TForm1::updateDuplicateHint);

    loadCallListsAction = new QAction(this);
    loadCallListsAction->setEnabled(false);
    connect(loadCallListsAction, &QAction::triggered, this, guarded([this] { loadCallLists(); }));
    m_logListMenu->addSeparator();
    m_logListMenu->addAction(loadCallListsAction);
    setupUnknownCallNotes();
}

// Under each group, right of the log list's title; the calls offered over the top of
// the log list, below their field. Nothing the window had moves.
void TForm1::placeCallHelp() {
    const int top = GroupBox1->geometry().bottom() + 3;
    const int height = ListBox1->y() - top - 1;
    const int titleEnd = Label11->x() + std::max({Label11->width(), Label11->sizeHint().width()}) + 12;
    const std::pair<CallFieldHelp *, QGroupBox *> helps[] = {{m_call1Help, GroupBox1}, {m_call2Help, GroupBox2}};
    for (const auto &[help, group] : helps) {
        const int left = std::max(group->x() + 8, titleEnd);
        const QRect line(left, top, group->geometry().right() - 8 - left + 1, height);
        const QPoint fieldCorner = help->field()->mapTo(this, QPoint(0, 0));
        help->place(line, QPoint(fieldCorner.x(), ListBox1->y() + 2), std::max(help->field()->width(), 170));
    }
    duplicateHint->setGeometry(4, Button4->height() - 24, Button4->width() - 8, 18);
}

// A call of a line that neither the call list nor another line knows is underlined,
// with its reason after the faults'; the save's question does not count it.
void TForm1::setupUnknownCallNotes() {
    auto unknownCalls = [this](int row) {
        if (!m_session.callData() || !m_session.callData()->calls)
            return QList<UnknownCall>();
        return unknownCallsOf(m_log, row, *m_session.callData()->calls, m_logCalls);
    };
    ListBox1->setRowNotes(
        [unknownCalls](int row) {
            RowNotes notes;
            for (const UnknownCall &call : unknownCalls(row))
                notes.spans[size_t(notes.count++)] = {int(call.at), int(call.length)};
            return notes;
        },
        [this, unknownCalls](int row) {
            QStringList reasons;
            for (const UnknownCall &call : unknownCalls(row))
                reasons << unknownCallReason(call.call, likelyMeant(call, *m_session.callData()->calls, m_logCalls),
                                             language());
            return reasons.join(u'\n');
        });
}

void TForm1::setCallData(std::shared_ptr<const CallData> data) { m_session.setCallData(std::move(data)); }

void TForm1::callDataChanged() {
    m_call1Help->refresh();
    m_call2Help->refresh();
    ListBox1->viewport()->update();
}

void TForm1::setCallDataLoader(CallDataLoader *loader) {
    m_callDataLoader = loader;
    loadCallListsAction->setEnabled(loader != nullptr);
    if (loader)
        connect(loader, &CallDataLoader::imported, this, &TForm1::callListsLoaded);
}

QString TForm1::callDataHelpText(Language now) const {
    return callDataHelp(m_session.callData(), m_callDataLoader && m_callDataLoader->isLoading(), now);
}

void TForm1::updateDuplicateHint() {
    const QString call1 = withoutSpaces(Edit4->text());
    const QString call2 = withoutSpaces(Edit9->text());
    const int band = ComboBox1->itemIndex();
    qsizetype earlier = -1;
    if (!call1.isEmpty() && !call2.isEmpty() && band >= 0 && band < int(kBands.size())) {
        // Only the calls, band and mode decide; the rest of the line is any that reads whole.
        Report report;
        report.band = band;
        report.mode = ComboBox2->itemIndex() == 0 ? Mode::SSB : Mode::CW;
        report.date = QStringLiteral("2000-01-01");
        report.time = QStringLiteral("00:00");
        report.call1 = {call1, QStringLiteral("59"), QStringLiteral("1")};
        report.call2 = {call2, QStringLiteral("59"), QStringLiteral("1")};
        earlier = m_check.firstRepeatedBy(composeQsoLine(report));
    }
    const Language now = language();
    const QString hint = earlier < 0 ? QString() : call_help_text::kDuplicateOf.in(now).arg(earlier + 1);
    duplicateHint->setText(hint);
    duplicateHint->setVisible(!hint.isEmpty());
    Button4->setToolTip(earlier < 0 ? QString()
                                    : call_help_text::kDuplicateLine.in(now).arg(earlier + 1).arg(m_log.line(earlier)));
    Button4->setAccessibleDescription(hint);
    // Said as it appears while a call is typed, once for each earlier line it names.
    if (earlier != m_saidDuplicate) {
        m_saidDuplicate = earlier;
        if (earlier >= 0 && (Edit4->hasFocus() || Edit9->hasFocus()))
            say(spoken_text::kDuplicate.in(now).arg(hint));
    }
}

void TForm1::loadCallLists() {
    if (!m_callDataLoader || m_callDataLoader->isImporting())
        return;
    const Language now = language();
    const FileDialogRequest request{call_help_text::kCallListFilter.in(now), 1, QString()};
    const std::optional<QStringList> files = m_dialogs.openFiles(this, request);
    if (!files || files->isEmpty())
        return;
    // A list of millions of calls takes a second or more to read and check: the window
    // answers meanwhile, and the entry waits until the box has told what came of it.
    m_callDataLoader->import(*files);
    loadCallListsAction->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void TForm1::callListsLoaded(const QList<ImportedCallData> &imported) {
    QApplication::restoreOverrideCursor();
    const bool allCopied = std::all_of(imported.begin(), imported.end(), [](const ImportedCallData &file) {
        return file.outcome == ImportedCallData::Outcome::Copied;
    });
    const Language now = language();
    m_dialogs.message(this, call_help_text::kImportTitle.in(now), callDataImportText(imported, now),
                      allCopied ? MessageIcon::Information : MessageIcon::Error, MessageButtons::Ok);
    loadCallListsAction->setEnabled(true);
}

}  // namespace ondalog
