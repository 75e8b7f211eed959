// SPDX-License-Identifier: GPL-3.0-or-later
// Writes an ADIF export as a listener does, for the import test of other logbooks:
// a header and two reports typed into the main window (one under SSB, one under CW,
// each station with a report of its own), then the export window's Save with the own
// report chosen. Runs on the offscreen platform, with no settings of anyone's.
//
//   write_adif_export FILE none|fixed|heard
#include "adif_export/adif_export_window.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QRadioButton>

#include <cstdio>

using namespace ondalog;
using namespace ondalog::testing;

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QStringList choices{QStringLiteral("none"), QStringLiteral("fixed"), QStringLiteral("heard")};
    if (args.size() != 3 || !choices.contains(args[2])) {
        std::fprintf(stderr, "usage: write_adif_export FILE none|fixed|heard\n");
        return 2;
    }
    Program p;
    p.writeHeader();
    const struct {
        int band, mode;  // 20m SSB, 40m CW
        const char *call1, *report1, *serial1, *call2, *report2, *serial2;
    } heard[] = {{3, 0, "SP5ZZZ", "57", "001", "OK1ABC", "55", "017"},
                 {2, 1, "DL2XX", "579", "123", "G4AAA", "589", "5"}};
    for (const auto &h : heard) {
        p.f1->ComboBox1->setItemIndex(h.band);
        p.f1->ComboBox2->setItemIndex(h.mode);
        p.f1->ComboBox2Change();
        p.f1->Edit7->setText(QString::fromLatin1(h.report1));
        p.f1->Edit5->setText(QString::fromLatin1(h.report2));
        p.addReport(QString::fromLatin1(h.call1), QString::fromLatin1(h.serial1),
                    QString::fromLatin1(h.call2), QString::fromLatin1(h.serial2));
    }
    p.f1->adifExportButton->click();
    AdifExportWindow *window = p.f1->adifExportWindow();
    QRadioButton *buttons[] = {window->ownReportLeftOutButton, window->ownReportFixedButton,
                               window->ownReportHeardButton};
    clickIndicator(buttons[choices.indexOf(args[2])]);
    const QString file = QFileInfo(args[1]).absoluteFilePath();
    p.dialogs.chooseFile(file);
    window->saveButton->click();
    if (!QFileInfo::exists(file) || p.dialogs.boxes.isEmpty()) {
        std::fprintf(stderr, "write_adif_export: %s was not written\n", qPrintable(file));
        return 1;
    }
    std::printf("%s\n", qPrintable(p.lastBox().text));
    return 0;
}
