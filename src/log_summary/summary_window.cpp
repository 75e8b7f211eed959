// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_summary/summary_window.h"

#include "call_data/call_data.h"
#include "log_format/log_file.h"
#include "session/log_summary.h"
#include "session/summary_table.h"
#include "session/summary_texts.h"
#include "side_window/side_file_choice.h"
#include "session/log_session.h"
#include "screen/window_place.h"
#include "platform/enter_presses_buttons.h"

#include <QBuffer>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ondalog {
namespace {

constexpr QSize kFrameSize(900, 720);
constexpr QSize kFrame(8, 27);
}  // namespace

SummaryWindow::SummaryWindow(LogSession &session, Dialogs &dialogs, QWidget *mainWindow)
    : QDialog(mainWindow),
      m_session(session),
      m_dialogs(dialogs),
      m_errorBox(dialogs, [&session] { return session.language(); }),
      m_saveDialog(dialogs, FileDialog::Kind::Save) {
    setupControls();
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(0);
    connect(m_refreshTimer, &QTimer::timeout, this, &SummaryWindow::refresh);
    // However many changes come in one go, the window is drawn again once.
    connect(&m_session.summary(), &LogSummary::changed, this, &SummaryWindow::refreshSoon);
    connect(&m_session.logCheck(), &LogCheck::marksChanged, this, &SummaryWindow::refreshSoon);
    connect(&m_session, &LogSession::languageChanged, this, &SummaryWindow::relabel);
    connect(copyButton, &QPushButton::clicked, this, &SummaryWindow::copyTable);
    connect(saveButton, &QPushButton::clicked, this,
            [this] { m_errorBox.run(this, [this] { savePng(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    pressFocusedButtonsOnEnter(this);
    relabel();
}

void SummaryWindow::setupControls() {
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QFont sans(QStringLiteral("MS Sans Serif"), 8);
    sans.setStyleHint(QFont::SansSerif);
    setFont(sans);

    auto *layout = new QVBoxLayout(this);
    tableTitle = new QLabel(this);
    QFont bold = sans;
    bold.setBold(true);
    tableTitle->setFont(bold);
    layout->addWidget(tableTitle);

    table = new QTableWidget(this);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tableTitle->setBuddy(table);
    layout->addWidget(table);

    factsLabel = new QLabel(this);
    factsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    factsLabel->setWordWrap(true);
    layout->addWidget(factsLabel);

    layout->addLayout(setupCharts(), 1);

    auto *buttons = new QHBoxLayout;
    copyButton = new QPushButton(this);
    saveButton = new QPushButton(this);
    closeButton = new QPushButton(this);
    for (QPushButton *button : {copyButton, saveButton, closeButton})
        button->setAutoDefault(false);
    buttons->addWidget(copyButton);
    buttons->addWidget(saveButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    saveButton->setVisible(drawsCharts());

    resize(kFrameSize - kFrame);
}

void SummaryWindow::relabel() {
    const SummaryCaptions &c = summaryCaptions(m_session.language());
    setWindowTitle(c.window);
    tableTitle->setText(c.tableTitle);
    table->setAccessibleName(c.tableName);
    copyButton->setText(c.copy);
    saveButton->setText(c.savePng);
    closeButton->setText(c.close);
    relabelCharts();
    refresh();
}

void SummaryWindow::open() {
    // First beside the main window, on its right, or as near there as the screen allows;
    // later where the listener left it.
    if (!m_placed) {
        const QRect main = parentWidget()->frameGeometry();
        move(placeOnScreen(QRect(main.right() + 1, main.top(), kFrameSize.width(), kFrameSize.height())));
        m_placed = true;
    }
    relabel();
    show();
    raise();
    activateWindow();
}

void SummaryWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // What changed while it was hidden.
    if (m_stale)
        refreshSoon();
}

void SummaryWindow::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    // A theme changed to dark or light: the charts take its colours.
    if (event->type() == QEvent::PaletteChange)
        refreshSoon();
}

void SummaryWindow::refreshSoon() {
    m_stale = true;
    if (isVisible())
        m_refreshTimer->start();
}

void SummaryWindow::refresh() {
    m_refreshTimer->stop();
    m_stale = false;
    fillTable();
    const Language now = m_session.language();
    const CallData *data = m_session.callData();
    factsLabel->setText(summaryFacts(m_session.summary(), m_session.logCheck(), data && data->countries, now)
                            .join(u'\n'));
    drawHours();
    drawContinents();
}

void SummaryWindow::fillTable() {
    const QList<QStringList> rows = summaryTableRows(m_session.summary(), m_session.language());
    const QStringList &titles = rows.front();
    table->setColumnCount(int(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    table->setRowCount(int(rows.size() - 1));
    QFont bold = table->font();
    bold.setBold(true);
    for (int r = 1; r < rows.size(); ++r) {
        for (int col = 0; col < rows[r].size(); ++col) {
            QTableWidgetItem *item = table->item(r - 1, col);
            if (!item) {
                item = new QTableWidgetItem;
                table->setItem(r - 1, col, item);
            }
            item->setText(rows[r][col]);
            item->setTextAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // The whole log's row stands out.
            item->setFont(r == rows.size() - 1 ? bold : table->font());
        }
    }
    // As tall as its rows, so that the charts get the rest.
    table->setFixedHeight(table->horizontalHeader()->height() + table->rowCount() * table->rowHeight(0) +
                          2 * table->frameWidth());
}

void SummaryWindow::copyTable() {
    const CallData *data = m_session.callData();
    QGuiApplication::clipboard()->setText(
        summaryPlainText(m_session.summary(), m_session.logCheck(), data && data->countries, m_session.language()));
}

void SummaryWindow::savePng() {
    const std::optional<QString> chosen =
        chooseFileToWrite(m_session, m_dialogs, m_saveDialog, this, u".png", summary_text::kPngFilter);
    if (!chosen)
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    chartsImage().save(&buffer, "PNG");
    writeWholeFile(*chosen, bytes, m_session.saveFileFactory());
}

}  // namespace ondalog
