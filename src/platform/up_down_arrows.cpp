// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/up_down_arrows.h"

#include <QToolButton>

#include <algorithm>

namespace ondalog {
namespace {

QToolButton *makeArrow(QWidget *parent, Qt::ArrowType type) {
    auto *button = new QToolButton(parent);
    button->setArrowType(type);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    return button;
}

}  // namespace

UpDownArrows::UpDownArrows(QWidget *parent)
    : QWidget(parent), m_up(makeArrow(this, Qt::UpArrow)), m_down(makeArrow(this, Qt::DownArrow)) {
    setFocusPolicy(Qt::NoFocus);
    connect(m_up, &QToolButton::clicked, this, [this] { click(Arrow::Up); });
    connect(m_down, &QToolButton::clicked, this, [this] { click(Arrow::Down); });
}

void UpDownArrows::setRange(int minimum, int maximum) {
    m_min = minimum;
    m_max = std::max(minimum, maximum);
    setPosition(m_position);
}

void UpDownArrows::setPosition(int position) { m_position = std::clamp(position, m_min, m_max); }

void UpDownArrows::click(Arrow arrow) {
    const int moved = m_position + (arrow == Arrow::Up ? 1 : -1);
    if (moved < m_min || moved > m_max)
        return;
    m_position = moved;
    emit clicked(arrow);
}

void UpDownArrows::resizeEvent(QResizeEvent *) {
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

}  // namespace ondalog
