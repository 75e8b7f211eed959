// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: edit boxes, exit events, up-down arrows, drop-downs, the memo
// and the top-level error box.
#include "platform/drop_down.h"
#include "platform/edit_box.h"
#include "platform/error_box.h"
#include "platform/memo.h"
#include "platform/up_down_arrows.h"
#include "support/program_fixture.h"
#include "support/scripted_dialogs.h"

#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// A window of three edit boxes and a button, the first two recording their exits.
struct ExitWindow {
    QWidget window;
    EditBox *first = new EditBox(&window);
    EditBox *second = new EditBox(&window);
    EditBox *third = new EditBox(&window);
    QPushButton *button = new QPushButton(QStringLiteral("B"), &window);
    QStringList exits;

    ExitWindow() {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{first, second, third, button})
            layout->addWidget(w);
        first->onExit = [this] { exits << "first"; };
        second->onExit = [this] { exits << "second"; };
        third->onExit = [this] { exits << "third"; };
        activate(&window);
        first->setFocus();
        QApplication::processEvents();
    }
};

// Another window with an edit box, which takes the focus when activated.
struct OtherWindow {
    QWidget window;
    EditBox *edit = new EditBox(&window);

    void takeFocus() {
        activate(&window);
        edit->setFocus();
        QApplication::processEvents();
    }
};

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void upperCaseAppliesToTypedPastedAndSetText();
    void lengthLimitRestrictsTypingOnly();
    void pastedTextStopsAtFirstLineBreak_data();
    void pastedTextStopsAtFirstLineBreak();
    void keyDownRunsBeforeCharacterHandlerWhichCanSwallow();
    void acceptedCharactersFilterTypingAndPasting();
    void exitRunsWhenFocusMovesWithinWindow();
    void exitDoesNotRunWhenAnotherWindowTakesFocus();
    void exitRunsForAMoveMadeWhileTheWindowWasInactive();
    void failingExitThatRefocusesDoesNotCheckTheTarget();
    void upDownHoldsRangeAndReportsAfterMoving();
    void upDownTakesNoFocus();
    void dropDownProgrammaticSelectionIsSilent();
    void dropDownTypedTextSelectsMatchingItemOrNone();
    void memoTellsDisplayedLines();
    void errorBoxStopsHandlerAndShowsOneBox();
};

void PlatformTest::upperCaseAppliesToTypedPastedAndSetText() {
    QWidget window;
    auto *edit = new EditBox(&window);
    edit->setUpperCase(true);
    activate(&window);
    edit->setFocus();
    typeText(edit, QStringLiteral("sp9ąb"));
    QCOMPARE(edit->text(), QStringLiteral("SP9ĄB"));
    QApplication::clipboard()->setText(QStringLiteral("/p"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("SP9ĄB/P"));
    edit->setText(QStringLiteral("dl1abc"));
    QCOMPARE(edit->text(), QStringLiteral("DL1ABC"));
}

void PlatformTest::lengthLimitRestrictsTypingOnly() {
    QWidget window;
    auto *edit = new EditBox(&window);
    edit->setLengthLimit(2);
    activate(&window);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("5991"));
    QCOMPARE(edit->text(), QStringLiteral("59"));

    // A programmatic text is never cut, and typing into it adds nothing.
    edit->setText(QStringLiteral("599"));
    QCOMPARE(edit->text(), QStringLiteral("599"));
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("9"));
    QCOMPARE(edit->text(), QStringLiteral("599"));

    // Replacing a selection stays within the limit; pasting is cut to the room left.
    edit->setText(QStringLiteral("59"));
    edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("5791"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("57"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("9"));
    QCOMPARE(edit->text(), QStringLiteral("59"));
}

void PlatformTest::pastedTextStopsAtFirstLineBreak_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LF") << QStringLiteral("first\nsecond") << QStringLiteral("first");
    QTest::newRow("CR LF") << QStringLiteral("first\r\nsecond") << QStringLiteral("first");
    QTest::newRow("line separator") << QStringLiteral("first\u2028second") << QStringLiteral("first");
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << QStringLiteral("a");
    QTest::newRow("tab and bell dropped") << QStringLiteral("a\tb\x07" "c") << QStringLiteral("abc");
    QTest::newRow("leading break") << QStringLiteral("\nsecond") << QString();
}

void PlatformTest::pastedTextStopsAtFirstLineBreak() {
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QWidget window;
    auto *edit = new EditBox(&window);
    activate(&window);
    edit->setFocus();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), expected);
    // Set from the program, the text is kept to one line as well.
    edit->setText(pasted);
    QCOMPARE(edit->text(), expected);
}

