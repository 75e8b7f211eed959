// SPDX-License-Identifier: GPL-3.0-or-later
// The ADIF export window, driven as a listener drives it: opened by its button, the log
// list's menu and Ctrl+E, in both languages, writing the log's reports as ADIF records
// that the tests' own ADIF reader reads back, listing the lines it cannot read, and
// losing nothing when the write fails. CTest runs it also on an X server, where line
// edits have a Ctrl+E of their own.
#include "ui_text/adif_export_texts.h"
#include "adif_export/adif_export_window.h"
#include "adif_export/unreadable_lines_model.h"
#include "support/adif_reader.h"
#include "support/program_fixture.h"
#include "support/real_failures.h"
#include "support/small_filesystem.h"
#include "support/test_files.h"

#include <QDir>
#include <QSaveFile>
#include <QThread>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QApplication>
#include <QScrollBar>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTreeView>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

const QByteArray kOldFile = "OLD ADIF\r\n";

// A report typed into the main window: band and mode chosen, calls and serials typed.
struct Typed {
    int band;
    int mode;  // 0 SSB, 1 CW
    const char *call1, *serial1, *call2, *serial2;
};

void typeReport(Program &p, const Typed &t) {
    p.f1->ComboBox1->setItemIndex(t.band);
    p.f1->ComboBox2->setItemIndex(t.mode);
    p.f1->ComboBox2Change();
    p.addReport(QString::fromUtf8(t.call1), QString::fromUtf8(t.serial1), QString::fromUtf8(t.call2),
                QString::fromUtf8(t.serial2));
}

// A header and three reports: two bands and modes, a province for a serial, a call
// with slashes and a Polish letter.
void writeLog(Program &p) {
    p.writeHeader();
    typeReport(p, {0, 0, "SP5ZZZ", "001", "OK1ABC", "017"});
    typeReport(p, {1, 1, "DL/SP9XYZ/P", "WA", "G4AAA", "5"});
    typeReport(p, {5, 0, "SP5ŻAB", "ŁD", "9A1A", "123"});
}

AdifExportWindow *openWindow(Program &p) {
    p.f1->adifExportButton->click();
    AdifExportWindow *window = p.f1->adifExportWindow();
    QApplication::processEvents();
    return window;
}

QStringList captionsShown(AdifExportWindow *w) {
    return {w->windowTitle(),           w->recordsGroup->title(),   w->twoRecordsButton->text(),
            w->oneRecordButton->text(), w->linesGroup->title(),     w->allLinesButton->text(),
            w->selectedLinesButton->text(), w->ownReportGroup->title(), w->ownReportLeftOutButton->text(),
            w->ownReportFixedButton->text(), w->ownReportHeardButton->text(), w->contestLabel->text(),
            w->asciiNote->text(),       w->saveButton->text(),      w->closeButton->text()};
}

QStringList captionsOf(Language language) {
    const AdifExportCaptions &c = adifExportCaptions(language);
    return {c.window, c.recordsGroup, c.twoRecords, c.oneRecord, c.linesGroup, c.allLines,
            c.selectedLines, c.ownReportGroup, c.ownReportLeftOut, c.ownReportFixed, c.ownReportHeard,
            c.contest, c.asciiNote, c.save, c.close};
}

// The CALL of each record the file holds, in order, with its problems if any.
QStringList callsIn(const QByteArray &bytes) {
    const AdifFile file = readAdif(bytes);
    QStringList calls = file.problems;
    for (const AdifFields &record : file.records)
        calls << QString::fromLatin1(record.value("CALL").value_or("<none>"));
    return calls;
}

// The export window open on the log of writeLog, its Save dialog to choose file (an
// older file there) and the overwrite question to be answered Yes.
AdifExportWindow *readyToReplace(Program &p, const QString &file) {
    writeLog(p);
    AdifExportWindow *window = openWindow(p);
    if (!writeBytes(file, kOldFile))
        return nullptr;
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);
    return window;
}

QString cell(const UnreadableLinesModel &model, int row, int column) {
    return model.data(model.index(row, column)).toString();
}

// All that the main window's fields hold, to see that a key typed nothing.
QStringList contents(TForm1 *f) {
    return {f->Edit1->text(), f->Edit2->text(), f->Edit3->text(), f->Edit4->text(),
            f->Edit8->text(), f->Edit9->text(), f->Edit6->text(), f->ComboBox2->currentText()};
}

// A disk that takes its time over each write, as a slow or busy one does: a long
// export lasts long enough on any machine to show its progress.
class SlowSaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char *data, qint64 size) override {
        QThread::msleep(8);
        return QSaveFile::writeData(data, size);
    }
};

// The log of writeLog grown to many lines by its first report repeated, the export
// window open on it, an older file where the Save dialog chooses, the overwrite
// question to be answered Yes.
constexpr int kLargeLog = 300000;

