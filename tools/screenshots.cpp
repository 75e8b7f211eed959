// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main window, the edit dialog, a log with marked lines, the ADIF export
// window, the help with calls and the summary of a night's log in Polish and in English
// into PNG files for the README.
#include "adif_export/adif_export_window.h"
#include "app/ondalog_app.h"
#include "call_data/call_data.h"
#include "edit_dialog/edit_dialog.h"
#include "header_dialog/tform2.h"
#include "log_format/qso_line.h"
#include "log_summary/summary_window.h"
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "platform/edit_box.h"
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

namespace {

using ReportCalls = const char *[4];  // call and serial of each station

// The header, then one report a minute.
template <size_t n>
void writeLog(ondalog::Ondalog &program, const ReportCalls (&reports)[n]) {
    ondalog::TForm1 &f = *program.Form1;
    ondalog::TForm2 &d = *program.Form2;
    d.Edit1->setText(QStringLiteral("SP9-1234"));
    d.Edit2->setText(QStringLiteral("Jan Kowalski"));
    d.Edit4->setText(QStringLiteral("ul. Polna 1"));
    d.Edit10->setText(QStringLiteral("SP-DX-CONTEST"));
    d.Button3->click();
    for (const auto &r : reports) {
        f.Edit4->setText(QString::fromLatin1(r[0]));
        f.Edit8->setText(QString::fromLatin1(r[1]));
        f.Edit9->setText(QString::fromLatin1(r[2]));
        f.Edit6->setText(QString::fromLatin1(r[3]));
        f.Button4->click();
        f.UpDown1->click(ondalog::UpDownArrows::Arrow::Up);
    }
}

// A short log as a listener would have it after a few minutes of a contest.
void fillExampleLog(ondalog::Ondalog &program) {
    const ReportCalls reports[] = {{"SP5ZZZ", "001", "OK1ABC", "017"},
                                   {"DL2XX", "002", "G4AAA", "115"},
                                   {"HA5X", "003", "S51A", "042"}};
    writeLog(program, reports);
}

// A few more reports with the slips a hurried listener makes: a serial left empty, a
// time typed wrong, a report entered late, and a pair heard twice.
void addSlips(ondalog::Ondalog &program) {
    ondalog::TForm1 &f = *program.Form1;
    struct Slip {
        const char *time, *call1, *serial1, *call2, *serial2;
    };
    const Slip slips[] = {{"15:04", "YL2AB", "004", "LY1X", ""},
                          {"15:01", "OM3RM", "005", "9A1A", "210"},
                          {"15:65", "OH2BH", "006", "ES5Q", "031"},
                          {"15:06", "SP5ZZZ", "007", "OK1ABC", "018"},
                          {"15:07", "UR5K", "008", "LZ1Z", "077"}};
    for (const Slip &s : slips) {
        f.Edit3->setText(QString::fromLatin1(s.time));
        f.Edit4->setText(QString::fromLatin1(s.call1));
        f.Edit8->setText(QString::fromLatin1(s.serial1));
        f.Edit9->setText(QString::fromLatin1(s.call2));
        f.Edit6->setText(QString::fromLatin1(s.serial2));
        f.Button4->click();
    }
}

// A log of calls the published call list holds, one miscopied, and a call being typed
// that no list knows, with the calls offered for it; the call list and the country
// file are Debian's where installed, else the tests' small ones.
void typeCallsWithHelp(ondalog::Ondalog &program) {
    ondalog::TForm1 &f = *program.Form1;
    const QString installed = ondalog::installedCallDataFolder();
    const QString folder = QFileInfo::exists(installed + QStringLiteral("/MASTER.SCP"))
                               ? installed
                               : QStringLiteral(ONDALOG_CALL_DATA_FIXTURES);
    f.setCallData(std::make_shared<const ondalog::CallData>(ondalog::readCallData({{}, folder})));
    const ReportCalls reports[] = {{"HA5X", "001", "S51A", "017"},
                                   {"OK1RR", "002", "9A1A", "115"},
                                   {"SP7GIQ", "003", "OH2HB", "042"},
                                   {"OM3RM", "004", "SP9KDA", "210"}};
    writeLog(program, reports);
    f.Edit9->setText(QStringLiteral("DL1AB"));
    f.Edit4->setFocus();
    f.Edit4->setText(QStringLiteral("SP9KAD"));
}

// A night of a contest: some 400 reports over twelve hours on four bands, the rate
// rising and falling, stations of every continent.
QStringList nightLog(const QStringList &header) {
    static const char *const kCalls[] = {
        "SP5ZZZ", "DL2XX",  "G4AAA",  "OK1ABC", "HA5X",   "S51A",  "OH2BH",  "ES5Q",   "YL2AB",
        "LY1X",   "UR5K",   "LZ1Z",   "9A1A",   "OM3RM",  "EA5XX", "F5ABC",  "I2XYZ",  "ON4UN",
        "PA3ABC", "SM5AAA", "LA1X",   "OZ1ABC", "YO3XX",  "UA3ABC", "UA9CDE", "4X4ZZ", "JA1ABC",
        "JH1XYZ", "BY1AA",  "VU2XX",  "W1AW",   "K3LR",   "N2IC",   "VE3EJ",  "XE1XX", "PY2AA",
        "LU1ABC", "CE3XX",  "ZS6A",   "5B4AH",  "CN8XX",  "VK2AB",  "ZL1XX",  "KH6XX"};
    constexpr int kCallCount = int(std::size(kCalls));
    QStringList lines = header;
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    static const int kRate[12] = {22, 38, 51, 44, 30, 18, 12, 20, 34, 47, 40, 28};
    static const int kBandOfHour[12] = {3, 3, 3, 2, 2, 1, 1, 1, 2, 2, 3, 4};
    int serial = 1;
    for (int hour = 0; hour < 12; ++hour) {
        for (int n = 0; n < kRate[hour]; ++n) {
            ondalog::Report r;
            r.band = int(next() % 4) == 0 ? int(next() % 5) + 1 : kBandOfHour[hour];
            r.mode = next() % 3 == 0 ? ondalog::Mode::CW : ondalog::Mode::SSB;
            const int at = (12 + hour) * 60 + n * 60 / kRate[hour];
            r.date = QStringLiteral("2024-03-16");
            if (at >= 24 * 60)
                r.date = QStringLiteral("2024-03-17");
            r.time = QStringLiteral("%1:%2").arg(at / 60 % 24, 2, 10, QLatin1Char('0')).arg(at % 60, 2, 10, QLatin1Char('0'));
            const QString report = r.mode == ondalog::Mode::CW ? QStringLiteral("599") : QStringLiteral("59");
            r.call1 = {QLatin1String(kCalls[next() % kCallCount]), report, QString::number(serial++)};
            r.call2 = {QLatin1String(kCalls[next() % kCallCount]), report, QString::number(next() % 900 + 1)};
            lines << ondalog::composeQsoLine(r);
        }
    }
    return lines;
}

}  // namespace

