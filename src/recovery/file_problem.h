// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "errors/system_reason.h"

#include <QString>

#include <optional>

namespace ondalog::recovery {

// A recovery file or folder that could not be used, and why: "file: reason", told in
// the language current when it is shown. The reason is the system's (told as
// SystemReason tells it) or one of the program's own.
class FileProblem {
public:
    FileProblem() = default;
    FileProblem(QString path, SystemReason reason) : m_path(std::move(path)), m_system(std::move(reason)) {}
    FileProblem(QString path, const Bilingual &reason) : m_path(std::move(path)), m_own(reason) {}

    QString in(Language language) const;

private:
    QString m_path;
    std::optional<SystemReason> m_system;
    Bilingual m_own;
};

}  // namespace ondalog::recovery
