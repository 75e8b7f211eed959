#include "app/application_setup.h"

#include "ui_text/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ondalog {

void setUpApplication(QApplication &application) {
    QApplication::setApplicationName(kApplicationTitle);

    // The buttons of message boxes and file dialogs are the platform's, in the
    // language of the system.
    auto *qtTranslations = new QTranslator(&application);
    if (qtTranslations->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslations);
}

}  // namespace ondalog
