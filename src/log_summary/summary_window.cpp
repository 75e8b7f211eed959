// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_summary/summary_window.h"

#include "call_data/call_data.h"
#include "log_format/file_names.h"
#include "log_format/log_file.h"
#include "log_summary/log_summary.h"
#include "log_summary/summary_table.h"
#include "log_summary/summary_texts.h"
#include "main_window/tform1.h"
#include "main_window/window_place.h"
#include "platform/edit_box.h"
#include "platform/enter_presses_buttons.h"
#include "ui_text/main_window_texts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace ondalog {
namespace {

constexpr QSize kFrameSize(900, 720);
constexpr QSize kFrame(8, 27);
// More hours than this are drawn a few hours a bar, so that the bars stay readable.
constexpr qint64 kMostBars = 72;

bool isDark(const QPalette &palette) { return palette.color(QPalette::Window).lightness() < 128; }

// A colour a band, one hue each from 160 m to 10 m, grey for the other frequencies:
// darker on a light background, lighter on a dark one.
QColor bandColour(int band, const QPalette &palette) {
    static const int kHues[kSummaryBands - 1] = {0, 30, 120, 210, 270, 320};
    const bool dark = isDark(palette);
    if (band == kOtherBand)
        return dark ? QColor(170, 170, 170) : QColor(110, 110, 110);
    return QColor::fromHsv(kHues[band], dark ? 150 : 210, dark ? 245 : 190);
}

// An axis of whole reports from 0 to at least most, its ticks on whole numbers: 1, 2 or
// 5 times a power of ten apart, some five of them.
void setReportsRange(QValueAxis *axis, int most) {
    const int wanted = std::max(1, (std::max(1, most) + 4) / 5);
    int step = 1;
    for (int power = 1;; power *= 10) {
        if (wanted <= power) { step = power; break; }
        if (wanted <= 2 * power) { step = 2 * power; break; }
        if (wanted <= 5 * power) { step = 5 * power; break; }
    }
    const int top = std::max(step, (most + step - 1) / step * step);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setRange(0, top);
}

}  // namespace

SummaryWindow::SummaryWindow(TForm1 &form1)
    : QDialog(&form1), Form1(form1), m_saveDialog(form1.dialogs(), FileDialog::Kind::Save) {
    setupControls();
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(0);
    connect(m_refreshTimer, &QTimer::timeout, this, &SummaryWindow::refresh);
    // However many changes come in one go, the window is drawn again once.
    connect(&Form1.summary(), &LogSummary::changed, this, &SummaryWindow::refreshSoon);
    connect(&Form1.logCheck(), &LogCheck::marksChanged, this, &SummaryWindow::refreshSoon);
    connect(Form1.RadioButton1, &QAbstractButton::toggled, this, &SummaryWindow::relabel);
    connect(copyButton, &QPushButton::clicked, this, &SummaryWindow::copyTable);
    connect(saveButton, &QPushButton::clicked, this,
            [this] { Form1.errorBox().run(this, [this] { savePng(); }); });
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

    auto *charts = new QHBoxLayout;
    hoursView = new QChartView(new QChart, this);
    continentsView = new QChartView(new QChart, this);
    m_hoursSeries = new QStackedBarSeries;
    m_hoursSeries->setBarWidth(0.9);
    setupChart(hoursView, m_hoursSeries, m_hoursX = new QBarCategoryAxis, m_hoursY = new QValueAxis);
    hoursView->chart()->legend()->setAlignment(Qt::AlignBottom);
    m_continentsSeries = new QBarSeries;
    m_continentsSeries->setLabelsVisible(true);
    m_continentsSeries->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    setupChart(continentsView, m_continentsSeries, m_continentsX = new QBarCategoryAxis,
               m_continentsY = new QValueAxis);
    continentsView->chart()->legend()->setVisible(false);
    m_continentsX->setLabelsAngle(-90);
    charts->addWidget(hoursView, 2);
    charts->addWidget(continentsView, 1);
    layout->addLayout(charts, 1);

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

    resize(kFrameSize - kFrame);
}

void SummaryWindow::relabel() {
    const SummaryCaptions &c = summaryCaptions(Form1.language());
    setWindowTitle(c.window);
    tableTitle->setText(c.tableTitle);
    table->setAccessibleName(c.tableName);
    copyButton->setText(c.copy);
    saveButton->setText(c.savePng);
    closeButton->setText(c.close);
    hoursView->setAccessibleName(c.hoursChart);
    continentsView->setAccessibleName(c.continentsChart);
    refresh();
}

