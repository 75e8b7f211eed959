// SPDX-License-Identifier: GPL-3.0-or-later
// The help with calls while typing: the country under each call field, the quiet mark
// and the known calls offered for a call no list knows, picked by keys or the mouse
// without breaking the Enter chain, the duplicate on the Add button, and the call
// lists loaded, missing or damaged.
#include "call_data/call_data.h"
#include "call_data/call_data_loader.h"
#include "main_window/call_field_help.h"
#include "support/program_fixture.h"
#include "ui_text/main_window_texts.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// The macro must expand to a string literal, since QStringLiteral works on literals only. The
// folder it names holds the MASTER.SCP and cty.dat whose dates and counts several tests compare.
const QString kFixtures = QStringLiteral(ONDALOG_CALL_DATA_FIXTURES);

// Null when no widget has the focus. Tests send keys to focused() where they follow the Enter
// chain, so that a key goes where the program moved the focus and not where the test expects it.
QWidget *focused() { return QApplication::focusWidget(); }

// The program with our small call list and country file.
void giveCallData(Program &p) {
    // The files are read here on the spot and handed to the window, past the CallDataLoader, so
    // tests that use this need no wait. The first folder is left empty, so the fixtures are the
    // only place with files.
    p.f1->setCallData(std::make_shared<const CallData>(readCallData({{}, kFixtures})));
}

// Sends real key events after giving the field the focus, so key handlers run as they do for a
// user. It does not clear the field itself; a test that uses a field again clears it first.
void typeInto(QWidget *field, const char *text) {
    focusTo(field);
    QTest::keyClicks(field, text);
}

// Compares the accessible name, which is what a screen reader gets, and not the label's drawn
// text.
QString countryOf(CallFieldHelp *help) { return help->countryLabel()->accessibleName(); }

// Keeps the order of the offers, since the tests check the ranking as well as the contents.
QStringList offeredCalls(CallFieldHelp *help) {
    QStringList calls;
    for (const QByteArray &call : help->offered())
        calls << QString::fromLatin1(call);
    return calls;
}

// The box after Load call lists, which comes once the files have been read.
bool waitForBox(Program &p) {
    // Serves events while it waits, up to 10 seconds, and gives false when the time runs out. A
    // box left from an earlier step satisfies it at once, so clear the recorded dialogs before
    // waiting for a second one.
    return QTest::qWaitFor([&] { return !p.dialogs.boxes.isEmpty(); }, 10000);
}

// Gives false at once when the program has no loader. Data being there does not mean that lists
// were found: the wait also succeeds for folders with missing or damaged files, where the data
// merely holds no usable list.
bool waitForCallData(Program &p) {
    CallDataLoader *loader = p.program->callDataLoader();
    return loader && QTest::qWaitFor([&] { return loader->data() && !loader->isLoading(); }, 10000);
}

}  // namespace

// Each test builds its own Program, so no text, log line or recorded box passes from one test to
// the next and they can run in any order or alone.
class CallHelpTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once for
    // each row, so the two names must change together.
    void countryAndContinentInTheCurrentLanguage_data();
    void countryAndContinentInTheCurrentLanguage();
    void aCallNoListKnowsIsMarkedQuietly();
    void portableAndPrefixedCallsAreKnownByTheirBaseCall();
    void theOffersAreRankedForTheModeInUse();
    void ctrlDigitTakesAnOfferedCallAndEnterGoesOn();
    void downLeadsIntoTheOfferedCalls();
    void aClickTakesAnOfferedCall();
    void enterAndOtherKeysKeepTheirMeaning();
    void callsOfTheLogCountAsKnown();
    void aScreenReaderIsToldTheCountryAndTheOffers();
    void duplicateIsToldBeforeAdding();
    void withoutCallDataNothingIsShown();
    void missingOrDamagedFilesShowNoBox();
    void helpTellsWhereTheFilesComeFrom();
    void loadCallListsCopiesIntoTheDataFolder();
    void loadCallListsRefusesOtherFiles();
    void loadCallListsRefusesAFileTooLarge();
    void theWindowAnswersWhileALargeCallListIsLoaded();
};

