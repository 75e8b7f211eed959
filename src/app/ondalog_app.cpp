#include "app/ondalog_app.h"

#include "header_dialog/tform2.h"
#include "main_window/tform1.h"

namespace ondalog {

Ondalog::Ondalog(Dialogs &dialogs) {
    m_mainWindow = std::make_unique<TForm1>(flags, dialogs);
    Form1 = m_mainWindow.get();
    Form2 = new TForm2(flags, *Form1);  // a child window of the main window, hidden
    Form1->setHeaderDialog(Form2);
}

Ondalog::~Ondalog() = default;

}  // namespace ondalog
