// SPDX-License-Identifier: GPL-3.0-or-later
// Every text control against every way text comes in from outside and every kind of
// clipboard content: nothing crashes, nothing the control held is lost, and what comes
// in is only what the control and the log file can hold.
#include "edit_dialog/edit_dialog.h"
#include "encoding/text_encoding.h"
#include "platform/memo.h"
#include "platform/typed_text.h"
#include "support/program_fixture.h"

#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>

#include <functional>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// How text comes in.
enum class Way { CtrlV, ShiftInsert, MiddleClick, Drop, InputMethod };

const char *wayName(Way way) {
    switch (way) {
    case Way::CtrlV: return "Ctrl+V";
    case Way::ShiftInsert: return "Shift+Insert";
    case Way::MiddleClick: return "middle click";
    case Way::Drop: return "drop";
    case Way::InputMethod: return "input method";
    }
    return "";
}

// What the clipboard, the selection or the dragged data holds.
struct Content {
    const char *name;
    std::function<QMimeData *()> make;  // nullptr for an empty clipboard
    QString text;                       // the plain text in it, if any
};

QString megabyteOfText() {
    QString text;
    const QString line = QStringLiteral("SP9XYZ 59 001 Łódź ø ☺\r\n");
    while (text.size() < 1024 * 1024)
        text += line;
    return text;
}

QList<Content> contents() {
    auto withText = [](const QString &text) {
        return [text] {
            auto *mime = new QMimeData;
            mime->setText(text);
            return mime;
        };
    };
    const QString markdown = QStringLiteral("# 73 **de** SP9XYZ");
    const QString big = megabyteOfText();
    return {
        {"empty clipboard", nullptr, {}},
        {"data of no format", [] { return new QMimeData; }, {}},
        {"empty text", withText(QString()), {}},
        {"an image only",
         [] {
             auto *mime = new QMimeData;
             QImage image(8, 8, QImage::Format_RGB32);
             image.fill(Qt::red);
             mime->setImageData(image);
             return mime;
         },
         {}},
        {"HTML only",
         [] {
             auto *mime = new QMimeData;
             mime->setHtml(QStringLiteral("<b>SP9XYZ</b>"));
             return mime;
         },
         {}},
        {"Markdown first",
         [markdown] {
             auto *mime = new QMimeData;
             mime->setData(QStringLiteral("text/markdown"), markdown.toUtf8());
             mime->setText(markdown);
             return mime;
         },
         markdown},
        {"characters the file cannot hold", withText(QStringLiteral("Søren ☺ Łódź")),
         QStringLiteral("Søren ☺ Łódź")},
        {"line ends", withText(QStringLiteral("ok1\r\nab\n2\u2028x\u2029y\x0b")),
         QStringLiteral("ok1\r\nab\n2\u2028x\u2029y\x0b")},
        {"1 MB of text", withText(big), big},
    };
}

// One text control: how to reach it, what it holds at first, and text typed into it
// afterwards with what it then shows, to see that it still works.
struct Control {
    const char *name;
    std::function<QWidget *(Program &)> reach;
    QString held;
    QString typed;
    QString typedShown;
};

EditDialog *openEditDialog(Program &p, const QString &line) {
    EditDialog *d = p.f1->editDialog();
    d->edit(0, line, TextEncoding::Windows1250);
    activate(d);
    return d;
}

const QString kReport = QStringLiteral(
    "QSO: 14000 PH 2003-04-05 1500 SP9XYZ        59  001    OK1AB         59  002    0");