AdifExportWindow *readyToReplaceLarge(Program &p, const QString &file) {
    writeLog(p);
    const QStringList lines = p.session.log().lines();
    const qsizetype report = p.session.log().firstRowStartingWith("QSO:");
    QStringList large = lines.mid(0, report);
    const QString line = lines.at(report);
    while (large.size() < kLargeLog)
        large << line;
    p.session.log().replaceAll(large);
    p.session.setSaveFileFactory([](const QString &target) { return std::make_unique<SlowSaveFile>(target); });
    AdifExportWindow *window = openWindow(p);
    if (!writeBytes(file, kOldFile))
        return nullptr;
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);
    return window;
}

// Ticks on the window's own thread while an export runs: the longest wait between two,
// whether the progress bar was seen, and what each tick does besides.
struct ExportWatcher {
    explicit ExportWatcher(AdifExportWindow *w) : window(w) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (!window->isExporting()) {
                clock.invalidate();
                return;
            }
            if (clock.isValid())
                longest = std::max(longest, clock.elapsed());
            clock.start();
            ++ticks;
            if (window->progressBar->isVisible()) {
                barSeen = true;
                if (onBar)
                    onBar();
            }
        });
        timer.start();
    }
    AdifExportWindow *window;
    QTimer timer;
    QElapsedTimer clock;
    qint64 longest = 0;
    int ticks = 0;
    bool barSeen = false;
    std::function<void()> onBar;
};

}  // namespace

// How late the window's thread may answer during a long export. Under Wine, where the
// Windows build's tests run, it was seen 54 ms late on a busy machine (against under
// 50 ms on Linux); a real Windows machine has not been measured.
#ifdef Q_OS_WIN
constexpr qint64 kLongestUnanswered = 150;
#else
constexpr qint64 kLongestUnanswered = 50;
#endif

// How the window's language is turned after its first opening.
enum class TurnedTo { None, EnglishWhileOpen, EnglishWhileClosed };
Q_DECLARE_METATYPE(TurnedTo)

class AdifExportWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a folder of its own.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void madeWhenFirstOpened();
    void opensFromTheButtonTheMenuAndCtrlE_data();
    void opensFromTheButtonTheMenuAndCtrlE();
    void ctrlEKeepsItsMeaningElsewhere();
    void buttonStandsInFreeRoom();
    void followsTheLanguageWhileOpen();
    void showsEveryChoiceWhole_data();
    void showsEveryChoiceWhole();
    void writesARecordForEachStationHeard();
    void writesOneRecordPerReportOfTheLinesSelected();
    void ownReportAsChosen_data();
    void ownReportAsChosen();
    void listsTheLinesItCannotReadBeforeWriting();
    void followsTheLogWhileOpen();
    void contestIdentifierAsTyped_data();
    void contestIdentifierAsTyped();
    void nothingToWrite();
    void overwriteQuestionYesNoCancel();
    void failedWriteLosesNothing_data();
    void failedWriteLosesNothing();
    void writeOntoAFullDiskLosesNothing();
    void longExportKeepsTheWindowAnswering();
    void longExportStopped_data();
    void longExportStopped();
    void longExportFailsAsAShortOne();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList files() const { return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void AdifExportWindowTest::madeWhenFirstOpened() {
    Program p;
    QCOMPARE(p.f1->adifExportWindowIfMade(), nullptr);
    QCOMPARE(p.f1->findChildren<AdifExportWindow *>().size(), 0);
    AdifExportWindow *window = openWindow(p);
    QCOMPARE(p.f1->adifExportWindowIfMade(), window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());  // the main window stays usable beside it
    QCOMPARE(window->windowTitle(), QStringLiteral("Eksport ADIF"));
    // Closed, it is hidden and opens again as the same window.
    window->closeButton->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(openWindow(p), window);
    QVERIFY(window->isVisible());
    QCOMPARE(p.f1->findChildren<AdifExportWindow *>().size(), 1);
    QVERIFY(p.dialogs.boxes.isEmpty());
}

void AdifExportWindowTest::opensFromTheButtonTheMenuAndCtrlE_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("log list's menu") << "menu";
    for (const char *control : {"SWL call", "date", "mode box", "Call 1 call", "Call 2 serial", "log list"})
        QTest::addRow("Ctrl+E in %s", control) << QString::fromLatin1(control);
}

