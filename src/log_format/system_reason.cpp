// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/system_reason.h"

#include <cerrno>

namespace ondalog {
namespace {

// A reason the system did not tell at all.
constexpr int kUnknown = -1;

struct OwnReason {
    int code;
    Bilingual text;
};

// The English texts keep the words the systems use, so that a reason reads the same on
// every system and in every locale.
const OwnReason kOwnReasons[] = {
    {ENOENT, {QStringLiteral("nie ma takiego pliku ani folderu"),
              QStringLiteral("No such file or directory")}},
    {EACCES, {QStringLiteral("brak uprawnień"), QStringLiteral("Permission denied")}},
    {EPERM, {QStringLiteral("brak uprawnień"), QStringLiteral("Permission denied")}},
    {ENOSPC, {QStringLiteral("brak miejsca na dysku"), QStringLiteral("No space left on device")}},
    {EROFS, {QStringLiteral("system plików jest tylko do odczytu"),
             QStringLiteral("Read-only file system")}},
    {EISDIR, {QStringLiteral("to jest folder, a nie plik"),
              QStringLiteral("it is a folder, not a file")}},
    {EFBIG, {QStringLiteral("plik jest za duży"), QStringLiteral("File too large")}},
    {kUnknown, {QStringLiteral("nieznany błąd"), QStringLiteral("Unknown error")}},
};

const OwnReason *ownReason(int code) {
    for (const OwnReason &reason : kOwnReasons)
        if (reason.code == code)
            return &reason;
    return nullptr;
}

QString withoutFullStop(QString text) {
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

}  // namespace

SystemReason SystemReason::fromErrorCode(int code) {
    return SystemReason(ownReason(code) ? code : 0, withoutFullStop(qt_error_string(code)));
}

SystemReason::SystemReason(QString text) : m_text(withoutFullStop(std::move(text))) {
    if (m_text.isEmpty()) {
        m_code = kUnknown;
        return;
    }
    for (const OwnReason &reason : kOwnReasons) {
        if (reason.code > 0 && m_text == withoutFullStop(qt_error_string(reason.code))) {
            m_code = reason.code;
            break;
        }
    }
}

QString SystemReason::in(Language language) const {
    if (const OwnReason *reason = ownReason(m_code))
        return reason->text.in(language);
    return m_text;
}

}  // namespace ondalog
