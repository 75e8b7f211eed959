// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/state_flags.h"
#include "log_format/header_block.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace ondalog {

class EditBox;
class Memo;
class TForm1;

// The header dialog: collects the Cabrillo header once per log and appends its lines
// to the main window's log list. Shown modeless over the main window.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2(StateFlags &flags, TForm1 &form1);

    // Relabels the dialog in the current language, shows it and brings it to the front.
    void open();

    // Opens the dialog, application-modal, filled from the header block of the log;
    // its OK then replaces that block in one undoable step instead of appending one.
    void editHeader();
    bool editsHeader() const { return m_editingHeader; }

    // --- Controls, in reading order ---
    QLabel *Label4;        // title of the used call
    EditBox *Edit1;        // used call (required, 1st)
    QLabel *Label2;        // title of the contest's name
    EditBox *Edit10;       // contest's name (required, 4th)
    QLabel *Label8;        // title of the claimed score
    EditBox *Edit7;        // claimed score: digits only
    QLabel *Label1;        // title of the category
    EditBox *Edit9;        // category (required, 5th)
    QLabel *Label5;        // title of the name
    EditBox *Edit2;        // name and surname (required, 2nd)
    QLabel *Label6;        // title of the e-mail
    EditBox *Edit3;        // e-mail
    QLabel *Label7;        // heading over the three address lines
    QLabel *Label11;       // title of the street
    EditBox *Edit4;        // street (required, 3rd)
    QLabel *Label12;       // title of the city
    EditBox *Edit5;        // city (highlighted but optional)
    QLabel *Label13;       // title of the country
    EditBox *Edit6;        // country
    QLabel *Label9;        // title of the operators
    EditBox *Edit8;        // calls of all operators, separated by spaces
    QLabel *Label10;       // title of the soapbox comments
    Memo *Memo1;           // soapbox comments, one SOAPBOX: line per displayed line
    QPushButton *Button3;  // OK: checks the required fields and writes the header
    QPushButton *Button1;  // Cancel: hides the dialog

    // --- Handlers ---
    void FormCreate();
    void jezyk1();
    void Button3Click();  // OK
    void Button1Click();  // Cancel
    void FormCloseQuery(bool &CanClose);
    void Edit7KeyPress(QChar &key);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // What of the main window follows the header, so that undoing the header's
    // change puts it back.
    struct MainWindowState {
        QString swlCall;
        bool swlLocked;
        bool headerWritten;
    };

    void setupControls();
    void setTabOrder();
    void alignAddressTitles();
    HeaderValues fieldValues();
    MainWindowState mainWindowState() const;
    void restore(const MainWindowState &state);
    void writeHeader(const HeaderValues &values);
    void replaceHeader(const HeaderValues &values);
    void endHeaderEditing();
    void becomeModal(bool modal);

    StateFlags &m_flags;
    TForm1 &Form1;
    bool m_editingHeader = false;
};

}  // namespace ondalog
