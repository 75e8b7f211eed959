#include "platform/exit_events.h"

#include "platform/edit_box.h"

#include <QApplication>

namespace ondalog {
namespace {

bool g_installed = false;
bool g_running = false;

}  // namespace

void ExitEvents::install() {
    if (g_installed || !qApp)
        return;
    g_installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &ExitEvents::focusChanged);
}

bool ExitEvents::running() { return g_running; }

void ExitEvents::focusChanged(QWidget *old, QWidget *now) {
    auto *box = qobject_cast<EditBox *>(old);
    if (!box || !now || g_running || old->window() != now->window())
        return;
    struct Running {
        Running() { g_running = true; }
        ~Running() { g_running = false; }
    } running;
    box->runExit();
}

}  // namespace ondalog
