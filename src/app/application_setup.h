#pragma once

class QApplication;

namespace ondalog {

// Names the application and loads the platform's translations of the standard buttons
// of message boxes and file dialogs. Sets no display name: the window system would add
// it to the title of every window and message box.
void setUpApplication(QApplication &application);

}  // namespace ondalog
