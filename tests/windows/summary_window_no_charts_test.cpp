// SPDX-License-Identifier: GPL-3.0-or-later
// The summary window of a build without Qt Charts: the table, the facts and Copy as in
// every build, a note in both languages where the charts would be, and no Save as PNG.
#include "session/summary_chart_texts.h"
#include "session/summary_table.h"
#include "session/summary_texts.h"
#include "log_summary/summary_window.h"
#include "support/program_fixture.h"

#include <QAccessible>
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
    void showsTheChartsFiguresInWords();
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

// Where the charts would be, their figures in words: shown, stops of the Tab ring, read
// by a screen reader with their titles, in the language now chosen, as the log changes.
void SummaryWindowNoChartsTest::showsTheChartsFiguresInWords() {
    Program p;
    p.writeHeader();
    p.addReport(QStringLiteral("SP5ZZZ"), QStringLiteral("1"), QStringLiteral("OK1ABC"), QStringLiteral("17"));
    p.f1->summaryButton->click();
    QApplication::processEvents();
    SummaryWindow *w = p.f1->summaryWindow();
    QVERIFY(activate(w));
    const auto check = [&](Language language) {
        QApplication::processEvents();
        const SummaryCaptions &c = summaryCaptions(language);
        const std::pair<QLabel *, QString> words[] = {
            {w->hoursText, c.hoursChart + QStringLiteral(": ") + hoursInWords(p.f1->summary(), language)},
            {w->continentsText,
             c.continentsChart + QStringLiteral(": ") + continentsInWords(p.f1->summary(), language)}};
        for (const auto &[label, text] : words) {
            QVERIFY(label && label->isVisible());
            QCOMPARE(label->text(), text);
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
            QVERIFY(read && read->state().focusable);
            QCOMPARE(read->text(QAccessible::Name), text);
        }
    };
    check(Language::Polish);
    QVERIFY(w->hoursText->text().endsWith(QStringLiteral("godz. 15 UTC: 20M 1")));
    p.f1->RadioButton2->click();
    check(Language::English);
    p.addReport(QStringLiteral("DL2XX"), QStringLiteral("2"), QStringLiteral("G4AAA"), QStringLiteral("115"));
    QTRY_VERIFY(w->hoursText->text().endsWith(QStringLiteral("15h UTC: 20M 2")));
    check(Language::English);
    // Tab goes from the table through the facts and both texts to the buttons.
    focusTo(w->table);
    for (QWidget *next : std::initializer_list<QWidget *>{w->factsLabel, w->hoursText, w->continentsText,
                                                         w->copyButton, w->closeButton, w->table}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

QTEST_MAIN(SummaryWindowNoChartsTest)
#include "summary_window_no_charts_test.moc"
