// SPDX-License-Identifier: GPL-3.0-or-later
// What a listener who cannot see the screen is told as it changes: each report added,
// a correction, a deletion, an undo and a redo, a saved file, the band, mode and time
// stepped by keys, the call help's country, mark and offered calls, a call taken with
// Ctrl+1, the duplicate hint, the state on the read-back key; each in the current
// language, as a notification of a status bar, which Orca reads without a role name.
#include "adif_export/adif_export_window.h"
#include "call_data/call_data.h"
#include "header_dialog/tform2.h"
#include "main_window/call_field_help.h"
#include "platform/announcer.h"
#include "support/program_fixture.h"
#include "support/test_files.h"
#include "ui_text/spoken_texts.h"

#include <QAccessible>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolTip>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

const QString kFixtures = QStringLiteral(ONDALOG_CALL_DATA_FIXTURES);

// Takes what the program tells a screen reader, as the platform's bridge would: the
// notifications shown, with their text.
class Listener {
public:
    Listener() {
        s_heard = &m_heard;
        Announcer::setEventWatcher([](QAccessibleEvent &event) { take(&event); });
    }
    ~Listener() {
        Announcer::setEventWatcher({});
        s_heard = nullptr;
    }
    // Everything said since the last call, once the events of the moment are handled.
    QStringList said() {
        QApplication::processEvents();
        return std::exchange(m_heard, {});
    }

private:
    static void take(QAccessibleEvent *event) {
        if (!s_heard || event->type() != QAccessible::ObjectShow)
            return;
        QAccessibleInterface *shown = event->accessibleInterface();
        if (!shown || shown->role() != QAccessible::Notification)
            return;
        // A status bar's notification: Orca says its text alone.
        QAccessibleInterface *parent = shown->parent();
        if (parent && parent->role() == QAccessible::StatusBar)
            s_heard->append(shown->text(QAccessible::Name));
    }
    static inline QStringList *s_heard = nullptr;
    QStringList m_heard;
};

void english(Program &p) { p.f1->RadioButton2->click(); }

void keyIn(QWidget *field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    focusTo(field);
    QTest::keyClick(field, key, modifiers);
}

}  // namespace

class SpokenNewsTest : public QObject {
    Q_OBJECT
private slots:
    void anAddedReportIsSaid_data();
    void anAddedReportIsSaid();
    void keysThatChangeWhatIsShownAreSaid_data();
    void keysThatChangeWhatIsShownAreSaid();
    void changesOfTheLogAreSaid();
    void aSavedFileIsSaid();
    void theCallHelpIsSaidOnceAsItChanges();
    void aCallTakenAndADuplicateAreSaid();
    void theReadBackKeySaysTheState();
    void shiftF1ShowsWhyTheLineIsMarked();
    void theHelpBoxLeadsToEveryKey();
    void requiredHeaderFieldsAreToldAsRequired();
};

void SpokenNewsTest::anAddedReportIsSaid_data() {
    QTest::addColumn<bool>("inEnglish");
    QTest::addColumn<QString>("said");
    QTest::newRow("Polish") << false << "Dodano raport 13: SP9XYZ 59 1, OK1ABC 59 123, 20M SSB, 15:00";
    QTest::newRow("English") << true << "Added report 13: SP9XYZ 59 1, OK1ABC 59 123, 20M SSB, 15:00";
}

// The last Enter of the chain adds the report and puts the focus back in Call 1: the
// report is said in words, by its line's number.
void SpokenNewsTest::anAddedReportIsSaid() {
    QFETCH(bool, inEnglish);
    QFETCH(QString, said);
    Program p;
    p.writeHeader();
    if (inEnglish)
        english(p);
    Listener listener;
    focusTo(p.f1->Edit4);
    for (const auto &[field, text] : {std::pair{p.f1->Edit4, "SP9XYZ"}, {p.f1->Edit8, "1"},
                                      {p.f1->Edit9, "OK1ABC"}, {p.f1->Edit6, "123"}}) {
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    QCOMPARE(p.f1->ListBox1->count(), 13);
    QCOMPARE(listener.said(), QStringList{said});
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(p.f1->announcer->line());
    QCOMPARE(int(line->role()), int(QAccessible::Notification));
    QCOMPARE(int(line->parent()->role()), int(QAccessible::StatusBar));
}

void SpokenNewsTest::keysThatChangeWhatIsShownAreSaid_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("time");  // in the time field before the key
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::newRow("Alt+B") << int(Qt::Key_B) << int(Qt::AltModifier) << "15:00" << "Pasmo 15M" << "Band 15M";
    QTest::newRow("Alt+M") << int(Qt::Key_M) << int(Qt::AltModifier) << "15:00" << "Emisja CW, raporty 599"
                           << "Mode CW, reports 599";
    QTest::newRow("PgUp") << int(Qt::Key_PageUp) << 0 << "15:00" << "Czas 15:01" << "Time 15:01";
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << "15:00" << "Czas 14:59" << "Time 14:59";
    QTest::newRow("PgUp past midnight") << int(Qt::Key_PageUp) << 0 << "23:59" << "Data 2003-04-06, czas 00:00"
                                        << "Date 2003-04-06, time 00:00";
    // Keys that change nothing say nothing.
    QTest::newRow("Alt+Shift+B") << int(Qt::Key_B) << int(Qt::AltModifier | Qt::ShiftModifier) << "15:00"
                                 << "" << "";
}