void PlatformTest::keyDownRunsBeforeCharacterHandlerWhichCanSwallow() {
    QWidget window;
    auto *edit = new EditBox(&window);
    QStringList events;
    edit->onKeyDown = [&](int key, Qt::KeyboardModifiers) { events << QStringLiteral("down %1").arg(key); };
    edit->onKeyPress = [&](QChar &c) {
        events << QStringLiteral("press %1").arg(c);
        if (c == u'x')
            c = QChar();
    };
    activate(&window);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("axb"));
    QCOMPARE(edit->text(), QStringLiteral("ab"));
    QCOMPARE(events, (QStringList{"down 65", "press a", "down 88", "press x", "down 66", "press b"}));

    // Keys that make no character, and Alt shortcuts, reach only the key-down handler
    // (the Alt key itself comes down first).
    events.clear();
    QTest::keyClick(edit, Qt::Key_PageUp);
    QTest::keyClick(edit, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(events, (QStringList{"down 16777238", "down 16777251", "down 66"}));
    QCOMPARE(edit->text(), QStringLiteral("ab"));
}

void PlatformTest::acceptedCharactersFilterTypingAndPasting() {
    QWidget window;
    auto *edit = new EditBox(&window);
    edit->setAcceptedCharacters([](QChar c) { return c.isDigit(); });
    activate(&window);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1a2b"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("3x 4"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("123"));
}

void PlatformTest::exitRunsWhenFocusMovesWithinWindow() {
    ExitWindow w;
    QTest::keyClick(w.first, Qt::Key_Tab);
    QCOMPARE(w.exits, QStringList{"first"});
    QVERIFY(w.second->hasFocus());
    focusTo(w.button);
    QCOMPARE(w.exits, (QStringList{"first", "second"}));
    focusTo(w.third);
    QCOMPARE(w.exits, (QStringList{"first", "second"}));  // from the button: no exit
}

void PlatformTest::exitDoesNotRunWhenAnotherWindowTakesFocus() {
    ExitWindow w;
    OtherWindow other;
    other.takeFocus();
    QVERIFY(w.exits.isEmpty());
    // Back in the window, the focus is where it was; leaving it now runs the exit.
    activate(&w.window);
    QVERIFY(w.exits.isEmpty());
    focusTo(w.third);
    QCOMPARE(w.exits, QStringList{"first"});
}

void PlatformTest::exitRunsForAMoveMadeWhileTheWindowWasInactive() {
    ExitWindow w;
    OtherWindow other;
    other.takeFocus();
    w.third->setFocus();  // moved by the program while another window is active
    QApplication::processEvents();
    QVERIFY(w.exits.isEmpty());
    activate(&w.window);
    QCOMPARE(w.exits, QStringList{"first"});
    QVERIFY(w.third->hasFocus());
    // A failing check that puts the focus back while the window is inactive is not
    // taken for another move when the window comes back.
    w.third->onExit = [&] {
        w.exits << "third";
        activate(&other.window);
        w.third->setFocus();
    };
    focusTo(w.second);
    activate(&w.window);
    QCOMPARE(w.exits, (QStringList{"first", "third"}));
    QVERIFY(w.third->hasFocus());
}

void PlatformTest::failingExitThatRefocusesDoesNotCheckTheTarget() {
    ExitWindow w;
    // The first box's check fails and puts the focus back: the second box, where the
    // focus was heading, runs no check of its own.
    w.first->onExit = [&] {
        w.exits << "first";
        w.first->setFocus();
    };
    focusTo(w.second);
    QCOMPARE(w.exits, QStringList{"first"});
    QVERIFY(w.first->hasFocus());
}

void PlatformTest::upDownHoldsRangeAndReportsAfterMoving() {
    UpDownArrows arrows;
    arrows.setRange(-1, 60);
    QList<std::pair<UpDownArrows::Arrow, int>> clicks;
    connect(&arrows, &UpDownArrows::clicked, this,
            [&](UpDownArrows::Arrow a) { clicks.append({a, arrows.position()}); });
    arrows.setPosition(75);
    QCOMPARE(arrows.position(), 60);
    arrows.click(UpDownArrows::Arrow::Up);  // at the end: held, nothing reported
    QVERIFY(clicks.isEmpty());
    arrows.click(UpDownArrows::Arrow::Down);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks[0].first, UpDownArrows::Arrow::Down);
    QCOMPARE(clicks[0].second, 59);
    arrows.setPosition(-5);
    QCOMPARE(arrows.position(), -1);
    arrows.click(UpDownArrows::Arrow::Down);
    QCOMPARE(clicks.size(), 1);
    QTest::mouseClick(arrows.upButton(), Qt::LeftButton);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks[1].second, 0);
}

