#include "app/ondalog_app.h"
#include "app/remembered_settings.h"
#include "app/user_storage.h"
#include "main_window/tform1.h"
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    // Settings and the data folder are found by these names.
    QApplication::setOrganizationName(QStringLiteral("Ondalog"));
    QApplication::setApplicationName(ondalog::kApplicationTitle);
    QApplication::setApplicationDisplayName(ondalog::kApplicationTitle);

    // The buttons of message boxes and file dialogs are the platform's, in the
    // language of the system.
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    ondalog::UserStorage storage = ondalog::userStorage();
    ondalog::QtDialogs dialogs;
    dialogs.setDirectory(ondalog::RememberedSettings::dialogFolder(*storage.settings));
    ondalog::Ondalog program(dialogs, {storage.settings.get(), storage.recoveryFolder, {}});
    program.Form1->show();
    program.offerRecovery();
    const int result = QApplication::exec();
    ondalog::RememberedSettings::setDialogFolder(*storage.settings, dialogs.directory());
    return result;
}
