// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the whole main window: Ctrl+S saves, Ctrl+O loads, F1 shows the help,
// Ctrl+Q and Alt+F4 leave; from every control, typing nothing.
#include "edit_dialog/edit_dialog.h"
#include "support/program_fixture.h"

#include <QRadioButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

QWidget *control(Program &p, const QString &name) {
    TForm1 *f = p.f1;
    const QHash<QString, QWidget *> controls{
        {"SWL call", f->Edit1},  {"date", f->Edit2},         {"band box", f->ComboBox1},
        {"mode box", f->ComboBox2}, {"Call 1 call", f->Edit4}, {"Call 2 serial", f->Edit6},
        {"log list", f->ListBox1}, {"Add button", f->Button4}, {"Polski", f->RadioButton1}};
    return controls.value(name);
}

// All that the main window's fields and boxes hold, to see that a key typed nothing.
QStringList contents(TForm1 *f) {
    return {f->Edit1->text(),  f->Edit2->text(),  f->Edit3->text(),
            f->Edit4->text(),  f->Edit7->text(),  f->Edit8->text(),
            f->Edit9->text(),  f->Edit5->text(),  f->Edit6->text(),
            f->ComboBox1->currentText(), f->ComboBox2->currentText(),
            f->ListBox1->lines().join(u'\n')};
}

QStringList boxTitles(const Program &p) {
    QStringList titles;
    for (const ShownBox &box : p.dialogs.boxes)
        titles << box.title;
    return titles;
}

QStringList fileDialogs(const Program &p) {
    QStringList kinds;
    for (const ShownFileDialog &dialog : p.dialogs.fileDialogs)
        kinds << (dialog.save ? "save" : "open");
    return kinds;
}

// A header and a report typed in but not yet added, the log not saved.
void startTyping(Program &p) {
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    activate(p.f1);
    p.f1->Edit4->setText(QStringLiteral("DL2XX"));
    p.f1->Edit8->setText(QStringLiteral("17"));
    p.dialogs.clear();
}

int questionsAsked(const Program &p) {
    return int(std::count_if(p.dialogs.boxes.begin(), p.dialogs.boxes.end(),
                             [](const ShownBox &box) { return box.icon == MessageIcon::Question; }));
}

}  // namespace

class WindowKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keysRunTheirButtonsFromEveryControl_data();
    void keysRunTheirButtonsFromEveryControl();
    void leavingKeysAskOnceAndEnd_data();
    void leavingKeysAskOnceAndEnd();
    void keysDoNothingWhileAModalDialogIsOpen_data();
    void keysDoNothingWhileAModalDialogIsOpen();
    void keysDoNothingInTheHeaderDialog();
    void tooltipsShowTheKeys_data();
    void tooltipsShowTheKeys();
};

void WindowKeysTest::keysRunTheirButtonsFromEveryControl_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("dialogs");
    struct Key {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList boxes;    // titles of the boxes its button shows
        QStringList dialogs;  // and its file dialogs
    };
    const Key keys[] = {
        // The Save button: its Save dialog, here cancelled.
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, {}, {"save"}},
        // The Load button: first its question about the unsaved log (No), then its
        // Open dialog, here cancelled.
        {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, {"Uwaga"}, {"open"}},
        // The Info button: the help box.
        {"F1", Qt::Key_F1, Qt::NoModifier, {"Pomoc"}, {}},
    };
    for (const Key &k : keys) {
        for (const char *name : {"SWL call", "date", "band box", "mode box", "Call 1 call",
                                 "Call 2 serial", "log list", "Add button", "Polski"}) {
            QTest::addRow("%s in %s", k.name, name)
                << int(k.key) << int(k.modifiers) << QString::fromLatin1(name) << k.boxes
                << k.dialogs;
        }
    }
}

void WindowKeysTest::keysRunTheirButtonsFromEveryControl() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, controlName);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, dialogs);
    Program p;
    startTyping(p);
    if (key == Qt::Key_O)
        p.dialogs.answer(Answer::No);  // the unsaved log may go: on to the Open dialog
    QWidget *focus = control(p, controlName);
    focusTo(focus);
    QCOMPARE(QApplication::focusWidget(), focus);
    const QStringList before = contents(p.f1);
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(boxTitles(p), boxes);
    QCOMPARE(fileDialogs(p), dialogs);
    // Nothing typed, nothing changed, the listener goes on where he was.
    QCOMPARE(contents(p.f1), before);
    QCOMPARE(QApplication::focusWidget(), focus);
}

