// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "main_window/state_flags.h"
#include "platform/dialogs.h"
#include "platform/error_box.h"
#include "platform/file_dialog.h"
#include "platform/up_down_arrows.h"
#include "session/log_session.h"

#include <QUndoStack>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QAction;
class QGroupBox;
class QMenu;
class QLabel;
class QPushButton;
class QRadioButton;
class QShortcut;

namespace ondalog {

class FixedPlacesScroller;

class AdifExportWindow;
class Announcer;
class CallDataLoader;
class CallFieldHelp;
struct CallData;
struct ImportedCallData;
class DropDown;
class EditBox;
class EditDialog;
class LogListBox;
class SummaryWindow;
class TForm2;
namespace recovery {
struct ReplayedLog;
}

// The main window: where the listener types in each heard contact and watches the
// log grow.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(LogSession &session, StateFlags &flags, Dialogs &dialogs, QWidget *parent = nullptr);
    ~TForm1() override;

    // The header dialog, created after this window.
    void setHeaderDialog(TForm2 *form2) { Form2 = form2; }

    // Polish while "Polski" is checked, English otherwise.
    Language language() const;

    StateFlags &flags() { return m_flags; }
    // The open log, which every window shares.
    LogSession &session() { return m_session; }
    Dialogs &dialogs() { return m_dialogs; }
    ErrorBox &errorBox() { return m_errorBox; }

    // The log being built; ListBox1 shows it.
    LogModel &log() { return m_log; }
    // What a contest robot would refuse in the log, line by line.
    const LogCheck &logCheck() const { return m_session.logCheck(); }
    // Every change of the log since the last load, for undo and redo.
    QUndoStack &history() { return m_history; }
    // Corrects one line of the log.
    EditDialog *editDialog();
    // Writes the reports as ADIF records; the third window, made when first opened.
    AdifExportWindow *adifExportWindow();
    // The window once made, else null.
    AdifExportWindow *adifExportWindowIfMade() const { return m_adifExportWindow; }
    // The log at a glance: reports by band and mode, stations, countries, hours.
    const LogSummary &summary() const { return m_session.summary(); }
    // Shows the summary with its charts; made when first opened.
    SummaryWindow *summaryWindow();
    SummaryWindow *summaryWindowIfMade() const { return m_summaryWindow; }
    // The log list's context menu, once shown.
    QMenu *logListMenu() { return m_logListMenu; }
    // The file the log was last loaded from or saved to, as the log left it.
    const recovery::FileOfLog &fileOfLog() const { return m_session.fileOfLog(); }

    // The call list and the country file that the call fields' help and the log list's
    // marks use; null while none has been read.
    void setCallData(std::shared_ptr<const CallData> data);
    const CallData *callData() const { return m_session.callData(); }
    // Reads them anew after "Load call lists…"; a program without a data folder has none.
    void setCallDataLoader(CallDataLoader *loader);
    // The calls heard in the log, which count as known.
    const LogCalls &logCalls() const { return m_session.logCalls(); }
    // The help under Call 1 and Call 2.
    CallFieldHelp *call1Help() const { return m_call1Help; }
    CallFieldHelp *call2Help() const { return m_call2Help; }

    // Where saves write through; tests put a failing file here.
    void setSaveFileFactory(SaveFileFactory factory) { m_session.setSaveFileFactory(std::move(factory)); }
    const SaveFileFactory &saveFileFactory() const { return m_session.saveFileFactory(); }

