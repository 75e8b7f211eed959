// SPDX-License-Identifier: GPL-3.0-or-later
// What the listener can enter into the edit boxes, the mode box and the memo: only
// characters that the log file can hold, whether typed, pasted, dropped or composed.
#include "log_format/log_file.h"
#include "platform/memo.h"
#include "support/program_fixture.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// How text comes in other than key by key.
enum class Insert { Paste, Drop, InputMethod };

// Brings text into the focused control as the listener would: Ctrl+V from the
// clipboard, a drop from another program, or a commit of the system's input method.
void insertText(QWidget *control, Insert how, const QString &text) {
    switch (how) {
    case Insert::Paste:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        break;
    case Insert::Drop: {
        QMimeData mime;
        mime.setText(text);
        auto *memo = qobject_cast<Memo *>(control);
        QWidget *target = memo ? memo->viewport() : control;
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        break;
    }
    case Insert::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(control, &commit);
        break;
    }
    }
}

void selectAll(QWidget *control) {
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->selectAll();
    else if (auto *box = qobject_cast<QComboBox *>(control))
        box->lineEdit()->selectAll();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        memo->selectAll();
}

QWidget *call1(Program &p) { return p.f1->Edit4; }
QWidget *modeBox(Program &p) { return p.f1->ComboBox2; }
QWidget *headerName(Program &p) { return p.f2->Edit2; }
QWidget *claimedScore(Program &p) { return p.f2->Edit7; }
QWidget *soapbox(Program &p) { return p.f2->Memo1; }

}  // namespace

Q_DECLARE_METATYPE(Insert)

class TypedInputTest : public QObject {
    Q_OBJECT
private slots:
    void typedCharacterTheFileCannotHoldBeepsAndIsDropped_data();
    void typedCharacterTheFileCannotHoldBeepsAndIsDropped();
    void insertedTextLosesWhatTheFileCannotHold_data();
    void insertedTextLosesWhatTheFileCannotHold();
    void everythingEnteredCanBeSaved();
    void deleteRemovesTheNextCharacterEverywhere_data();
    void deleteRemovesTheNextCharacterEverywhere();
};

void TypedInputTest::typedCharacterTheFileCannotHoldBeepsAndIsDropped_data() {
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<QString>("typed");  // replaces what the control holds
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    auto row = [](const char *name, ControlOf control, const char *typed, const char *shown,
                  int beeps) {
        QTest::newRow(name) << control << QString::fromUtf8(typed) << QString::fromUtf8(shown)
                            << beeps;
    };
    row("SWL call", [](Program &p) -> QWidget * { return p.f1->Edit1; }, "søren", "SREN", 1);
    row("date", [](Program &p) -> QWidget * { return p.f1->Edit2; }, "2003-04-0Д5", "2003-04-05", 1);
    row("mode box", modeBox, "cЖw", "cw", 1);
    row("time", [](Program &p) -> QWidget * { return p.f1->Edit3; }, "1Д5:00", "15:00", 1);
    row("Call 1", call1, "spД9", "SP9", 1);
    row("Call 1 report", [](Program &p) -> QWidget * { return p.f1->Edit7; }, "5Д9", "59", 1);
    row("Call 1 serial", [](Program &p) -> QWidget * { return p.f1->Edit8; }, "0✓1", "01", 1);
    // µ is held by the code page, its capital is not.
    row("Call 2", [](Program &p) -> QWidget * { return p.f1->Edit9; }, "ok1µ", "OK1", 1);
    row("Call 2 report", [](Program &p) -> QWidget * { return p.f1->Edit5; }, "5Ж7", "57", 1);
    row("Call 2 serial", [](Program &p) -> QWidget * { return p.f1->Edit6; }, "1😀2", "12", 1);
    row("header: used call", [](Program &p) -> QWidget * { return p.f2->Edit1; }, "søren", "SREN", 1);
    row("header: contest", [](Program &p) -> QWidget * { return p.f2->Edit10; }, "Ω cup", "CUP", 2);
    // The key filter of the claimed score drops every letter silently.
    row("header: claimed score", claimedScore, "1ø2", "12", 0);
    row("header: category", [](Program &p) -> QWidget * { return p.f2->Edit9; }, "swlø", "SWL", 1);
    row("header: name", headerName, "Søren Kierkegård", "Sren Kierkegrd", 2);
    row("header: name with µ", headerName, "5µm", "5µm", 0);
    row("header: e-mail", [](Program &p) -> QWidget * { return p.f2->Edit3; }, "søren@x.dk", "sren@x.dk", 1);
    row("header: street", [](Program &p) -> QWidget * { return p.f2->Edit4; }, "Łąkowa 1ø", "Łąkowa 1", 1);
    row("header: city", [](Program &p) -> QWidget * { return p.f2->Edit5; }, "Kraków", "Kraków", 0);
    row("header: country", [](Program &p) -> QWidget * { return p.f2->Edit6; }, "Россия", "", 6);
    row("header: operators", [](Program &p) -> QWidget * { return p.f2->Edit8; }, "SP9A ЯЯ", "SP9A ", 2);
    row("header: soapbox", soapbox, "73 Søren ☺", "73 Sren ", 2);
}

void TypedInputTest::typedCharacterTheFileCannotHoldBeepsAndIsDropped() {
    QFETCH(ControlOf, control);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    Program p;
    QWidget *w = reach(p, control);
    selectAll(w);
    typeText(w, typed);
    QCOMPARE(shownText(w), shown);
    QCOMPARE(p.dialogs.beeps, beeps);
    QVERIFY(p.dialogs.boxes.isEmpty());
}