void WindowKeysTest::leavingKeysAskOnceAndEnd_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<QString>("question");
    const QString exitQuestion = QStringLiteral("Plik Cabrillo nie został zapisany!\nZapisać?");
    const QString closeQuestion =
        QStringLiteral("Plik Cabrillo nie jest jeszcze zapisany!\nZapisać?");
    for (const char *name : {"Call 1 call", "mode box", "log list", "Add button"}) {
        QTest::addRow("Ctrl+Q in %s", name)
            << int(Qt::Key_Q) << int(Qt::ControlModifier) << QString::fromLatin1(name)
            << exitQuestion;
        QTest::addRow("Alt+F4 in %s", name)
            << int(Qt::Key_F4) << int(Qt::AltModifier) << QString::fromLatin1(name)
            << closeQuestion;
    }
}

// Ctrl+Q takes the Exit button's way, Alt+F4 the close box's, each with its own
// question, asked once, inside the running message loop.
void WindowKeysTest::leavingKeysAskOnceAndEnd() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, controlName);
    QFETCH(QString, question);
    Program p;
    startTyping(p);
    QWidget *focus = control(p, controlName);
    focusTo(focus);
    p.dialogs.answer(Answer::No);
    QTimer::singleShot(0, focus, [focus, key, modifiers] {
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(questionsAsked(p), 1);
    QCOMPARE(p.lastBox().text, question);
    QVERIFY(p.dialogs.fileDialogs.isEmpty());
}

void WindowKeysTest::keysDoNothingWhileAModalDialogIsOpen_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier);
    QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier);
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier);
}

// The edit dialog is modal: the main window's keys wait until it is closed.
void WindowKeysTest::keysDoNothingWhileAModalDialogIsOpen() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Program p;
    startTyping(p);
    p.f1->ListBox1->selectLast();
    p.f1->editSelectedLine();
    EditDialog *dialog = p.f1->editDialog();
    QVERIFY(activate(dialog));
    QCOMPARE(QApplication::focusWidget(), dialog->call1Field);
    const QString call = dialog->call1Field->text();
    const QStringList before = contents(p.f1);
    QSignalSpy ended(p.f1, &TForm1::programEndRequested);
    for (QWidget *target : {static_cast<QWidget *>(dialog->call1Field),
                            static_cast<QWidget *>(p.f1->Edit4)})
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(p.dialogs.boxes.isEmpty());
    QVERIFY(p.dialogs.fileDialogs.isEmpty());
    QCOMPARE(ended.count(), 0);
    QVERIFY(p.f1->isVisible());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->call1Field->text(), call);
    QCOMPARE(contents(p.f1), before);
}

// The header dialog is a window of its own: there the keys are not the main window's.
void WindowKeysTest::keysDoNothingInTheHeaderDialog() {
    Program p;
    p.f1->Button1->click();
    QVERIFY(activate(p.f2));
    focusTo(p.f2->Edit2);
    QTest::keyClicks(p.f2->Edit2, "Jan");
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_S, Qt::ControlModifier}, std::pair{Qt::Key_O, Qt::ControlModifier},
          std::pair{Qt::Key_F1, Qt::NoModifier}}) {
        QTest::keyClick(p.f2->Edit2, key, modifiers);
    }
    QVERIFY(p.dialogs.boxes.isEmpty());
    QVERIFY(p.dialogs.fileDialogs.isEmpty());
    QCOMPARE(p.f2->Edit2->text(), QStringLiteral("Jan"));
}

void WindowKeysTest::tooltipsShowTheKeys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::newRow("Save") << "Button2" << "Ctrl+S" << "Ctrl+S";
    // The Load button keeps its hint and gains its key.
    QTest::newRow("Load") << "Button6" << "Ładuj plik w celu dodania łączności (Ctrl+O)"
                          << "Load file to add QSOs (Ctrl+O)";
    QTest::newRow("Info") << "Button3" << "F1" << "F1";
    QTest::newRow("Exit") << "Button5" << "Ctrl+Q" << "Ctrl+Q";
}

void WindowKeysTest::tooltipsShowTheKeys() {
    QFETCH(QString, button);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    Program p;
    TForm1 *f = p.f1;
    const QHash<QString, std::pair<QPushButton *, QShortcut *>> buttons{
        {"Button2", {f->Button2, f->saveKey}},
        {"Button6", {f->Button6, f->loadKey}},
        {"Button3", {f->Button3, f->infoKey}},
        {"Button5", {f->Button5, f->exitKey}}};
    const auto [shown, key] = buttons.value(button);
    QCOMPARE(shown->toolTip(), polish);
    f->RadioButton2->click();
    QCOMPARE(shown->toolTip(), english);
    f->RadioButton1->click();
    QCOMPARE(shown->toolTip(), polish);
    // The key named is the key that works.
    QVERIFY2(polish.contains(key->key().toString(QKeySequence::NativeText)),
             qPrintable(key->key().toString(QKeySequence::NativeText)));
}

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
