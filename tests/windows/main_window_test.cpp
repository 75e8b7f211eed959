// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the main window's fields and defaults, the mode coupling, the help box,
// switching languages, and the SWL call's colour on light and dark desktops.
#include "screen/text_contrast.h"
#include "support/program_fixture.h"
#include "ui_text/main_window_texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// Every caption of the main window's table, as shown.
QStringList shownCaptions(TForm1 *f) {
    return {f->GroupBox1->title(), f->GroupBox2->title(), f->Label1->text(), f->Label2->text(),
            f->Label3->text(),     f->Label4->text(),     f->Label5->text(), f->Label8->text(),
            f->Label9->text(),     f->Label10->text(),    f->Label7->text(), f->Label11->text(),
            f->Button1->text(),    f->Button2->text(),    f->Button4->text(), f->Button5->text(),
            f->Button6->text(),    f->Button6->toolTip()};
}

const QStringList kPolishCaptions{
    "Znak 1", "Znak 2", "Używany znak", "Pasmo", "Emisja", "Data (rrrr-mm-dd)",
    "Czas UTC (gg:mm)", "Grupa nad.", "Raport nad.", "Raport nad.", "Grupa nad.",
    "Plik wyjściowy:", "Nagłówek pliku Cabrillo", "Zapisz plik Cabrillo", "Dodaj do pliku",
    "Koniec", "Ładuj plik Cabrillo", "Ładuj plik w celu dodania łączności (Ctrl+O)"};

const QStringList kEnglishCaptions{
    "Call 1", "Call 2", "Used call", "Band", "Mode", "Date (yyyy-mm-dd)", "Time UTC (hh:mm)",
    "Group Sent", "Report Sent", "Report Sent", "Group Sent", "Output file:",
    "Header of Cabrillo file", "Save Cabrillo file", "Add to file", "Exit",
    "Load Cabrillo file", "Load file to add QSOs (Ctrl+O)"};

// Texts never relabelled.
void checkUntranslated(TForm1 *f) {
    QCOMPARE(f->windowTitle(), QStringLiteral("Ondalog"));
    QCOMPARE(f->Button3->text(), QStringLiteral("Info"));
    QCOMPARE(f->RadioButton1->text(), QStringLiteral("Polski"));
    QCOMPARE(f->RadioButton2->text(), QStringLiteral("English"));
    QCOMPARE(f->ComboBox1->count(), 6);
    QCOMPARE(f->ComboBox1->itemText(0), QStringLiteral("160M"));
    QCOMPARE(f->ComboBox2->itemText(1), QStringLiteral("CW"));
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithDefaultsFlagsAndHiddenDialog();
    void tabOrderFollowsTheTable();
    void modeSetsReportFields_data();
    void modeSetsReportFields();
    void modeChangeOverwritesTypedReport();
    void infoBoxInCurrentLanguage();
    void languagesSwitchBackAndForth();
    void clickingCheckedLanguageChangesNothing();
    void dialogCloseBoxShowsMainWindow();
    void swlCallReadsOnLightAndDarkFields();
};

void MainWindowTest::startsWithDefaultsFlagsAndHiddenDialog() {
    Program p;
    TForm1 *f = p.f1;
    QVERIFY(!p.session.HeaderWritten());
    QVERIFY(!p.session.LogModified());
    QVERIFY(!p.flags.TimeUpKey);
    QVERIFY(!p.flags.TimeDownKey);
    QVERIFY(f->isVisible());
    QVERIFY(!p.f2->isVisible());
    // The dialog labelled itself from the main window's language, created after it.
    QCOMPARE(p.f2->windowTitle(), QStringLiteral("Nagłówek Cabrillo"));
    // Two windows, no third.
    int windows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows += w->isWindow() && (w == f || w == p.f2) ? 1 : 0;
    QCOMPARE(windows, 2);

    QCOMPARE(f->Edit1->text(), QString());
    QVERIFY(!f->Edit1->isReadOnly());
    QCOMPARE(f->Edit4->text(), QString());
    QCOMPARE(f->Edit8->text(), QString());
    QCOMPARE(f->Edit9->text(), QString());
    QCOMPARE(f->Edit6->text(), QString());
    QCOMPARE(f->Edit7->text(), QStringLiteral("59"));
    QCOMPARE(f->Edit5->text(), QStringLiteral("59"));
    QCOMPARE(f->Edit7->lengthLimit(), 2);
    QCOMPARE(f->Edit5->lengthLimit(), 2);
    QCOMPARE(f->ComboBox1->itemIndex(), 3);
    QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("20M"));
    QCOMPARE(f->ComboBox2->itemIndex(), 0);
    QCOMPARE(f->ComboBox2->currentText(), QStringLiteral("SSB"));
    QCOMPARE(f->Edit2->text(), QStringLiteral("2003-04-05"));
    QCOMPARE(f->Edit3->text(), QStringLiteral("15:00"));
    QCOMPARE(f->UpDown1->position(), 0);
    QCOMPARE(f->UpDown1->minimum(), -1);
    QCOMPARE(f->UpDown1->maximum(), 60);
    QCOMPARE(f->ListBox1->count(), 0);
    QVERIFY(f->RadioButton1->isChecked());
    QVERIFY(!f->RadioButton2->isChecked());
    QCOMPARE(shownCaptions(f), kPolishCaptions);
    QVERIFY(f->Edit1->hasFocus());
    const QFontMetrics log(f->ListBox1->font());  // the columns of the log line up
    for (const QChar c : QStringLiteral("i .1W"))
        QCOMPARE(log.horizontalAdvance(c), log.horizontalAdvance(u'M'));
    for (EditBox *upper : {f->Edit1, f->Edit4, f->Edit7, f->Edit8, f->Edit9, f->Edit5, f->Edit6})
        QVERIFY(upper->upperCase());
    QVERIFY(p.dialogs.boxes.isEmpty());
}

