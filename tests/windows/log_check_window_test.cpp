// SPDX-License-Identifier: GPL-3.0-or-later
// The log check in the main window: marked lines with their reasons, the question
// before a marked log is saved, Sort by time, and the Cabrillo 3.0 save.
#include "base/build_info.h"
#include "encoding/cp1250.h"
#include "log_model/log_model.h"
#include "session/log_summary.h"
#include "session/summary_table.h"
#include "support/program_fixture.h"
#include "support/test_files.h"
#include "ui_text/main_window_texts.h"

#include <QAction>
#include <QHelpEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>

#include <cmath>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

struct Entry {
    QString date;
    QString time;
    QString call1;
    QString serial1;
    QString call2;
    QString serial2;
};

void add(Program &p, const Entry &e) {
    p.f1->Edit2->setText(e.date);
    p.f1->Edit3->setText(e.time);
    p.addReport(e.call1, e.serial1, e.call2, e.serial2);
}

const Entry kFirst{"2003-04-05", "15:00", "SP1AAA", "001", "SP2BBB", "002"};

// A log with the header and four reports: a good one, one with an empty serial, one
// earlier than the one before, and one that repeats the first.
void writeMarkedLog(Program &p) {
    p.writeHeader();
    add(p, kFirst);
    add(p, {"2003-04-05", "15:01", "SP3CCC", "", "SP4DDD", "003"});
    add(p, {"2003-04-05", "14:30", "SP5EEE", "004", "SP6FFF", "005"});
    add(p, {"2003-04-05", "15:02", "SP1AAA", "006", "SP2BBB", "007"});
}

// The tooltip the list shows with the mouse resting on a row.
QString tooltipOf(LogListBox *list, int row) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tooltip stayed)");
    const QPoint at(20, (row - list->topRow()) * list->rowHeight() + list->rowHeight() / 2);
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// WCAG contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b) {
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

Q_DECLARE_METATYPE(Entry)

class LogCheckWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void slipsAreMarkedWithTheirReasons_data();
    void slipsAreMarkedWithTheirReasons();
    void markStaysReadableInLightAndDarkPalettes_data();
    void markStaysReadableInLightAndDarkPalettes();
    void markStripeShowsWithTheFocusFrame_data();
    void markStripeShowsWithTheFocusFrame();
    void saveOfAMarkedLogAsksOnce_data();
    void saveOfAMarkedLogAsksOnce();
    void aTypedCallNoStationCanHaveIsCountedByItsKind();
    void loadedLogIsMarkedAsARobotReadsIt_data();
    void loadedLogIsMarkedAsARobotReadsIt();
    void noAtTheQuestionSelectsTheFirstMarkedLine();
    void noAtTheOverwriteQuestionDoesNotAskAgain();
    void logWithoutMarksSavesWithoutQuestion();
    void exitAsksTheSameWay();
    void ctrlTSortsAndCtrlZUndoesInOneStep();
    void sortOfASortedLogChangesNothing();
    void cabrillo3SaveThroughTheThirdFilter_data();
    void cabrillo3SaveThroughTheThirdFilter();
    void cabrillo2SaveKeepsPolishLetters();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void LogCheckWindowTest::init() { m_dir = std::make_unique<QTemporaryDir>(); }

