// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/enter_presses_buttons.h"

#include <QKeyEvent>
#include <QPushButton>

namespace ondalog {
namespace {

class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->hasFocus())
            return false;
        // A held Enter presses once, as a held Space does.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

}  // namespace

void pressFocusedButtonsOnEnter(QWidget *window) {
    auto *filter = new EnterPressesButton(window);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->installEventFilter(filter);
}

}  // namespace ondalog
