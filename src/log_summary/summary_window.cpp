// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_summary/summary_window.h"

#include "call_data/call_data.h"
#include "log_format/log_file.h"
#include "platform/window_fit.h"
#include "screen/window_place.h"
#include "session/log_session.h"
#include "session/log_summary.h"
#include "session/summary_chart_texts.h"
#include "session/summary_table.h"
#include "session/summary_texts.h"
#include "side_window/side_file_choice.h"
#include "platform/enter_presses_buttons.h"

#include <QBuffer>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ondalog {
namespace {

constexpr QSize kFrameSize(900, 720);
constexpr QSize kFrame(8, 27);
}  // namespace

SummaryWindow::SummaryWindow(LogSession &session, Dialogs &dialogs, QWidget *mainWindow)
    : SideWindow(session, dialogs, mainWindow) {
    setupControls();
    // However many changes come in one go, the window is drawn again once.
    connect(&m_session.summary(), &LogSummary::changed, this, &SummaryWindow::refreshSoon);
    connect(&m_session.logCheck(), &LogCheck::marksChanged, this, &SummaryWindow::refreshSoon);
    connect(copyButton, &QPushButton::clicked, this, &SummaryWindow::copyTable);
    connect(saveButton, &QPushButton::clicked, this,
            [this] { guarded([this] { savePng(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    pressFocusedButtonsOnEnter(this);
    relabel();
}

void SummaryWindow::setupControls() {
    const QFont sans = font();

    const ScrollingLayout parts = layOutScrolling();
    m_body = parts.area;
    QWidget *body = parts.body;
    QVBoxLayout *layout = parts.controls;
    QVBoxLayout *outer = parts.window;
    tableTitle = new QLabel(body);
    QFont bold = sans;
    bold.setBold(true);
    tableTitle->setFont(bold);
    layout->addWidget(tableTitle);

    // The bands are the rows' headers, so that a screen reader says the band with the
    // number: "40M, 12".
    table = new QTableWidget(body);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab and Shift+Tab go on to the window's next control, as Ctrl+Tab does.
    table->setTabKeyNavigation(false);
    table->installEventFilter(this);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The corner above the bands bears the band column's title.
    m_corner = table->findChild<QAbstractButton *>();
    if (m_corner)
        m_corner->installEventFilter(this);
    tableTitle->setBuddy(table);
    layout->addWidget(table);

    factsLabel = new QLabel(body);
    // A stop of the Tab ring, read by a screen reader and by the arrows.
    factsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    factsLabel->setFocusPolicy(Qt::StrongFocus);
    factsLabel->setWordWrap(true);
    layout->addWidget(factsLabel);

    layout->addLayout(setupCharts(body), 1);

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
    outer->addLayout(buttons);
    saveButton->setVisible(drawsCharts());

    resize(kFrameSize - kFrame);
}

bool SummaryWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == table && event->type() == QEvent::KeyPress) {
        // Ctrl+Tab, the way out of a control that keeps Tab, leaves the table too.
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            (key->modifiers() & Qt::ControlModifier)) {
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    } else if (watched == m_corner && event->type() == QEvent::Paint) {
        QStyleOptionHeader option;
        option.initFrom(m_corner);
        option.rect = m_corner->rect();
        option.text = summaryCaptions(m_session.language()).bandColumn;
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.orientation = Qt::Horizontal;
        QStylePainter painter(m_corner);
        painter.drawControl(QStyle::CE_Header, option);
        return true;
    }
    return QDialog::eventFilter(watched, event);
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
    // Turned to the other language while open: room for its longer captions.
    if (isVisible())
        widenForControls(this, m_body);
}

void SummaryWindow::open() {
    // First beside the main window, on its right, or as near there as the screen allows,
    // large enough for its controls but no larger than the screen's free area; later
    // where the listener left it.
    if (!isPlaced()) {
        const QRect main = mainWindowFrame();
        placeFirst(QPoint(main.right() + 1, main.top()), m_body, kFrameSize, kFrame);
    }
    relabel();
    showInFront(m_body);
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
    refreshWhenShown();
}

void SummaryWindow::refresh() {
    stopRefreshTimer();
    m_stale = false;
    fillTable();
    const Language now = m_session.language();
    const CallData *data = m_session.callData();
    factsLabel->setText(summaryFacts(m_session.summary(), m_session.logCheck(), data && data->countries, now)
                            .join(u'\n'));
    showChartWords(hoursInWords(m_session.summary(), now), continentsInWords(m_session.summary(), now));
    drawHours();
    drawContinents();
}

void SummaryWindow::fillTable() {
    // The band column of the rows as text is the rows' headers here.
    const QList<QStringList> rows = summaryTableRows(m_session.summary(), m_session.language());
    const QStringList &titles = rows.front();
    table->setColumnCount(int(titles.size() - 1));
    table->setHorizontalHeaderLabels(titles.mid(1));
    table->setRowCount(int(rows.size() - 1));
    QFont bold = table->font();
    bold.setBold(true);
    const auto itemAt = [this](int row, int column) {
        QTableWidgetItem *item = column < 0 ? table->verticalHeaderItem(row) : table->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            if (column < 0)
                table->setVerticalHeaderItem(row, item);
            else
                table->setItem(row, column, item);
        }
        return item;
    };
    for (int r = 1; r < rows.size(); ++r) {
        for (int col = 0; col < rows[r].size(); ++col) {
            QTableWidgetItem *item = itemAt(r - 1, col - 1);
            item->setText(rows[r][col]);
            // Read with its band: "40M: 12". Orca does not say the row's header as the
            // focus moves down a column, nor in a row read whole.
            if (col > 0)
                item->setData(Qt::AccessibleTextRole, rows[r][0] + QStringLiteral(": ") + rows[r][col]);
            item->setTextAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // The whole log's row stands out.
            item->setFont(r == rows.size() - 1 ? bold : table->font());
        }
    }
    if (m_corner)
        m_corner->update();  // its title in the language now
    table->verticalHeader()->setMinimumWidth(
        table->fontMetrics().horizontalAdvance(titles.front()) + 2 * table->fontMetrics().averageCharWidth());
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
