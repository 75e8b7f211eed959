// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/error_box.h"
#include "platform/file_dialog.h"

#include <QDialog>

class QScrollArea;
class QVBoxLayout;
class QTimer;

namespace ondalog {

class LogSession;

// What the windows beside the main window share (the ADIF export, the summary): the
// classic font, one redrawing however many changes come in one go, the labels in the
// session's language as it changes, the first place beside the main window, and the
// saves whose errors go to the error box.
class SideWindow : public QDialog {
    Q_OBJECT
public:
    SideWindow(LogSession &session, Dialogs &dialogs, QWidget *mainWindow);

protected:
    // Draws the window from the session; relabels it in the session's language.
    virtual void refresh() = 0;
    virtual void relabel() = 0;

    // Runs refresh once, soon, while the window is shown.
    void refreshWhenShown();
    void stopRefreshTimer();

    bool isPlaced() const { return m_placed; }
    // The first place: the frame's corner there, large enough for the controls the body
    // scrolls but no larger than the screen's free area.
    void placeFirst(QPoint corner, QScrollArea *body, QSize frameSize, QSize frame);
    // Shows the window on the screen, in front, as wide as the controls the body scrolls
    // need in the language it speaks now.
    void showInFront(QScrollArea *body);
    QRect mainWindowFrame() const;

    // The window laid out as a scroll area of all but its buttons, so that on a small
    // screen it fits and its buttons stay in view: `controls` takes what scrolls (their
    // parent is `body`), `window` the buttons below.
    struct ScrollingLayout {
        QScrollArea *area;
        QWidget *body;
        QVBoxLayout *controls;
        QVBoxLayout *window;
    };
    ScrollingLayout layOutScrolling();

    // A handler run as the window system runs one: an error that escapes goes to the
    // error box.
    template <class Handler>
    void guarded(Handler handler) {
        m_errorBox.run(this, handler);
    }

    LogSession &m_session;
    Dialogs &m_dialogs;
    ErrorBox m_errorBox;
    FileDialog m_saveDialog;

private:
    QTimer *m_refreshTimer;
    bool m_placed = false;
};

}  // namespace ondalog