void LogCheckWindowTest::slipsAreMarkedWithTheirReasons_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<int>("faults");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::newRow("good") << Entry{"2003-04-05", "15:01", "SP3CCC", "003", "SP4DDD", "004"} << 0
                          << QString() << QString();
    QTest::newRow("empty serial of Call 1")
        << Entry{"2003-04-05", "15:01", "SP3CCC", "", "SP4DDD", "004"} << int(LineFault::MissingExchange)
        << "Brak raportu lub numeru jednej ze stacji."
        << "A report or serial of a station is empty.";
    QTest::newRow("empty serial of Call 2")
        << Entry{"2003-04-05", "15:01", "SP3CCC", "003", "SP4DDD", ""} << int(LineFault::MissingExchange)
        << "Brak raportu lub numeru jednej ze stacji."
        << "A report or serial of a station is empty.";
    QTest::newRow("call of Call 2 of spaces only")
        << Entry{"2003-04-05", "15:01", "SP3CCC", "003", " ", "004"} << int(LineFault::MissingCall)
        << "Brak znaku jednej ze stacji." << "The call of a station is missing.";
    QTest::newRow("no such date")
        << Entry{"2003-02-30", "15:01", "SP3CCC", "003", "SP4DDD", "004"} << int(LineFault::BadDate)
        << "Data nie istnieje w kalendarzu." << "The date is not a real calendar date.";
    QTest::newRow("no such time")
        << Entry{"2003-04-05", "24:30", "SP3CCC", "003", "SP4DDD", "004"} << int(LineFault::BadTime)
        << "Godzina nie jest prawidłową porą doby." << "The time is not a real time of day.";
    QTest::newRow("earlier")
        << Entry{"2003-04-05", "14:59", "SP3CCC", "003", "SP4DDD", "004"} << int(LineFault::OutOfOrder)
        << "Data i godzina są wcześniejsze niż w poprzednim raporcie."
        << "The date and time are earlier than in the report before.";
    QTest::newRow("duplicate")
        << Entry{"2003-04-05", "15:05", "SP1AAA", "009", "SP2BBB", "010"} << int(LineFault::Duplicate)
        << "Te same dwie stacje, pasmo i emisja co we wcześniejszym raporcie."
        << "The same two calls, band and mode as an earlier report.";
    const QString noCallSignPolish = QString::fromUtf8(
        "Znak stacji zawiera symbole, jakich nie ma żaden znak wywoławczy (tylko litery A–Z, cyfry i /, "
        "w tym co najmniej jedna litera i jedna cyfra).");
    const QString noCallSignEnglish = QString::fromUtf8(
        "A call holds characters no call sign has (only letters A–Z, digits and /, with at least one "
        "letter and one digit).");
    QTest::newRow("Polish letters in Call 1")
        << Entry{"2003-04-05", "15:01", QString::fromUtf8("SPŁ3ĄBC"), "003", "SP4DDD", "004"}
        << int(LineFault::NotACallSign) << noCallSignPolish << noCallSignEnglish;
    QTest::newRow("digits only in Call 2")
        << Entry{"2003-04-05", "15:01", "SP3CCC", "003", "201", "004"} << int(LineFault::NotACallSign)
        << noCallSignPolish << noCallSignEnglish;
    QTest::newRow("a backslash in Call 2")
        << Entry{"2003-04-05", "15:01", "SP3CCC", "003", "SP4\\DDD", "004"} << int(LineFault::NotACallSign)
        << noCallSignPolish << noCallSignEnglish;
    QTest::newRow("earlier duplicate without serial")
        << Entry{"2003-04-05", "14:00", "SP1AAA", "", "SP2BBB", "010"}
        << (int(LineFault::MissingExchange) | int(LineFault::OutOfOrder) | int(LineFault::Duplicate))
        << "Brak raportu lub numeru jednej ze stacji.\n"
           "Data i godzina są wcześniejsze niż w poprzednim raporcie.\n"
           "Te same dwie stacje, pasmo i emisja co we wcześniejszym raporcie."
        << "A report or serial of a station is empty.\n"
           "The date and time are earlier than in the report before.\n"
           "The same two calls, band and mode as an earlier report.";
}

void LogCheckWindowTest::slipsAreMarkedWithTheirReasons() {
    QFETCH(Entry, entry);
    QFETCH(int, faults);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    Program p;
    p.writeHeader();
    add(p, kFirst);
    add(p, entry);
    LogListBox *list = p.f1->ListBox1;
    const int row = int(list->count()) - 1;
    QCOMPARE(int(list->faults(row - 1)), 0);
    QCOMPARE(int(list->faults(row)), faults);
    QCOMPARE(tooltipOf(list, row), polish);
    p.f1->RadioButton2->click();
    QCOMPARE(tooltipOf(list, row), english);
    QCOMPARE(tooltipOf(list, row - 1), QString());
    // Undo takes the line and its mark away.
    focusTo(list);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.f1->logCheck().markedLines(), 0);
}

