#pragma once

#include "app/state_flags.h"

#include <QString>

#include <memory>

namespace ondalog {

class Dialogs;
class TForm1;
class TForm2;

// The running program: the state flags and the two windows, created in their order.
// The main window comes first; the header dialog, created hidden after it, reads the
// main window's language when it labels itself.
class Ondalog {
public:
    explicit Ondalog(Dialogs &dialogs);
    ~Ondalog();

    // Loads the log file named on the command line, as if the listener had chosen it in
    // the Load button's Open dialog; an error shows the usual error box.
    void loadLogNamedAtStart(const QString &path);

    StateFlags flags;
    TForm1 *Form1 = nullptr;  // the main window; owns the header dialog
    TForm2 *Form2 = nullptr;  // the header dialog

private:
    std::unique_ptr<TForm1> m_mainWindow;
};

}  // namespace ondalog
