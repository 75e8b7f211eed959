// SPDX-License-Identifier: GPL-3.0-or-later
// The summary window of a build without Qt Charts: the table, the facts and Copy as in
// every build, a note in both languages where the charts would be, and no Save as PNG.
#include "session/summary_table.h"
#include "session/summary_texts.h"
#include "log_summary/summary_window.h"
#include "support/program_fixture.h"

#include <QClipboard>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

using namespace ondalog;
using namespace ondalog::testing;

class SummaryWindowNoChartsTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheTableAndANoteForTheCharts();
};

void SummaryWindowNoChartsTest::showsTheTableAndANoteForTheCharts() {
    Program p;
    p.writeHeader();
    p.addReport(QStringLiteral("SP5ZZZ"), QStringLiteral("1"), QStringLiteral("OK1ABC"), QStringLiteral("17"));
    p.addReport(QStringLiteral("DL2XX"), QStringLiteral("2"), QStringLiteral("G4AAA"), QStringLiteral("115"));
    p.f1->summaryButton->click();
    QApplication::processEvents();
    SummaryWindow *w = p.f1->summaryWindow();
    QVERIFY(w->isVisible());
    QVERIFY(!w->saveButton->isVisible());
    QVERIFY(!w->hoursView && !w->continentsView);

    const auto note = [w] {
        for (QLabel *label : w->findChildren<QLabel *>())
            if (label->text().contains(QStringLiteral("Qt Charts")))
                return label->text();
        return QString();
    };
    QCOMPARE(note(), summary_text::kNoCharts.in(Language::Polish));
    p.f1->RadioButton2->click();  // English
    QApplication::processEvents();
    QCOMPARE(note(), summary_text::kNoCharts.in(Language::English));

    QVERIFY(w->table->rowCount() > 0);
    w->copyButton->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             summaryPlainText(p.f1->summary(), p.f1->logCheck(), false, Language::English));
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("20M")));
}

QTEST_MAIN(SummaryWindowNoChartsTest)
#include "summary_window_no_charts_test.moc"
