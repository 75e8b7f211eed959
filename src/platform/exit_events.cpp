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
}

}  // namespace ondalog
