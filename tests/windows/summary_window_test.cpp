// SPDX-License-Identifier: GPL-3.0-or-later
// The summary window, driven as a listener drives it: opened by its button, the log
// list's menu and Ctrl+R; its table and charts against counts made here from the
// reports typed, following the log as reports are added, undone and loaded; the table
// copied as text, the charts saved as PNG (a real failing write among them), and both
// languages as the main window switches.
#include "call_data/call_data.h"
#include "session/summary_chart_texts.h"
#include "session/summary_table.h"
#include "session/summary_texts.h"
#include "log_summary/summary_window.h"
#include "support/program_fixture.h"
#include "support/real_failures.h"
#include "support/test_files.h"

#include <QAccessible>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QHorizontalBarSeries>
#include <QTableWidget>
#include <QTemporaryDir>

#include <map>
#include <set>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// A report typed into the main window at a time of the default day, 2003-04-05.
struct Typed {
    int band;  // of the band box
    int mode;  // 0 SSB, 1 CW
    const char *time, *call1, *call2;
};

const Typed kNight[] = {
    {3, 0, "15:00", "SP5ZZZ", "DL2XX"},  {3, 0, "15:10", "G4AAA", "OK1ABC"},
    {3, 1, "15:40", "W1AW", "sp5zzz"},   {2, 1, "16:05", "JA1ABC", "VK2AB"},
    {2, 0, "16:06", "ZS6A", "EA8XX"},    {1, 0, "18:30", "LU1ABC", "UA9CDE"},
    {5, 1, "18:31", "KH6XX", "Q1QQQ"},
};

void typeReport(Program &p, const Typed &t) {
    p.f1->ComboBox1->setItemIndex(t.band);
    p.f1->ComboBox2->setItemIndex(t.mode);
    p.f1->ComboBox2Change();
    p.f1->Edit3->setText(QString::fromLatin1(t.time));
    p.addReport(QString::fromLatin1(t.call1), QStringLiteral("1"), QString::fromLatin1(t.call2),
                QStringLiteral("2"));
}

void useFixtureCountries(Program &p) {
    const CallDataPlaces places{QStringLiteral(ONDALOG_CALL_DATA_FIXTURES), QString()};
    p.f1->setCallData(std::make_shared<const CallData>(readCallData(places)));
}

SummaryWindow *openWindow(Program &p) {
    p.f1->summaryButton->click();
    SummaryWindow *window = p.f1->summaryWindow();
    QApplication::processEvents();
    return window;
}

// A cell of the table as its rows read as text: the band first, which the window shows
// as the row's header.
QString cell(SummaryWindow *w, int row, int column) {
    return (column == 0 ? w->table->verticalHeaderItem(row) : w->table->item(row, column - 1))->text();
}

// The table row of a band of the band box (every one is shown, in order).
int rowOf(int band) { return band; }

// Reports of each hour from 15 UTC on, by band, counted from the reports typed.
std::map<int, std::map<int, int>> hoursOf(const std::vector<Typed> &typed) {
    std::map<int, std::map<int, int>> hours;
    for (const Typed &t : typed)
        ++hours[QString::fromLatin1(t.time).left(2).toInt()][t.band];
    return hours;
}

// What the hours chart shows: for each bar, by band name, its reports.
std::map<int, std::map<int, int>> hoursShown(SummaryWindow *w) {
    std::map<int, std::map<int, int>> shown;
    for (QBarSet *set : w->hoursSeries()->barSets()) {
        int band = -1;
        for (int b = 0; b < kSummaryBands; ++b)
            if (summaryBandName(b, Language::Polish) == set->label())
                band = b;
        for (int bar = 0; bar < set->count(); ++bar)
            if (set->at(bar) > 0)
                shown[int((w->firstHour() + bar) % 24)][band] += int(set->at(bar));
    }
    return shown;
}

}  // namespace

class SummaryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void opensFromTheButtonTheMenuAndCtrlR_data();
    void opensFromTheButtonTheMenuAndCtrlR();
    void tableAndChartsFollowTheLog();
    void copiesTheTableAsText();
    void savesTheChartsAsPng();
    void aFailingWriteLeavesTheOldFile();
    void followsTheLanguage();
    void tabMovesThroughTheWindowsControls_data();
    void tabMovesThroughTheWindowsControls();
    void cellsAreReadWithTheirBandAndColumn();
    void chartsAreReadInWordsAsTheLogChanges();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SummaryWindowTest::opensFromTheButtonTheMenuAndCtrlR_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("button") << 0;
    QTest::newRow("log list's menu") << 1;
    QTest::newRow("Ctrl+R in a call field") << 2;
    QTest::newRow("Ctrl+R in the log list") << 3;
}

