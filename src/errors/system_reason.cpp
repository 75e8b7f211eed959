// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors/system_reason.h"

#include "errors/system_error_codes.h"

namespace ondalog {
namespace {

struct OwnReason {
    SystemReason::Known reason;
    Bilingual text;
};

// The English texts keep the words the systems use, so that a reason reads the same on
// every system and in every locale.
const OwnReason kOwnReasons[] = {
    {SystemReason::Known::NoSuchFile, {QStringLiteral("nie ma takiego pliku ani folderu"),
                                       QStringLiteral("No such file or directory")}},
    {SystemReason::Known::NoPermission, {QStringLiteral("brak uprawnień"), QStringLiteral("Permission denied")}},
    {SystemReason::Known::NoSpace, {QStringLiteral("brak miejsca na dysku"),
                                    QStringLiteral("No space left on device")}},
    {SystemReason::Known::ReadOnly, {QStringLiteral("system plików jest tylko do odczytu"),
                                     QStringLiteral("Read-only file system")}},
    {SystemReason::Known::ReadOnlyFile, {QStringLiteral("plik jest tylko do odczytu"),
                                         QStringLiteral("the file is read-only")}},
    {SystemReason::Known::Folder, {QStringLiteral("to jest folder, a nie plik"),
                                   QStringLiteral("it is a folder, not a file")}},
    {SystemReason::Known::TooLarge, {QStringLiteral("plik jest za duży"), QStringLiteral("File too large")}},
    {SystemReason::Known::InUse, {QStringLiteral("plik jest otwarty w innym programie"),
                                  QStringLiteral("the file is open in another program")}},
    {SystemReason::Known::Unknown, {QStringLiteral("nieznany błąd"), QStringLiteral("Unknown error")}},
};

std::optional<SystemReason::Known> knownReason(int code) {
    for (const SystemErrorCode &known : systemErrorCodes())
        if (known.code == code)
            return known.reason;
    return std::nullopt;
}

QString withoutFullStop(QString text) {
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

}  // namespace

SystemReason SystemReason::fromErrorCode(int code) {
    return SystemReason(knownReason(code), withoutFullStop(qt_error_string(code)));
}

SystemReason::SystemReason(QString text) : m_text(withoutFullStop(std::move(text))) {
    if (m_text.isEmpty()) {
        m_known = Known::Unknown;
        return;
    }
    for (const SystemErrorCode &known : systemErrorCodes()) {
        if (m_text == withoutFullStop(qt_error_string(known.code))) {
            m_known = known.reason;
            return;
        }
    }
    // Some failures come as the C library tells them, in its words on every system
    // (a full disk on Windows among them): the English texts are those words.
    for (const OwnReason &own : kOwnReasons) {
        if (m_text == own.text.in(Language::English)) {
            m_known = own.reason;
            return;
        }
    }
}

QString SystemReason::in(Language language) const {
    if (m_known)
        for (const OwnReason &reason : kOwnReasons)
            if (reason.reason == *m_known)
                return reason.text.in(language);
    return m_text;
}

}  // namespace ondalog
