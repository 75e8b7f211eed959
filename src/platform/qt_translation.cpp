// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace ondalog {

QtTranslation::QtTranslation() {
    // Qt's folder of translations; on Windows the program's zip and installer put the
    // file into a folder beside the program, which a Qt of another prefix would miss.
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString &folder : folders) {
        if (m_polish.load(QStringLiteral("qtbase_pl"), folder)) {
            m_hasPolish = true;
            break;
        }
    }
}

QtTranslation::~QtTranslation() { follow(Language::English); }

void QtTranslation::follow(Language language) {
    const bool polish = language == Language::Polish && m_hasPolish;
    if (polish == m_installed)
        return;
    // Either tells every window that the language changed: Qt's widgets take their
    // words again, the program's own keep theirs.
    if (polish)
        QCoreApplication::installTranslator(&m_polish);
    else
        QCoreApplication::removeTranslator(&m_polish);
    m_installed = polish;
}

}  // namespace ondalog