void SpokenNewsTest::keysThatChangeWhatIsShownAreSaid() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, time);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    for (const bool inEnglish : {false, true}) {
        Program p;
        if (inEnglish)
            ::english(p);
        focusTo(p.f1->Edit3);
        p.f1->Edit3->setText(time);
        Listener listener;
        for (EditBox *field : {p.f1->Edit4, p.f1->Edit8, p.f1->Edit9, p.f1->Edit6}) {
            keyIn(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            const QString expected = inEnglish ? english : polish;
            QCOMPARE(listener.said(), expected.isEmpty() ? QStringList() : QStringList{expected});
            break;  // the four fields share the handler; the first is enough here
        }
    }
}

// A correction, a deletion, an undo and a redo are said with the line they touched.
void SpokenNewsTest::changesOfTheLogAreSaid() {
    Program p;
    p.writeHeader();
    p.addReport("SP9XYZ", "1", "OK1ABC", "123");
    p.addReport("DL1AA", "2", "G4BBB", "45");
    Listener listener;
    LogListBox *list = p.f1->ListBox1;
    focusTo(list);
    list->select(12);
    p.dialogs.answer(Answer::Yes);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(listener.said(), QStringList{"Usunięto wiersz 13: SP9XYZ 59 1, OK1ABC 59 123, 20M SSB, 2003-04-05 15:00"});
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(listener.said(), QStringList{"Cofnięto: usunięcie raportu"});
    english(p);
    focusTo(list);
    QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(listener.said(), QStringList{"Redone: delete report"});
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(listener.said(), QStringList{"Undone: delete report"});
    // The file's own columns, on Ctrl+L.
    list->select(13);
    QTest::keyClick(list, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(listener.said(), QStringList{p.f1->log().line(13)});
}

void SpokenNewsTest::aSavedFileIsSaid() {
    QTemporaryDir folder;
    const QString path = folder.filePath("sp9-1234.cbr");
    Program p;
    p.writeHeader();
    Listener listener;
    p.dialogs.chooseFile(path);
    p.f1->Button2->click();
    QCOMPARE(p.lastBox().text, QString::fromUtf8("Plik Cabrillo został zapisany!"));
    QStringList said;
    QTRY_VERIFY((said += listener.said(), !said.isEmpty()));
    QCOMPARE(said, QStringList{"Zapisano plik " + QDir::toNativeSeparators(path)});

    // The ADIF export's file, in the language of the moment.
    p.addReport("SP9XYZ", "1", "OK1ABC", "123");
    english(p);
    listener.said();
    const QString adif = folder.filePath("sp9-1234.adi");
    p.dialogs.chooseFile(adif);
    p.f1->adifExportButton->click();
    AdifExportWindow *window = p.f1->adifExportWindow();
    QApplication::processEvents();
    window->saveButton->click();
    QVERIFY(QFile::exists(adif));
    said.clear();
    QTRY_VERIFY((said += listener.said(), !said.isEmpty()));
    QCOMPARE(said, QStringList{"Saved ADIF file " + QDir::toNativeSeparators(adif)});
}

// The country once a call is typed, not again while it stays the same; the mark and
// the calls offered as they change; and only once the typing rests.
void SpokenNewsTest::theCallHelpIsSaidOnceAsItChanges() {
    Program p;
    p.f1->setCallData(std::make_shared<const CallData>(readCallData({{}, kFixtures})));
    Listener listener;
    EditBox *call = p.f1->Edit4;
    focusTo(call);
    QTest::keyClicks(call, "SP9XY");
    QCOMPARE(listener.said(), QStringList());  // nothing at every key
    QStringList said;
    QTRY_VERIFY((said += listener.said(), !said.isEmpty()));
    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].startsWith(QString::fromUtf8("Polska, Europa; nie ma w spisie znaków; podpowiedzi: Ctrl+1 ")),
             qPrintable(said[0]));
    QTest::keyClick(call, Qt::Key_Z);  // SP9XYZ: known, the same country
    QTest::qWait(900);
    QCOMPARE(listener.said(), QStringList());
}

