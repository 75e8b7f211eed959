// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/exit_events.h"

#include "platform/edit_box.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace ondalog {
namespace {

bool g_installed = false;
bool g_running = false;

// For each window, the control that held its focus when we last looked. A window that
// is not active moves its focus without telling anyone (a dialog's OK putting the
// cursor into a field of the main window); comparing with this when the focus shows
// up in the window again finds such moves too.
QHash<const QWidget *, QPointer<QWidget>> &lastFocus() {
    static QHash<const QWidget *, QPointer<QWidget>> focus;
    return focus;
}

// Keeps from a control the mouse press that asked for the focus which an exit event has
// just refused. The press is delivered after the focus moved, and the exit event's
// message box took the release: a button would be left drawn pressed, waiting for a
// release that never comes. Lives only while that press is being delivered.
class RefusedPress : public QObject {
public:
    explicit RefusedPress(QWidget *target) : m_target(target) {
        qApp->installEventFilter(this);
        deleteLater();  // once control is back in the event loop: the press is over
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *widget = qobject_cast<QWidget *>(receiver);
        return widget && m_target && (widget == m_target || m_target->isAncestorOf(widget));
    }

private:
    QPointer<QWidget> m_target;
};

}  // namespace

void ExitEvents::install() {
    if (g_installed || !qApp)
        return;
    g_installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &ExitEvents::focusChanged);
}

bool ExitEvents::running() { return g_running; }

void ExitEvents::focusChanged(QWidget *, QWidget *now) {
    if (!now)
        return;
    const bool byMousePress = QGuiApplication::mouseButtons() != Qt::NoButton;
    QWidget *window = now->window();
    QPointer<QWidget> &last = lastFocus()[window];
    QWidget *const left = last.data();
    last = now;
    auto *box = qobject_cast<EditBox *>(left);
    if (!box || box == now || g_running)
        return;
    {
        struct Running {
            Running() { g_running = true; }
            ~Running() { g_running = false; }
        } running;
        box->runExit();
    }
    // A check that failed put the focus back, perhaps while a box had the window
    // inactive: take the window's focus as it now stands.
    lastFocus()[window] = window->focusWidget();
    if (byMousePress && QApplication::focusWidget() != now)
        new RefusedPress(now);
}

}  // namespace ondalog
