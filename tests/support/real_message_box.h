// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace ondalog::testing {

// Runs action on the next real message box as soon as it is shown, from inside the
// box's own event loop, as a user at the screen would act on it.
inline void whenMessageBoxShown(std::function<void(QMessageBox *)> action) {
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(box);
    });
    poll->start();
}

// Runs action on every real message box shown from now on, each once, until the
// returned poll is destroyed.
inline std::unique_ptr<QTimer> onEveryMessageBox(std::function<void(QMessageBox *)> action) {
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(5);
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(),
                     [action, handled = QPointer<QMessageBox>()]() mutable {
                         auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                         if (!box || !box->isVisible() || box == handled)
                             return;
                         handled = box;
                         action(box);
                     });
    poll->start();
    return poll;
}

// Presses a key as the user does: at the widget that has the focus in the box.
inline QWidget *keyTarget(QMessageBox *box) {
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == box ? focus : box;
}

}  // namespace ondalog::testing
