// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "side_window/side_window.h"

class QAbstractButton;
class QBarCategoryAxis;
class QHorizontalBarSeries;
class QAbstractBarSeries;
class QChartView;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QStackedBarSeries;
class QTableWidget;
class QTimer;
class QValueAxis;

namespace ondalog {

class LogSession;

// The summary window: the night at a glance. The reports of the log by band and mode
// with the stations, countries and continents heard, when they were heard, the log
// check's marks, and two charts: reports per hour (UTC) by band, and per continent.
// Modeless beside the main window, its parent; it speaks the session's language as it
// changes, and follows the log while it is open, from the counts the session keeps.
class SummaryWindow : public SideWindow {
    Q_OBJECT
public:
    SummaryWindow(LogSession &session, Dialogs &dialogs, QWidget *mainWindow);

    // Labels the window in the current language, shows it and brings it to the front.
    void open() override;
    // The Copy button: the table and the facts as text on the clipboard.
    void copyTable();
    // The Save as PNG button: the Save dialog, then both charts in one picture, written
    // through the log's own durable save.
    void savePng();
    // Both charts side by side, as the PNG holds them; none in a build without charts.
    QImage chartsImage();

    // --- Controls, in reading order ---
    QLabel *tableTitle;          // title of the table
    QTableWidget *table;         // band x mode, with stations, countries and continents
    QLabel *factsLabel;          // first and last report, gap, best hour, marks
    // The charts, each a stop of the Tab ring that a screen reader names by its title
    // and describes by its figures in words.
    QChartView *hoursView = nullptr;       // reports per hour, stacked by band
    QChartView *continentsView = nullptr;  // reports per continent
    // In a build without charts, their figures in words where they would be.
    QLabel *hoursText = nullptr;
    QLabel *continentsText = nullptr;
    QPushButton *copyButton;     // the table as text
    QPushButton *saveButton;     // the charts as PNG
    QPushButton *closeButton;    // hides the window

    // The charts' series, as they stand.
    QStackedBarSeries *hoursSeries() const { return m_hoursSeries; }
    QHorizontalBarSeries *continentsSeries() const { return m_continentsSeries; }
    // The hours one bar of the hours chart stands for.
    int hoursPerBar() const { return m_hoursPerBar; }
    // The first hour of the first bar (hours since the start of the calendar).
    qint64 firstHour() const { return m_firstHour; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupControls();
    void relabel() override;
    void refreshSoon();
    void refresh() override;
    void fillTable();
    // The charts' part, built with Qt Charts where the build has it
    // (summary_charts_qt.cpp), else a note in their place (summary_charts_none.cpp).
    static bool drawsCharts();
    QLayout *setupCharts(QWidget *parent);
    void relabelCharts();
    // The figures of both charts in words, as they stand: shown or described.
    void showChartWords(const QString &hours, const QString &continents);
    void drawHours();
    void drawContinents();
    // A chart with its series and its two axes, made once and filled at each refresh:
    // the categories along the bottom or down the left.
    void setupChart(QChartView *view, QAbstractBarSeries *series, QBarCategoryAxis *x, QValueAxis *y,
                    Qt::Orientation categoriesAlong);
    // Colours and fonts of a chart in the window's palette.
    void styleChart(QChartView *view);

    QScrollArea *m_body;  // all but the buttons: scrolls when the window is small
    QAbstractButton *m_corner = nullptr;  // the table's corner, above the bands
    QStackedBarSeries *m_hoursSeries = nullptr;
    QBarCategoryAxis *m_hoursX = nullptr;
    QValueAxis *m_hoursY = nullptr;
    QHorizontalBarSeries *m_continentsSeries = nullptr;
    QBarCategoryAxis *m_continentsX = nullptr;
    QValueAxis *m_continentsY = nullptr;
    QLabel *m_noChartsNote = nullptr;  // in place of the charts, in a build without them
    int m_hoursPerBar = 1;
    qint64 m_firstHour = 0;
    bool m_stale = true;  // the log changed since the window was last drawn
};

}  // namespace ondalog
