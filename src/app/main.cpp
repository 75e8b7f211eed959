#include "app/application_name.h"
#include "app/build_info.h"
#include "app/command_line.h"
#include "app/ondalog_app.h"
#include "app/remembered_settings.h"
#include "app/user_storage.h"
#include "main_window/tform1.h"
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    ondalog::nameApplication();
    // Settings and the data folder are found by these names.
    QApplication::setOrganizationName(QStringLiteral("Ondalog"));
    QApplication::setApplicationVersion(QString::fromLatin1(ondalog::kVersion));
    // The window belongs to the installed menu entry, whose icon the desktop shows for it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ondalog::kApplicationId));
    // The same icon where the desktop takes it from the window.
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(ondalog::kApplicationId));
    QApplication::setWindowIcon(icon);

    // The buttons of message boxes and file dialogs are the platform's, in the
    // language of the system.
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    const ondalog::CommandLine commandLine = ondalog::readCommandLine(QApplication::arguments());
    if (commandLine.exitCode)
        return *commandLine.exitCode;

    ondalog::UserStorage storage = ondalog::userStorage();
    ondalog::QtDialogs dialogs;
    dialogs.setDirectory(ondalog::RememberedSettings::dialogFolder(*storage.settings));
    ondalog::Ondalog program(dialogs, {storage.settings.get(), storage.recoveryFolder, {}});
    program.Form1->show();
    // A log left unsaved comes first; a file named on the command line is loaded after.
    program.offerRecovery();
    if (!commandLine.fileToLoad.isEmpty())
        program.loadLogNamedAtStart(commandLine.fileToLoad);
    const int result = QApplication::exec();
    ondalog::RememberedSettings::setDialogFolder(*storage.settings, dialogs.directory());
    return result;
}
