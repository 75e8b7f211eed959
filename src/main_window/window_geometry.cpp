// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's size and its place on the screen.
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "platform/fixed_places_scroller.h"
#include "platform/window_fit.h"
#include "screen/window_place.h"

#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

namespace ondalog {
namespace {

// The window's classic place, frame included, and its size with a classic frame round
// the 611 x 437 inside.
constexpr QRect kClassicFrame(190, 106, 619, 464);
// The log list gives up room down to this height before the controls scroll.
constexpr int kShortestList = 60;

}  // namespace

void TForm1::setupResizing() {
    // Every control has its place at the start size, so the window is never smaller, but
    // where the screen is: there the controls scroll.
    m_startSize = size();
    m_listStartSize = ListBox1->size();
    // A lower window takes its room from the log list first, the row below it keeping to
    // the bottom edge.
    const QSize scrolledAbove = m_startSize - QSize(0, m_listStartSize.height() - kShortestList);
    m_scroller = new FixedPlacesScroller(this, scrolledAbove);
    const QRect area = freeAreaAt(kClassicFrame.topLeft());
    setMinimumSize(area.isEmpty() ? m_startSize
                                  : m_startSize.boundedTo(area.size() - (kClassicFrame.size() - m_startSize)));
    for (QWidget *control : std::initializer_list<QWidget *>{RadioButton1, RadioButton2, Button6,
                                                             Button2, Button3, Button5,
                                                             summaryButton})
        m_bottomRow.emplace_back(control, control->y());
}

void TForm1::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (m_bottomRow.empty())
        return;  // still being built
    // The room a larger window gives goes to the log list; the row below it keeps to
    // the bottom edge, every other control to the top left.
    const QSize view = m_scroller->view();
    const QSize growth(std::max(0, view.width() - m_startSize.width()),
                       std::max(view.height() - m_startSize.height(), kShortestList - m_listStartSize.height()));
    ListBox1->resize(m_listStartSize + growth);
    for (const auto &[control, top] : m_bottomRow)
        control->move(control->x(), top + growth.height() - m_scroller->offset().y());
}

void TForm1::placeOnScreen() {
    fitWindow(this, kClassicFrame, kClassicFrame.size() - size());
    // Once shown with its real frame, where that is larger than the classic one.
    QTimer::singleShot(0, this, [this] { keepWindowOnScreen(this); });
}

}  // namespace ondalog
