#include "app/ondalog_app.h"

#include "header_dialog/tform2.h"
#include "main_window/tform1.h"

#include <QCoreApplication>

namespace ondalog {

Ondalog::Ondalog(Dialogs &dialogs) {
    m_mainWindow = std::make_unique<TForm1>(flags, dialogs);
    Form1 = m_mainWindow.get();
    Form2 = new TForm2(flags, *Form1);  // a child window of the main window, hidden
    Form1->setHeaderDialog(Form2);
    // The message loop ends without closing the windows first: closing them would run
    // the main window's close query and ask about an unsaved log a second time.
    QObject::connect(Form1, &TForm1::programEndRequested, Form1, [] { QCoreApplication::exit(0); });
}

Ondalog::~Ondalog() = default;

void Ondalog::loadLogNamedAtStart(const QString &path) {
    // The Open dialog then offers this file, as after a load through it.
    Form1->OpenDialog1.fileName = path;
    Form1->errorBox().run(Form1, [this, &path] { Form1->loadLog(path); });
}

}  // namespace ondalog