    // --- Controls, in reading order ---
    QLabel *Label1;            // title of the SWL call field
    EditBox *Edit1;            // SWL call: the listener's own call sign
    QPushButton *Button1;      // Header button: opens the header dialog
    QPushButton *Button4;      // adds the report to the log
    QLabel *Label4;            // title of the date field
    EditBox *Edit2;            // date of the report, "yyyy-mm-dd"
    QLabel *Label2;            // title of the band box
    DropDown *ComboBox1;       // band
    QLabel *Label3;            // title of the mode box
    DropDown *ComboBox2;       // mode
    QLabel *Label5;            // title of the time field
    EditBox *Edit3;            // UTC time of the report, "hh:mm"
    UpDownArrows *UpDown1;     // steps the time by one minute; its position is the minute counter
    QGroupBox *GroupBox1;      // frames the fields of the first station heard
    QLabel *Label10;           // title of Edit7
    QLabel *Label7;            // title of Edit8
    EditBox *Edit4;            // Call 1: call sign of the first station
    EditBox *Edit7;            // Call 1: signal report it sent
    EditBox *Edit8;            // Call 1: serial or exchange group it sent
    QGroupBox *GroupBox2;      // frames the fields of the second station heard
    QLabel *Label9;            // title of Edit5
    QLabel *Label8;            // title of Edit6
    EditBox *Edit9;            // Call 2: call sign of the second station
    EditBox *Edit5;            // Call 2: signal report it sent
    EditBox *Edit6;            // Call 2: serial or exchange group it sent
    QLabel *Label11;           // title of the log list
    LogListBox *ListBox1;      // the log list: one line of the future file per row
    QRadioButton *RadioButton1;  // chooses Polish
    QRadioButton *RadioButton2;  // chooses English
    QPushButton *Button6;      // loads a log file
    QPushButton *Button2;      // saves the log
    QPushButton *Button3;      // Info: shows the help box
    QPushButton *Button5;      // Exit
    QPushButton *adifExportButton;  // opens the ADIF export window, in the free room by Save
    QPushButton *summaryButton;  // opens the summary window, in the free room between Save and Info
    FileDialog OpenDialog1;    // Open dialog of the load
    FileDialog SaveDialog1;    // Save dialog of the save
    // Actions of the log list: keys while it has the focus, and its context menu.
    QAction *editLineAction;    // Enter: edits the selected line (report, text or header)
    QAction *deleteLineAction;  // Delete: deletes the selected line below the header
    QAction *undoAction;        // Ctrl+Z: undoes the last change of the log
    QAction *redoAction;        // Ctrl+Y or Ctrl+Shift+Z: does it again
    QAction *sortByTimeAction;  // Ctrl+T: puts the QSO: lines in order of date and time
    QAction *readLineAction;    // Ctrl+L: says the selected line as the file holds it
    QAction *showMarksAction;   // Shift+F1: shows why the selected line is marked
    // Ctrl+E from every control of the window, and the list's menu item: the ADIF
    // export button.
    QAction *adifExportAction;
    // Ctrl+R from every control of the window, and the list's menu item: the summary
    // button.
    QAction *summaryAction;
    QAction *loadCallListsAction;  // copies a call list or country file into the data folder
    QLabel *duplicateHint;  // on the Add button: the earlier line the report would repeat
    // Tells a screen reader what changed away from the focus: a report added, the band
    // stepped, a file saved.
    Announcer *announcer;
    // Keys of the whole window, from whichever control has the focus.
    QShortcut *saveKey;   // Ctrl+S: the Save button
    QShortcut *loadKey;   // Ctrl+O: the Load button
    QShortcut *infoKey;   // F1: the Info button
    QShortcut *exitKey;   // Ctrl+Q: the Exit button
    QShortcut *closeKey;  // Alt+F4: closes the window, as its close box does
    QShortcut *readBackKey;  // Ctrl+I: says the band, mode, date, time and the last report

    // --- Handlers ---
    void FormCreate();
    void ComboBox2Change();
    void Button3Click();
    void jezyk();
    void RadioButton1Click();
    void RadioButton2Click();

    void Button1Click();  // Header button
    void Edit1Exit();     // leaving the SWL call field
    // Back from the header dialog: to the reports after a new header, to the log list
    // after a corrected one, and to the front as the dialog closes.
    void backFromHeader();
    void backFromHeaderEditing();
    void comeToFront();

    void Button4Click();  // adds the report

    void Edit2Exit();
    void Edit3Exit();
    void UpDown1Click(UpDownArrows::Arrow button);
    void klawisze();

    void Edit4KeyPress(QChar &key);
    void Edit8KeyPress(QChar &key);
    void Edit9KeyPress(QChar &key);
    void Edit6KeyPress(QChar &key);
    void Edit7KeyPress(QChar &key);
    void Edit5KeyPress(QChar &key);
    void Edit4KeyDown(int key, Qt::KeyboardModifiers shift) { callFieldKeyDown(key, shift); }
    void Edit8KeyDown(int key, Qt::KeyboardModifiers shift) { callFieldKeyDown(key, shift); }
    void Edit9KeyDown(int key, Qt::KeyboardModifiers shift) { callFieldKeyDown(key, shift); }
    void Edit6KeyDown(int key, Qt::KeyboardModifiers shift) { callFieldKeyDown(key, shift); }

    // The log list: correcting the log.
    void editSelectedLine();
    void deleteSelectedLine();
    void undoLogChange();
    void redoLogChange();
    void sortByTime();
    // Says the selected line as it stands in the file, columns and all.
    void readSelectedLine();
    // Shows beside the selected line why it is marked, as the mouse resting on it does.
    void showSelectedLineMarks();
    // Says the band, mode, date and time of the report being typed and the last report.
    void readBackState();
    void showLogListMenu(QPoint globalPosition);
    // Asks for MASTER.SCP or cty.dat files and has them copied into the data folder,
    // on the call data's own thread; callListsLoaded tells what each gave.
    void loadCallLists();
    void callListsLoaded(const QList<ImportedCallData> &imported);

