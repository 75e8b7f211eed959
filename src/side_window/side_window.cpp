// SPDX-License-Identifier: GPL-3.0-or-later
#include "side_window/side_window.h"

#include "platform/window_fit.h"
#include "session/log_session.h"

#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace ondalog {

// Gives a dialog beside the main window its font, its layout, its place on the screen and its
// redrawing. A derived class supplies refresh and relabel, which run from signals and not from
// this constructor. It passes the scroll area from layOutScrolling to placeFirst and showInFront.
// The main window must not be null, as mainWindowFrame reads the parent.
SideWindow::SideWindow(LogSession &session, Dialogs &dialogs, QWidget *mainWindow)
    : QDialog(mainWindow),
      m_session(session),
      m_dialogs(dialogs),
      m_errorBox(dialogs, [&session] { return session.language(); }),
      m_saveDialog(dialogs, FileDialog::Kind::Save),
      m_refreshTimer(new QTimer(this)) {
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QFont sans(QStringLiteral("MS Sans Serif"), 8);
    sans.setStyleHint(QFont::SansSerif);
    setFont(sans);
    m_refreshTimer->setSingleShot(true);
    // With no delay the timer fires when control is back in the event loop. Starting it again
    // before then only restarts it, so ten changes in one go give one refresh.
    m_refreshTimer->setInterval(0);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] { refresh(); });
    // Relabelled as the main window is, whenever the language changes.
    connect(&m_session, &LogSession::languageChanged, this, [this] { relabel(); });
}

void SideWindow::refreshWhenShown() {
    if (isVisible())
        m_refreshTimer->start();
}

void SideWindow::stopRefreshTimer() { m_refreshTimer->stop(); }

QRect SideWindow::mainWindowFrame() const { return parentWidget()->frameGeometry(); }

void SideWindow::placeFirst(QPoint corner, QScrollArea *body, QSize frameSize, QSize frame) {
    const QSize start = frameSize - frame;
    // The larger of each dimension wins, so the window may grow past frameSize but does not start
    // smaller.
    const QSize inside = start.expandedTo(sizeWithoutScrolling(this, body, start.width()));
    fitWindow(this, QRect(corner, inside + frame), frame);
    m_placed = true;
}

void SideWindow::showInFront(QScrollArea *body) {
    show();
    // The language may have changed since it was last open.
    widenForControls(this, body);
    keepWindowOnScreen(this);
    raise();
    activateWindow();
}

SideWindow::ScrollingLayout SideWindow::layOutScrolling() {
    auto *window = new QVBoxLayout(this);
    auto *area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    auto *body = new QWidget;
    body->setBackgroundRole(QPalette::Button);
    auto *controls = new QVBoxLayout(body);
    controls->setContentsMargins(0, 0, 0, 0);
    // The area takes ownership of the body here, after the body has its layout.
    area->setWidget(body);
    window->addWidget(area, 1);
    return {area, body, controls, window};
}

}  // namespace ondalog
