// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's size and its place on the screen.
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "screen/window_place.h"

#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

namespace ondalog {
namespace {

// The window's classic place, frame included, and its size with a classic frame round
// the 611 x 437 inside.
constexpr QRect kClassicFrame(190, 106, 619, 464);

}  // namespace

void TForm1::setupResizing() {
    // Every control has its place at the start size, so the window is never smaller.
    setMinimumSize(size());
    m_listStartSize = ListBox1->size();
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
    const QSize growth = (size() - minimumSize()).expandedTo(QSize(0, 0));
    ListBox1->resize(m_listStartSize + growth);
    for (const auto &[control, top] : m_bottomRow)
        control->move(control->x(), top + growth.height());
}

void TForm1::placeOnScreen() {
    move(ondalog::placeOnScreen(kClassicFrame));
}

}  // namespace ondalog