    void Button2Click();  // saves the log
    void adifExportButtonClick();  // opens the ADIF export window
    void summaryButtonClick();  // opens the summary window
    void Button6Click();  // loads a log
    // True when the log may be replaced: it holds nothing unsaved, or the listener was
    // asked and the save he chose wrote the file, or he let the unsaved reports go.
    bool unsavedReportsMayBeReplaced();
    // Loads the log file at path, as the Load button does with the file chosen in its
    // Open dialog; file errors are thrown for the error box.
    void loadLog(const QString &path);
    // Whether content read from path is to be loaded: a file that is no text is asked
    // about, text in UTF-16 or UTF-32 is refused with the reason.
    bool mayLoadAsLog(const QString &path, QByteArrayView content);
    void Button5Click();  // Exit
    void FormCloseQuery(bool &CanClose);

    // Takes up a log that a program left unsaved, as a load takes up a file.
    void restoreRecoveredLog(const recovery::ReplayedLog &recovered);

signals:
    // The program is to end: Exit, or the window closed.
    void programEndRequested();
    // The log is now the one loaded from the file at path.
    void logLoaded(const QString &path);
    // The ADIF export window was made, on its first opening.
    void adifExportWindowMade(AdifExportWindow *window);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupControls();
    // Places and sizes follow the platform's fonts where they draw wider or taller.
    void fitToPlatformFonts();
    void setTabOrder();
    void connectHandlers();
    // The start size is the smallest; a larger window gives its room to the log list.
    void setupResizing();
    // At the classic place, or as near to it as the screen's free area allows.
    void placeOnScreen();

    // A handler as the window system runs it: errors that escape go to the error box.
    template <class Handler>
    auto guarded(Handler handler) {
        return [this, handler](auto &&...) { m_errorBox.run(this, handler); };
    }

    Answer showMessage(const BilingualMessage &message, MessageIcon icon, MessageButtons buttons);
    void callFieldKeyDown(int key, Qt::KeyboardModifiers shift);
    // One minute on (direction 1) or back (-1), the counter having been moved already.
    void stepMinute(int direction, int counterBefore);
    bool askToSaveFirst(const BilingualMessage &question);
    // Asks before a log with marked lines is saved; false (with the first marked line
    // selected) when the listener goes back to the list.
    bool markedLinesMayBeSaved();
    // The question before an existing file is replaced by a save.
    Answer askToReplace(const QString &path);
    void restoreFromLastLine();
    void setupLogEditing();
    void setupWindowKeys();
    void updateLogListActions();
    void lineEdited(qsizetype row, const QString &line);
    void selectAfterUndoOrRedo(int index);
    void setupCallHelp();
    void placeCallHelp();
    // What the help box says of the call list and the country file.
    QString callDataHelpText(Language language) const;
    // The earlier line that the report being typed would repeat, beside the Add button.
    void updateDuplicateHint();
    // Tells a screen reader; see announcer.
    void say(const QString &text);
    // The marks of the log list's lines whose calls no list knows.
    void setupUnknownCallNotes();
    // The call help and the log list's marks follow newly read call data.
    void callDataChanged();

    LogSession &m_session;
    StateFlags &m_flags;
    Dialogs &m_dialogs;
    LogModel &m_log;
    LogCheck &m_check;
    QUndoStack &m_history;
    EditDialog *m_editDialog = nullptr;
    AdifExportWindow *m_adifExportWindow = nullptr;
    SummaryWindow *m_summaryWindow = nullptr;
    QMenu *m_logListMenu = nullptr;
    ErrorBox m_errorBox;
    TForm2 *Form2 = nullptr;
    const LogCalls &m_logCalls;
    CallDataLoader *m_callDataLoader = nullptr;
    CallFieldHelp *m_call1Help = nullptr;
    CallFieldHelp *m_call2Help = nullptr;
    // The log list's size at the start size, and the controls of the row below it with
    // their tops then.
    qsizetype m_saidDuplicate = -1;  // the earlier line the duplicate hint last named
    QSize m_listStartSize;
    std::vector<std::pair<QWidget *, int>> m_bottomRow;
    QSize m_startSize;                       // where every control has its place
    FixedPlacesScroller *m_scroller = nullptr;  // below that size, on a small screen
};

}  // namespace ondalog
