// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_text/language.h"

#include <QString>

namespace ondalog {

// Why the system refused a file operation, told in the current language. The reasons a
// log file commonly meets (no such file, no permission, no space, a read-only file
// system, a folder where a file was expected, a file too large) have texts of the
// program's own; any other keeps the system's text.
class SystemReason {
public:
    // From the system's error code (errno), read right after the call that failed.
    static SystemReason fromErrorCode(int code);

    // From a text Qt or the system gave, such as a device's errorString(). A text that
    // is the system's own for one of the reasons above is told as that reason: Qt gives
    // the text but not the error code, and errno may no longer hold it.
    SystemReason(QString text);  // implicit: every errorString() is a reason

    QString in(Language language) const;

private:
    SystemReason(int code, QString text) : m_code(code), m_text(std::move(text)) {}

    int m_code = 0;  // 0 when the reason has no text of the program's own
    QString m_text;  // the system's text, without a full stop
};

}  // namespace ondalog