void CallHelpTest::countryAndContinentInTheCurrentLanguage_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::newRow("SP9XYZ") << "SP9XYZ" << "Polska, Europa" << "Poland, Europe";
    QTest::newRow("prefix and suffix") << "dl/sp9xyz/p" << "Niemcy, Europa" << "Fed. Rep. of Germany, Europe";
    QTest::newRow("call area") << "UA9ABC/1" << "Rosja europejska, Europa" << "European Russia, Europe";
    // The same name is expected in both columns: a country without a Polish name of its own keeps
    // the English one, while /P does not stop the whole call from being found.
    QTest::newRow("a call listed whole") << "3D2AG/P" << "Rotuma Island, Oceania" << "Rotuma Island, Oceania";
    // At sea the prefix no longer tells the country, so the expected text names the /MM instead of
    // Poland.
    QTest::newRow("maritime mobile") << "SP9XYZ/MM" << "stacja na morzu (/MM)" << "maritime mobile (/MM)";
    // An empty expectation also means that the label must be hidden, as the test derives
    // visibility from the Polish column.
    QTest::newRow("no country") << "QQ1QQ" << "" << "";
    QTest::newRow("no call") << "" << "" << "";
}

void CallHelpTest::countryAndContinentInTheCurrentLanguage() {
    QFETCH(QString, call);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    Program p;
    giveCallData(p);
    // Both call fields go through the same steps, since each has a help object of its own.
    for (EditBox *field : {p.f1->Edit4, p.f1->Edit9}) {
        CallFieldHelp *help = field == p.f1->Edit4 ? p.f1->call1Help() : p.f1->call2Help();
        typeInto(field, qPrintable(call));
        QCOMPARE(countryOf(help), polish);
        QCOMPARE(help->countryLabel()->isVisible(), !polish.isEmpty());
        // The language changes with the call already typed, so the label must be rewritten without
        // any new key in the field.
        p.f1->RadioButton2->click();
        QCOMPARE(countryOf(help), english);
        // Back to Polish before the next field, whose first comparison is with the Polish column.
        p.f1->RadioButton1->click();
        QCOMPARE(field->text(), call.toUpper());  // shown, never written into the field
    }
    QVERIFY(p.dialogs.boxes.isEmpty());
}

void CallHelpTest::aCallNoListKnowsIsMarkedQuietly() {
    Program p;
    giveCallData(p);
    CallFieldHelp *help = p.f1->call1Help();
    typeInto(p.f1->Edit4, "SP9XZY");
    QVERIFY(help->marksUnknown());
    // SP9XYZ differs from the typed call by two neighbouring letters changed round (ZY for YZ),
    // SP9XZ by one letter too many at the end. The swap ranks first.
    QCOMPARE(offeredCalls(help), (QStringList{"SP9XYZ", "SP9XZ"}));
    QVERIFY(help->offeredList()->isVisible());
    // Row 0 holds the mark and not a call, so a row number in the list is not the number of an
    // offer.
    QCOMPARE(help->offeredList()->item(0)->text(), QStringLiteral("nie ma w spisie znaków"));
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP9XZY"));
    QCOMPARE(p.f1->Edit4->toolTip(), QStringLiteral("nie ma w spisie znaków"));
    QVERIFY(p.dialogs.boxes.isEmpty());
    // The mark must not interrupt typing: neither a box nor a beep.
    QCOMPARE(p.dialogs.beeps, 0);
    // The mark stays on the field once it is left; the offers go with the focus.
    focusTo(p.f1->Edit8);
    QVERIFY(help->marksUnknown());
    QVERIFY(!help->offeredList()->isVisible());
    focusTo(p.f1->Edit4);
    QVERIFY(help->offeredList()->isVisible());
    // While a call is typed the calls holding it are offered, the likeliest first.
    p.f1->Edit4->clear();
    QTest::keyClicks(p.f1->Edit4, "SP9X");
    // The order is not alphabetical: SP9XZ needs one more letter and comes before SP9XYA and
    // SP9XYZ, which need two.
    QCOMPARE(offeredCalls(help), (QStringList{"SP9XZ", "SP9XYA", "SP9XYZ"}));
    QTest::keyClicks(p.f1->Edit4, "YZ");
    // The text is now SP9XYZ, a known call, so the mark, the offers, the list and the tooltip must
    // all go together.
    QVERIFY(!help->marksUnknown());
    QVERIFY(help->offered().isEmpty());
    QVERIFY(!help->offeredList()->isVisible());
    QVERIFY(p.f1->Edit4->toolTip().isEmpty());
    // Too short to look up.
    p.f1->Edit4->clear();
    QTest::keyClicks(p.f1->Edit4, "SP");
    QVERIFY(!help->marksUnknown());
}