void MainWindowTest::tabOrderFollowsTheTable() {
    Program p;
    TForm1 *f = p.f1;
    const QList<QWidget *> expected{f->Edit1,   f->Button1,   f->ListBox1, f->ComboBox1, f->Edit2,
                                    f->Edit3,   f->Edit4,     f->Edit8,    f->Edit9,     f->Edit6,
                                    f->Button4, f->Edit7,     f->ComboBox2, f->Edit5,    f->Button2,
                                    f->Button3, f->Button5,   f->Button6,  f->RadioButton1,
                                    // The buttons the window gained later, after all of those.
                                    f->adifExportButton, f->summaryButton};
    // The date and time checks and the header opener stay quiet on the defaults.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->Edit1);  // round again, past the unchecked button
    QVERIFY(p.dialogs.boxes.isEmpty());
    QCOMPARE(f->UpDown1->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::modeSetsReportFields_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("limit");
    QTest::newRow("SSB") << 0 << "59" << 2;
    QTest::newRow("CW") << 1 << "599" << 3;
    QTest::newRow("none selected") << -1 << "599" << 3;
}

void MainWindowTest::modeSetsReportFields() {
    QFETCH(int, mode);
    QFETCH(QString, report);
    QFETCH(int, limit);
    Program p;
    p.f1->ComboBox2->setItemIndex(mode == 0 ? 1 : 0);
    p.f1->ComboBox2Change();
    p.f1->ComboBox2->setItemIndex(mode);
    p.f1->ComboBox2Change();
    for (EditBox *field : {p.f1->Edit7, p.f1->Edit5}) {
        QCOMPARE(field->text(), report);
        QCOMPARE(field->lengthLimit(), limit);
    }
}

void MainWindowTest::modeChangeOverwritesTypedReport() {
    Program p;
    TForm1 *f = p.f1;
    focusTo(f->Edit7);
    f->Edit7->selectAll();
    QTest::keyClicks(f->Edit7, "57");
    QCOMPARE(f->Edit7->text(), QStringLiteral("57"));
    // The user picks CW from the box: the change handler runs.
    focusTo(f->ComboBox2);
    QTest::keyClick(f->ComboBox2, Qt::Key_Down);
    QCOMPARE(f->ComboBox2->itemIndex(), 1);
    QCOMPARE(f->Edit7->text(), QStringLiteral("599"));
    QCOMPARE(f->Edit5->text(), QStringLiteral("599"));
    // Three characters fit now; back in SSB "59" with room for two.
    focusTo(f->Edit5);
    f->Edit5->selectAll();
    QTest::keyClicks(f->Edit5, "5799");
    QCOMPARE(f->Edit5->text(), QStringLiteral("579"));
    focusTo(f->ComboBox2);
    QTest::keyClick(f->ComboBox2, Qt::Key_Up);
    QCOMPARE(f->Edit5->text(), QStringLiteral("59"));
    QCOMPARE(f->Edit5->lengthLimit(), 2);
    // Typing a text that is no mode leaves no item selected: the CW values.
    f->ComboBox2->lineEdit()->selectAll();
    QTest::keyClicks(f->ComboBox2, "XX");
    QCOMPARE(f->ComboBox2->itemIndex(), -1);
    QCOMPARE(f->Edit7->text(), QStringLiteral("599"));
}

void MainWindowTest::infoBoxInCurrentLanguage() {
    Program p;
    p.f1->Button3->click();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().title, QStringLiteral("Pomoc"));
    QCOMPARE(p.lastBox().text, main_window_text::kHelp.text.polish);
    QVERIFY(p.lastBox().text.startsWith(QStringLiteral("Program służący do wprowadzenia nasłuchów")));
    QVERIFY(p.lastBox().text.contains(
        QStringLiteral("nasłuch\nWprowadzone nasłuchy są przechowywane w pliku odzyskiwania \ndo czasu "
                       "zapisania pliku Cabrillo.\n\nPo skończeniu")));
    QVERIFY(!p.lastBox().text.contains(QStringLiteral("zasilania")));
    QVERIFY(p.lastBox().text.endsWith(QStringLiteral("\n\nWersja 1.00")));
    QCOMPARE(p.lastBox().icon, MessageIcon::Information);
    QCOMPARE(p.lastBox().buttons, MessageButtons::Ok);
    p.f1->RadioButton2->click();
    p.f1->Button3->click();
    QCOMPARE(p.lastBox().title, QStringLiteral("Help"));
    QVERIFY(p.lastBox().text.startsWith(
        QStringLiteral("Program is designed for SWLs to write received QSOs after any Contests.\n")));
    QVERIFY(p.lastBox().text.contains(QStringLiteral("2. Alt+B  - band changes\n")));
    QVERIFY(p.lastBox().text.contains(
        QStringLiteral("logs QSO\nEntered QSOs are kept in a recovery file until the Cabrillo file is "
                       "saved.\n\nProgram generates")));
    QVERIFY(p.lastBox().text.endsWith(QStringLiteral("Committee.\n\nVersion 1.00")));
}