void SummaryWindow::open() {
    // First beside the main window, on its right, or as near there as the screen allows;
    // later where the listener left it.
    if (!m_placed) {
        const QRect main = Form1.frameGeometry();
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
    const Language now = Form1.language();
    const CallData *data = Form1.callData();
    factsLabel->setText(summaryFacts(Form1.summary(), Form1.logCheck(), data && data->countries, now)
                            .join(u'\n'));
    drawHours();
    drawContinents();
}

void SummaryWindow::fillTable() {
    const QList<QStringList> rows = summaryTableRows(Form1.summary(), Form1.language());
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

void SummaryWindow::setupChart(QChartView *view, QAbstractBarSeries *series, QBarCategoryAxis *x,
                               QValueAxis *y) {
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(260);
    QChart *chart = view->chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->addSeries(series);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    y->setLabelFormat(QStringLiteral("%d"));
}

void SummaryWindow::styleChart(QChartView *view) {
    const QPalette &p = palette();
    QChart *chart = view->chart();
    chart->setBackgroundBrush(p.brush(QPalette::Base));
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitleBrush(p.brush(QPalette::Text));
    QFont title = font();
    title.setBold(true);
    chart->setTitleFont(title);
    chart->legend()->setLabelColor(p.color(QPalette::Text));
    chart->legend()->setFont(font());
    view->setBackgroundBrush(p.brush(QPalette::Base));
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsBrush(p.brush(QPalette::Text));
        axis->setLabelsFont(font());
        axis->setTitleBrush(p.brush(QPalette::Text));
        axis->setTitleFont(font());
        axis->setLinePenColor(p.color(QPalette::Mid));
        axis->setGridLineColor(p.color(QPalette::Midlight));
    }
}

void SummaryWindow::drawHours() {
    const Language now = Form1.language();
    const SummaryCaptions &c = summaryCaptions(now);
    hoursView->chart()->setTitle(c.hoursChart);

    const std::vector<HourOfReports> hours = Form1.summary().hours();
    std::vector<std::pair<int, QList<qreal>>> bandBars;  // band, reports of each bar
    QStringList categories;
    int most = 0;
    m_hoursPerBar = 1;
    m_firstHour = 0;
    if (!hours.empty()) {
        const qint64 span = hours.back().hour - hours.front().hour + 1;
        m_hoursPerBar = int((span + kMostBars - 1) / kMostBars);
        m_firstHour = hours.front().hour;
        const qint64 bars = (span + m_hoursPerBar - 1) / m_hoursPerBar;
        std::vector<std::array<int, kSummaryBands>> counts(size_t(bars), std::array<int, kSummaryBands>{});
        for (const HourOfReports &hour : hours)
            for (int band = 0; band < kSummaryBands; ++band)
                counts[size_t((hour.hour - m_firstHour) / m_hoursPerBar)][size_t(band)] += hour.reports[size_t(band)];
        for (int band = 0; band < kSummaryBands; ++band) {
            // Only the bands heard, so that the legend names no empty one.
            if (std::none_of(counts.begin(), counts.end(), [band](const auto &bar) { return bar[size_t(band)] > 0; }))
                continue;
            QList<qreal> values;
            for (const auto &bar : counts)
                values << bar[size_t(band)];
            bandBars.push_back({band, std::move(values)});
        }
        for (qint64 bar = 0; bar < bars; ++bar) {
            const qint64 hour = m_firstHour + bar * m_hoursPerBar;
            // The hour, a day's hours made unique on the next days by invisible marks,
            // since the axis knows a bar by its label; bars of a day or more, their day.
            const QDateTime at = summaryDateTime(hour * 60);
            QString label;
            if (m_hoursPerBar == 1)
                label = at.toString(QStringLiteral("hh")) +
                        QString(qsizetype(hour / 24 - m_firstHour / 24), QChar(0x200B));
            else
                label = at.toString(m_hoursPerBar < 24 ? QStringLiteral("dd.MM hh") : QStringLiteral("yyyy-MM-dd"));
            categories << label;
            int total = 0;
            for (const int n : counts[size_t(bar)])
                total += n;
            most = std::max(most, total);
        }
    }
    // The same bands over the same bars, as after most added reports: only the values
    // that changed are set, which spares the chart its layout.
    const QList<QBarSet *> sets = m_hoursSeries->barSets();
    bool sameBars = m_hoursX->categories() == categories && sets.size() == qsizetype(bandBars.size());
    for (size_t i = 0; sameBars && i < bandBars.size(); ++i)
        sameBars = sets[i]->label() == summaryBandName(bandBars[i].first, now) &&
                   sets[i]->color() == bandColour(bandBars[i].first, palette());
    if (sameBars) {
        for (size_t i = 0; i < bandBars.size(); ++i)
            for (int bar = 0; bar < bandBars[i].second.size(); ++bar)
                if (sets[i]->at(bar) != bandBars[i].second[bar])
                    sets[i]->replace(bar, bandBars[i].second[bar]);
    } else {
        m_hoursSeries->clear();
        for (auto &[band, values] : bandBars) {
            auto *set = new QBarSet(summaryBandName(band, now));
            set->setColor(bandColour(band, palette()));
            set->setBorderColor(bandColour(band, palette()));
            set->append(values);
            m_hoursSeries->append(set);
        }
        m_hoursX->clear();
        m_hoursX->append(categories);
    }
    QString days;
    if (!hours.empty()) {
        const QString first = summaryDateTime(hours.front().hour * 60).toString(QStringLiteral("yyyy-MM-dd"));
        const QString last = summaryDateTime(hours.back().hour * 60).toString(QStringLiteral("yyyy-MM-dd"));
        days = first == last ? first : first + QStringLiteral(" – ") + last;
    }
    m_hoursX->setTitleText(m_hoursPerBar == 1 ? c.hoursAxis.arg(days)
                                              : c.hoursPerBarAxis.arg(days).arg(m_hoursPerBar));
    m_hoursX->setLabelsAngle(categories.size() > 24 ? -90 : 0);
    if (m_hoursY->max() < most || m_hoursY->max() > 2 * std::max(1, most) || !sameBars)
        setReportsRange(m_hoursY, most);
    m_hoursY->setTitleText(c.reportsAxis);
    hoursView->chart()->legend()->setVisible(m_hoursSeries->count() > 0);
    styleChart(hoursView);
}

void SummaryWindow::drawContinents() {
    const Language now = Form1.language();
    const SummaryCaptions &c = summaryCaptions(now);
    continentsView->chart()->setTitle(c.continentsChart);
    m_continentsSeries->clear();
    m_continentsX->clear();

    const LogSummary &summary = Form1.summary();
    auto *set = new QBarSet(c.reportsAxis);
    set->setColor(palette().color(QPalette::Highlight));
    set->setBorderColor(palette().color(QPalette::Highlight));
    set->setLabelColor(palette().color(QPalette::Text));
    QStringList categories;
    int most = 0;
    for (int continent = 0; continent < kSummaryContinents; ++continent) {
        const int n = summary.reportsOnContinent(continent);
        // The unknown place only when some station has it.
        if (continent == kUnknownContinent && n == 0)
            continue;
        categories << continentName(continent, now);
        set->append(n);
        most = std::max(most, n);
    }
    m_continentsSeries->append(set);
    m_continentsX->append(categories);
    // Room above the highest bar for its number.
    setReportsRange(m_continentsY, int(std::ceil(most * 1.15)));
    styleChart(continentsView);
}

void SummaryWindow::copyTable() {
    const CallData *data = Form1.callData();
    QGuiApplication::clipboard()->setText(
        summaryPlainText(Form1.summary(), Form1.logCheck(), data && data->countries, Form1.language()));
}

QImage SummaryWindow::chartsImage() {
    refresh();
    // At the screen's pixel ratio, so that a picture taken at scale 2 is sharp.
    const QPixmap hours = hoursView->grab();
    const QPixmap continents = continentsView->grab();
    const qreal ratio = hours.devicePixelRatio();
    QImage image(QSize(hours.width() + continents.width(), std::max(hours.height(), continents.height())),
                 QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    painter.drawPixmap(0, 0, hours);
    painter.drawPixmap(hours.width(), 0, continents);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

void SummaryWindow::savePng() {
    for (;;) {
        m_saveDialog.fileName = proposedFileName(Form1.Edit1->text(), u".png");
        m_saveDialog.filter = summary_text::kPngFilter.in(Form1.language());
        m_saveDialog.filterIndex = 1;
        if (!m_saveDialog.execute(this))
            return;
        if (QFileInfo::exists(m_saveDialog.fileName)) {
            const Language asked = Form1.language();
            const Answer answer = Form1.dialogs().message(
                this, main_window_text::kFileExists.title.in(asked),
                main_window_text::kFileExists.text.in(asked), MessageIcon::Warning,
                MessageButtons::YesNoCancel);
            if (answer == Answer::No)
                continue;  // the dialog again, with the proposed name
            if (answer != Answer::Yes)
                return;
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        chartsImage().save(&buffer, "PNG");
        writeWholeFile(m_saveDialog.fileName, bytes, Form1.saveFileFactory());
        return;
    }
}

}  // namespace ondalog