int main(int argc, char *argv[]) {
    // The README shows the windows as an ordinary screen does, one pixel for one,
    // whatever scale the desktop asks for.
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(folder);

    ondalog::QtDialogs dialogs;
    ondalog::Ondalog program(dialogs);
    program.Form1->show();
    fillExampleLog(program);
    const QDir docs(folder);
    bool ok = true;
    auto save = [&](QWidget *window, const char *name) {
        QApplication::processEvents();
        ok = window->grab().save(docs.filePath(QString::fromLatin1(name))) && ok;
    };
    // The edit dialog open on the second report, as a double-click opens it.
    auto saveEditDialog = [&](const char *name) {
        ondalog::LogListBox *list = program.Form1->ListBox1;
        list->select(int(list->count()) - 2);
        program.Form1->editSelectedLine();
        save(program.Form1->editDialog(), name);
        program.Form1->editDialog()->reject();
        list->selectLast();
        program.Form1->Edit4->setFocus();
    };
    save(program.Form1, "main-window-pl.png");
    saveEditDialog("edit-dialog-pl.png");
    program.Form1->RadioButton2->click();
    save(program.Form1, "main-window-en.png");
    saveEditDialog("edit-dialog-en.png");

    addSlips(program);
    program.Form1->ListBox1->selectLast();
    save(program.Form1, "marked-log-en.png");
    program.Form1->RadioButton1->click();
    save(program.Form1, "marked-log-pl.png");

    // The export of that log: the line with a time of no day is listed, not written.
    program.Form1->adifExportButton->click();
    ondalog::AdifExportWindow *adif = program.Form1->adifExportWindow();
    QApplication::processEvents();
    save(adif, "adif-export-pl.png");
    program.Form1->RadioButton2->click();  // the window follows the main window's language
    save(adif, "adif-export-en.png");
    adif->hide();

    // The summary of a night's log, its countries from the country file installed.
    program.Form1->setCallData(std::make_shared<const ondalog::CallData>(
        ondalog::readCallData({QString(), ondalog::installedCallDataFolder()})));
    ondalog::LogModel &log = program.Form1->log();
    log.replaceAll(nightLog(log.lines(0, log.firstRowStartingWith("QSO:"))));
    program.Form1->summaryButton->click();
    ondalog::SummaryWindow *summary = program.Form1->summaryWindow();
    QApplication::processEvents();
    save(summary, "summary-en.png");
    program.Form1->RadioButton1->click();
    save(summary, "summary-pl.png");

    ondalog::Ondalog typing(dialogs);
    typing.Form1->show();
    typing.Form1->activateWindow();
    QApplication::setActiveWindow(typing.Form1);
    typeCallsWithHelp(typing);
    save(typing.Form1, "call-help-pl.png");
    typing.Form1->RadioButton2->click();
    typing.Form1->Edit4->setFocus();
    save(typing.Form1, "call-help-en.png");
    return ok ? 0 : 1;
}