void LogCheckWindowTest::markStaysReadableInLightAndDarkPalettes_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(0x23, 0x26, 0x29) << QColor(0xfc, 0xfc, 0xfc);
}

void LogCheckWindowTest::markStaysReadableInLightAndDarkPalettes() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    const QColor mark = LogListBox::markColor(palette);
    QVERIFY2(contrast(mark, base) > 1.15, qPrintable(mark.name()));  // seen as a mark
    QVERIFY2(contrast(mark, text) >= 7.0, qPrintable(mark.name()));  // text still reads well
}

void LogCheckWindowTest::markStripeShowsWithTheFocusFrame_data() {
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("focused");
    QTest::newRow("marked row") << false << false;
    QTest::newRow("marked row, list focused") << false << true;
    QTest::newRow("marked selected row") << true << false;
    QTest::newRow("marked selected row, list focused") << true << true;
}

// The amber stripe of a marked row and the frame of the focused list both show.
void LogCheckWindowTest::markStripeShowsWithTheFocusFrame() {
    QFETCH(bool, selected);
    QFETCH(bool, focused);
    Program p;
    writeMarkedLog(p);
    LogListBox *list = p.f1->ListBox1;
    const int marked = int(list->count()) - 3;  // the report without a serial
    QVERIFY(list->faults(marked) != 0);
    list->select(selected ? marked : marked - 1);
    activate(p.f1);
    focusTo(focused ? static_cast<QWidget *>(list) : p.f1->Edit4);
    QCOMPARE(list->hasFocus(), focused);

    const QImage shown = list->viewport()->grab().toImage();
    const qreal dpr = shown.devicePixelRatio();
    const int middle = int(((marked - list->topRow()) * list->rowHeight() + list->rowHeight() / 2) * dpr);
    const QColor stripe(255, 170, 0);  // the amber of the stripe
    int stripePixels = 0;
    for (int x = 0; x < int(16 * dpr); ++x)
        stripePixels += shown.pixelColor(x, middle) == stripe;
    QVERIFY2(stripePixels >= int(3 * dpr), qPrintable(QString::number(stripePixels)));
    if (focused)
        QCOMPARE(shown.pixelColor(0, middle), list->palette().color(QPalette::Highlight));
}

// The call fields take what is typed; the line is marked, and the save question and
// the summary count it as a kind of its own.
void LogCheckWindowTest::aTypedCallNoStationCanHaveIsCountedByItsKind() {
    Program p;
    p.writeHeader();
    add(p, kFirst);
    focusTo(p.f1->Edit4);
    typeText(p.f1->Edit4, QString::fromUtf8("spł3ąbc"));
    QTest::keyClick(p.f1->Edit4, Qt::Key_Return);
    typeText(p.f1->Edit8, QStringLiteral("003"));
    QTest::keyClick(p.f1->Edit8, Qt::Key_Return);
    typeText(p.f1->Edit9, QStringLiteral("201"));
    QTest::keyClick(p.f1->Edit9, Qt::Key_Return);
    typeText(p.f1->Edit6, QStringLiteral("004"));
    QTest::keyClick(p.f1->Edit6, Qt::Key_Return);
    LogListBox *list = p.f1->ListBox1;
    const int row = int(list->count()) - 1;
    QVERIFY2(list->lines().constLast().contains(QString::fromUtf8("SPŁ3ĄBC")), qPrintable(list->lines().constLast()));
    QCOMPARE(int(list->faults(row)), int(LineFault::NotACallSign));
    QCOMPARE(p.f1->logCheck().count(LineFault::NotACallSign), 1);

    p.f1->Button2->click();  // answered No
    QCOMPARE(p.lastBox().text, QString::fromUtf8("Oznaczone wiersze w logu: 1\n"
                                                 "– znak, jakiego nie ma żadna stacja: 1\n\n"
                                                 "Zapisać mimo to?"));
    QVERIFY(summaryFacts(LogSummary(p.f1->log()), p.f1->logCheck(), false, Language::English)
                .contains(QStringLiteral("– call no station can have: 1")));
    p.f1->RadioButton2->click();
    p.f1->Button2->click();
    QCOMPARE(p.lastBox().text, QStringLiteral("Marked lines in the log: 1\n"
                                              "– call no station can have: 1\n\n"
                                              "Save anyway?"));
}