void CallHelpTest::portableAndPrefixedCallsAreKnownByTheirBaseCall() {
    Program p;
    giveCallData(p);
    CallFieldHelp *help = p.f1->call1Help();
    // Covers suffixes, a call area digit, foreign prefixes, both at once, and a slash with nothing
    // after it yet, as when a suffix is still being typed.
    for (const char *call : {"SP9XYZ/P", "sp9xyz/m", "SP9XYZ/QRP", "SP9XYZ/MM", "SP9XYZ/AM", "SP9XYZ/3", "DL/SP9XYZ",
                             "DL/SP9XYZ/P", "I2/SP9XYZ", "SP9XYZ/"}) {
        // The field still holds the call of the round before, and typeInto does not empty it.
        p.f1->Edit4->clear();
        typeInto(p.f1->Edit4, call);
        QVERIFY2(!help->marksUnknown(), call);
        QVERIFY2(!help->offeredList()->isVisible(), call);
        QVERIFY2(p.f1->Edit4->toolTip().isEmpty(), call);
    }
    // A miscopied base call is offered corrected inside what was typed around it.
    p.f1->Edit4->clear();
    typeInto(p.f1->Edit4, "DL/SP9XZY/P");
    QVERIFY(help->marksUnknown());
    // value(0) gives an empty string when nothing is offered, so the comparison fails cleanly
    // where [0] would stop the program.
    QCOMPARE(offeredCalls(help).value(0), QStringLiteral("DL/SP9XYZ/P"));
    // The whole offer replaces the field's text, so DL/ and /P must already be part of the offer
    // or taking it would lose them.
    QTest::keyClick(p.f1->Edit4, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("DL/SP9XYZ/P"));
    QVERIFY(!help->marksUnknown());
}

void CallHelpTest::theOffersAreRankedForTheModeInUse() {
    Program p;
    giveCallData(p);
    CallFieldHelp *help = p.f1->call1Help();
    // In CW an E (.) is an A (.-) with a dah lost; on SSB it sounds like Z.
    p.f1->ComboBox2->setItemIndex(1);
    typeInto(p.f1->Edit4, "SP9XYE");
    QCOMPARE(offeredCalls(help), (QStringList{"SP9XYA", "SP9XYZ"}));
    // Only the mode changes here and the text stays SP9XYE, so the offers must be ranked again on
    // a mode change and not just on a key.
    p.f1->ComboBox2->setItemIndex(0);
    QCOMPARE(offeredCalls(help), (QStringList{"SP9XYZ", "SP9XYA"}));
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP9XYE"));
    // A call typed whole has one heading over its offers.
    QCOMPARE(help->offeredList()->item(1)->text(), QStringLiteral("podobne znaki:"));
}