void SummaryWindowTest::opensFromTheButtonTheMenuAndCtrlR() {
    QFETCH(int, way);
    Program p;
    QVERIFY(!p.f1->summaryWindowIfMade());
    switch (way) {
    case 0: p.f1->summaryButton->click(); break;
    case 1: {
        p.f1->showLogListMenu(p.f1->ListBox1->mapToGlobal(QPoint(10, 10)));
        QMenu *menu = p.f1->logListMenu();
        QVERIFY(menu->actions().contains(p.f1->summaryAction));
        QCOMPARE(p.f1->summaryAction->text(), QStringLiteral("Podsumowanie…"));
        p.f1->summaryAction->trigger();
        menu->hide();
        break;
    }
    case 2:
        focusTo(p.f1->Edit4);
        QTest::keyClick(p.f1->Edit4, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(p.f1->Edit4->text(), QString());
        break;
    case 3:
        focusTo(p.f1->ListBox1);
        QTest::keyClick(p.f1->ListBox1, Qt::Key_R, Qt::ControlModifier);
        break;
    }
    QApplication::processEvents();
    QVERIFY(p.f1->summaryWindowIfMade());
    QVERIFY(p.f1->summaryWindow()->isVisible());
    QCOMPARE(p.f1->summaryWindow()->windowTitle(), QStringLiteral("Podsumowanie"));
    // The button stands in the room between Save and Info, on none of them.
    const QRect button = p.f1->summaryButton->geometry();
    QVERIFY(button.left() > p.f1->Button2->geometry().right());
    QVERIFY(button.right() < p.f1->Button3->geometry().left());
}

void SummaryWindowTest::tableAndChartsFollowTheLog() {
    Program p;
    useFixtureCountries(p);
    p.writeHeader();
    std::vector<Typed> typed(std::begin(kNight), std::end(kNight) - 1);
    for (const Typed &t : typed)
        typeReport(p, t);
    SummaryWindow *w = openWindow(p);

    auto check = [&] {
        QApplication::processEvents();
        int reports[kSummaryBands][2] = {};
        for (const Typed &t : typed)
            ++reports[t.band][t.mode];
        int total = 0;
        for (int band = 0; band < 6; ++band) {
            QCOMPARE(cell(w, rowOf(band), 0), summaryBandName(band, Language::Polish));
            QCOMPARE(cell(w, rowOf(band), 1).toInt(), reports[band][0]);
            QCOMPARE(cell(w, rowOf(band), 2).toInt(), reports[band][1]);
            QCOMPARE(cell(w, rowOf(band), 4).toInt(), reports[band][0] + reports[band][1]);
            total += reports[band][0] + reports[band][1];
        }
        const int last = w->table->rowCount() - 1;
        QCOMPARE(cell(w, last, 4).toInt(), total);
        std::set<QString> calls;
        for (const Typed &t : typed)
            calls.insert(QString::fromLatin1(t.call1).toUpper()), calls.insert(QString::fromLatin1(t.call2).toUpper());
        QCOMPARE(cell(w, last, 5).toInt(), int(calls.size()));
        QCOMPARE(hoursShown(w), hoursOf(typed));
        // Continents: a report counts for each continent of its two stations.
        const CountryFile &countries = *p.f1->callData()->countries;
        std::map<QString, int> onContinent;
        for (const Typed &t : typed) {
            std::set<int> of;
            for (const char *call : {t.call1, t.call2}) {
                const auto place = countries.country(QString::fromLatin1(call).toUpper());
                int c = kUnknownContinent;
                for (int k = 0; place && k < int(kContinentCodes.size()); ++k)
                    if (place->facts.continent == kContinentCodes[size_t(k)])
                        c = k;
                of.insert(c);
            }
            for (const int c : of)
                ++onContinent[continentName(c, Language::Polish)];
        }
        QBarSet *set = w->continentsSeries()->barSets().front();
        const QStringList names = w->continentsSeries()->barSets().isEmpty() ? QStringList() : [&] {
            QStringList n;
            // From the bottom up: the chart reads from Africa down.
            for (int c = kSummaryContinents - 1; c >= 0; --c)
                if (c != kUnknownContinent || onContinent.count(continentName(c, Language::Polish)))
                    n << continentName(c, Language::Polish);
            return n;
        }();
        QCOMPARE(set->count(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(int(set->at(i)), onContinent.count(names[i]) ? onContinent[names[i]] : 0);
    };
    check();
    // An added report, while the window is open.
    typeReport(p, kNight[std::size(kNight) - 1]);
    typed.push_back(kNight[std::size(kNight) - 1]);
    check();
    QVERIFY(QTest::qWaitFor([&] { return cell(w, w->table->rowCount() - 1, 4) == QStringLiteral("7"); }));
    // Undone.
    p.f1->history().undo();
    typed.pop_back();
    check();
    // A load: the log of another night.
    const QString file = path("night.cbr");
    QVERIFY(writeBytes(file, "START-OF-LOG: 3.0\r\nQSO: 7000 CW 2003-04-06 0100 W1AW 599 1 DL2XX 599 2\r\nEND-OF-LOG:\r\n"));
    p.f1->loadLog(file);
    typed = {{2, 1, "01:00", "W1AW", "DL2XX"}};
    check();
}

void SummaryWindowTest::copiesTheTableAsText() {
    Program p;
    p.writeHeader();
    for (const Typed &t : kNight)
        typeReport(p, t);
    SummaryWindow *w = openWindow(p);
    w->copyButton->click();
    const QString text = QGuiApplication::clipboard()->text();
    QCOMPARE(text, summaryPlainText(p.f1->summary(), p.f1->logCheck(), false, Language::Polish));
    const QStringList lines = text.split(u'\n');
    QCOMPARE(lines[0], QStringLiteral("Raporty według pasma i emisji"));
    QVERIFY2(lines[2].startsWith(QStringLiteral("Pasmo")), qPrintable(lines[2]));
    // 20M: two SSB, one CW, three in all; five stations (SP5ZZZ once).
    const QStringList twenty = lines[2 + 1 + 3].split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(twenty, (QStringList{"20M", "2", "1", "0", "3", "5", "0", "0"}));
    QVERIFY(text.contains(QStringLiteral("Pierwszy raport: 2003-04-05 15:00")));
    QVERIFY(text.contains(QStringLiteral("Ostatni raport: 2003-04-05 18:31")));
    QVERIFY(text.contains(QStringLiteral("Najdłuższa przerwa: 2 h 24 min (2003-04-05 16:06 – 2003-04-05 18:30)")));
    QVERIFY2(text.contains(QStringLiteral("Najlepsze 60 minut: 2003-04-05 15:10 – 2003-04-05 16:09, raporty: 4")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Nie wczytano pliku krajów")));
}

void SummaryWindowTest::savesTheChartsAsPng() {
    Program p;
    p.writeHeader();
    for (const Typed &t : kNight)
        typeReport(p, t);
    SummaryWindow *w = openWindow(p);
    const QString file = path("night.png");
    p.dialogs.chooseFile(file);
    w->saveButton->click();
    QCOMPARE(p.dialogs.fileDialogs.size(), 1);
    QCOMPARE(p.dialogs.fileDialogs[0].request.fileName, QStringLiteral("sp9-1234.png"));
    QVERIFY(p.dialogs.fileDialogs[0].request.filter.startsWith(QStringLiteral("Obrazy PNG|*.png")));
    QImage saved;
    QVERIFY(saved.load(file, "PNG"));
    const QImage shown = w->chartsImage();
    QCOMPARE(saved.size(), shown.size());
    QVERIFY(saved.width() >= w->hoursView->width() + w->continentsView->width());
}

void SummaryWindowTest::aFailingWriteLeavesTheOldFile() {
#ifdef Q_OS_UNIX
    Program p;
    p.writeHeader();
    for (const Typed &t : kNight)
        typeReport(p, t);
    SummaryWindow *w = openWindow(p);
    p.f1->RadioButton2->click();
    const QString file = path("night.png");
    QVERIFY(writeBytes(file, "OLD"));
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);
    {
        FileSizeLimit limit(100);
        QVERIFY(limit.active());
        w->saveButton->click();
    }
    QCOMPARE(readBytes(file), QByteArray("OLD"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"night.png"});
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    QCOMPARE(p.lastBox().text, QStringLiteral("Cannot write file %1: File too large.")
                                   .arg(QDir::toNativeSeparators(file)));
#else
    QSKIP("a file size limit is a Unix resource limit");
#endif
}

void SummaryWindowTest::followsTheLanguage() {
    Program p;
    p.writeHeader();
    for (const Typed &t : kNight)
        typeReport(p, t);
    SummaryWindow *w = openWindow(p);
    for (const Language language : {Language::English, Language::Polish, Language::English}) {
        (language == Language::English ? p.f1->RadioButton2 : p.f1->RadioButton1)->click();
        QApplication::processEvents();
        const SummaryCaptions &c = summaryCaptions(language);
        QCOMPARE(w->windowTitle(), c.window);
        QCOMPARE(w->tableTitle->text(), c.tableTitle);
        QCOMPARE(w->copyButton->text(), c.copy);
        QCOMPARE(w->saveButton->text(), c.savePng);
        QCOMPARE(w->closeButton->text(), c.close);
        QCOMPARE(w->table->horizontalHeaderItem(3)->text(), c.totalColumn);
        QCOMPARE(cell(w, w->table->rowCount() - 1, 0), c.totalRow);
        QCOMPARE(w->hoursView->chart()->title(), c.hoursChart);
        QCOMPARE(w->continentsView->chart()->title(), c.continentsChart);
        QVERIFY(w->factsLabel->text().startsWith(c.noCountries));
        QCOMPARE(w->table->accessibleName(), c.tableName);
        QCOMPARE(p.f1->summaryButton->text(), language == Language::English ? QStringLiteral("Summary")
                                                                            : QStringLiteral("Podsumuj"));
    }
}

void SummaryWindowTest::tabMovesThroughTheWindowsControls_data() {
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Tab") << int(Qt::ControlModifier);
}

// From the table round the whole window and back, forwards and backwards: none of its
// controls keeps the focus. Ctrl+Tab, the way out of a control that keeps Tab, leaves
// the table too.
void SummaryWindowTest::tabMovesThroughTheWindowsControls() {
    QFETCH(int, modifiers);
    Program p;
    p.writeHeader();
    for (const Typed &t : kNight)
        typeReport(p, t);
    SummaryWindow *w = openWindow(p);
    QVERIFY(activate(w));
    const QList<QWidget *> ring{w->table,      w->factsLabel, w->hoursView,  w->continentsView,
                                w->copyButton, w->saveButton, w->closeButton};
    focusTo(w->table);
    w->table->setCurrentCell(2, 1);
    const auto press = [&](bool forwards) {
        // Ctrl only in the table: elsewhere Tab alone is the way on.
        const auto ctrl = QApplication::focusWidget() == w->table ? Qt::KeyboardModifiers(modifiers)
                                                                  : Qt::KeyboardModifiers();
        QTest::keyClick(QApplication::focusWidget(), forwards ? Qt::Key_Tab : Qt::Key_Backtab,
                        ctrl | (forwards ? Qt::NoModifier : Qt::ShiftModifier));
        QApplication::processEvents();
    };
    const auto focusName = [] {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->metaObject()->className() : "none";
    };
    for (qsizetype i = 1; i <= ring.size(); ++i) {
        press(true);
        QVERIFY2(QApplication::focusWidget() == ring[i % ring.size()],
                 qPrintable(QStringLiteral("step %1: %2").arg(i).arg(focusName())));
    }
    for (qsizetype i = ring.size() - 1; i >= 0; --i) {
        press(false);
        QVERIFY2(QApplication::focusWidget() == ring[i],
                 qPrintable(QStringLiteral("back to %1: %2").arg(i).arg(focusName())));
    }
    // The table's current cell stayed where it was: Tab did not walk its cells.
    QCOMPARE(w->table->currentRow(), 2);
    QCOMPARE(w->table->currentColumn(), 1);
}

// A cell is read with its band, in its name and as its row's header, and its column's
// title: moving down a column reads "40M: 12", not "12".
void SummaryWindowTest::cellsAreReadWithTheirBandAndColumn() {
    Program p;
    p.writeHeader();
    for (const Typed &t : kNight)
        typeReport(p, t);
    SummaryWindow *w = openWindow(p);
    for (const Language language : {Language::Polish, Language::English}) {
        if (language == Language::English)
            p.f1->RadioButton2->click();
        QApplication::processEvents();
        const QList<QStringList> rows = summaryTableRows(p.f1->summary(), language);
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(w->table);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->text(QAccessible::Name), summaryCaptions(language).tableName);
        QCOMPARE(table->tableInterface()->rowCount(), int(rows.size() - 1));
        QCOMPARE(table->tableInterface()->columnCount(), int(rows.front().size() - 1));
        for (int row = 0; row + 1 < rows.size(); ++row) {
            for (int column = 0; column + 1 < rows.front().size(); ++column) {
                QAccessibleInterface *cellAt = table->tableInterface()->cellAt(row, column);
                QVERIFY(cellAt && cellAt->tableCellInterface());
                // The band in the cell's own name too, where a screen reader says no header.
                QCOMPARE(cellAt->text(QAccessible::Name), rows[row + 1][0] + QStringLiteral(": ") + rows[row + 1][column + 1]);
                const QList<QAccessibleInterface *> rowHeaders = cellAt->tableCellInterface()->rowHeaderCells();
                QCOMPARE(rowHeaders.size(), 1);
                QCOMPARE(rowHeaders.front()->text(QAccessible::Name), rows[row + 1][0]);
                const QList<QAccessibleInterface *> columnHeaders =
                    cellAt->tableCellInterface()->columnHeaderCells();
                QCOMPARE(columnHeaders.size(), 1);
                QCOMPARE(columnHeaders.front()->text(QAccessible::Name), rows[0][column + 1]);
                // Qt 6.4 makes the header cells anew at each call and registers them
                // nowhere: they are the caller's to delete, through the registry.
                for (QAccessibleInterface *header : rowHeaders + columnHeaders)
                    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
            }
        }
    }
}

// Each chart is a chart to a screen reader, a stop of the Tab ring, named by its title
// and described by its figures in words, in the language now chosen, as the log changes.
void SummaryWindowTest::chartsAreReadInWordsAsTheLogChanges() {
    Program p;
    useFixtureCountries(p);
    p.writeHeader();
    for (const Typed &t : kNight)
        typeReport(p, t);
    SummaryWindow *w = openWindow(p);
    const auto check = [&](Language language, const QString &hours, const QString &continents) {
        QApplication::processEvents();
        const SummaryCaptions &c = summaryCaptions(language);
        const std::pair<QWidget *, std::pair<QString, QString>> charts[] = {
            {w->hoursView, {c.hoursChart, hours}}, {w->continentsView, {c.continentsChart, continents}}};
        for (const auto &[view, texts] : charts) {
            QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(view);
            QVERIFY(chart);
            QCOMPARE(chart->role(), QAccessible::Chart);
            QVERIFY(chart->state().focusable);
            QCOMPARE(chart->text(QAccessible::Name), texts.first);
            QCOMPARE(chart->text(QAccessible::Description), texts.second);
        }
    };
    check(Language::Polish,
          QStringLiteral("2003-04-05 godz. 15 UTC: 20M 3; godz. 16: 40M 2; godz. 18: 80M 1, 10M 1"),
          continentsInWords(p.f1->summary(), Language::Polish));
    // Maritime mobiles and calls the country file does not know have no continent.
    QCOMPARE(w->continentsView->accessibleDescription(),
             QStringLiteral("nieznany kontynent 4, Europa 3, Azja 2, Afryka 1, Ameryka Północna 1, Oceania 1, "
                            "Antarktyda 0, Ameryka Południowa 0"));
    p.f1->RadioButton2->click();
    check(Language::English, QStringLiteral("2003-04-05 15h UTC: 20M 3; 16h: 40M 2; 18h: 80M 1, 10M 1"),
          continentsInWords(p.f1->summary(), Language::English));
    QVERIFY(w->continentsView->accessibleDescription().startsWith(QStringLiteral("unknown continent 4, Europe 3, ")));
    // A report added while the window is open, then undone.
    typeReport(p, {2, 0, "19:01", "SP5ZZZ", "DL2XX"});
    QTRY_VERIFY(w->hoursView->accessibleDescription().endsWith(QStringLiteral("; 19h: 40M 1")));
    check(Language::English,
          QStringLiteral("2003-04-05 15h UTC: 20M 3; 16h: 40M 2; 18h: 80M 1, 10M 1; 19h: 40M 1"),
          continentsInWords(p.f1->summary(), Language::English));
    p.f1->history().undo();
    check(Language::English, QStringLiteral("2003-04-05 15h UTC: 20M 3; 16h: 40M 2; 18h: 80M 1, 10M 1"),
          continentsInWords(p.f1->summary(), Language::English));
}

QTEST_MAIN(SummaryWindowTest)
#include "summary_window_test.moc"
