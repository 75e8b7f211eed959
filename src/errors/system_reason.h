// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"

#include <QString>

#include <optional>

namespace ondalog {

// Why the system refused a file operation, told in the current language. The reasons a
// log file commonly meets (no such file, no permission, no space, a read-only file
// system or file, a folder where a file was expected, a file too large, a file another
// program holds open) have texts of the program's own; any other keeps the system's text.
class SystemReason {
public:
    // The reasons told in the program's own words, whatever system gave them.
    enum class Known {
        NoSuchFile,
        NoPermission,
        NoSpace,
        ReadOnly,      // the file system
        ReadOnlyFile,  // the file alone
        Folder,
        TooLarge,
        InUse,
        Unknown
    };

    // From the system's error code (errno; GetLastError() on Windows), read right
    // after the call that failed.
    static SystemReason fromErrorCode(int code);

    // From a text Qt or the system gave, such as a device's errorString(). A text that
    // is the system's own for one of the reasons above is told as that reason: Qt gives
    // the text but not the error code, and errno may no longer hold it.
    SystemReason(QString text);  // implicit: every errorString() is a reason

    explicit SystemReason(Known known) : m_known(known) {}

    QString in(Language language) const;

private:
    SystemReason(std::optional<Known> known, QString text)
        : m_known(known), m_text(std::move(text)) {}

    std::optional<Known> m_known;  // none when the reason has no text of the program's own
    QString m_text;                // the system's text, without a full stop
};

}  // namespace ondalog