void AdifExportWindowTest::opensFromTheButtonTheMenuAndCtrlE() {
    QFETCH(QString, how);
    Program p;
    writeLog(p);
    activate(p.f1);
    p.f1->Edit4->setText(QStringLiteral("DL2XX"));  // a report being typed
    const QStringList before = contents(p.f1);
    if (how == "button") {
        QTest::mouseClick(p.f1->adifExportButton, Qt::LeftButton);
    } else if (how == "menu") {
        focusTo(p.f1->ListBox1);
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(20, 5),
                                  p.f1->ListBox1->mapToGlobal(QPoint(20, 5)));
        QApplication::sendEvent(p.f1->ListBox1, &menuKey);
        QMenu *menu = p.f1->logListMenu();
        QVERIFY(menu->isVisible());
        QCOMPARE(p.f1->adifExportAction->text(), QStringLiteral("Eksport ADIF…"));
        QVERIFY(menu->actions().contains(p.f1->adifExportAction));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(p.f1->adifExportAction).center());
    } else {
        const QHash<QString, QWidget *> controls{
            {"SWL call", p.f1->Edit1},      {"date", p.f1->Edit2},
            {"mode box", p.f1->ComboBox2},  {"Call 1 call", p.f1->Edit4},
            {"Call 2 serial", p.f1->Edit6}, {"log list", p.f1->ListBox1}};
        QWidget *focus = controls.value(how);
        focusTo(focus);
        QCOMPARE(QApplication::focusWidget(), focus);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    }
    QApplication::processEvents();
    AdifExportWindow *window = p.f1->adifExportWindowIfMade();
    QVERIFY2(window, "the window did not open");
    QVERIFY(window->isVisible());
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 3, rekordy do zapisania: 6."));
    // Nothing typed into the main window, no box shown.
    QCOMPARE(contents(p.f1), before);
    QVERIFY(p.dialogs.boxes.isEmpty());
}

// In the header dialog, a window of its own, Ctrl+E opens nothing; where the platform
// gives it a meaning in a line edit (the end of the line on X11) it keeps it there.
void AdifExportWindowTest::ctrlEKeepsItsMeaningElsewhere() {
    Program p;
    p.f1->Button1->click();
    QVERIFY(activate(p.f2));
    focusTo(p.f2->Edit2);
    p.f2->Edit2->setText(QStringLiteral("Jan Kowalski"));
    p.f2->Edit2->setCursorPosition(0);
    QTest::keyClick(p.f2->Edit2, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(p.f1->adifExportWindowIfMade(), nullptr);
    QCOMPARE(p.f2->Edit2->text(), QStringLiteral("Jan Kowalski"));
    if (!QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine).contains(QKeySequence(Qt::CTRL | Qt::Key_E)))
        QSKIP("on this platform Ctrl+E means nothing in a line edit; the X server run tests it");
    QCOMPARE(p.f2->Edit2->cursorPosition(), 12);
}

// Placed in room no control of the main window takes, at the start size and larger,
// with the whole caption in both languages; the tab order stays the window's own.
void AdifExportWindowTest::buttonStandsInFreeRoom() {
    Program p;
    TForm1 *f = p.f1;
    for (const bool english : {false, true}) {
        if (english)
            f->RadioButton2->click();
        QCOMPARE(f->adifExportButton->text(), english ? QStringLiteral("ADIF export") : QStringLiteral("Eksport ADIF"));
        QVERIFY(f->adifExportButton->width() >= f->adifExportButton->sizeHint().width());
        for (QWidget *control : f->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control == f->adifExportButton || control->isWindow() || !control->isVisible())
                continue;
            QVERIFY2(!control->geometry().intersects(f->adifExportButton->geometry()),
                     control->metaObject()->className());
        }
        QVERIFY(f->rect().contains(f->adifExportButton->geometry()));
    }
    QVERIFY(f->adifExportButton->toolTip().contains(QStringLiteral("Ctrl+E")));
    QCOMPARE(f->adifExportAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    // A tab stop after the window's others, as the main window's test of the order checks.
    QCOMPARE(f->adifExportButton->focusPolicy(), Qt::StrongFocus);
}

