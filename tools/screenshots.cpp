// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main window, the edit dialog, a log with marked lines, the ADIF export
// window and the help with calls in Polish and in English into PNG files for the README.
#include "adif_export/adif_export_window.h"
#include "app/ondalog_app.h"
#include "call_data/call_data.h"
#include "edit_dialog/edit_dialog.h"
#include "header_dialog/tform2.h"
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