void LogCheckWindowTest::saveOfAMarkedLogAsksOnce_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("Polish") << false << "Sprawdzenie logu"
                            << "Oznaczone wiersze w logu: 3\n"
                               "– brak raportu lub numeru: 1\n"
                               "– wcześniej niż poprzedni raport: 1\n"
                               "– powtórzony raport: 1\n\n"
                               "Zapisać mimo to?";
    QTest::newRow("English") << true << "Log check"
                             << "Marked lines in the log: 3\n"
                                "– report or serial empty: 1\n"
                                "– earlier than the report before: 1\n"
                                "– repeated report: 1\n\n"
                                "Save anyway?";
}

void LogCheckWindowTest::saveOfAMarkedLogAsksOnce() {
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Program p;
    writeMarkedLog(p);
    if (english)
        p.f1->RadioButton2->click();
    const QStringList lines = p.f1->ListBox1->lines();
    p.dialogs.answer(Answer::Yes);
    p.dialogs.chooseFile(path("log.cbr"));
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.boxes.size(), 2);
    const ShownBox &question = p.dialogs.boxes[0];
    QCOMPARE(question.title, title);
    QCOMPARE(question.text, text);
    QCOMPARE(question.icon, MessageIcon::Warning);
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(p.dialogs.fileDialogs.size(), 1);
    QCOMPARE(p.lastBox().icon, MessageIcon::Information);
    QCOMPARE(readBytes(path("log.cbr")), (lines.join("\r\n") + "\r\nEND-OF-LOG:\r\n").toLatin1());
    QVERIFY(!p.session.LogModified());
}

void LogCheckWindowTest::loadedLogIsMarkedAsARobotReadsIt_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("duplicateReason");
    QTest::newRow("Polish") << false << "Sprawdzenie logu"
                            << "Oznaczone wiersze w logu: 2\n"
                               "– brak znaku stacji: 1\n"
                               "– powtórzony raport: 1\n\n"
                               "Zapisać mimo to?"
                            << "Te same dwie stacje, pasmo i emisja co we wcześniejszym raporcie.";
    QTest::newRow("English") << true << "Log check"
                             << "Marked lines in the log: 2\n"
                                "– call missing: 1\n"
                                "– repeated report: 1\n\n"
                                "Save anyway?"
                             << "The same two calls, band and mode as an earlier report.";
}

// A log written by another program: calls in small letters repeat the same calls in
// capitals, and a line has lost its second call.
void LogCheckWindowTest::loadedLogIsMarkedAsARobotReadsIt() {
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, question);
    QFETCH(QString, duplicateReason);
    Program p;
    QVERIFY(writeBytes(path("other.cbr"),
                       "START-OF-LOG: 2.0\r\n"
                       "CALLSIGN: SP9-1234\r\n"
                       "QSO: 14000 PH 2003-04-05 1500 SP9AAA        59       1 OK1BBB        59       2 \r\n"
                       "QSO: 14000 PH 2003-04-05 1501 sp9aaa        59       3 ok1bbb        59       4 \r\n"
                       "QSO: 14000 PH 2003-04-05 1502 SP9CCC        59       5               59       6 \r\n"
                       "END-OF-LOG:\r\n"));
    p.dialogs.chooseFile(path("other.cbr"));
    p.f1->Button6->click();
    if (english)
        p.f1->RadioButton2->click();
    LogListBox *list = p.f1->ListBox1;
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->faults(2), LineFaults(0));
    QCOMPARE(list->faults(3), LineFaults(LineFault::Duplicate));
    QCOMPARE(list->faults(4), LineFaults(LineFault::MissingCall));
    QCOMPARE(tooltipOf(list, 3), duplicateReason);

    p.dialogs.clear();
    p.dialogs.answer(Answer::No);
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().title, title);
    QCOMPARE(p.lastBox().text, question);
    // The marks question and the overwrite question are told apart by their titles.
    QVERIFY(p.lastBox().title != main_window_text::kFileExists.title.in(english ? Language::English
                                                                             : Language::Polish));
    QCOMPARE(list->selectedRow(), 3);
}