void AdifExportWindowTest::followsTheLanguageWhileOpen() {
    Program p;
    writeLog(p);
    AdifExportWindow *window = openWindow(p);
    QCOMPARE(captionsShown(window), captionsOf(Language::Polish));
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 3, rekordy do zapisania: 6."));
    p.f1->RadioButton2->click();
    QCOMPARE(captionsShown(window), captionsOf(Language::English));
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Reports: 3, records to write: 6."));
    QCOMPARE(window->unreadableLabel->text(),
             QStringLiteral("Lines that cannot be read as reports (they are not written): 0"));
    QCOMPARE(window->unreadableList->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Reason"));
    // A screen reader names the list and the contest's edit box by their titles.
    QCOMPARE(window->unreadableList->accessibleName(), window->unreadableLabel->text());
    QCOMPARE(window->contestBox->lineEdit()->accessibleName(), QStringLiteral("Contest identifier (CONTEST_ID):"));
    p.f1->RadioButton1->click();
    QCOMPARE(captionsShown(window), captionsOf(Language::Polish));
    QCOMPARE(window->unreadableList->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Powód"));
}

void AdifExportWindowTest::showsEveryChoiceWhole_data() {
    QTest::addColumn<bool>("opensInEnglish");
    QTest::addColumn<TurnedTo>("turned");
    QTest::newRow("opened in Polish") << false << TurnedTo::None;
    QTest::newRow("opened in English") << true << TurnedTo::None;
    QTest::newRow("turned to English while open") << false << TurnedTo::EnglishWhileOpen;
    QTest::newRow("turned to English while closed") << false << TurnedTo::EnglishWhileClosed;
}

// Opened the first time, the window is as wide as its captions in the language it opens
// in; turned to the other language, while open or while closed, it grows to the longer
// captions where the screen has room: no choice is cut at its right edge behind a
// scroll bar.
void AdifExportWindowTest::showsEveryChoiceWhole() {
    QFETCH(bool, opensInEnglish);
    QFETCH(TurnedTo, turned);
    Program p;
    writeLog(p);
    if (opensInEnglish)
        p.f1->RadioButton2->click();
    AdifExportWindow *window = openWindow(p);
    QApplication::processEvents();
    if (turned == TurnedTo::EnglishWhileClosed)
        window->hide();
    if (turned != TurnedTo::None)
        p.f1->RadioButton2->click();
    if (turned == TurnedTo::EnglishWhileClosed)
        window = openWindow(p);
    QApplication::processEvents();
    auto *controls = window->findChild<QScrollArea *>();
    QVERIFY(controls);
    QVERIFY(!controls->horizontalScrollBar()->isVisible());
    const int across = controls->viewport()->width();
    for (QRadioButton *choice : window->findChildren<QRadioButton *>()) {
        const QRect shown(choice->mapTo(controls->viewport(), QPoint(0, 0)), choice->size());
        QVERIFY2(shown.right() < across && choice->width() >= choice->sizeHint().width(),
                 qPrintable(choice->text()));
    }
}

void AdifExportWindowTest::writesARecordForEachStationHeard() {
    Program p;
    writeLog(p);
    p.f1->RadioButton2->click();
    AdifExportWindow *window = openWindow(p);
    QCOMPARE(window->contestBox->currentText(), QStringLiteral("SPDXContest"));
    const QString file = path("sp9-1234.adi");
    p.dialogs.chooseFile(file);
    window->saveButton->click();
    // The Save dialog: ADIF's filter in the language shown, the name from the SWL call.
    QCOMPARE(p.dialogs.fileDialogs.size(), 1);
    QVERIFY(p.dialogs.fileDialogs[0].save);
    QCOMPARE(p.dialogs.fileDialogs[0].request.filter, QStringLiteral("ADIF files|*.adi|All files|*.*"));
    QCOMPARE(p.dialogs.fileDialogs[0].request.fileName, QStringLiteral("sp9-1234.adi"));
    QCOMPARE(p.lastBox().title, QStringLiteral("Information"));
    QCOMPARE(p.lastBox().text, QStringLiteral("ADIF file is saved!\nRecords: 6 (reports: 3).\n"
                                              "Characters outside ASCII were replaced: 'Ż' by 'Z', 'Ł' by 'L'."));
    QCOMPARE(p.lastBox().icon, MessageIcon::Information);

    const AdifFile adif = readAdif(readBytes(file));
    QCOMPARE(adif.problems, QStringList());
    QCOMPARE(adif.records.size(), 6);
    struct Expected {
        const char *call, *band, *mode, *time, *srxString, *partner, *report;
    };
    const Expected expected[] = {
        {"SP5ZZZ", "160m", "SSB", "1500", "59 001", "OK1ABC", "1"},
        {"OK1ABC", "160m", "SSB", "1500", "59 017", "SP5ZZZ", "1"},
        {"DL/SP9XYZ/P", "80m", "CW", "1500", "599 WA", "G4AAA", "2"},
        {"G4AAA", "80m", "CW", "1500", "599 5", "DL/SP9XYZ/P", "2"},
        {"SP5ZAB", "10m", "SSB", "1500", "59 LD", "9A1A", "3"},
        {"9A1A", "10m", "SSB", "1500", "59 123", "SP5ZAB", "3"},
    };
    for (int i = 0; i < 6; ++i) {
        const AdifFields &r = adif.records[i];
        const Expected &e = expected[i];
        QCOMPARE(r.value("CALL"), QByteArray(e.call));
        QCOMPARE(r.value("QSO_DATE"), QByteArray("20030405"));
        QCOMPARE(r.value("TIME_ON"), QByteArray(e.time));
        QCOMPARE(r.value("BAND"), QByteArray(e.band));
        QCOMPARE(r.value("MODE"), QByteArray(e.mode));
        QCOMPARE(r.value("SWL"), QByteArray("Y"));
        QCOMPARE(r.value("SRX_STRING"), QByteArray(e.srxString));
        // The report heard is the one received from the station; the listener's own
        // is left out unless chosen.
        QCOMPARE(r.value("RST_RCVD"), QByteArray(e.srxString).split(' ').first());
        QCOMPARE(r.value("RST_SENT"), std::nullopt);
        QCOMPARE(r.value("STATION_CALLSIGN"), QByteArray("SP9-1234"));
        QCOMPARE(r.value("CONTEST_ID"), QByteArray("SPDXContest"));
        QCOMPARE(r.value("COMMENT"), QByteArray("wkd ") + e.partner);
        QCOMPARE(r.value("APP_ONDALOG_PARTNER"), QByteArray(e.partner));
        QCOMPARE(r.value("APP_ONDALOG_REPORT"), QByteArray(e.report));
    }
    QCOMPARE(adif.records[0].value("SRX"), QByteArray("1"));
    QCOMPARE(adif.records[2].value("SRX"), std::nullopt);  // "WA" is no number
    // The log itself is as it was: an export is no save of it.
    QVERIFY(p.session.LogModified());
    QCOMPARE(files(), QStringList{"sp9-1234.adi"});
}

void AdifExportWindowTest::writesOneRecordPerReportOfTheLinesSelected() {
    Program p;
    writeLog(p);
    typeReport(p, {3, 1, "HA5X", "3", "S51A", "42"});
    LogListBox *list = p.f1->ListBox1;
    const int last = int(list->count()) - 1;
    // The second and third reports, as a click and a Shift+click select them.
    auto rowAt = [list](int row) {
        return QPoint(20, (row - list->topRow()) * list->rowHeight() + list->rowHeight() / 2);
    };
    list->select(last);  // scrolled to the end, the four reports in view
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowAt(last - 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowAt(last - 1));
    QCOMPARE(list->selectedRange(), std::make_pair(last - 2, last - 1));
    AdifExportWindow *window = openWindow(p);
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 4, rekordy do zapisania: 8."));
    window->selectedLinesButton->click();
    QApplication::processEvents();
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 2, rekordy do zapisania: 4."));
    window->oneRecordButton->click();
    QApplication::processEvents();
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 2, rekordy do zapisania: 2."));
    // Shift+Down takes in the last report as well, and the window follows.
    focusTo(list);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QApplication::processEvents();
    QCOMPARE(list->selectedRange(), std::make_pair(last - 2, last));
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 3, rekordy do zapisania: 3."));
    const QString file = path("part.adi");
    p.dialogs.chooseFile(file);
    window->saveButton->click();
    QCOMPARE(callsIn(readBytes(file)), (QStringList{"DL/SP9XYZ/P", "SP5ZAB", "HA5X"}));
    QCOMPARE(readAdif(readBytes(file)).records[2].value("APP_ONDALOG_PARTNER"), QByteArray("S51A"));
    // A plain click selects one line again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowAt(last));
    QApplication::processEvents();
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 1, rekordy do zapisania: 1."));
}

// A log of another program, with lines that are no reports and reports ADIF cannot
// take: each is listed with its line number before anything is written, and the rest is.
void AdifExportWindowTest::ownReportAsChosen_data() {
    QTest::addColumn<int>("choice");  // the button clicked: left out, fixed, as heard
    QTest::addColumn<QList<QByteArray>>("rstSent");  // per record, empty for none
    QTest::newRow("left out") << 0 << QList<QByteArray>{"", "", "", ""};
    QTest::newRow("fixed per mode") << 1 << QList<QByteArray>{"59", "59", "599", "599"};
    QTest::newRow("as heard") << 2 << QList<QByteArray>{"57", "55", "579", "589"};
}

// The reports heard go to RST_RCVD whatever the choice; the listener's own to
// RST_SENT as he chose it, by a click on its button.
void AdifExportWindowTest::ownReportAsChosen() {
    QFETCH(int, choice);
    QFETCH(QList<QByteArray>, rstSent);
    Program p;
    p.writeHeader();
    const struct {
        int band, mode;
        const char *call1, *report1, *call2, *report2;
    } heard[] = {{3, 0, "SP5ZZZ", "57", "OK1ABC", "55"}, {1, 1, "DL2XX", "579", "G4AAA", "589"}};
    for (const auto &h : heard) {
        p.f1->ComboBox1->setItemIndex(h.band);
        p.f1->ComboBox2->setItemIndex(h.mode);
        p.f1->ComboBox2Change();
        p.f1->Edit7->setText(QString::fromLatin1(h.report1));
        p.f1->Edit5->setText(QString::fromLatin1(h.report2));
        p.addReport(QString::fromLatin1(h.call1), QStringLiteral("1"), QString::fromLatin1(h.call2),
                    QStringLiteral("2"));
    }
    AdifExportWindow *window = openWindow(p);
    QRadioButton *buttons[] = {window->ownReportLeftOutButton, window->ownReportFixedButton,
                               window->ownReportHeardButton};
    QVERIFY(window->ownReportLeftOutButton->isChecked());
    clickIndicator(buttons[choice]);
    QVERIFY(buttons[choice]->isChecked());
    const QString file = path("own.adi");
    p.dialogs.chooseFile(file);
    window->saveButton->click();
    const AdifFile adif = readAdif(readBytes(file));
    QCOMPARE(adif.problems, QStringList());
    QCOMPARE(adif.records.size(), 4);
    const QByteArray rstRcvd[] = {"57", "55", "579", "589"};
    for (int i = 0; i < 4; ++i) {
        const AdifFields &r = adif.records[i];
        QCOMPARE(r.value("RST_RCVD"), rstRcvd[i]);
        QCOMPARE(r.value("RST_SENT").value_or(QByteArray()), rstSent[i]);
        QCOMPARE(r.value("SRX_STRING"), rstRcvd[i] + (i % 2 ? " 2" : " 1"));
    }
}

void AdifExportWindowTest::listsTheLinesItCannotReadBeforeWriting() {
    const QString log = path("sp9-1234.cbr");
    QVERIFY(writeBytes(log, "START-OF-LOG: 3.0\r\n"
                            "CALLSIGN: SP9-1234\r\n"
                            "CONTEST: UBA-DX-CW\r\n"
                            "QSO:  3510 CW 2024-02-03 1300 ON4ABC 599 001 DL2XX 599 017\r\n"
                            "QSO:  3510 CW 2024-02-30 1301 ON5XYZ 599 002 G4AAA 599 018\r\n"
                            "a note typed into the file\r\n"
                            "QSO: 50100 CW 2024-02-03 1302 ON6AA 599 003 F5XX 599 019\r\n"
                            "SOAPBOX: heard from Krakow\r\n"
                            "QSO:  7010 CW 2024-02-03 1303 ON7BB 599 004 PA3CC 599 020\r\n"
                            "END-OF-LOG:\r\n"));
    Program p;
    p.dialogs.chooseFile(log);
    p.f1->Button6->click();
    QCOMPARE(p.f1->ListBox1->count(), 9);
    p.dialogs.clear();
    AdifExportWindow *window = openWindow(p);
    QCOMPARE(window->contestBox->currentText(), QStringLiteral("UBA-DX-CW"));
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 2, rekordy do zapisania: 4."));
    QCOMPARE(window->unreadableLabel->text(),
             QStringLiteral("Wiersze, których nie da się odczytać jako raportów (nie zostaną zapisane): 3"));
    const UnreadableLinesModel &listed = window->unreadableLines();
    QCOMPARE(listed.rowCount(), 3);
    const QStringList expected[] = {
        {"5", "data nie istnieje w kalendarzu (ADIF przyjmuje daty od 1930 r.)",
         "QSO:  3510 CW 2024-02-30 1301 ON5XYZ 599 002 G4AAA 599 018"},
        {"6", "ani raport, ani wiersz nagłówka", "a note typed into the file"},
        {"7", "częstotliwość poza pasmami od 160 m do 10 m",
         "QSO: 50100 CW 2024-02-03 1302 ON6AA 599 003 F5XX 599 019"},
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            QCOMPARE(cell(listed, row, column), expected[row][column]);
    QCOMPARE(window->unreadableList->model(), &listed);
    // In the listener's language, as the window is.
    p.f1->RadioButton2->click();
    QCOMPARE(cell(listed, 1, UnreadableLinesModel::Reason), QStringLiteral("neither a report nor a header line"));

    const QString file = path("uba.adi");
    p.dialogs.chooseFile(file);
    window->saveButton->click();
    QCOMPARE(p.dialogs.fileDialogs[0].request.fileName, QStringLiteral("sp9-1234.adi"));
    QCOMPARE(p.lastBox().text,
             QStringLiteral("ADIF file is saved!\nRecords: 4 (reports: 2).\n"
                            "Lines left out that cannot be read as reports: 3 (the export window lists them)."));
    QCOMPARE(callsIn(readBytes(file)), (QStringList{"ON4ABC", "DL2XX", "ON7BB", "PA3CC"}));
    QCOMPARE(readAdif(readBytes(file)).records[0].value("CONTEST_ID"), QByteArray("UBA-DX-CW"));
    QCOMPARE(readAdif(readBytes(file)).records[2].value("BAND"), QByteArray("40m"));
}

void AdifExportWindowTest::followsTheLogWhileOpen() {
    Program p;
    writeLog(p);
    AdifExportWindow *window = openWindow(p);
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 3, rekordy do zapisania: 6."));
    p.addReport("HA5X", "3", "S51A", "42");
    QApplication::processEvents();
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 4, rekordy do zapisania: 8."));
    // A line of a time no day has, put in as a load or an edit might.
    LogModel &log = p.f1->log();
    log.append(QString(log.line(log.count() - 1)).replace(QStringLiteral(" 1500 "), QStringLiteral(" 1565 ")));
    QApplication::processEvents();
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 4, rekordy do zapisania: 8."));
    QCOMPARE(window->unreadableLines().rowCount(), 1);
    QCOMPARE(cell(window->unreadableLines(), 0, UnreadableLinesModel::LineNumber), QString::number(log.count()));
    QCOMPARE(cell(window->unreadableLines(), 0, UnreadableLinesModel::Reason),
             QStringLiteral("godzina nie jest prawidłową porą doby"));
    log.removeLine(log.count() - 1);
    QApplication::processEvents();
    QCOMPARE(window->unreadableLines().rowCount(), 0);
}

void AdifExportWindowTest::contestIdentifierAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written");  // empty for none
    QTest::newRow("a name of the table") << "uba-dx-cw" << QByteArray("UBA-DX-CW");
    QTest::newRow("a contest the table does not know") << "MY-CLUB-SPRINT" << QByteArray("MY-CLUB-SPRINT");
    QTest::newRow("none") << "" << QByteArray();
}

void AdifExportWindowTest::contestIdentifierAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    Program p;
    writeLog(p);
    AdifExportWindow *window = openWindow(p);
    QVERIFY(activate(window));
    QLineEdit *edit = window->contestBox->lineEdit();
    focusTo(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeText(edit, typed);
    QCOMPARE(window->contestBox->currentText(), typed);
    const QString file = path("typed.adi");
    p.dialogs.chooseFile(file);
    window->saveButton->click();
    const AdifFile adif = readAdif(readBytes(file));
    QCOMPARE(adif.problems, QStringList());
    QCOMPARE(adif.records[0].value("CONTEST_ID").value_or(QByteArray()), written);
    // Opened again, the window starts from the header's contest.
    window->closeButton->click();
    QCOMPARE(openWindow(p)->contestBox->currentText(), QStringLiteral("SPDXContest"));
}

void AdifExportWindowTest::nothingToWrite() {
    Program p;
    p.writeHeader();
    AdifExportWindow *window = openWindow(p);
    QCOMPARE(window->summaryLabel->text(), QStringLiteral("Raporty: 0, rekordy do zapisania: 0."));
    QVERIFY(!window->saveButton->isEnabled());
    window->save();  // as a save that came some other way than the button
    QCOMPARE(p.lastBox().text, QStringLiteral("Wśród wybranych wierszy nie ma raportu do zapisania w pliku ADIF."));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    QVERIFY(p.dialogs.fileDialogs.isEmpty());
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    QApplication::processEvents();
    QVERIFY(window->saveButton->isEnabled());
}

void AdifExportWindowTest::overwriteQuestionYesNoCancel() {
    Program p;
    writeLog(p);
    AdifExportWindow *window = openWindow(p);
    const QString file = path("log.adi");
    QVERIFY(writeBytes(file, kOldFile));
    // Cancel: nothing written.
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Cancel);
    window->saveButton->click();
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik o tej nazwie już istnieje!\nZastąpić go?"));
    QCOMPARE(readBytes(file), kOldFile);
    // No: the dialog again, with the proposed name; cancelled there.
    p.dialogs.clear();
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::No);
    p.dialogs.cancelFileDialog();
    window->saveButton->click();
    QCOMPARE(p.dialogs.fileDialogs.size(), 2);
    QCOMPARE(p.dialogs.fileDialogs[1].request.fileName, QStringLiteral("sp9-1234.adi"));
    QCOMPARE(readBytes(file), kOldFile);
    // Yes: replaced whole.
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);
    window->saveButton->click();
    QCOMPARE(callsIn(readBytes(file)).size(), 6);
    QCOMPARE(files(), QStringList{"log.adi"});
}