void CallHelpTest::ctrlDigitTakesAnOfferedCallAndEnterGoesOn() {
    Program p;
    giveCallData(p);
    p.writeHeader();
    activate(p.f1);
    // Counted after the header is written, so that the one line expected at the end is the report.
    const qsizetype lines = p.f1->ListBox1->count();
    typeInto(p.f1->Edit4, "SP9XZY");
    QTest::keyClick(p.f1->Edit4, Qt::Key_PageUp);
    // The flag has to be seen set first; otherwise the check that Ctrl+1 clears it would pass on a
    // flag that was never raised.
    QVERIFY(p.flags.TimeUpKey);
    QTest::keyClick(p.f1->Edit4, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP9XYZ"));
    QCOMPARE(focused(), p.f1->Edit4);
    QVERIFY(!p.flags.TimeUpKey);  // the key-down handler saw the key as any other
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:01"));
    // Ctrl+Z in the field gives back what was typed.
    QTest::keyClick(p.f1->Edit4, Qt::Key_Z, Qt::ControlModifier);
    // Taking an offer must therefore be an edit the field can undo; replacing the text in a way
    // that drops its undo history would fail here. The offers for SP9XZY are back as well, which
    // the next key relies on.
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP9XZY"));
    // The keypad modifier stands for a digit from the number pad, which must count like one from
    // the top row.
    QTest::keyClick(p.f1->Edit4, Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP9XZ"));
    QTest::keyClick(p.f1->Edit4, Qt::Key_9, Qt::ControlModifier);  // nothing offered under 9
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP9XZ"));
    // The chain goes on from the call taken.
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(focused(), p.f1->Edit8);
    QTest::keyClicks(focused(), "1");
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(focused(), p.f1->Edit9);
    QTest::keyClicks(focused(), "DL1AB");
    QVERIFY(p.f1->call2Help()->marksUnknown());
    QTest::keyClick(focused(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(p.f1->Edit9->text(), QStringLiteral("DL1ABC"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(focused(), p.f1->Edit6);
    QTest::keyClicks(focused(), "2");
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(p.f1->ListBox1->count(), lines + 1);
    // The space after the call matters: without it SP9XZY, the call first typed, would match too.
    QVERIFY(p.f1->ListBox1->lines().constLast().contains(QStringLiteral("SP9XZ ")));
    QVERIFY(p.f1->ListBox1->lines().constLast().contains(QStringLiteral("DL1ABC")));
    // With the report added, the chain closes: the focus is back in the first call field, ready
    // for the next report.
    QCOMPARE(focused(), p.f1->Edit4);
}

void CallHelpTest::downLeadsIntoTheOfferedCalls() {
    Program p;
    giveCallData(p);
    CallFieldHelp *help = p.f1->call1Help();
    QListWidget *list = help->offeredList();
    typeInto(p.f1->Edit4, "SP9XZY");
    QTest::keyClick(p.f1->Edit4, Qt::Key_Down);
    QCOMPARE(focused(), list);
    // Down skips the headings and lands on the first call. A row's text is the digit for Ctrl, a
    // space and the call.
    QCOMPARE(list->currentItem()->text(), QStringLiteral("1 SP9XYZ"));
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP9XZ"));
    QCOMPARE(focused(), p.f1->Edit4);
    // Esc, or Up from the first call, goes back and changes nothing.
    p.f1->Edit4->setText(QStringLiteral("SP9XZY"));
    QTest::keyClick(p.f1->Edit4, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Escape);
    QCOMPARE(focused(), p.f1->Edit4);
    QTest::keyClick(p.f1->Edit4, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(focused(), p.f1->Edit4);
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP9XZY"));
    // The headings cannot be taken.
    QTest::keyClick(p.f1->Edit4, Qt::Key_Down);
    // Makes a heading current by force, as the keys used above do not lead there, to check that
    // Enter on it leaves the field alone.
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP9XZY"));
    // Down with nothing to offer moves nothing.
    p.f1->Edit4->setText(QStringLiteral("SP9XYZ"));
    // The Enter on the heading may have left the focus in the list, so it is set before the next
    // key.
    focusTo(p.f1->Edit4);
    QTest::keyClick(p.f1->Edit4, Qt::Key_Down);
    QCOMPARE(focused(), p.f1->Edit4);
}

void CallHelpTest::aClickTakesAnOfferedCall() {
    Program p;
    giveCallData(p);
    QListWidget *list = p.f1->call2Help()->offeredList();
    typeInto(p.f1->Edit9, "SP9XZY");
    QVERIFY(list->isVisible());
    // Found by its text because headings shift the rows. value(0) gives null when there is no such
    // row, which the next check catches before it is used.
    QListWidgetItem *second = list->findItems(QStringLiteral("2 SP9XZ"), Qt::MatchExactly).value(0);
    QVERIFY(second);
    // The click goes to the viewport, since visualItemRect is in the viewport's coordinates and an
    // item view takes its mouse events there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(second).center());
    QCOMPARE(p.f1->Edit9->text(), QStringLiteral("SP9XZ"));
    // A click in the list must not keep the focus there, or the next Enter would not go on from
    // the call field.
    QCOMPARE(focused(), p.f1->Edit9);
    QVERIFY(!p.f1->call2Help()->marksUnknown());
}

void CallHelpTest::enterAndOtherKeysKeepTheirMeaning() {
    Program p;
    giveCallData(p);
    typeInto(p.f1->Edit4, "SP9XZY");
    QVERIFY(p.f1->call1Help()->offeredList()->isVisible());
    // Enter with the list open goes to the next field and takes no offer; the call stays as typed,
    // even though it is marked.
    QTest::keyClick(p.f1->Edit4, Qt::Key_Return);
    QCOMPARE(focused(), p.f1->Edit8);
    QCOMPARE(p.f1->Edit4->text(), QStringLiteral("SP9XZY"));
    QVERIFY(!p.f1->call1Help()->offeredList()->isVisible());
    // Alt+B changes the band as before, and Tab leaves as before.
    focusTo(p.f1->Edit4);
    QTest::keyClick(p.f1->Edit4, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(p.f1->ComboBox1->currentText(), QStringLiteral("15M"));
    QTest::keyClick(p.f1->Edit4, Qt::Key_Tab);
    QCOMPARE(focused(), p.f1->Edit8);
    // Ctrl with a digit types no digit, offered or not.
    focusTo(p.f1->Edit9);
    QTest::keyClicks(p.f1->Edit9, "OK1");
    // The offers go up to Ctrl+6, so 7 can never stand for one, and it must still not end up in
    // the text.
    QTest::keyClick(p.f1->Edit9, Qt::Key_7, Qt::ControlModifier);
    QCOMPARE(p.f1->Edit9->text(), QStringLiteral("OK1"));
}

void CallHelpTest::callsOfTheLogCountAsKnown() {
    Program p;
    giveCallData(p);
    p.writeHeader();
    // SP9ABC is not in the call list of the fixtures, as the end of this test shows, so only the
    // log can make it known.
    p.addReport(QStringLiteral("SP9ABC"), QStringLiteral("1"), QStringLiteral("DL1ABC"), QStringLiteral("2"));
    typeInto(p.f1->Edit4, "SP9ABC");
    QVERIFY(!p.f1->call1Help()->marksUnknown());
    p.f1->Edit4->setText(QStringLiteral("SP9ACB"));
    // Calls of the log are not just accepted but also offered: SP9ACB is SP9ABC with its last two
    // letters changed round.
    QCOMPARE(offeredCalls(p.f1->call1Help()), QStringList{"SP9ABC"});
    // A loaded log's calls too; and once its line is gone, the call is unknown again.
    p.f1->history().undo();
    p.f1->Edit4->setText(QStringLiteral("SP9ABC"));
    QVERIFY(p.f1->call1Help()->marksUnknown());
}

void CallHelpTest::aScreenReaderIsToldTheCountryAndTheOffers() {
    Program p;
    giveCallData(p);
    typeInto(p.f1->Edit4, "SP9XZY");
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(p.f1->Edit4);
    // Country, mark and offers are joined with semicolons, and each offer is named with its keys.
    // The field's own description carries it all, so it is heard without going into the list.
    QCOMPARE(field->text(QAccessible::Description),
             QStringLiteral("Polska, Europa; nie ma w spisie znaków; podpowiedzi: Ctrl+1 SP9XYZ, Ctrl+2 SP9XZ"));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(p.f1->call1Help()->offeredList());
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Podpowiedzi: Znak 1"));
    p.f1->RadioButton2->click();
    QCOMPARE(field->text(QAccessible::Description),
             QStringLiteral("Poland, Europe; not in the call list; suggestions: Ctrl+1 SP9XYZ, Ctrl+2 SP9XZ"));
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Suggestions: Call 1"));
    p.f1->Edit4->setText(QStringLiteral("DL1ABC"));
    // For a known call just the country is left, with no empty parts or stray semicolons.
    QCOMPARE(field->text(QAccessible::Description), QStringLiteral("Fed. Rep. of Germany, Europe"));
}

void CallHelpTest::duplicateIsToldBeforeAdding() {
    Program p;
    p.writeHeader();
    activate(p.f1);
    const int first = int(p.f1->ListBox1->count()) + 1;  // the line's number in the file
    p.addReport(QStringLiteral("SP9XYZ"), QStringLiteral("1"), QStringLiteral("DL1ABC"), QStringLiteral("2"));
    QVERIFY(!p.f1->duplicateHint->isVisible());
    p.f1->Edit4->setText(QStringLiteral("dl1abc"));
    QVERIFY(!p.f1->duplicateHint->isVisible());  // one call alone is no duplicate
    // The calls are the other way round than in the report, one in small letters and one with a
    // space, and it still counts as the same pair.
    p.f1->Edit9->setText(QStringLiteral("SP9 XYZ"));
    QVERIFY(p.f1->duplicateHint->isVisible());
    QCOMPARE(p.f1->duplicateHint->text(), QStringLiteral("duplikat wiersza %1").arg(first));
    // The hint gives only the number; the button's tooltip quotes the repeated line itself.
    QVERIFY(p.f1->Button4->toolTip().contains(p.f1->ListBox1->lines().constLast()));
    QCOMPARE(QAccessible::queryAccessibleInterface(p.f1->Button4)->text(QAccessible::Description),
             p.f1->duplicateHint->text());
    p.f1->RadioButton2->click();
    QCOMPARE(p.f1->duplicateHint->text(), QStringLiteral("duplicate of line %1").arg(first));
    // Another band or mode is another report.
    focusTo(p.f1->Edit4);
    QTest::keyClick(p.f1->Edit4, Qt::Key_B, Qt::AltModifier);
    QVERIFY(!p.f1->duplicateHint->isVisible());
    // With the press above this makes six, which brings the band round to where it started, and
    // the hint must come back. The mode below needs two presses for the same.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(p.f1->Edit4, Qt::Key_B, Qt::AltModifier);
    QVERIFY(p.f1->duplicateHint->isVisible());
    QTest::keyClick(p.f1->Edit4, Qt::Key_M, Qt::AltModifier);
    QVERIFY(!p.f1->duplicateHint->isVisible());
    QTest::keyClick(p.f1->Edit4, Qt::Key_M, Qt::AltModifier);
    QVERIFY(p.f1->duplicateHint->isVisible());
    // Add still adds it, and the log check marks it as always.
    p.f1->Edit8->setText(QStringLiteral("3"));
    p.f1->Edit6->setText(QStringLiteral("4"));
    p.f1->Button4->click();
    QVERIFY(p.dialogs.boxes.isEmpty());
    // Just one of the two equal lines is marked, not both.
    QCOMPARE(p.f1->logCheck().count(LineFault::Duplicate), 1);
    QVERIFY(!p.f1->duplicateHint->isVisible());  // the fields are empty again
    QVERIFY(p.f1->Button4->toolTip().isEmpty());
    // An undone report is no longer repeated.
    p.f1->Edit4->setText(QStringLiteral("SP9XYZ"));
    p.f1->Edit9->setText(QStringLiteral("DL1ABC"));
    QVERIFY(p.f1->duplicateHint->isVisible());
    // Two steps are needed: the first takes back the repeat, but the pair is still in the log
    // once; the second takes back that report too.
    p.f1->history().undo();
    p.f1->history().undo();
    QVERIFY(!p.f1->duplicateHint->isVisible());
}

void CallHelpTest::withoutCallDataNothingIsShown() {
    Program p;
    typeInto(p.f1->Edit4, "SP9XZY");
    QVERIFY(!p.f1->call1Help()->marksUnknown());
    QVERIFY(!p.f1->call1Help()->countryLabel()->isVisible());
    QVERIFY(!p.f1->call1Help()->offeredList()->isVisible());
    // The Program has no call data folders here, so there is no place to copy files to. Tests that
    // give it folders find the action enabled.
    QVERIFY(!p.f1->loadCallListsAction->isEnabled());
}

void CallHelpTest::missingOrDamagedFilesShowNoBox() {
    QTemporaryDir dir;
    // This folder is never made, so the program must also cope with a user folder that does not
    // exist.
    const QString user = dir.filePath(QStringLiteral("user"));
    const QString installed = dir.filePath(QStringLiteral("installed"));
    QDir().mkpath(installed);
    QFile damaged(QDir(installed).filePath(kCallListFileName));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Two good calls come before the bad third line. The file is refused as a whole, so even
    // SP9XYZ must not be used for offers below.
    damaged.write("SP9XYZ\nDL1ABC\n<html>\n");
    damaged.close();
    Persistence persistence;
    persistence.callData = {user, installed};
    // The folders have to be set before this, as the program gets them when it is built.
    Program p(persistence);
    QVERIFY(waitForCallData(p));
    QVERIFY(p.dialogs.boxes.isEmpty());
    typeInto(p.f1->Edit4, "SP9XZY");
    QVERIFY(!p.f1->call1Help()->marksUnknown());
    QVERIFY(!p.f1->call1Help()->countryLabel()->isVisible());
    QVERIFY(p.dialogs.boxes.isEmpty());
    // The trouble with the files is told only when the user asks for help, and each file has its
    // own line there: one damaged, the other missing.
    p.f1->Button3->click();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    const QString help = p.lastBox().text;
    QVERIFY2(help.contains(QStringLiteral("Spis znaków: plik %1 jest uszkodzony (wiersz 3), podpowiedzi znaków są wyłączone.")
                               .arg(QDir::toNativeSeparators(damaged.fileName()))),
             qPrintable(help));
    QVERIFY(help.contains(QStringLiteral("Kraje: brak pliku cty.dat, kraje znaków są wyłączone.")));
    QVERIFY(help.startsWith(QStringLiteral("Program służący do wprowadzenia nasłuchów")));
    QVERIFY(help.endsWith(QStringLiteral("\n\nWersja 1.00")));
}

void CallHelpTest::helpTellsWhereTheFilesComeFrom() {
    Program p;
    giveCallData(p);
    p.f1->RadioButton2->click();
    p.f1->Button3->click();
    const QString help = p.lastBox().text;
    const QString calls = QDir::toNativeSeparators(kFixtures + QStringLiteral("/MASTER.SCP"));
    const QString countries = QDir::toNativeSeparators(kFixtures + QStringLiteral("/cty.dat"));
    // The dates and the counts of 20 calls and 24 entities belong to the fixture files, so a
    // change to those files needs one here and in the loading test.
    QVERIFY2(help.contains(QStringLiteral("can be put in with Ctrl+1…Ctrl+6, or with Down and Enter.\n"
                                          "Call list: MASTER.SCP of 2024-01-15, 20 calls (%1).\n"
                                          "Countries: cty.dat of 2023-12-01, 24 entities (%2).\n"
                                          "Newer files: MASTER.SCP from supercheckpartial.com")
                               .arg(calls, countries)),
             qPrintable(help));
    // Only the opening is compared, because the lines about the files are added further on.
    QVERIFY(help.startsWith(main_window_text::kHelp.text.english.left(40)));
    QVERIFY(help.endsWith(QStringLiteral("\n\nVersion 1.00")));
}

void CallHelpTest::loadCallListsCopiesIntoTheDataFolder() {
    QTemporaryDir dir;
    Persistence persistence;
    persistence.callData = {dir.filePath(QStringLiteral("user")), dir.filePath(QStringLiteral("installed"))};
    Program p(persistence);
    // The loading at the start must be over before the spy below is made, or its signal could be
    // taken for that of the copied files.
    QVERIFY(waitForCallData(p));
    QVERIFY(p.f1->loadCallListsAction->isEnabled());
    // Two files chosen in one dialog, given as paths with a line break between them.
    p.dialogs.chooseFile(kFixtures + QStringLiteral("/MASTER.SCP\n") + kFixtures + QStringLiteral("/cty.dat"));
    QSignalSpy loaded(p.program->callDataLoader(), &CallDataLoader::loaded);
    p.f1->loadCallListsAction->trigger();
    QCOMPARE(p.dialogs.fileDialogs.size(), 1);
    QVERIFY(p.dialogs.fileDialogs[0].request.filter.startsWith(QStringLiteral("Spisy znaków i pliki krajów")));
    QVERIFY(waitForBox(p));
    QCOMPARE(p.lastBox().title, QStringLiteral("Spisy znaków"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Information);
    // The box names the files the user chose, not the copies made from them.
    QCOMPARE(p.lastBox().text,
             QStringLiteral("%1: spis znaków z 2024-01-15, 20 znaków.\n%2: plik krajów z 2023-12-01, 24 krajów.")
                 .arg(QDir::toNativeSeparators(kFixtures + QStringLiteral("/MASTER.SCP")),
                      QDir::toNativeSeparators(kFixtures + QStringLiteral("/cty.dat"))));
    // The user folder did not exist before, so loading the lists has to make it.
    QVERIFY(QFile::exists(persistence.callData.userFolder + QStringLiteral("/MASTER.SCP")));
    QVERIFY(QFile::exists(persistence.callData.userFolder + QStringLiteral("/cty.dat")));
    // wait() counts only a signal sent from here on, so the copies must finish loading after the
    // box has come. Until then the field has no new lists to work with.
    QVERIFY(loaded.wait(10000));
    typeInto(p.f1->Edit4, "SP9XZY");
    QVERIFY(p.f1->call1Help()->marksUnknown());
    QCOMPARE(countryOf(p.f1->call1Help()), QStringLiteral("Polska, Europa"));
}

void CallHelpTest::loadCallListsRefusesOtherFiles() {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.cbr"));
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("START-OF-LOG: 2.0\r\nEND-OF-LOG:\r\n");
    file.close();
    Persistence persistence;
    persistence.callData = {dir.filePath(QStringLiteral("user")), dir.filePath(QStringLiteral("installed"))};
    Program p(persistence);
    QVERIFY(waitForCallData(p));
    p.dialogs.chooseFile(log);
    p.f1->RadioButton2->click();
    p.f1->loadCallListsAction->trigger();
    QVERIFY(waitForBox(p));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    QCOMPARE(p.lastBox().text,
             QStringLiteral("%1: this is neither a call list (MASTER.SCP) nor a country file (cty.dat) (line 1).")
                 .arg(QDir::toNativeSeparators(log)));
    QVERIFY(!QFile::exists(persistence.callData.userFolder + QStringLiteral("/MASTER.SCP")));
    // A cancelled dialog does nothing.
    p.dialogs.clear();
    p.dialogs.cancelFileDialog();
    p.f1->loadCallListsAction->trigger();
    QVERIFY(!p.program->callDataLoader()->isImporting());
    QVERIFY(p.dialogs.boxes.isEmpty());
}

// A file over the size limit is refused for its size, in the current language, and
// nothing is copied.
void CallHelpTest::loadCallListsRefusesAFileTooLarge() {
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("MASTER.SCP"));
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Sets the size without writing any content, which is enough for a check by size: 40 MB
    // against a limit of 32 MB.
    QVERIFY(file.resize(40 * 1024 * 1024));
    file.close();
    Persistence persistence;
    persistence.callData = {dir.filePath(QStringLiteral("user")), dir.filePath(QStringLiteral("installed"))};
    Program p(persistence);
    QVERIFY(waitForCallData(p));
    for (const bool english : {false, true}) {
        (english ? p.f1->RadioButton2 : p.f1->RadioButton1)->click();
        // Drops the box of the round before; waitForBox would otherwise return at once with the
        // text in the other language.
        p.dialogs.clear();
        p.dialogs.chooseFile(large);
        p.f1->loadCallListsAction->trigger();
        QVERIFY(waitForBox(p));
        QCOMPARE(p.lastBox().icon, MessageIcon::Error);
        QCOMPARE(p.lastBox().text,
                 (english ? QStringLiteral("%1: the file is too large (40 MB; at most 32 MB).")
                          : QStringLiteral("%1: plik jest za duży (40 MB; najwyżej 32 MB)."))
                     .arg(QDir::toNativeSeparators(large)));
    }
    QVERIFY(!QFile::exists(persistence.callData.userFolder + QStringLiteral("/MASTER.SCP")));
}

// "Load call lists…" with a MASTER.SCP of 5,000,000 calls: the file is read, checked
// and copied, and the copy read, while the window's own thread serves its events
// (a timer on it is never late by more than a moment), and Load call lists waits
// until the box has told what came of the file.
// How late the window's thread may answer while another thread reads a large call
// list. Under Wine, where the Windows build's tests run, it was seen up to 90 ms late
// (against 12 ms on Linux) while the other thread allocated the list's millions of
// calls; a real Windows machine has not been measured.
#ifdef Q_OS_WIN
constexpr qint64 kLongestUnanswered = 150;
#else
constexpr qint64 kLongestUnanswered = 50;
#endif

void CallHelpTest::theWindowAnswersWhileALargeCallListIsLoaded() {
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("MASTER.SCP"));
    {
        constexpr int kCalls = 5'000'000;
        QByteArray content;
        // Five characters and a line break make 6 bytes a call, 30,000,000 bytes in all, which
        // stays below the 32 MB limit. More calls or longer ones could turn this into a test of
        // the refusal.
        content.reserve(kCalls * 6);
        char call[6] = {0, 0, 0, 0, 0, '\n'};
        for (int i = 0; i < kCalls; ++i) {
            // Writes i in base 36 from the right, padded with zeros: i = 37 gives 00011. Five
            // places hold 36^5 = 60,466,176 values, so the five million calls are all different
            // and the count of entries must match exactly.
            for (int k = 4, n = i; k >= 0; --k, n /= 36)
                call[k] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[n % 36];
            content.append(call, 6);
        }
        // The file is closed when this block ends, which puts the last of the content on disk
        // before the program opens it, and the large buffer is freed before anything is timed.
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    Persistence persistence;
    persistence.callData = {dir.filePath(QStringLiteral("user")), dir.filePath(QStringLiteral("installed"))};
    Program p(persistence);
    QVERIFY(waitForCallData(p));
    CallDataLoader *loader = p.program->callDataLoader();
    p.dialogs.chooseFile(large);

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(5);
    // Runs on the window's thread, so whatever holds that thread up delays it. Ticks at 5, 10 and
    // 72 ms give a longest gap of 62 ms; the timer's own 5 ms are part of each gap.
    connect(&tick, &QTimer::timeout, &tick, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    // The clock starts before the timer and the action, so the first gap is counted from zero and
    // includes the time the action itself takes.
    clock.start();
    tick.start();
    p.f1->loadCallListsAction->trigger();
    const qint64 triggerTook = clock.elapsed();
    // The action may only start the work and must return at once; reading the file inside it would
    // already fail here.
    QVERIFY2(triggerTook < 50, qPrintable(QStringLiteral("the action took %1 ms").arg(triggerTook)));
    QVERIFY(!p.f1->loadCallListsAction->isEnabled());
    QVERIFY(QTest::qWaitFor([&] { return !p.dialogs.boxes.isEmpty(); }, 60000));
    // The box comes before the copy has been read, so an idle loader could still hold the old,
    // empty data. Only the count of entries shows that the new list is in. data() is checked
    // before it is used.
    QVERIFY(QTest::qWaitFor(
        [&] { return !loader->isLoading() && loader->data() && loader->data()->callsFile.entries == 5'000'000; },
        60000));
    // A delay shows only at the tick after it, so the timer runs a little longer to record one
    // caused by the last step.
    QTest::qWait(20);
    tick.stop();
    QVERIFY2(p.lastBox().text.endsWith(QStringLiteral(", 5000000 znaków.")), qPrintable(p.lastBox().text));
    QVERIFY(p.f1->loadCallListsAction->isEnabled());
    QVERIFY2(longest < kLongestUnanswered, qPrintable(QStringLiteral("the window did not answer for %1 ms of %2 ms")
                                          .arg(longest)
                                          .arg(clock.elapsed())));
}

// Makes the application object the widgets need and runs the slots. The .moc file has to be
// included after the class because a class with Q_OBJECT is defined in a .cpp file here.
QTEST_MAIN(CallHelpTest)
#include "call_help_test.moc"
