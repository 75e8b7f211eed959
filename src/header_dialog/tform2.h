// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_format/header_block.h"
#include "platform/error_box.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace ondalog {

class EditBox;
class LogSession;
class Memo;

// The header dialog: collects the Cabrillo header once per log and appends its lines
// to the log. Shown modeless over the main window, its parent.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2(LogSession &session, Dialogs &dialogs, QWidget *mainWindow);

    // Relabels the dialog in the current language, shows it and brings it to the front.
    void open();
    // Opens it with the used call proposed, as leaving the SWL call field does.
    void openWithUsedCall(const QString &call);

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

signals:
    // OK wrote a new header: the listener goes on with the reports.
    void headerWritten();
    // The header's correction ended, by OK, Cancel or the close box: back to the list.
    void headerEditingEnded();
    // The dialog is closing by its close box: the main window comes to the front.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // What of the session follows the header, so that undoing the header's change
    // puts it back.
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

    LogSession &m_session;
    Dialogs &m_dialogs;
    ErrorBox m_errorBox;
    bool m_editingHeader = false;
};

}  // namespace ondalog