void TypedInputTest::insertedTextLosesWhatTheFileCannotHold_data() {
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<Insert>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    auto row = [](const char *name, ControlOf control, Insert how, const char *text,
                  const char *shown, int beeps) {
        QTest::newRow(name) << control << how << QString::fromUtf8(text) << QString::fromUtf8(shown)
                            << beeps;
    };
    row("paste: Call 1", call1, Insert::Paste, "sp9ø/Д", "SP9/", 1);
    row("paste: mode box", modeBox, Insert::Paste, "cwø", "cw", 1);
    row("paste: header name", headerName, Insert::Paste, "Søren Kierkegård", "Sren Kierkegrd", 1);
    row("paste: claimed score", claimedScore, Insert::Paste, "1ø2", "12", 0);
    row("paste: soapbox", soapbox, Insert::Paste, "Søren\n☺ 73", "Sren\n 73", 1);
    row("drop: Call 1", call1, Insert::Drop, "sp9ø", "SP9", 1);
    row("drop: header name", headerName, Insert::Drop, "Søren", "Sren", 1);
    row("drop: soapbox", soapbox, Insert::Drop, "Søren\n☺ 73", "Sren\n 73", 1);
    row("input method: Call 1", call1, Insert::InputMethod, "ø", "", 1);
    row("input method: mode box", modeBox, Insert::InputMethod, "Жcw", "cw", 1);
    row("input method: soapbox", soapbox, Insert::InputMethod, "Søren", "Sren", 1);
}

void TypedInputTest::insertedTextLosesWhatTheFileCannotHold() {
    QFETCH(ControlOf, control);
    QFETCH(Insert, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    Program p;
    QWidget *w = reach(p, control);
    selectAll(w);
    QTest::keyClick(w, Qt::Key_Delete);
    QCOMPARE(shownText(w), QString());
    insertText(w, how, text);
    QCOMPARE(shownText(w), shown);
    QCOMPARE(p.dialogs.beeps, beeps);
    if (w == p.f1->ComboBox2)
        QCOMPARE(p.f1->ComboBox2->itemIndex(), 1);  // "cw" chooses CW
}

void TypedInputTest::everythingEnteredCanBeSaved() {
    Program p;
    TForm1 *f = p.f1;
    TForm2 *d = p.f2;
    typeText(f->Edit1, QStringLiteral("søren"));
    QTest::keyClick(f->Edit1, Qt::Key_Tab);  // opens the header dialog with the call
    QVERIFY(d->isVisible());
    QCOMPARE(d->Edit1->text(), QStringLiteral("SREN"));
    activate(d);
    for (auto [field, text] : {std::pair<QWidget *, QString>{d->Edit2, "Søren Kierkegård"},
                               {d->Edit4, "Nørregade 1"},
                               {d->Edit10, "Ω cup"},
                               {d->Memo1, "Tak ☺"}}) {
        focusTo(field);
        typeText(field, text);
    }
    focusTo(d->Edit8);
    insertText(d->Edit8, Insert::Paste, QStringLiteral("OZ1ÆØÅ"));
    QTest::mouseClick(d->Button3, Qt::LeftButton);
    QVERIFY(p.session.HeaderWritten());
    QCOMPARE(f->Edit1->text(), QStringLiteral("SREN"));

    activate(f);
    QCOMPARE(QApplication::focusWidget(), f->Edit4);
    for (const QString &text : {QStringLiteral("oz1Дab"), QStringLiteral("1"), QStringLiteral("sp5жz"),
                                QStringLiteral("2")}) {
        typeText(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    const QStringList lines = f->ListBox1->lines();
    QVERIFY(lines.contains(QStringLiteral("NAME: Sren Kierkegrd")));
    QVERIFY(lines.contains(QStringLiteral("OPERATORS: OZ1")));
    QVERIFY(lines.contains(QStringLiteral("SOAPBOX: Tak ")));
    QCOMPARE(lines.constLast(),
             QStringLiteral("QSO: 14000 PH 2003-04-05 1500 OZ1AB         59       1 SP5Z          59       2 "));
    QCOMPARE(firstUnwritableLine(lines), -1);

    f->Button2->click();
    QVERIFY(p.dialogs.boxes.isEmpty());  // no refusal: the Save dialog is offered
    QCOMPARE(p.dialogs.fileDialogs.size(), 1);
}

void TypedInputTest::deleteRemovesTheNextCharacterEverywhere_data() {
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const std::pair<const char *, ControlOf> controls[] = {
        {"header: claimed score", claimedScore},
        {"header: name", headerName},
        {"header: soapbox", soapbox},
        {"Call 1", call1},
        {"Call 1 report", [](Program &p) -> QWidget * { return p.f1->Edit7; }},
        {"Call 2 report", [](Program &p) -> QWidget * { return p.f1->Edit5; }},
        {"mode box", modeBox},
    };
    for (const auto &[name, control] : controls) {
        QTest::addRow("%s, Delete", name) << control << Qt::KeyboardModifiers();
        QTest::addRow("%s, keypad Delete", name) << control << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

void TypedInputTest::deleteRemovesTheNextCharacterEverywhere() {
    QFETCH(ControlOf, control);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Program p;
    QWidget *w = reach(p, control);
    selectAll(w);
    QTest::keyClicks(w, "12");
    QTest::keyClick(w, Qt::Key_Home);
    // The key as X11 delivers it: with the DEL character as its text.
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Delete, QString(QChar(0x7f)), modifiers);
    QCOMPARE(shownText(w), QStringLiteral("2"));
    QTest::keyClick(w, Qt::Key_Delete, modifiers);
    QCOMPARE(shownText(w), QString());
    QCOMPARE(p.dialogs.beeps, 0);
}

QTEST_MAIN(TypedInputTest)
#include "typed_input_test.moc"
