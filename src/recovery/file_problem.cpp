// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/file_problem.h"

#include <QDir>

namespace ondalog::recovery {

QString FileProblem::in(Language language) const {
    const QString reason = m_system ? m_system->in(language) : m_own.in(language);
    if (m_path.isEmpty())
        return reason;
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path), reason);
}

}  // namespace ondalog::recovery