void AdifExportWindowTest::failedWriteLosesNothing_data() {
    QTest::addColumn<qint64>("room");
    QTest::newRow("disk full") << qint64(0);
    QTest::newRow("disk fills part-way") << qint64(200);
}

// The disk fills up while the export is written: a real write fails, the old file
// stays whole and nothing half-written is left beside it.
void AdifExportWindowTest::failedWriteLosesNothing() {
#ifdef Q_OS_UNIX
    QFETCH(qint64, room);
    Program p;
    const QString file = path("log.adi");
    AdifExportWindow *window = readyToReplace(p, file);
    QVERIFY(window);
    {
        FileSizeLimit limit(room);
        QVERIFY(limit.active());
        window->saveButton->click();
    }
    QCOMPARE(readBytes(file), kOldFile);
    QCOMPARE(files(), QStringList{"log.adi"});
    QCOMPARE(p.dialogs.boxes.size(), 2);  // the question and the error: no information box
    QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    QCOMPARE(p.lastBox().text, QStringLiteral("Nie można zapisać pliku %1: plik jest za duży.")
                                   .arg(QDir::toNativeSeparators(file)));
    // The window and the log are as they were, and the export can be written again.
    QVERIFY(window->isVisible());
    QVERIFY(p.session.LogModified());
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);
    window->saveButton->click();
    QCOMPARE(callsIn(readBytes(file)).size(), 6);
