// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "encoding/text_encoding.h"
#include "platform/dialogs.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ondalog {

class FixedPlacesScroller;
class LogSession;

class DropDown;
class EditBox;

// The edit dialog: corrects one line of the log. A QSO: line that reads back into its
// report is shown field by field and composed again on OK, as adding a report
// composes it; any other line is edited as its text. It is application-modal but runs
// no event loop of its own: edit() returns at once and OK tells the result by edited().
class EditDialog : public QDialog {
    Q_OBJECT
public:
    EditDialog(Dialogs &dialogs, const LogSession &session, QWidget *parent);

    // Relabels the dialog in the current language and shows it on the line of a row of
    // a log held in encoding.
    void edit(qsizetype row, const QString &line, TextEncoding encoding);

    // Whether the line being edited was read as a report (else it is edited as text).
    bool editsReport() const { return m_editsReport; }

    // OK: checks the fields, tells edited() and hides the dialog; or reports the first
    // fault and stays open.
    void accept() override;

    // --- Controls of a report ---
    QLabel *bandLabel;
    DropDown *bandBox;        // the six bands
    QLabel *modeLabel;
    DropDown *modeBox;        // SSB or CW
    QLabel *dateLabel;
    EditBox *dateField;       // "yyyy-mm-dd"
    QLabel *timeLabel;
    EditBox *timeField;       // "hh:mm"
    QGroupBox *call1Group;    // frames the first station's fields
    QLabel *call1Label;
    EditBox *call1Field;      // Call 1: call sign
    QLabel *report1Label;
    EditBox *report1Field;    // Call 1: report it sent
    QLabel *serial1Label;
    EditBox *serial1Field;    // Call 1: serial it sent
    QGroupBox *call2Group;    // frames the second station's fields
    QLabel *call2Label;
    EditBox *call2Field;      // Call 2: call sign
    QLabel *report2Label;
    EditBox *report2Field;    // Call 2: report it sent
    QLabel *serial2Label;
    EditBox *serial2Field;    // Call 2: serial it sent
    // --- Controls of a line edited as text ---
    QLabel *lineLabel;
    EditBox *lineField;       // the line's text
    // --- Both ---
    QPushButton *okButton;
    QPushButton *cancelButton;

signals:
    // OK passed its checks; line is what the row is to hold (it may be unchanged).
    void edited(qsizetype row, const QString &line);

private:
    void setupControls();
    void relabel();
    void limitReportsToMode();
    bool refuse(const BilingualMessage &message, EditBox *field, const QString &detail = {});
    bool acceptReport();
    bool acceptLine();
    bool refusedAsUnwritable(EditBox *field, const QString &text);

    Dialogs &m_dialogs;
    std::function<Language()> m_language;
    QWidget *m_reportPage;
    QWidget *m_linePage;
    FixedPlacesScroller *m_scroller;  // on a screen smaller than the dialog
    qsizetype m_row = -1;
    QString m_line;       // the line as it was
    QString m_shownLine;  // its text as the line field showed it
    TextEncoding m_encoding = TextEncoding::Windows1250;
    bool m_editsReport = false;
};

}  // namespace ondalog
