// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QToolButton;

namespace ondalog {

// A pair of up and down arrows holding a position within a range, tied to no edit
// box. A click moves the position by one and then reports the arrow; at the end of
// the range the position is held and nothing is reported (no wrap-around). The
// arrows are no tab stop and clicking them leaves the focus where it is.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    enum class Arrow { Up, Down };

    explicit UpDownArrows(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }

    // Sets the position, held at the nearer end of the range.
    void setPosition(int position);
    int position() const { return m_position; }

    // A click on one arrow, as the user makes it.
    void click(Arrow arrow);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    // After the position moved by a click.
    void clicked(ondalog::UpDownArrows::Arrow arrow);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
};

}  // namespace ondalog
