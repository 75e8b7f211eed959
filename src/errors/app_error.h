// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "errors/system_reason.h"

#include <QString>

#include <exception>

namespace ondalog {

// An error that ends the running handler and every handler that called it; it is
// reported once, in the application's error box, in the language current then.
class AppError : public std::exception {
public:
    // A short description ending with a full stop.
    virtual QString describe(Language language) const = 0;
    const char *what() const noexcept override { return "Ondalog error"; }
};

// A file that could not be opened, read or written.
class FileError : public AppError {
public:
    enum class Operation { Open, Read, Write };

    FileError(Operation operation, QString path, SystemReason reason);
    QString describe(Language language) const override;

    Operation operation() const { return m_operation; }
    const QString &path() const { return m_path; }

private:
    Operation m_operation;
    QString m_path;
    SystemReason m_reason;
};

// A path that names something other than a regular file, which a load does not read.
class NotAFileError : public AppError {
public:
    enum class Kind { Folder, NamedPipe, Device, Other };

    NotAFileError(QString path, Kind kind) : m_path(std::move(path)), m_kind(kind) {}
    QString describe(Language language) const override;

    Kind kind() const { return m_kind; }
    const QString &path() const { return m_path; }

private:
    QString m_path;
    Kind m_kind;
};

// A text that should have been a whole number.
class ConversionError : public AppError {
public:
    explicit ConversionError(QString text) : m_text(std::move(text)) {}
    QString describe(Language language) const override;

private:
    QString m_text;
};

// Reads text as a whole decimal number: leading spaces, an optional sign, digits.
// Throws ConversionError for anything else.
int toWholeNumber(QStringView text);

}  // namespace ondalog
