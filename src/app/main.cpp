#include "app/application_setup.h"
#include "app/ondalog_app.h"
#include "main_window/tform1.h"
#include "platform/qt_dialogs.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    ondalog::setUpApplication(application);

    ondalog::QtDialogs dialogs;
    ondalog::Ondalog program(dialogs);
    QObject::connect(program.Form1, &ondalog::TForm1::programEndRequested, &application,
                     &QApplication::quit, Qt::QueuedConnection);
    program.Form1->show();
    return QApplication::exec();
}
