// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/modal_windows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ondalog {
namespace {

class ModalWindowKeeper : public QObject {
public:
    explicit ModalWindowKeeper(QWidget *mainWindow) : QObject(mainWindow), m_main(mainWindow) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::WindowStateChange && event->type() != QEvent::WindowActivate)
            return false;
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow())
            return false;
        if (window == m_main) {
            if (!m_main->isMinimized())
                bringModalWindowBackLater();
        } else if (event->type() == QEvent::WindowStateChange && window->isModal() &&
                   window->isMinimized() && !m_main->isMinimized()) {
            m_main->setWindowState(m_main->windowState() | Qt::WindowMinimized);
        }
        return false;
    }

private:
    // After the event that asked for it: raising and activating from inside an
    // activation or a state change would be undone by the rest of it.
    void bringModalWindowBackLater() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_main)
            return;
        QTimer::singleShot(0, this, [this, modal = QPointer<QWidget>(modal)] {
            if (!modal || !modal->isVisible() || modal != QApplication::activeModalWidget() ||
                m_main->isMinimized())
                return;
            if (modal->isMinimized())
                modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
            modal->raise();
            modal->activateWindow();
        });
    }

    QWidget *m_main;
};

}  // namespace

void withoutMinimizeButton(QWidget *window) {
    const Qt::WindowFlags type = window->windowFlags() & Qt::WindowType_Mask;
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void keepModalWindowsWith(QWidget *mainWindow) { new ModalWindowKeeper(mainWindow); }

}  // namespace ondalog
