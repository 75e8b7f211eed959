// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif_export/adif_export_window.h"

#include "adif_export/adif_export_texts.h"
#include "adif_export/unreadable_lines_model.h"
#include "log_format/contest_ids.h"
#include "log_format/file_names.h"
#include "log_format/log_file.h"
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "main_window/window_place.h"
#include "platform/drop_down.h"
#include "platform/edit_box.h"
#include "platform/enter_presses_buttons.h"
#include "ui_text/main_window_texts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace ondalog {
namespace {

// Where the window stands at first, frame included, as near the main window's log list
// as the screen allows.
constexpr QRect kClassicFrame(230, 140, 640, 480);

}  // namespace

AdifExportWindow::AdifExportWindow(TForm1 &form1)
    : QDialog(&form1), Form1(form1), m_saveDialog(form1.dialogs(), FileDialog::Kind::Save) {
    setupControls();
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(0);
    connect(m_refreshTimer, &QTimer::timeout, this, &AdifExportWindow::refresh);
    connect(&Form1.log(), &LogModel::rowsReplaced, this, &AdifExportWindow::refreshSoon);
    connect(&Form1.log(), &LogModel::reset, this, &AdifExportWindow::refreshSoon);
    connect(Form1.ListBox1, &LogListBox::selectedRangeChanged, this, [this] {
        if (selectedLinesButton->isChecked())
            refreshSoon();
    });
    for (QRadioButton *choice : {twoRecordsButton, oneRecordButton, allLinesButton, selectedLinesButton})
        connect(choice, &QRadioButton::toggled, this, &AdifExportWindow::refreshSoon);
    // Relabelled as the main window is, whenever its language changes.
    connect(Form1.RadioButton1, &QRadioButton::toggled, this, &AdifExportWindow::relabel);
    connect(saveButton, &QPushButton::clicked, this,
            [this] { Form1.errorBox().run(this, [this] { save(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    pressFocusedButtonsOnEnter(this);
    relabel();
}

void AdifExportWindow::setupControls() {
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QFont sans(QStringLiteral("MS Sans Serif"), 8);
    sans.setStyleHint(QFont::SansSerif);
    setFont(sans);

    // Laid out rather than placed: its captions differ in length between the two
    // languages, and the list of lines left out takes what room the window gives.
    auto *layout = new QVBoxLayout(this);
    recordsGroup = new QGroupBox(this);
    twoRecordsButton = new QRadioButton(recordsGroup);
    oneRecordButton = new QRadioButton(recordsGroup);
    auto *records = new QVBoxLayout(recordsGroup);
    records->addWidget(twoRecordsButton);
    records->addWidget(oneRecordButton);
    twoRecordsButton->setChecked(true);
    layout->addWidget(recordsGroup);

    linesGroup = new QGroupBox(this);
    allLinesButton = new QRadioButton(linesGroup);
    selectedLinesButton = new QRadioButton(linesGroup);
    auto *lines = new QVBoxLayout(linesGroup);
    lines->addWidget(allLinesButton);
    lines->addWidget(selectedLinesButton);
    allLinesButton->setChecked(true);
    layout->addWidget(linesGroup);

    auto *contest = new QHBoxLayout;
    contestLabel = new QLabel(this);
    contestBox = new DropDown(this);
    contestBox->setTypedTextAccepted(true);
    contestBox->addItem(QString());  // no identifier
    contestBox->addItems(adifContestIds());
    contestBox->setMaxVisibleItems(16);
    contestLabel->setBuddy(contestBox);
    contest->addWidget(contestLabel);
    contest->addWidget(contestBox, 1);
    layout->addLayout(contest);

    summaryLabel = new QLabel(this);
    QFont bold = sans;
    bold.setBold(true);
    summaryLabel->setFont(bold);
    layout->addWidget(summaryLabel);

    unreadableLabel = new QLabel(this);
    unreadableLabel->setWordWrap(true);
    layout->addWidget(unreadableLabel);
    m_unreadableModel = new UnreadableLinesModel([this] { return Form1.language(); }, this);
    unreadableList = new QTreeView(this);
    unreadableList->setModel(m_unreadableModel);
    unreadableList->setRootIsDecorated(false);
    unreadableList->setUniformRowHeights(true);  // fast however many lines it lists
    unreadableList->setAlternatingRowColors(true);
    unreadableList->setSelectionBehavior(QAbstractItemView::SelectRows);
    unreadableList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each column as wide as it needs, the line's text whole: a long one scrolls.
    unreadableList->header()->setStretchLastSection(false);
    unreadableList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    unreadableList->setMinimumHeight(120);
    unreadableLabel->setBuddy(unreadableList);
    layout->addWidget(unreadableList, 1);

    asciiNote = new QLabel(this);
    asciiNote->setWordWrap(true);
    layout->addWidget(asciiNote);

    auto *buttons = new QHBoxLayout;
    saveButton = new QPushButton(this);
    closeButton = new QPushButton(this);
    for (QPushButton *button : {saveButton, closeButton})
        button->setAutoDefault(false);
    buttons->addWidget(saveButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    resize(kClassicFrame.size() - QSize(8, 27));
    move(placeOnScreen(kClassicFrame));
}

void AdifExportWindow::relabel() {
    const AdifExportCaptions &c = adifExportCaptions(Form1.language());
    setWindowTitle(c.window);
    recordsGroup->setTitle(c.recordsGroup);
    twoRecordsButton->setText(c.twoRecords);
    oneRecordButton->setText(c.oneRecord);
    linesGroup->setTitle(c.linesGroup);
    allLinesButton->setText(c.allLines);
    selectedLinesButton->setText(c.selectedLines);
    contestLabel->setText(c.contest);
    asciiNote->setText(c.asciiNote);
    saveButton->setText(c.save);
    closeButton->setText(c.close);
    m_unreadableModel->relabel();
    showCounts();
}

void AdifExportWindow::open() {
    relabel();
    m_read = readReportsOfLog(Form1.log().lines(), 0, -1);  // the header alone
    // Each opening starts from the header's contest; the listener may change it.
    contestBox->setItemIndex(-1);
    contestBox->setEditText(adifContestId(m_read.contest));
    refresh();
    show();
    raise();
    activateWindow();
}

void AdifExportWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    refreshSoon();
}

void AdifExportWindow::refreshSoon() {
    if (isVisible())
        m_refreshTimer->start();
}

void AdifExportWindow::refresh() {
    m_refreshTimer->stop();
    const QStringList lines = Form1.log().lines();
    if (selectedLinesButton->isChecked()) {
        const auto [first, last] = Form1.ListBox1->selectedRange();
        m_read = readReportsOfLog(lines, first, last);
    } else {
        m_read = readReportsOfLog(lines);
    }
    m_unreadableModel->setLines(m_read.unreadable);
    showCounts();
}

void AdifExportWindow::showCounts() {
    const AdifExportCaptions &c = adifExportCaptions(Form1.language());
    const qsizetype reports = m_read.reports.size();
    const qsizetype records = twoRecordsButton->isChecked() ? 2 * reports : reports;
    summaryLabel->setText(c.summary.arg(reports).arg(records));
    unreadableLabel->setText(c.unreadable.arg(m_read.unreadable.size()));
    saveButton->setEnabled(reports > 0);
}

AdifOptions AdifExportWindow::options() const {
    AdifOptions options;
    options.recordPerStation = twoRecordsButton->isChecked();
    // The header's call; a log without one has the call its file was named after.
    options.stationCallsign = m_read.swlCall.isEmpty() ? withoutSpaces(Form1.Edit1->text()) : m_read.swlCall;
    // A contest named as the table knows it is written as ADIF spells it.
    const QString typed = contestBox->currentText().trimmed();
    const QString known = adifContestId(typed);
    options.contestId = known.isEmpty() ? typed : known;
    return options;
}

void AdifExportWindow::save() {
    refresh();
    const Language now = Form1.language();
    Dialogs &dialogs = Form1.dialogs();
    if (m_read.reports.isEmpty()) {
        dialogs.message(this, adif_export_text::kNoReports.title.in(now),
                        adif_export_text::kNoReports.text.in(now), MessageIcon::Error,
                        MessageButtons::Ok);
        return;
    }
    for (;;) {
        m_saveDialog.fileName = proposedFileName(Form1.Edit1->text(), u".adi");
        m_saveDialog.filter = adif_export_text::kSaveFilter.in(Form1.language());
        m_saveDialog.filterIndex = 1;
        if (!m_saveDialog.execute(this))
            return;
        const QString path = m_saveDialog.fileName;
        if (QFileInfo::exists(path)) {
            const Language asked = Form1.language();
            const Answer answer = dialogs.message(
                this, main_window_text::kFileExists.title.in(asked),
                main_window_text::kFileExists.text.in(asked), MessageIcon::Warning,
                MessageButtons::YesNoCancel);
            if (answer == Answer::No)
                continue;  // the dialog again, with the proposed name
            if (answer != Answer::Yes)
                return;
        }
        QList<AsciiReplacement> replaced;
        const QList<AdifRecord> records = adifRecords(m_read.reports, options(), &replaced);
        writeWholeFile(path, adifFileBytes(records, QDateTime::currentDateTimeUtc()),
                       Form1.saveFileFactory());
        const Language done = Form1.language();
        dialogs.message(this, adif_export_text::kSavedTitle.in(done),
                        adifSavedText(records.size(), m_read.reports.size(),
                                      m_read.unreadable.size(), replaced, done),
                        MessageIcon::Information, MessageButtons::Ok);
        return;
    }
}

}  // namespace ondalog
