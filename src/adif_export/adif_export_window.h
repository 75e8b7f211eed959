// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/adif_export.h"
#include "adif/adif_stream.h"
#include "side_window/side_window.h"

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;
class QTreeView;

namespace ondalog {

class Announcer;

class AdifLineKinds;
class DropDown;
class LogSession;
class UnreadableLinesModel;

// The ADIF export window: writes the reports of the log, or of the lines selected in
// the log list, as ADIF records of SWL reports, for QSL cards, eQSL and other
// logbooks. Modeless below the main window, its parent; it speaks the session's
// language as it changes;
// what it will write and the lines it cannot read follow the log while it is open.
class AdifExportWindow : public SideWindow {
    Q_OBJECT
public:
    AdifExportWindow(LogSession &session, Dialogs &dialogs, QWidget *mainWindow);
    ~AdifExportWindow() override;

    // Labels the window in the current language, takes the contest identifier from the
    // log's header, shows the window and brings it to the front.
    void open() override;

    // The Save button: the Save dialog, then the file written through the log's own
    // durable save.
    void save();

    // True while an export is being written.
    bool isExporting() const { return m_export != nullptr; }

    // The lines the window lists as left out.
    const UnreadableLinesModel &unreadableLines() const { return *m_unreadableModel; }

    // The listener's own report for his QSL card, as chosen in the window.
    OwnReport ownReport() const;
    void setOwnReport(OwnReport choice);

    // The rows selected in the log list, first and last, which "the lines selected"
    // writes.
    void setSelectedRange(std::pair<int, int> rows);

    // --- Controls, in reading order ---
    QGroupBox *recordsGroup;            // frames the choice of records
    QRadioButton *twoRecordsButton;     // two records per report, one per station heard
    QRadioButton *oneRecordButton;      // one record per report, for Call 1
    QGroupBox *linesGroup;              // frames the choice of lines
    QRadioButton *allLinesButton;       // every line of the log
    QRadioButton *selectedLinesButton;  // the lines selected in the log list
    QGroupBox *ownReportGroup;          // frames the choice of the listener's own report
    QRadioButton *ownReportLeftOutButton;  // no RST_SENT
    QRadioButton *ownReportFixedButton;    // RST_SENT 59 under SSB, 599 under CW
    QRadioButton *ownReportHeardButton;    // RST_SENT the report heard
    QLabel *contestLabel;               // title of the contest identifier
    DropDown *contestBox;               // CONTEST_ID: the table's identifiers, or typed
    QLabel *summaryLabel;               // how many reports and records will be written
    QLabel *unreadableLabel;            // title of the lines left out, with their count
    QTreeView *unreadableList;          // the lines left out: number, reason, text
    QLabel *asciiNote;                  // how letters outside ASCII are written
    QPushButton *saveButton;            // Save dialog, then the file
    QPushButton *closeButton;           // hides the window
    QLabel *progressLabel;              // shown with the bar while a long export runs
    QProgressBar *progressBar;          // lines written of the lines to write
    QPushButton *cancelButton;          // stops a long export: no file, an older one whole
    Announcer *announcer;               // tells a screen reader the file saved

signals:
    // The listener chose another own report.
    void ownReportChanged(OwnReport choice);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setupControls();
    void relabel() override;
    // Reads the log anew, soon: once however many changes come in one go.
    void refreshSoon();
    void refresh() override;
    void showCounts();
    // The rows chosen: every row, or those selected in the log list.
    std::pair<qsizetype, qsizetype> chosenRows() const;
    AdifOptions options(const QString &headerCall) const;
    // Writes the export on a thread of its own while the window goes on answering;
    // returns once it is done, cancelled or failed (its FileError thrown again here).
    std::optional<AdifExportDone> writeOnThread(const QString &path, const AdifExportLines &lines,
                                                const AdifOptions &options);
    void showProgress();
    void stopExport();

    std::pair<int, int> m_selected{0, -1};
    QScrollArea *m_body;  // all but the buttons: scrolls when the window is small
    AdifLineKinds *m_lineKinds;
    qsizetype m_reports = 0;  // in the rows chosen
    UnreadableLinesModel *m_unreadableModel;
    struct Export;
    std::shared_ptr<Export> m_export;  // the export being written, if any
    QTimer *m_progressTimer;
};

}  // namespace ondalog