#else
    QSKIP("a file size limit is a Unix resource limit; on Windows, writeOntoAFullDiskLosesNothing "
          "fills a small disk instead");
#endif
}

void AdifExportWindowTest::writeOntoAFullDiskLosesNothing() {
    QVERIFY(QDir(m_dir->path()).mkdir("disk"));
    SmallFilesystem small(path("disk"));
    if (!small.mounted())
        QSKIP(small.whyNone().c_str());
    const QString file = small.folder() + "/log.adi";
    Program p;
    AdifExportWindow *window = readyToReplace(p, file);
    QVERIFY(window);
    QVERIFY(small.fillUp());
    window->saveButton->click();
    QCOMPARE(readBytes(file), kOldFile);
    QCOMPARE(QDir(small.folder()).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "log.adi"}));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    QCOMPARE(p.lastBox().text, QStringLiteral("Nie można zapisać pliku %1: brak miejsca na dysku.")
                                   .arg(QDir::toNativeSeparators(file)));
}


// A long export runs on while the window answers within a few tens of milliseconds,
// shows its progress and Cancel, takes no second Save, and writes what a short one would.
void AdifExportWindowTest::longExportKeepsTheWindowAnswering() {
    Program p;
    const QString file = path("log.adi");
    AdifExportWindow *window = readyToReplaceLarge(p, file);
    QVERIFY(window);
    ExportWatcher watcher(window);
    bool secondSaveTaken = false;
    watcher.onBar = [&] {
        if (window->saveButton->isEnabled())
            secondSaveTaken = true;
        window->saveButton->click();  // does nothing while the export runs
        if (p.dialogs.boxes.size() != 1)
            secondSaveTaken = true;
    };
    window->saveButton->click();
    QVERIFY2(watcher.barSeen, "the progress bar never showed");
    QVERIFY(watcher.ticks > 10);
    QVERIFY2(watcher.longest < kLongestUnanswered, qPrintable(QStringLiteral("the window waited %1 ms").arg(watcher.longest)));
    QVERIFY(!secondSaveTaken);
    QVERIFY(!window->isExporting());
    QVERIFY(!window->progressBar->isVisible());
    QVERIFY(!window->cancelButton->isVisible());
    QVERIFY(window->saveButton->isEnabled());
    QCOMPARE(p.dialogs.boxes.size(), 2);  // the question, then the saved box
    QCOMPARE(p.lastBox().icon, MessageIcon::Information);
    const qsizetype reports = kLargeLog - p.session.log().firstRowStartingWith("QSO:");
    QCOMPARE(p.lastBox().text, adifSavedText(2 * reports, reports, 0, {}, Language::Polish));
    const QStringList calls = callsIn(readBytes(file));
    QCOMPARE(calls.size(), 2 * reports);
    QCOMPARE(calls.first(), QStringLiteral("SP5ZZZ"));
    QCOMPARE(files(), QStringList{"log.adi"});
}