void MainWindowTest::languagesSwitchBackAndForth() {
    Program p;
    TForm1 *f = p.f1;
    for (int round = 0; round < 3; ++round) {
        QTest::mouseClick(f->RadioButton2, Qt::LeftButton);
        QVERIFY(f->RadioButton2->isChecked());
        QVERIFY(!f->RadioButton1->isChecked());
        QCOMPARE(f->language(), Language::English);
        QCOMPARE(shownCaptions(f), kEnglishCaptions);
        checkUntranslated(f);
        QTest::mouseClick(f->RadioButton1, Qt::LeftButton);
        QCOMPARE(f->language(), Language::Polish);
        QCOMPARE(shownCaptions(f), kPolishCaptions);
        checkUntranslated(f);
    }
    // The switch leaves the dialog's captions until it is next opened.
    QCOMPARE(p.f2->windowTitle(), QStringLiteral("Nagłówek Cabrillo"));
}

void MainWindowTest::clickingCheckedLanguageChangesNothing() {
    Program p;
    TForm1 *f = p.f1;
    f->Label1->setText(QStringLiteral("marker"));
    QTest::mouseClick(f->RadioButton1, Qt::LeftButton);  // already checked: no handler
    QCOMPARE(f->Label1->text(), QStringLiteral("marker"));
    QVERIFY(f->RadioButton1->isChecked());
}

void MainWindowTest::dialogCloseBoxShowsMainWindow() {
    Program p;
    p.f1->Button1->click();
    QVERIFY(p.f2->isVisible());
    p.f2->Edit2->setText(QStringLiteral("Jan"));
    p.f1->hide();
    QVERIFY(p.f2->close());
    QVERIFY(!p.f2->isVisible());
    QVERIFY(p.f1->isVisible());
    QVERIFY(!p.session.HeaderWritten());
    QCOMPARE(p.f1->ListBox1->count(), 0);
    p.f1->Button1->click();
    QCOMPARE(p.f2->Edit2->text(), QStringLiteral("Jan"));
}

// The SWL call is navy on a light field; when the desktop turns dark while the program
// runs, it turns to a blue that reads on the dark field, and back to navy again.
void MainWindowTest::swlCallReadsOnLightAndDarkFields() {
    const QPalette before = QApplication::palette();
    Program p;
    EditBox *call = p.f1->Edit1;
    call->setText(QStringLiteral("SP9XYZ"));
    auto shown = [call] { return call->palette().color(QPalette::Active, QPalette::Text); };
    auto background = [call] { return call->palette().color(QPalette::Active, QPalette::Base); };
    // The desktop's new palette reaches the widgets through the event loop.
    auto turnTo = [](const QPalette &palette) {
        QApplication::setPalette(palette);
        QApplication::processEvents();
    };
    QPalette light = before;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    QPalette dark = before;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Base, QColor(0x1b, 0x1e, 0x20));
        dark.setColor(group, QPalette::Window, QColor(0x2a, 0x2e, 0x32));
        dark.setColor(group, QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
        dark.setColor(group, QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    }
    turnTo(light);
    QCOMPARE(shown(), QColor(0, 0, 128));
    turnTo(dark);
    QCOMPARE(background(), QColor(0x1b, 0x1e, 0x20));
    QVERIFY2(contrastRatio(shown(), background()) >= 4.5,
             qPrintable(QStringLiteral("%1 on %2: %3:1")
                            .arg(shown().name(), background().name())
                            .arg(contrastRatio(shown(), background()))));
    QCOMPARE(call->palette().color(QPalette::Inactive, QPalette::Text), shown());
    // Read-only once the header is written, on the same field.
    call->setReadOnly(true);
    QVERIFY(contrastRatio(shown(), background()) >= 4.5);
    turnTo(light);
    QCOMPARE(shown(), QColor(0, 0, 128));
    // A program started on a dark desktop.
    turnTo(dark);
    {
        Program onDark;
        const QPalette shownThere = onDark.f1->Edit1->palette();
        QVERIFY(contrastRatio(shownThere.color(QPalette::Text), shownThere.color(QPalette::Base)) >= 4.5);
    }
    turnTo(before);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