void PlatformTest::upDownTakesNoFocus() {
    QWidget window;
    auto *edit = new EditBox(&window);
    auto *arrows = new UpDownArrows(&window);
    arrows->setGeometry(100, 0, 16, 24);
    activate(&window);
    edit->setFocus();
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QCOMPARE(arrows->focusPolicy(), Qt::NoFocus);
    QCOMPARE(arrows->upButton()->focusPolicy(), Qt::NoFocus);
}

void PlatformTest::dropDownProgrammaticSelectionIsSilent() {
    QWidget window;
    auto *box = new DropDown(&window);
    box->addItems({"SSB", "CW"});
    QSignalSpy changes(box, &DropDown::changedByUser);
    box->setItemIndex(1);
    QCOMPARE(box->itemIndex(), 1);
    QCOMPARE(changes.count(), 0);
    activate(&window);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->itemIndex(), 0);
    QCOMPARE(changes.count(), 1);
}

void PlatformTest::dropDownTypedTextSelectsMatchingItemOrNone() {
    QWidget window;
    auto *box = new DropDown(&window);
    box->addItems({"SSB", "CW"});
    box->setTypedTextAccepted(true);
    box->setItemIndex(0);
    QSignalSpy changes(box, &DropDown::changedByUser);
    activate(&window);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, QStringLiteral("RT"));
    QCOMPARE(box->itemIndex(), -1);
    QCOMPARE(changes.count(), 2);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, QStringLiteral("cw"));
    QCOMPARE(box->itemIndex(), 1);
    box->setItemIndex(-1);
    QCOMPARE(box->itemIndex(), -1);
    QCOMPARE(box->currentText(), QString());
}

void PlatformTest::memoTellsDisplayedLines() {
    QWidget window;
    auto *memo = new Memo(&window);
    memo->setGeometry(0, 0, 369, 105);
    activate(&window);
    memo->setPlainText(QStringLiteral("first\n\nthird\n"));
    QCOMPARE(memo->displayedLines(), (QStringList{"first", "", "third"}));
    memo->setPlainText(QString());
    QCOMPARE(memo->displayedLines(), QStringList());

    // A long line wraps at word boundaries into several displayed lines, which
    // together hold all of its text.
    const QString longLine = QStringLiteral("word ").repeated(40).trimmed();
    memo->setPlainText(longLine);
    const QStringList lines = memo->displayedLines();
    QVERIFY2(lines.size() > 2, qPrintable(lines.join('|')));
    QCOMPARE(lines.join(QString()), longLine);
    for (const QString &line : lines)
        QVERIFY2(!line.startsWith(u' ') && !line.startsWith(u'o'), qPrintable(line));

    // No separator or control character comes out of the box.
    memo->setPlainText(QStringLiteral("a\u2028b\tc"));
    for (const QString &line : memo->displayedLines())
        for (QChar c : line)
            QVERIFY(c.category() != QChar::Other_Control && c != QChar(0x2028));
}

void PlatformTest::errorBoxStopsHandlerAndShowsOneBox() {
    ScriptedDialogs dialogs;
    Language language = Language::English;
    ErrorBox errorBox(dialogs, [&] { return language; });
    bool after = false;
    auto inner = [&] {
        throw FileError(FileError::Operation::Open, QStringLiteral("/tmp/x.cbr"),
                        QStringLiteral("No such file or directory"));
    };
    const bool completed = errorBox.run(nullptr, [&] {
        inner();
        after = true;  // never reached: the error ends every calling handler
    });
    QVERIFY(!completed);
    QVERIFY(!after);
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes[0].title, QStringLiteral("Ondalog"));
    QCOMPARE(dialogs.boxes[0].icon, MessageIcon::Error);
    QCOMPARE(dialogs.boxes[0].buttons, MessageButtons::Ok);
    // A path is shown as the system writes it.
    QCOMPARE(dialogs.boxes[0].text,
             QStringLiteral("Cannot open file %1: No such file or directory.")
                 .arg(QDir::toNativeSeparators(QStringLiteral("/tmp/x.cbr"))));
    language = Language::Polish;
    errorBox.run(nullptr, [] { throw ConversionError(QStringLiteral("ab")); });
    QCOMPARE(dialogs.boxes[1].text, QStringLiteral("„ab” nie jest poprawną liczbą całkowitą."));
}

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