void AdifExportWindowTest::longExportStopped_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("the window closed") << "close";
}

// Stopped part-way, a long export leaves no file of its own and the older one whole.
void AdifExportWindowTest::longExportStopped() {
    QFETCH(QString, how);
    Program p;
    p.session.setLanguage(Language::English);
    const QString file = path("log.adi");
    AdifExportWindow *window = readyToReplaceLarge(p, file);
    QVERIFY(window);
    ExportWatcher watcher(window);
    QString label, cancel;
    watcher.onBar = [&] {
        label = window->progressLabel->text();
        cancel = window->cancelButton->text();
        QTest::mouseClick(how == "cancel" ? window->cancelButton : window->closeButton, Qt::LeftButton);
    };
    window->saveButton->click();
    QVERIFY(watcher.barSeen);
    QCOMPARE(label, QStringLiteral("Writing the records…"));
    QCOMPARE(cancel, QStringLiteral("Cancel"));
    QCOMPARE(readBytes(file), kOldFile);
    QCOMPARE(files(), QStringList{"log.adi"});
    QCOMPARE(p.dialogs.boxes.size(), 1);  // the question only
    QCOMPARE(window->isVisible(), how == "cancel");
    QVERIFY(!window->isExporting());
    QVERIFY(!window->progressBar->isVisible());
}