void LogCheckWindowTest::noAtTheQuestionSelectsTheFirstMarkedLine() {
    Program p;
    writeMarkedLog(p);
    focusTo(p.f1->Edit4);
    p.dialogs.answer(Answer::No);
    p.dialogs.chooseFile(path("log.cbr"));
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QVERIFY(p.dialogs.fileDialogs.isEmpty());
    QVERIFY(!QFile::exists(path("log.cbr")));
    QVERIFY(p.session.LogModified());
    QCOMPARE(p.f1->ListBox1->selectedRow(), int(p.f1->logCheck().firstMarked()));
    QCOMPARE(p.f1->ListBox1->faults(p.f1->ListBox1->selectedRow()), LineFaults(LineFault::MissingExchange));
    QCOMPARE(QApplication::focusWidget(), p.f1->ListBox1);
}

void LogCheckWindowTest::noAtTheOverwriteQuestionDoesNotAskAgain() {
    Program p;
    writeMarkedLog(p);
    QVERIFY(writeBytes(path("old.cbr"), "old"));
    p.dialogs.answer(Answer::Yes);   // save anyway
    p.dialogs.chooseFile(path("old.cbr"));
    p.dialogs.answer(Answer::No);    // not over the old file
    p.dialogs.chooseFile(path("new.cbr"));
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.fileDialogs.size(), 2);
    QCOMPARE(p.dialogs.boxes.size(), 3);  // marks, overwrite, saved
    QCOMPARE(p.dialogs.boxes[1].title, QStringLiteral("Ostrzeżenie"));
    QVERIFY(p.dialogs.boxes[1].text.startsWith(QStringLiteral("Plik o tej nazwie")));
    QVERIFY(QFile::exists(path("new.cbr")));
    QCOMPARE(readBytes(path("old.cbr")), QByteArray("old"));
}

void LogCheckWindowTest::logWithoutMarksSavesWithoutQuestion() {
    Program p;
    p.writeHeader();
    add(p, kFirst);
    p.dialogs.chooseFile(path("log.cbr"));
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik Cabrillo został zapisany!"));
}

void LogCheckWindowTest::exitAsksTheSameWay() {
    for (const bool closeBox : {false, true}) {
        Program p;
        writeMarkedLog(p);
        QSignalSpy ended(p.f1, &TForm1::programEndRequested);
        p.dialogs.answer(Answer::Yes);  // save before leaving
        p.dialogs.answer(Answer::No);   // not with the marked lines
        if (closeBox)
            p.f1->close();
        else
            p.f1->Button5->click();
        QCOMPARE(ended.count(), 0);
        QCOMPARE(p.dialogs.boxes.size(), 2);
        QCOMPARE(p.dialogs.boxes[1].icon, MessageIcon::Warning);
        QVERIFY(p.dialogs.boxes[1].text.endsWith(QStringLiteral("Zapisać mimo to?")));
        QVERIFY(p.dialogs.fileDialogs.isEmpty());
        QCOMPARE(p.f1->ListBox1->selectedRow(), int(p.f1->logCheck().firstMarked()));

        p.dialogs.clear();
        p.dialogs.answer(Answer::Yes);  // save before leaving
        p.dialogs.answer(Answer::Yes);  // with the marked lines
        p.dialogs.chooseFile(path("log.cbr"));
        if (closeBox)
            p.f1->close();
        else
            p.f1->Button5->click();
        QCOMPARE(ended.count(), 1);
        QVERIFY(QFile::exists(path("log.cbr")));
        QFile::remove(path("log.cbr"));
    }
}