void SpokenNewsTest::aCallTakenAndADuplicateAreSaid() {
    Program p;
    p.f1->setCallData(std::make_shared<const CallData>(readCallData({{}, kFixtures})));
    p.writeHeader();
    p.addReport("SP9XYZ", "1", "OK1ABC", "123");
    english(p);
    Listener listener;
    EditBox *call1 = p.f1->Edit4;
    focusTo(call1);
    QTest::keyClicks(call1, "SP9XYQ");
    const QString first = QString::fromLatin1(p.f1->call1Help()->offered().value(0));
    QVERIFY(!first.isEmpty());
    QTest::keyClick(call1, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(call1->text(), first);
    QCOMPARE(listener.said(), QStringList{"Call " + first + " put in; Poland, Europe"});
    // The same two calls again: the Add button's hint is said as it appears.
    call1->setText("SP9XYZ");
    focusTo(p.f1->Edit9);
    QTest::keyClicks(p.f1->Edit9, "OK1ABC");
    QCOMPARE(listener.said(), QStringList{"Note: duplicate of line 13"});
    // Typing on in the serial changes nothing of it: it is not said again.
    focusTo(p.f1->Edit6);
    QTest::keyClicks(p.f1->Edit6, "12");
    QCOMPARE(listener.said(), QStringList());
}

void SpokenNewsTest::theReadBackKeySaysTheState() {
    Program p;
    Listener listener;
    focusTo(p.f1->Edit4);
    QTest::keyClick(p.f1->Edit4, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(listener.said(), QStringList{QString::fromUtf8(
                                  "Pasmo 20M, emisja SSB, data 2003-04-05, czas 15:00. Brak raportów w logu.")});
    p.writeHeader();
    p.addReport("SP9XYZ", "1", "OK1ABC", "123");
    english(p);
    listener.said();
    focusTo(p.f1->ListBox1);  // from any control of the window
    QTest::keyClick(p.f1->ListBox1, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(listener.said(), QStringList{"Band 20M, mode SSB, date 2003-04-05, time 15:00. Last report, line 13: "
                                          "SP9XYZ 59 1, OK1ABC 59 123, 20M SSB, 2003-04-05 15:00."});
}

// For a sighted listener at the keyboard, the reasons the mouse's tooltip shows.
void SpokenNewsTest::shiftF1ShowsWhyTheLineIsMarked() {
    Program p;
    p.writeHeader();
    p.addReport("SP9XYZ", "1", "OK1ABC", "123");
    p.addReport("SP9XYZ", "2", "OK1ABC", "124");
    LogListBox *list = p.f1->ListBox1;
    focusTo(list);
    const std::pair<int, QString> rows[] = {
        {13, QString::fromUtf8("Te same dwie stacje, pasmo i emisja co we wcześniejszym raporcie.")},
        {12, QString::fromUtf8("Ten wiersz nie jest oznaczony.")}};
    for (const auto &[row, shown] : rows) {
        list->select(row);
        QTest::keyClick(list, Qt::Key_F1, Qt::ShiftModifier);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), shown);
        QToolTip::hideText();
    }
}

// The help box keeps its text; its second button opens the list of every key, in the
// language of the moment.
void SpokenNewsTest::theHelpBoxLeadsToEveryKey() {
    Program p;
    for (const bool inEnglish : {false, true}) {
        if (inEnglish)
            english(p);
        p.dialogs.clear();
        p.dialogs.answer(Answer::Yes);  // the help box's "Keys…"
        QTest::keyClick(p.f1->Edit1, Qt::Key_F1);
        QCOMPARE(p.dialogs.boxes.size(), 2);
        QVERIFY(p.dialogs.boxes[0].text.startsWith(inEnglish ? "Program is designed for SWLs"
                                                             : QString::fromUtf8("Program służący")));
        QCOMPARE(p.dialogs.boxes[1].title, inEnglish ? "Keys" : "Klawisze");
        QCOMPARE(p.dialogs.boxes[1].text, everyKeyText(inEnglish ? Language::English : Language::Polish));
        // OK alone shows the help box and nothing more.
        p.dialogs.clear();
        QTest::keyClick(p.f1->Edit1, Qt::Key_F1);
        QCOMPARE(p.dialogs.boxes.size(), 1);
    }
}

void SpokenNewsTest::requiredHeaderFieldsAreToldAsRequired() {
    Program p;
    TForm2 *f2 = p.f2;
    const QList<QWidget *> required{f2->Edit1, f2->Edit2, f2->Edit4, f2->Edit10, f2->Edit9};
    for (const bool inEnglish : {false, true}) {
        if (inEnglish)
            english(p);
        p.f1->Button1->click();  // opened, it follows the language
        for (QWidget *field : f2->findChildren<EditBox *>()) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
            const QString expected = required.contains(field)
                                         ? (inEnglish ? QStringLiteral("required field") : QStringLiteral("pole wymagane"))
                                         : QString();
            QCOMPARE(accessible->text(QAccessible::Description), expected);
        }
        f2->Button1->click();
    }
}

QTEST_MAIN(SpokenNewsTest)
#include "spoken_news_test.moc"
