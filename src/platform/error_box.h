// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errors/app_error.h"
#include "platform/dialogs.h"

#include <functional>

namespace ondalog {

// The application's top-level error box. An AppError that no handler catches ends the
// running handler and every handler that called it; it is shown here, once, with the
// application title, the error icon and an OK button, and the program keeps running.
class ErrorBox {
public:
    ErrorBox(Dialogs &dialogs, std::function<Language()> language)
        : m_dialogs(dialogs), m_language(std::move(language)) {}

    // Runs an event handler; true when it ran to its end.
    template <class Handler>
    bool run(QWidget *parent, Handler &&handler) {
        try {
            handler();
            return true;
        } catch (const AppError &error) {
            show(parent, error.describe(m_language()));
        } catch (const std::exception &error) {
            show(parent, QString::fromLocal8Bit(error.what()));
        }
        return false;
    }

    void show(QWidget *parent, const QString &description) {
        m_dialogs.message(parent, kApplicationTitle, description, MessageIcon::Error,
                          MessageButtons::Ok);
    }

private:
    Dialogs &m_dialogs;
    std::function<Language()> m_language;
};

}  // namespace ondalog