void LogCheckWindowTest::ctrlTSortsAndCtrlZUndoesInOneStep() {
    Program p;
    p.writeHeader();
    const qsizetype header = p.f1->ListBox1->count();
    add(p, {"2003-04-05", "15:10", "SP1AAA", "001", "SP2BBB", "002"});
    add(p, {"2003-04-05", "15:00", "SP3CCC", "003", "SP4DDD", "004"});
    add(p, {"2003-04-05", "15:10", "SP5EEE", "005", "SP6FFF", "006"});
    add(p, {"2003-04-04", "23:59", "SP7GGG", "007", "SP8HHH", "008"});
    const QStringList before = p.f1->ListBox1->lines();
    QCOMPARE(p.f1->logCheck().count(LineFault::OutOfOrder), 2);
    const int steps = p.f1->history().count();

    LogListBox *list = p.f1->ListBox1;
    focusTo(list);
    QTest::keyClick(list, Qt::Key_T, Qt::ControlModifier);
    QStringList expected = before.mid(0, header);
    expected << before[header + 3] << before[header + 1] << before[header] << before[header + 2];
    QCOMPARE(p.f1->ListBox1->lines(), expected);
    QCOMPARE(p.f1->logCheck().markedLines(), 0);
    QCOMPARE(p.f1->history().count(), steps + 1);
    QCOMPARE(p.f1->undoAction->text(), QStringLiteral("Cofnij sortowanie według czasu"));

    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.f1->ListBox1->lines(), before);
    QCOMPARE(p.f1->history().index(), steps);
}

void LogCheckWindowTest::sortOfASortedLogChangesNothing() {
    Program p;
    p.writeHeader();
    add(p, kFirst);
    add(p, {"2003-04-05", "15:00", "SP3CCC", "003", "SP4DDD", "004"});
    const int steps = p.f1->history().count();
    focusTo(p.f1->ListBox1);
    QTest::keyClick(p.f1->ListBox1, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(p.f1->history().count(), steps);
}

void LogCheckWindowTest::cabrillo3SaveThroughTheThirdFilter_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<QString>("saved");
    QTest::newRow("ASCII name, Polish") << false << "Jan Kowalski" << "NAME: Jan Kowalski"
                                        << "Plik Cabrillo został zapisany!";
    QTest::newRow("Polish letters, Polish")
        << false << "Łukasz Żółć" << "NAME: Lukasz Zolc"
        << "Plik Cabrillo został zapisany!\n"
           "Znaki spoza ASCII zamieniono: „Ł” na „L”, „Ż” na „Z”, „ó” na „o”, „ł” na „l”, „ć” na „c”.";
    QTest::newRow("Polish letters, English")
        << true << "Łukasz Żółć" << "NAME: Lukasz Zolc"
        << "Cabrillo file is saved!\n"
           "Characters outside ASCII were replaced: 'Ł' by 'L', 'Ż' by 'Z', 'ó' by 'o', 'ł' by 'l', 'ć' by 'c'.";
}