QList<Control> controls() {
    auto mainField = [](EditBox *TForm1::*field) {
        return [field](Program &p) -> QWidget * { return p.f1->*field; };
    };
    auto headerField = [](auto TForm2::*field) {
        return [field](Program &p) -> QWidget * {
            p.f1->Button1->click();
            activate(p.f2);
            return p.f2->*field;
        };
    };
    return {
        {"SWL call", mainField(&TForm1::Edit1), QStringLiteral("SP9"), QStringLiteral("sp9a"), QStringLiteral("SP9A")},
        {"Call 1", mainField(&TForm1::Edit4), QStringLiteral("OK1"), QStringLiteral("ok1a"), QStringLiteral("OK1A")},
        {"date", mainField(&TForm1::Edit2), QStringLiteral("2003-04"), QStringLiteral("2003-04-05"),
         QStringLiteral("2003-04-05")},
        {"serial", mainField(&TForm1::Edit8), QStringLiteral("00"), QStringLiteral("12"), QStringLiteral("12")},
        {"mode box", [](Program &p) -> QWidget * { return p.f1->ComboBox2; }, QStringLiteral("SSB"),
         QStringLiteral("cw"), QStringLiteral("cw")},
        {"header: name", headerField(&TForm2::Edit2), QStringLiteral("Jan"), QStringLiteral("Ewa"),
         QStringLiteral("Ewa")},
        {"header: claimed score", headerField(&TForm2::Edit7), QStringLiteral("12"),
         QStringLiteral("3x4"), QStringLiteral("34")},
        {"header: soapbox", headerField(&TForm2::Memo1), QStringLiteral("73 de"),
         QStringLiteral("73"), QStringLiteral("73")},
        {"edit dialog: call",
         [](Program &p) -> QWidget * { return openEditDialog(p, kReport)->call1Field; },
         QStringLiteral("SP9XYZ"), QStringLiteral("sp9a"), QStringLiteral("SP9A")},
        {"edit dialog: line",
         [](Program &p) -> QWidget * {
             return openEditDialog(p, QStringLiteral("X-NOTE: heard"))->lineField;
         },
         QStringLiteral("X-NOTE: heard"), QStringLiteral("X-A"), QStringLiteral("X-A")},
    };
}

QLineEdit *lineEditOf(QWidget *control) {
    if (auto *box = qobject_cast<QComboBox *>(control))
        return box->lineEdit();
    return qobject_cast<QLineEdit *>(control);
}

// Puts text into a control as its starting content, with the cursor after it.
void hold(QWidget *control, const QString &text) {
    if (auto *edit = lineEditOf(control)) {
        edit->setText(text);
        edit->end(false);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        memo->setPlainText(text);
        memo->moveCursor(QTextCursor::End);
    }
}

// The widget that takes mouse and drag events for a control.
QWidget *surfaceOf(QWidget *control) {
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        return memo->viewport();
    if (auto *edit = lineEditOf(control))
        return edit;
    return control;
}

// A point just after the last character, where a click leaves the cursor at the end.
QPoint endPoint(QWidget *control) {
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        return memo->cursorRect().center() + QPoint(2, 0);
    QWidget *surface = surfaceOf(control);
    return QPoint(surface->width() - 4, surface->height() / 2);
}

void sendDrop(QWidget *control, const QMimeData &mime) {
    QWidget *target = surfaceOf(control);
    const QPoint at = endPoint(control);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return;  // a refused drag is never dropped
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

void bringIn(QWidget *control, Way way, const Content &content) {
    QClipboard *clipboard = QApplication::clipboard();
    const QClipboard::Mode mode =
        way == Way::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard;
    switch (way) {
    case Way::CtrlV:
    case Way::ShiftInsert:
    case Way::MiddleClick:
        if (content.make)
            clipboard->setMimeData(content.make(), mode);
        else
            clipboard->clear(mode);
        if (way == Way::CtrlV)
            QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        else if (way == Way::ShiftInsert)
            QTest::keyClick(control, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::mouseClick(surfaceOf(control), Qt::MiddleButton, {}, endPoint(control));
        break;
    case Way::Drop: {
        std::unique_ptr<QMimeData> mime(content.make ? content.make() : new QMimeData);
        sendDrop(control, *mime);
        break;
    }
    case Way::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(content.text);
        QApplication::sendEvent(control, &commit);
        break;
    }
    }
}

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029) ||
           c == QChar(0x0085) || c == QChar(0x000B) || c == QChar(0x000C);
}

}  // namespace

