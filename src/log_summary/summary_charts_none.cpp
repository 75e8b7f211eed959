// SPDX-License-Identifier: GPL-3.0-or-later
// The summary in a build without Qt Charts: the table and the facts, and a note where
// the charts would be.
#include "log_summary/summary_window.h"

#include "session/summary_texts.h"
#include "session/log_session.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>

namespace ondalog {

bool SummaryWindow::drawsCharts() { return false; }

QLayout *SummaryWindow::setupCharts() {
    auto *charts = new QHBoxLayout;
    m_noChartsNote = new QLabel(this);
    m_noChartsNote->setWordWrap(true);
    m_noChartsNote->setAlignment(Qt::AlignCenter);
    charts->addWidget(m_noChartsNote);
    return charts;
}

void SummaryWindow::relabelCharts() { m_noChartsNote->setText(summary_text::kNoCharts.in(m_session.language())); }

void SummaryWindow::drawHours() {}

void SummaryWindow::drawContinents() {}

QImage SummaryWindow::chartsImage() { return {}; }

}  // namespace ondalog