// A write that fails part-way through a long export says so as a short one does.
void AdifExportWindowTest::longExportFailsAsAShortOne() {
#ifdef Q_OS_UNIX
    Program p;
    const QString file = path("log.adi");
    AdifExportWindow *window = readyToReplaceLarge(p, file);
    QVERIFY(window);
    {
        FileSizeLimit limit(3 * 1024 * 1024);
        QVERIFY(limit.active());
        window->saveButton->click();
    }
    QCOMPARE(readBytes(file), kOldFile);
    QCOMPARE(files(), QStringList{"log.adi"});
    QCOMPARE(p.dialogs.boxes.size(), 2);
    QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    QCOMPARE(p.lastBox().text, QStringLiteral("Nie można zapisać pliku %1: plik jest za duży.")
                                   .arg(QDir::toNativeSeparators(file)));
    QVERIFY(!window->isExporting());
    QVERIFY(window->saveButton->isEnabled());
    // The Polish captions of a long export.
    QCOMPARE(window->progressLabel->text(), QStringLiteral("Zapisywanie rekordów…"));
    QCOMPARE(window->cancelButton->text(), QStringLiteral("Anuluj"));
#else
    QSKIP("a file size limit is a Unix resource limit");
#endif
}

QTEST_MAIN(AdifExportWindowTest)
#include "adif_export_window_test.moc"
