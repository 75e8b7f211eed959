// Renders the main window in Polish and in English into PNG files for the README.
#include "app/ondalog_app.h"
#include "main_window/tform1.h"
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(folder);

    ondalog::QtDialogs dialogs;
    ondalog::Ondalog program(dialogs);
    program.Form1->show();
    QApplication::processEvents();
    bool ok = program.Form1->grab().save(QDir(folder).filePath(QStringLiteral("main-window-pl.png")));
    program.Form1->RadioButton2->click();
    QApplication::processEvents();
    ok = program.Form1->grab().save(QDir(folder).filePath(QStringLiteral("main-window-en.png"))) && ok;
    return ok ? 0 : 1;
}
