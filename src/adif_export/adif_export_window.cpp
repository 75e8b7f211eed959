// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif_export/adif_export_window.h"

#include "ui_text/adif_export_texts.h"
#include "session/adif_line_kinds.h"
#include "adif_export/unreadable_lines_model.h"
#include "adif/contest_ids.h"
#include "log_format/header_block.h"
#include "log_format/log_file.h"
#include "platform/window_fit.h"
#include "screen/window_place.h"
#include "side_window/side_file_choice.h"
#include "platform/drop_down.h"
#include "platform/announcer.h"
#include "platform/edit_box.h"
#include "platform/enter_presses_buttons.h"
#include "session/log_session.h"
#include "ui_text/spoken_texts.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QThread>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <atomic>
#include <exception>

namespace ondalog {
namespace {

// How long after a message box its news is said.
constexpr int kAfterBox = 300;

// The window's size at first, frame included, with a classic frame round the inside.
constexpr QSize kFrameSize(640, 440);
constexpr QSize kFrame(8, 27);

// An export shows its progress and its Cancel once it has taken this long; a shorter
// one comes and goes without them.
constexpr qint64 kProgressAfter = 500;
constexpr int kProgressTick = 50;
constexpr int kProgressSteps = 1000;

}  // namespace

// An export being written on its thread: what the thread reports and what the window
// asks of it.
struct AdifExportWindow::Export {
    std::atomic<bool> cancel{false};
    std::atomic<qsizetype> done{0};
    std::atomic<qsizetype> total{0};
    std::optional<AdifExportDone> result;  // written by the thread before it ends
    std::exception_ptr error;
    QThread *thread = nullptr;
    QElapsedTimer clock;
};

AdifExportWindow::AdifExportWindow(LogSession &session, Dialogs &dialogs, QWidget *mainWindow)
    : SideWindow(session, dialogs, mainWindow) {
    m_lineKinds = &m_session.adifLineKinds();
    setupControls();
    connect(&m_session.log(), &LogModel::rowsReplaced, this, &AdifExportWindow::refreshSoon);
    connect(&m_session.log(), &LogModel::reset, this, &AdifExportWindow::refreshSoon);
    for (QRadioButton *choice : {twoRecordsButton, oneRecordButton, allLinesButton, selectedLinesButton})
        connect(choice, &QRadioButton::toggled, this, &AdifExportWindow::refreshSoon);
    for (QRadioButton *choice : {ownReportLeftOutButton, ownReportFixedButton, ownReportHeardButton})
        connect(choice, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                emit ownReportChanged(ownReport());
        });
    connect(saveButton, &QPushButton::clicked, this,
            [this] { guarded([this] { save(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        if (m_export)
            m_export->cancel = true;
    });
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(kProgressTick);
    connect(m_progressTimer, &QTimer::timeout, this, &AdifExportWindow::showProgress);
    pressFocusedButtonsOnEnter(this);
    relabel();
}

AdifExportWindow::~AdifExportWindow() {
    // Gone while an export runs (the program ending): the export stops before its next
    // chunk and leaves no file; save, up the stack, lets go of the thread.
    if (m_export) {
        m_export->cancel = true;
        m_export->thread->wait();
    }
    // QDialog hides the window on its way out, and the list, as it hides, asks its model
    // for the column titles once more: by then only the QDialog is left of this window,
    // whose language and lines the model asks for. The list lets go of the model first.
    unreadableList->setModel(nullptr);
}

void AdifExportWindow::setupControls() {
    const QFont sans = font();

    // Laid out rather than placed: its captions differ in length between the two
    // languages, and the list of lines left out takes what room the window gives.
    const ScrollingLayout parts = layOutScrolling();
    m_body = parts.area;
    QWidget *body = parts.body;
    QVBoxLayout *layout = parts.controls;
    QVBoxLayout *outer = parts.window;
    // The records and the lines to the left, the own report beside them, so that the
    // window leaves the log list in view.
    auto *choiceRow = new QHBoxLayout;
    auto *leftChoices = new QVBoxLayout;
    choiceRow->addLayout(leftChoices, 1);
    layout->addLayout(choiceRow);
    // A frame of choices, the first one chosen.
    auto choice = [body](QBoxLayout *column, QGroupBox *&group, std::initializer_list<QRadioButton **> buttons) {
        group = new QGroupBox(body);
        auto *choices = new QVBoxLayout(group);
        for (QRadioButton **button : buttons) {
            *button = new QRadioButton(group);
            choices->addWidget(*button);
        }
        (**buttons.begin())->setChecked(true);
        column->addWidget(group);
    };
    choice(leftChoices, recordsGroup, {&twoRecordsButton, &oneRecordButton});
    choice(leftChoices, linesGroup, {&allLinesButton, &selectedLinesButton});
    auto *rightChoices = new QVBoxLayout;
    choiceRow->addLayout(rightChoices);
    choice(rightChoices, ownReportGroup, {&ownReportLeftOutButton, &ownReportFixedButton, &ownReportHeardButton});
    rightChoices->addStretch(1);

    auto *contest = new QHBoxLayout;
    contestLabel = new QLabel(body);
    contestBox = new DropDown(body);
    contestBox->setTypedTextAccepted(true);
    contestBox->addItem(QString());  // no identifier
    contestBox->addItems(adifContestIds());
    contestBox->setMaxVisibleItems(16);
    contestLabel->setBuddy(contestBox);
    contest->addWidget(contestLabel);
    contest->addWidget(contestBox, 1);
    layout->addLayout(contest);

    summaryLabel = new QLabel(body);
    QFont bold = sans;
    bold.setBold(true);
    summaryLabel->setFont(bold);
    layout->addWidget(summaryLabel);

    unreadableLabel = new QLabel(body);
    unreadableLabel->setWordWrap(true);
    layout->addWidget(unreadableLabel);
    m_unreadableModel = new UnreadableLinesModel([this] { return m_session.language(); },
                                                 [this](qsizetype row) { return m_session.log().line(row); }, this);
    unreadableList = new QTreeView(body);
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

    asciiNote = new QLabel(body);
    asciiNote->setWordWrap(true);
    layout->addWidget(asciiNote);

    auto *buttons = new QHBoxLayout;
    saveButton = new QPushButton(this);
    closeButton = new QPushButton(this);
    for (QPushButton *button : {saveButton, closeButton})
        button->setAutoDefault(false);
    buttons->addWidget(saveButton);
    progressLabel = new QLabel(this);
    progressBar = new QProgressBar(this);
    progressBar->setRange(0, kProgressSteps);
    progressBar->setTextVisible(false);
    cancelButton = new QPushButton(this);
    cancelButton->setAutoDefault(false);
    progressLabel->setBuddy(progressBar);
    for (QWidget *part : std::initializer_list<QWidget *>{progressLabel, progressBar, cancelButton}) {
        part->hide();
        buttons->addWidget(part);
    }
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    outer->addLayout(buttons);

    announcer = new Announcer(this);

    resize(kFrameSize - kFrame);
}

void AdifExportWindow::relabel() {
    const AdifExportCaptions &c = adifExportCaptions(m_session.language());
    setWindowTitle(c.window);
    recordsGroup->setTitle(c.recordsGroup);
    twoRecordsButton->setText(c.twoRecords);
    oneRecordButton->setText(c.oneRecord);
    linesGroup->setTitle(c.linesGroup);
    allLinesButton->setText(c.allLines);
    selectedLinesButton->setText(c.selectedLines);
    ownReportGroup->setTitle(c.ownReportGroup);
    ownReportLeftOutButton->setText(c.ownReportLeftOut);
    ownReportFixedButton->setText(c.ownReportFixed);
    ownReportHeardButton->setText(c.ownReportHeard);
    contestLabel->setText(c.contest);
    // The box's edit box has no title of its own.
    contestBox->lineEdit()->setAccessibleName(c.contest);
    asciiNote->setText(c.asciiNote);
    saveButton->setText(c.save);
    closeButton->setText(c.close);
    progressLabel->setText(c.writing);
    progressBar->setAccessibleName(c.writing);
    cancelButton->setText(c.cancel);
    m_unreadableModel->relabel();
    showCounts();
    // Turned to the other language while open: room for its longer captions.
    if (isVisible())
        widenForControls(this, m_body);
}

void AdifExportWindow::open() {
    // First below the main window, where it leaves the log list in view for choosing
    // lines, or as near there as the screen allows, large enough for its controls but
    // no larger than the screen's free area; later where the listener left it.
    if (!isPlaced()) {
        // Measured with the captions of the language it opens in.
        relabel();
        const QRect main = mainWindowFrame();
        placeFirst(QPoint(main.left(), main.bottom() + 1), m_body, kFrameSize, kFrame);
    }
    relabel();
    // Each opening starts from the header's contest; the listener may change it.
    const QStringList header = m_session.log().lines(0, m_session.log().firstRowStartingWith("QSO:"));
    contestBox->setItemIndex(-1);
    contestBox->setEditText(adifContestId(readHeaderBlock(header).values.contest.trimmed()));
    refresh();
    showInFront(m_body);
}

void AdifExportWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    refreshSoon();
}

void AdifExportWindow::hideEvent(QHideEvent *event) {
    // Closed while writing: the export stops, and no file is left of it. Hidden with
    // the main window minimized, it writes on.
    if (m_export && !event->spontaneous())
        m_export->cancel = true;
    SideWindow::hideEvent(event);
}

void AdifExportWindow::refreshSoon() { refreshWhenShown(); }

OwnReport AdifExportWindow::ownReport() const {
    if (ownReportFixedButton->isChecked())
        return OwnReport::FixedPerMode;
    if (ownReportHeardButton->isChecked())
        return OwnReport::AsHeard;
    return OwnReport::LeftOut;
}

void AdifExportWindow::setOwnReport(OwnReport choice) {
    switch (choice) {
    case OwnReport::LeftOut: ownReportLeftOutButton->setChecked(true); break;
    case OwnReport::FixedPerMode: ownReportFixedButton->setChecked(true); break;
    case OwnReport::AsHeard: ownReportHeardButton->setChecked(true); break;
    }
}

std::pair<qsizetype, qsizetype> AdifExportWindow::chosenRows() const {
    if (selectedLinesButton->isChecked())
        return m_selected;
    return {0, m_session.log().count() - 1};
}

void AdifExportWindow::setSelectedRange(std::pair<int, int> rows) {
    m_selected = rows;
    if (selectedLinesButton->isChecked())
        refreshSoon();
}

void AdifExportWindow::refresh() {
    stopRefreshTimer();
    const auto [first, last] = chosenRows();
    AdifLineKinds::InRows in = m_lineKinds->inRows(first, last);
    m_reports = in.reports;
    m_unreadableModel->setLines(std::move(in.unreadable));
    showCounts();
}

void AdifExportWindow::showCounts() {
    const AdifExportCaptions &c = adifExportCaptions(m_session.language());
    const qsizetype records = twoRecordsButton->isChecked() ? 2 * m_reports : m_reports;
    summaryLabel->setText(c.summary.arg(m_reports).arg(records));
    unreadableLabel->setText(c.unreadable.arg(m_unreadableModel->lines().size()));
    // A screen reader names the list by its title, which a buddy gives no view.
    unreadableList->setAccessibleName(unreadableLabel->text());
    saveButton->setEnabled(m_reports > 0 && !m_export);
}

AdifOptions AdifExportWindow::options(const QString &headerCall) const {
    AdifOptions options;
    options.recordPerStation = twoRecordsButton->isChecked();
    // The header's call; a log without one has the call its file was named after.
    options.stationCallsign = headerCall.isEmpty() ? withoutSpaces(m_session.swlCall()) : headerCall;
    // A contest named as the table knows it is written as ADIF spells it.
    const QString typed = contestBox->currentText().trimmed();
    const QString known = adifContestId(typed);
    options.contestId = known.isEmpty() ? typed : known;
    options.ownReport = ownReport();
    return options;
}

void AdifExportWindow::save() {
    if (m_export)
        return;  // one export at a time
    refresh();
    const Language now = m_session.language();
    Dialogs &dialogs = m_dialogs;
    if (m_reports == 0) {
        dialogs.message(this, adif_export_text::kNoReports.title.in(now),
                        adif_export_text::kNoReports.text.in(now), MessageIcon::Error,
                        MessageButtons::Ok);
        return;
    }
    const std::optional<QString> chosen =
        chooseFileToWrite(m_session, m_dialogs, m_saveDialog, this, u".adi", adif_export_text::kSaveFilter);
    if (!chosen || m_export)
        return;
    const auto [first, last] = chosenRows();
    const AdifExportLines lines{m_session.log().storage(), first, last};
    const std::optional<AdifExportDone> written =
        writeOnThread(*chosen, lines, options(adifLogHeader(lines.lines).swlCall));
    if (!written || written->cancelled)
        return;  // the window gone with the program, or the export cancelled
    const Language done = m_session.language();
    dialogs.message(this, adif_export_text::kSavedTitle.in(done),
                    adifSavedText(written->records, written->reports, written->unreadable,
                                  written->replaced, done),
                    MessageIcon::Information, MessageButtons::Ok);
    // Said once the box is gone and the focus back in this window, which a screen
    // reader reads first.
    QTimer::singleShot(kAfterBox, announcer, [this, path = *chosen] {
        announcer->say(spoken_text::kSavedAdif.in(m_session.language()).arg(QDir::toNativeSeparators(path)));
    });
}

std::optional<AdifExportDone> AdifExportWindow::writeOnThread(const QString &path,
                                                              const AdifExportLines &lines,
                                                              const AdifOptions &options) {
    auto job = std::make_shared<Export>();
    const SaveFileFactory makeFile = m_session.saveFileFactory();
    const QDateTime created = QDateTime::currentDateTimeUtc();
    job->thread = QThread::create([job = job.get(), path, lines, options, created, makeFile] {
        AdifExportWatch watch;
        watch.progress = [job](qsizetype done, qsizetype total) {
            job->total = total;
            job->done = done;
        };
        watch.cancel = &job->cancel;
        try {
            job->result = writeAdifFile(path, lines, options, created, watch, makeFile);
        } catch (...) {
            job->error = std::current_exception();
        }
    });
    m_export = job;
    saveButton->setEnabled(false);
    QPointer<AdifExportWindow> self(this);
    QEventLoop loop;
    connect(job->thread, &QThread::finished, &loop, &QEventLoop::quit);
    job->clock.start();
    m_progressTimer->start();
    job->thread->start();
    // The window answers meanwhile. The loop ends early when the program quits: the
    // export then stops before its next chunk.
    loop.exec();
    if (!job->thread->isFinished()) {
        job->cancel = true;
        job->thread->wait();
    }
    delete job->thread;
    if (!self)
        return std::nullopt;
    stopExport();
    if (job->error)
        std::rethrow_exception(job->error);
    return job->result;
}

void AdifExportWindow::showProgress() {
    if (!m_export || m_export->clock.elapsed() < kProgressAfter)
        return;
    const qsizetype total = m_export->total;
    if (total > 0)
        progressBar->setValue(int(m_export->done * kProgressSteps / total));
    if (!progressBar->isVisible()) {
        for (QWidget *part : std::initializer_list<QWidget *>{progressLabel, progressBar, cancelButton})
            part->show();
    }
}

void AdifExportWindow::stopExport() {
    m_progressTimer->stop();
    for (QWidget *part : std::initializer_list<QWidget *>{progressLabel, progressBar, cancelButton})
        part->hide();
    progressBar->setValue(0);
    m_export.reset();
    saveButton->setEnabled(m_reports > 0);
}

}  // namespace ondalog