Q_DECLARE_METATYPE(Way)

class PasteTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlSurvivesEveryPaste_data();
    void everyControlSurvivesEveryPaste();
    void theMemoTakesPastedTextAsPlainText_data();
    void theMemoTakesPastedTextAsPlainText();
};

void PasteTest::everyControlSurvivesEveryPaste_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("content");
    const QList<Control> cs = controls();
    const QList<Content> ks = contents();
    for (int c = 0; c < cs.size(); ++c)
        for (Way way : {Way::CtrlV, Way::ShiftInsert, Way::MiddleClick, Way::Drop,
                        Way::InputMethod})
            for (int k = 0; k < ks.size(); ++k) {
                // An input method commits text only: the kinds without text are one case.
                if (way == Way::InputMethod && ks[k].text.isEmpty() && k != 0)
                    continue;
                QTest::addRow("%s, %s, %s", cs[c].name, wayName(way), ks[k].name)
                    << c << way << k;
            }
}

void PasteTest::everyControlSurvivesEveryPaste() {
    QFETCH(int, control);
    QFETCH(Way, way);
    QFETCH(int, content);
    if (way == Way::MiddleClick && !QApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection clipboard; the test's run under X has one");
    const Control c = controls()[control];
    const Content k = contents()[content];
    Program p;
    QWidget *w = c.reach(p);
    focusTo(w);
    hold(w, c.held);

    bringIn(w, way, k);
    QApplication::processEvents();

    const QString shown = shownText(w);
    QVERIFY2(shown.startsWith(c.held), qPrintable(shown.left(80)));
    QVERIFY2(fileCanHold(shown), qPrintable(shown.left(80)));
    const bool memo = qobject_cast<Memo *>(w) != nullptr;
    if (!memo) {
        QVERIFY(std::none_of(shown.begin(), shown.end(), isLineBreak));
        if (QLineEdit *edit = lineEditOf(w))
            QVERIFY(shown.size() <= edit->maxLength());
    }
    if (k.text.isEmpty())
        QCOMPARE(shown, c.held);  // nothing came in, nothing went
    QVERIFY(p.dialogs.boxes.isEmpty());

    // The control still works: what is typed next comes in.
    hold(w, QString());
    typeText(w, c.typed);
    QCOMPARE(shownText(w), c.typedShown);
}

void PasteTest::theMemoTakesPastedTextAsPlainText_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("content");
    QTest::addColumn<QString>("shown");
    const QList<Content> ks = contents();
    auto index = [&](const char *name) {
        for (int k = 0; k < ks.size(); ++k)
            if (qstrcmp(ks[k].name, name) == 0)
                return k;
        return -1;
    };
    const QString markdown = QStringLiteral("73 de# 73 **de** SP9XYZ");
    for (Way way : {Way::CtrlV, Way::ShiftInsert, Way::MiddleClick, Way::Drop}) {
        QTest::addRow("%s, Markdown first", wayName(way))
            << way << index("Markdown first") << markdown;
        QTest::addRow("%s, characters the file cannot hold", wayName(way))
            << way << index("characters the file cannot hold") << QStringLiteral("73 deSren  Łódź");
    }
}

void PasteTest::theMemoTakesPastedTextAsPlainText() {
    QFETCH(Way, way);
    QFETCH(int, content);
    QFETCH(QString, shown);
    if (way == Way::MiddleClick && !QApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection clipboard; the test's run under X has one");
    Program p;
    p.f1->Button1->click();
    activate(p.f2);
    Memo *memo = p.f2->Memo1;
    focusTo(memo);
    hold(memo, QStringLiteral("73 de"));
    bringIn(memo, way, contents()[content]);
    QCOMPARE(memo->toPlainText(), shown);
}

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
