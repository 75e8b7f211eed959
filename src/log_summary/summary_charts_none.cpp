// SPDX-License-Identifier: GPL-3.0-or-later
// The summary in a build without Qt Charts: the table and the facts, and a note where
// the charts would be.
#include "log_summary/summary_window.h"

#include "session/summary_texts.h"
#include "session/log_session.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

namespace ondalog {

bool SummaryWindow::drawsCharts() { return false; }

QLayout *SummaryWindow::setupCharts(QWidget *parent) {
    // The note, then what the charts would show, in words: stops of the Tab ring.
    auto *charts = new QVBoxLayout;
    m_noChartsNote = new QLabel(parent);
    m_noChartsNote->setWordWrap(true);
    m_noChartsNote->setAlignment(Qt::AlignCenter);
    charts->addWidget(m_noChartsNote);
    for (QLabel *&words : {std::ref(hoursText), std::ref(continentsText)}) {
        words = new QLabel(parent);
        words->setWordWrap(true);
        words->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        words->setFocusPolicy(Qt::StrongFocus);
        charts->addWidget(words);
    }
    charts->addStretch(1);
    return charts;
}

void SummaryWindow::relabelCharts() { m_noChartsNote->setText(summary_text::kNoCharts.in(m_session.language())); }

void SummaryWindow::showChartWords(const QString &hours, const QString &continents) {
    const SummaryCaptions &c = summaryCaptions(m_session.language());
    const QString separator = QStringLiteral(": ");
    const std::pair<QLabel *, QString> shown[] = {{hoursText, c.hoursChart + separator + hours},
                                                  {continentsText, c.continentsChart + separator + continents}};
    for (const auto &[label, text] : shown) {
        label->setText(text);
        label->setAccessibleName(text);
    }
}

void SummaryWindow::drawHours() {}

void SummaryWindow::drawContinents() {}

QImage SummaryWindow::chartsImage() { return {}; }

}  // namespace ondalog
