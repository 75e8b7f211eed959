// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors/app_error.h"

#include <QDir>

namespace ondalog {

FileError::FileError(Operation operation, QString path, SystemReason reason)
    : m_operation(operation), m_path(std::move(path)), m_reason(std::move(reason)) {}

QString FileError::describe(Language language) const {
    static const Bilingual kOpen{QStringLiteral("Nie można otworzyć pliku %1: %2."),
                                 QStringLiteral("Cannot open file %1: %2.")};
    static const Bilingual kRead{QStringLiteral("Nie można odczytać pliku %1: %2."),
                                 QStringLiteral("Cannot read file %1: %2.")};
    static const Bilingual kWrite{QStringLiteral("Nie można zapisać pliku %1: %2."),
                                  QStringLiteral("Cannot write file %1: %2.")};
    const Bilingual &form = m_operation == Operation::Open   ? kOpen
                            : m_operation == Operation::Read ? kRead
                                                             : kWrite;
    return form.in(language).arg(QDir::toNativeSeparators(m_path), m_reason.in(language));
}

QString NotAFileError::describe(Language language) const {
    static const Bilingual kFolder{
        QStringLiteral("Nie można otworzyć pliku %1: to jest folder, a nie plik."),
        QStringLiteral("Cannot open file %1: it is a folder, not a file.")};
    static const Bilingual kNamedPipe{
        QStringLiteral("Nie można otworzyć pliku %1: to jest potok nazwany, a nie zwykły plik."),
        QStringLiteral("Cannot open file %1: it is a named pipe, not a regular file.")};
    static const Bilingual kDevice{
        QStringLiteral("Nie można otworzyć pliku %1: to jest urządzenie, a nie zwykły plik."),
        QStringLiteral("Cannot open file %1: it is a device, not a regular file.")};
    static const Bilingual kOther{
        QStringLiteral("Nie można otworzyć pliku %1: to nie jest zwykły plik."),
        QStringLiteral("Cannot open file %1: it is not a regular file.")};
    const Bilingual &form = m_kind == Kind::Folder      ? kFolder
                            : m_kind == Kind::NamedPipe ? kNamedPipe
                            : m_kind == Kind::Device    ? kDevice
                                                        : kOther;
    return form.in(language).arg(QDir::toNativeSeparators(m_path));
}

QString ConversionError::describe(Language language) const {
    static const Bilingual kForm{QStringLiteral("„%1” nie jest poprawną liczbą całkowitą."),
                                 QStringLiteral("'%1' is not a valid whole number.")};
    return kForm.in(language).arg(m_text);
}

int toWholeNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool ok = false;
    const QStringView rest = text.mid(i);
    const bool plainDigits =
        !rest.isEmpty() &&
        std::all_of(rest.begin() + ((rest[0] == u'-' || rest[0] == u'+') ? 1 : 0), rest.end(),
                    [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int value = plainDigits ? rest.toInt(&ok, 10) : 0;
    if (!ok)
        throw ConversionError(text.toString());
    return value;
}

}  // namespace ondalog
