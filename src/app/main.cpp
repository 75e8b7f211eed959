#include "app/application_name.h"
#include "app/ondalog_app.h"
#include "main_window/tform1.h"
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    ondalog::nameApplication();

    // The buttons of message boxes and file dialogs are the platform's, in the
    // language of the system.
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    ondalog::QtDialogs dialogs;
    ondalog::Ondalog program(dialogs);
    QObject::connect(program.Form1, &ondalog::TForm1::programEndRequested, &application,
                     &QApplication::quit, Qt::QueuedConnection);
    program.Form1->show();
    return QApplication::exec();
}
