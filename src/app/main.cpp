// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_name.h"
#include "command_line/command_line.h"
#include "system/file_size_limit.h"
#include "app/ondalog_app.h"
#include "app/remembered_settings.h"
#include "app/user_storage.h"
#include "base/build_info.h"
#include "main_window/tform1.h"
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

#include <vector>

namespace {

// The arguments as an application may take them: it takes out the options it knows,
// while main()'s own stay whole for the next application.
struct ArgumentCopy {
    explicit ArgumentCopy(int argc, char *argv[], std::vector<const char *> extra = {})
        : pointers(argv, argv + argc) {
        pointers.insert(pointers.end(), extra.begin(), extra.end());
        count = int(pointers.size());
        pointers.push_back(nullptr);
    }
    std::vector<const char *> pointers;
    int count;
    char **values() { return const_cast<char **>(pointers.data()); }
};

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// A terminal may have no display, and Qt's minimal platform needs none.
const std::vector<const char *> kPlatformWithoutDisplay{"-platform", "minimal"};
#else
const std::vector<const char *> kPlatformWithoutDisplay{};  // the system's own is always there
#endif

// Answers --help, --version and refused arguments without the window system, so that
// they work in a terminal without a display; only the window needs one.
ondalog::CommandLine answerCommandLine(int argc, char *argv[]) {
    {
        ArgumentCopy arguments(argc, argv);
        const QCoreApplication terminal(arguments.count, arguments.values());
        const QStringList read = QCoreApplication::arguments();
        if (ondalog::answeredWithoutWindowSystem(read))
            return ondalog::readCommandLine(read);
    }
    // Qt's own options of the window system are known to a window system application
    // alone, and --help-all lists them; one that shows nothing reads them.
    ArgumentCopy arguments(argc, argv, kPlatformWithoutDisplay);
    const QApplication withoutDisplay(arguments.count, arguments.values());
    return ondalog::readCommandLine(QApplication::arguments());
}

}  // namespace

int main(int argc, char *argv[]) {
    // Before anything is written: a write past a file-size limit is told, not fatal.
    ondalog::failWritesPastTheFileSizeLimit();
    ondalog::nameApplication();
    // Settings and the data folder are found by these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Ondalog"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ondalog::kVersion));
    const ondalog::CommandLine commandLine = answerCommandLine(argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;

    QApplication application(argc, argv);
    // The window belongs to the installed menu entry, whose icon the desktop shows for it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ondalog::kApplicationId));
    // The same icon where the desktop takes it from the window.
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(ondalog::kApplicationId));
    QApplication::setWindowIcon(icon);

    // Qt's own words in the windows (the buttons of message boxes, the file dialogs)
    // follow the program's language buttons, not the system: the program sees to it.
    ondalog::UserStorage storage = ondalog::userStorage();
    ondalog::QtDialogs dialogs;
    dialogs.setDirectory(ondalog::RememberedSettings::dialogFolder(*storage.settings));
    ondalog::Ondalog program(dialogs, {storage.settings.get(), storage.recoveryFolder, {}, storage.callData});
    program.Form1->show();
    // A log left unsaved comes first; a file named on the command line is loaded after.
    program.offerRecovery();
    if (!commandLine.fileToLoad.isEmpty())
        program.loadLogNamedAtStart(commandLine.fileToLoad);
    const int result = QApplication::exec();
    ondalog::RememberedSettings::setDialogFolder(*storage.settings, dialogs.directory());
    return result;
}
