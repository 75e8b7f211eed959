// SPDX-License-Identifier: GPL-3.0-or-later
// The summary's charts, drawn with Qt Charts.
#include "log_summary/summary_window.h"

#include "session/log_summary.h"
#include "session/summary_texts.h"
#include "session/log_session.h"

#include <QBarCategoryAxis>
#include <QHorizontalBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLegend>
#include <QPainter>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace ondalog {
namespace {

// More hours than this are drawn a few hours a bar, so that the bars stay readable.
constexpr qint64 kMostBars = 72;

// The window's font where it can be drawn at any size and angle; else, as where it is
// a bitmap font of Windows, the system's own at the same size.
QFont chartFont(const QFont &font) {
    if (QFontDatabase::isScalable(QFontInfo(font).family()))
        return font;
    QFont scalable = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    scalable.setPointSizeF(font.pointSizeF());
    scalable.setBold(font.bold());
    return scalable;
}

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

bool SummaryWindow::drawsCharts() { return true; }

QLayout *SummaryWindow::setupCharts(QWidget *parent) {
    auto *charts = new QHBoxLayout;
    hoursView = new QChartView(new QChart, parent);
    continentsView = new QChartView(new QChart, parent);
    // Stops of the Tab ring, where a screen reader reads their figures.
    for (QChartView *view : {hoursView, continentsView})
        view->setFocusPolicy(Qt::StrongFocus);
    m_hoursSeries = new QStackedBarSeries;
    m_hoursSeries->setBarWidth(0.9);
    setupChart(hoursView, m_hoursSeries, m_hoursX = new QBarCategoryAxis, m_hoursY = new QValueAxis,
               Qt::Horizontal);
    hoursView->chart()->legend()->setAlignment(Qt::AlignBottom);
    // Bars lying across, the continents' names down the left, where each name has the
    // width it needs: under the bars of the narrow chart each had a few pixels, and a
    // name elided to "..." and turned on its side read as a column of dots.
    m_continentsSeries = new QHorizontalBarSeries;
    m_continentsSeries->setLabelsVisible(true);
    m_continentsSeries->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    setupChart(continentsView, m_continentsSeries, m_continentsX = new QBarCategoryAxis,
               m_continentsY = new QValueAxis, Qt::Vertical);
    continentsView->chart()->legend()->setVisible(false);
    charts->addWidget(hoursView, 3);
    charts->addWidget(continentsView, 2);
    // Wide enough for the longest name beside its bar; a narrower window scrolls.
    int longest = 0;
    for (const Language language : {Language::Polish, Language::English})
        for (int continent = 0; continent < kSummaryContinents; ++continent)
            longest = std::max(longest, fontMetrics().horizontalAdvance(continentName(continent, language)));
    continentsView->setMinimumWidth(2 * longest + 12 * fontMetrics().averageCharWidth());
    return charts;
}

void SummaryWindow::relabelCharts() {
    const SummaryCaptions &c = summaryCaptions(m_session.language());
    hoursView->setAccessibleName(c.hoursChart);
    continentsView->setAccessibleName(c.continentsChart);
}

void SummaryWindow::showChartWords(const QString &hours, const QString &continents) {
    const std::pair<QChartView *, const QString *> described[] = {{hoursView, &hours}, {continentsView, &continents}};
    for (const auto &[view, words] : described)
        view->setAccessibleDescription(*words);
}

void SummaryWindow::setupChart(QChartView *view, QAbstractBarSeries *series, QBarCategoryAxis *x,
                               QValueAxis *y, Qt::Orientation categoriesAlong) {
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(260);
    QChart *chart = view->chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->addSeries(series);
    const bool down = categoriesAlong == Qt::Vertical;
    chart->addAxis(x, down ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(y, down ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    y->setLabelFormat(QStringLiteral("%d"));
    // Labels drawn whole: the chart elides one that it finds too wide for its room to
    // "...", and under Wine it found every name too wide, however much room it had.
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(x), static_cast<QAbstractAxis *>(y)})
        axis->setTruncateLabels(false);
}

void SummaryWindow::styleChart(QChartView *view) {
    const QPalette &p = palette();
    QChart *chart = view->chart();
    chart->setBackgroundBrush(p.brush(QPalette::Base));
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitleBrush(p.brush(QPalette::Text));
    const QFont text = chartFont(font());
    QFont title = text;
    title.setBold(true);
    chart->setTitleFont(title);
    chart->legend()->setLabelColor(p.color(QPalette::Text));
    chart->legend()->setFont(text);
    view->setBackgroundBrush(p.brush(QPalette::Base));
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsBrush(p.brush(QPalette::Text));
        axis->setLabelsFont(text);
        axis->setTitleBrush(p.brush(QPalette::Text));
        axis->setTitleFont(text);
        axis->setLinePenColor(p.color(QPalette::Mid));
        axis->setGridLineColor(p.color(QPalette::Midlight));
    }
}

void SummaryWindow::drawHours() {
    const Language now = m_session.language();
    const SummaryCaptions &c = summaryCaptions(now);
    hoursView->chart()->setTitle(c.hoursChart);

    const std::vector<HourOfReports> hours = m_session.summary().hours();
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
    const Language now = m_session.language();
    const SummaryCaptions &c = summaryCaptions(now);
    continentsView->chart()->setTitle(c.continentsChart);
    m_continentsSeries->clear();

    const LogSummary &summary = m_session.summary();
    auto *set = new QBarSet(c.reportsAxis);
    set->setColor(palette().color(QPalette::Highlight));
    set->setBorderColor(palette().color(QPalette::Highlight));
    set->setLabelColor(palette().color(QPalette::Text));
    set->setLabelFont(chartFont(font()));
    QStringList categories;
    int most = 0;
    // From the bottom up, so that they read from Africa down.
    for (int continent = kSummaryContinents - 1; continent >= 0; --continent) {
        const int n = summary.reportsOnContinent(continent);
        // The unknown place only when some station has it.
        if (continent == kUnknownContinent && n == 0)
            continue;
        categories << continentName(continent, now);
        set->append(n);
        most = std::max(most, n);
    }
    m_continentsSeries->append(set);
    // Given again only when they change, which spares the chart its layout.
    if (m_continentsX->categories() != categories)
        m_continentsX->setCategories(categories);
    // Room beyond the longest bar for its number.
    setReportsRange(m_continentsY, int(std::ceil(most * 1.15)));
    styleChart(continentsView);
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

}  // namespace ondalog
