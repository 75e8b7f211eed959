// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollBar;
class QWidget;

namespace ondalog {

// Lets a window whose controls stand at fixed places be made smaller than the room they
// take, as on a small screen or one scaled up: scroll bars come at its right and bottom
// edges, the controls move under them, and the control that takes the focus is
// scrolled into view. At full size nothing moves and no bar shows.
class FixedPlacesScroller : public QObject {
    Q_OBJECT
public:
    // `content`: the size at which every control of the window has its place.
    FixedPlacesScroller(QWidget *window, QSize content);

    // The room the controls take, as it changes.
    void setContent(QSize content);

    // How far the controls are scrolled: (0, 0) at the top left.
    QPoint offset() const { return m_offset; }
    // The part of the window the controls show in, the bars left out.
    QSize view() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layBars();
    void scrollTo(QPoint offset);
    void showFocused(QWidget *focused);

    QWidget *m_window;
    QSize m_content;
    QScrollBar *m_across;
    QScrollBar *m_down;
    QPoint m_offset;
};

}  // namespace ondalog