void LogCheckWindowTest::cabrillo3SaveThroughTheThirdFilter() {
    QFETCH(bool, english);
    QFETCH(QString, name);
    QFETCH(QString, nameLine);
    QFETCH(QString, saved);
    Program p;
    p.f1->Button1->click();
    p.f2->Edit1->setText("SP9-1234");
    p.f2->Edit2->setText(name);
    p.f2->Edit4->setText("Polna 1");
    p.f2->Edit10->setText("SP-DX-CONTEST");
    p.f2->Edit9->setText("SWL CW QRP");
    p.f2->Button3->click();
    add(p, kFirst);
    if (english)
        p.f1->RadioButton2->click();
    const QStringList shown = p.f1->ListBox1->lines();
    const QString qso = shown.constLast();
    p.dialogs.chooseFile(path("log3.cbr"), 3);
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.fileDialogs.size(), 1);
    QCOMPARE(p.lastBox().text, saved);
    const QString written = QString::fromLatin1(readBytes(path("log3.cbr")));
    QStringList lines = written.split("\r\n");
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeLast(), QStringLiteral("END-OF-LOG:"));
    QCOMPARE(lines.takeLast(), qso);
    QStringList header = lines;
    QCOMPARE(header.takeFirst(), QStringLiteral("START-OF-LOG: 3.0"));
    // Every header line has a 3.0 tag; the values come from the header dialog.
    const QStringList tags3{"CONTEST", "CALLSIGN", "CATEGORY-OPERATOR", "CATEGORY-TRANSMITTER",
                            "CATEGORY-MODE", "CATEGORY-POWER", "CATEGORY-BAND", "CLAIMED-SCORE",
                            "NAME", "EMAIL", "ADDRESS", "ADDRESS-CITY", "ADDRESS-COUNTRY",
                            "OPERATORS", "SOAPBOX", "CREATED-BY"};
    for (const QString &line : header)
        QVERIFY2(tags3.contains(line.section(u':', 0, 0)), qPrintable(line));
    QVERIFY(header.contains("CONTEST: SP-DX-CONTEST"));
    QVERIFY(header.contains("CALLSIGN: SP9-1234"));
    QVERIFY(header.contains("CATEGORY-TRANSMITTER: SWL"));
    // 3.0 requires no category tag: none is made up that no word gives.
    for (const QString &line : header)
        QVERIFY2(!line.startsWith("CATEGORY-OPERATOR"), qPrintable(line));
    QVERIFY(header.contains("CATEGORY-MODE: CW"));
    QVERIFY(header.contains("CATEGORY-POWER: QRP"));
    QVERIFY(header.contains(nameLine));
    QVERIFY(header.contains("ADDRESS: Polna 1"));
    QVERIFY(header.contains(QStringLiteral("CREATED-BY: Ondalog ") + QLatin1String(kVersion)));
    for (const QChar c : written)
        QVERIFY(c.unicode() < 0x80);
    // The list keeps its lines; only the file differs.
    QCOMPARE(p.f1->ListBox1->lines(), shown);
    QVERIFY(!p.session.LogModified());

    // A 3.0 file loads as any file does.
    p.dialogs.clear();
    p.dialogs.chooseFile(path("log3.cbr"));
    p.f1->Button6->click();
    QCOMPARE(p.f1->ListBox1->lines(), lines + QStringList{qso});
}

void LogCheckWindowTest::cabrillo2SaveKeepsPolishLetters() {
    Program p;
    p.f1->Button1->click();
    p.f2->Edit1->setText("SP9-1234");
    p.f2->Edit2->setText("Łukasz Żółć");
    p.f2->Edit4->setText("Polna 1");
    p.f2->Edit10->setText("SP-DX-CONTEST");
    p.f2->Edit9->setText("SWL");
    p.f2->Button3->click();
    add(p, kFirst);
    const QStringList shown = p.f1->ListBox1->lines();
    p.dialogs.chooseFile(path("log2.cbr"), 1);
    p.f1->Button2->click();
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik Cabrillo został zapisany!"));
    QList<QByteArray> expected;
    for (const QString &line : shown) {
        QByteArray bytes;
        QVERIFY(cp1250::encodeAppend(line, bytes));
        expected << bytes;
    }
    const QByteArray written = readBytes(path("log2.cbr"));
    QCOMPARE(written, expectedFile(expected));
    // The name in the file's own code page, its letters as typed.
    QVERIFY(written.contains("\xA3ukasz \xAF\xF3\xB3\xE6"));
}

QTEST_MAIN(LogCheckWindowTest)
#include "log_check_window_test.moc"
