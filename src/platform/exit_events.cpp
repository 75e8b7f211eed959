#include "platform/exit_events.h"

#include "platform/edit_box.h"

#include <QApplication>
#include <QPointer>

namespace ondalog {
namespace {

bool g_installed = false;
bool g_running = false;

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

void ExitEvents::focusChanged(QWidget *old, QWidget *now) {
    auto *box = qobject_cast<EditBox *>(old);
    if (!box || !now || g_running || old->window() != now->window())
        return;
    const bool byMousePress = QGuiApplication::mouseButtons() != Qt::NoButton;
    {
        struct Running {
            Running() { g_running = true; }
            ~Running() { g_running = false; }
        } running;
        box->runExit();
    }
    if (byMousePress && QApplication::focusWidget() != now)
        new RefusedPress(now);
}

}  // namespace ondalog
