// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption fits its place in both languages, whatever width the platform's fonts
// draw: no title runs under a field, no button clips its caption. CTest runs it twice:
// as on an ordinary screen, and scaled to twice the size as on a high-density one.
#include "adif_export/adif_export_window.h"
#include "adif_export/unreadable_lines_model.h"
#include "edit_dialog/edit_dialog.h"
#include "log_summary/summary_window.h"
#include "log_format/qso_line.h"
#include "platform/qt_dialogs.h"
#include "ui_text/main_window_texts.h"
#include "support/program_fixture.h"
#include "support/real_message_box.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

QRect inWindow(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The fields of a window: what a title may not run into. A scroll area that holds a
// window's controls is none.
QList<QWidget *> fields(QWidget *window) {
    QList<QWidget *> found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window) || qobject_cast<QScrollArea *>(w))
            continue;
        if ((qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget())) ||
            qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractScrollArea *>(w))
            found << w;
    }
    return found;
}

void checkTitlesClearOfFields(QWidget *window) {
    const QList<QWidget *> inputs = fields(window);
    for (QLabel *title : window->findChildren<QLabel *>()) {
        if (title->window() != window || title->text().isEmpty() || !title->isVisibleTo(window))
            continue;
        QVERIFY2(title->width() >= title->sizeHint().width(), qPrintable(title->text()));
        for (QWidget *field : inputs)
            QVERIFY2(!inWindow(title).intersects(inWindow(field)),
                     qPrintable(title->text() + " runs under " + field->objectName() +
                                QString(field->metaObject()->className())));
    }
}

void checkButtonsShowWholeCaptions(QWidget *window) {
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // What the style itself adds around a button's caption.
        const QStyle *style = button->style();
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                           style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        QVERIFY2(button->width() >= needed, qPrintable(button->text()));
    }
}

// What a control shows, to name it in a failure.
QString shownCaption(QWidget *control) {
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return group->title();
    return shownText(control);
}

// A log of a header, one report and a line of another kind, in the language asked for.
void writeShortLog(Program &p, bool english) {
    if (english)
        p.f1->RadioButton2->click();
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "2");
    p.f1->log().append(QStringLiteral("X-COMMENT: hello"));
}

QString describe(const QRect &r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void captionsFit_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Polish") << false;
        QTest::newRow("English") << true;
    }
    void captionsFit() {
        QFETCH(bool, english);
        Program p;
        if (english)
            p.f1->RadioButton2->click();
        p.f1->Button1->click();  // the dialog takes the language when it opens
        QApplication::processEvents();
        for (QWidget *window : {static_cast<QWidget *>(p.f1), static_cast<QWidget *>(p.f2)}) {
            checkTitlesClearOfFields(window);
            checkButtonsShowWholeCaptions(window);
        }
        // The report and serial titles stand inside their group's frame, below its line.
        for (QGroupBox *group : {p.f1->GroupBox1, p.f1->GroupBox2})
            for (QLabel *title : group->findChildren<QLabel *>())
                QVERIFY2(title->y() >= group->contentsRect().top(), qPrintable(title->text()));
        // Load and Save stand apart as two buttons, not as one.
        QVERIFY(p.f1->Button2->x() - (p.f1->Button6->x() + p.f1->Button6->width()) >= 16);
    }

    // The edit dialog, on a report and on a line it edits as text.
    void editDialogCaptionsFit_data() { captionsFit_data(); }
    void editDialogCaptionsFit() {
        QFETCH(bool, english);
        Program p;
        writeShortLog(p, english);
        EditDialog *dialog = p.f1->editDialog();
        for (const int fromEnd : {2, 1}) {
            p.f1->ListBox1->select(int(p.f1->ListBox1->count()) - fromEnd);
            p.f1->editSelectedLine();
            QApplication::processEvents();
            checkTitlesClearOfFields(dialog);
            checkButtonsShowWholeCaptions(dialog);
            dialog->reject();
        }
    }

    // The ADIF export window, with a line it lists as left out.
    void adifExportWindowCaptionsFit_data() { captionsFit_data(); }
    void adifExportWindowCaptionsFit() {
        QFETCH(bool, english);
        Program p;
        writeShortLog(p, english);
        p.f1->log().append(QStringLiteral("a line of another program"));
        p.f1->adifExportButton->click();
        AdifExportWindow *window = p.f1->adifExportWindow();
        QApplication::processEvents();
        QVERIFY(window->isVisible());
        QCOMPARE(window->unreadableLines().rowCount(), 1);
        checkTitlesClearOfFields(window);
        checkButtonsShowWholeCaptions(window);
        for (QAbstractButton *choice : window->findChildren<QRadioButton *>())
            QVERIFY2(choice->width() >= choice->sizeHint().width(), qPrintable(choice->text()));
        // On the screen, or where it is larger than the screen, with its title bar there.
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (frame.width() <= area.width() && frame.height() <= area.height())
            QVERIFY(area.contains(frame));
        else
            QVERIFY(area.contains(frame.topLeft()));
    }

    // A larger window gives its room to the log list: the row below the list keeps to
    // the bottom edge, every other control to the top left. It gets no smaller than at
    // start, where every control has its place.
    void controlsFollowTheWindowsSize_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("enlarged") << "enlarged";
        QTest::newRow("maximised") << "maximised";
        QTest::newRow("made smaller") << "made smaller";
    }
    void controlsFollowTheWindowsSize() {
        QFETCH(QString, how);
        Program p;
        TForm1 *f = p.f1;
        const QSize start = f->size();
        if (start != QSize(611, 437))
            QSKIP("The screen is smaller than the window: everyWindowFitsTheScreen covers it.");
        std::vector<std::pair<QWidget *, QRect>> before;
        for (QWidget *control : f->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow() && control->isVisibleTo(f))
                before.emplace_back(control, control->geometry());
        const int listBottom = f->ListBox1->geometry().bottom();
        if (how == "enlarged") {
            f->resize(start + QSize(200, 150));
        } else if (how == "maximised") {
            const QRect area = f->screen()->availableGeometry();
            if (area.width() <= f->frameGeometry().width() || area.height() <= f->frameGeometry().height())
                QSKIP("The screen is no larger than the window at its start size.");
            f->showMaximized();
            QTRY_VERIFY(f->size() != start);
        } else {
            f->resize(start - QSize(200, 150));
        }
        QApplication::processEvents();

        const QSize growth = f->size() - start;
        if (how == "made smaller")
            QCOMPARE(f->size(), start);
        else
            QVERIFY(growth.width() > 0 && growth.height() > 0);
        for (const auto &[control, was] : before) {
            QRect expected = was;
            if (control == f->ListBox1)
                expected.setSize(was.size() + growth);
            else if (was.top() > listBottom)
                expected.translate(0, growth.height());
            const QByteArray name =
                (QLatin1String(control->metaObject()->className()) + u' ' + shownCaption(control)).toUtf8();
            QVERIFY2(control->geometry() == expected, name.constData());
            QVERIFY2(f->rect().contains(control->geometry()), name.constData());
        }
    }

    // The window starts at its classic place where that leaves it on the screen, and
    // else inside the screen's free area: on a small screen, or one scaled up.
    void windowStartsOnTheScreen_data() {
        QTest::addColumn<bool>("headerDialog");
        QTest::addColumn<QRect>("classic");
        QTest::newRow("main window") << false << QRect(190, 106, 619, 464);
        QTest::newRow("header dialog") << true << QRect(295, 130, 424, 510);
    }
    void windowStartsOnTheScreen() {
        QFETCH(bool, headerDialog);
        QFETCH(QRect, classic);
        Program p;
        QWidget *window = p.f1;
        if (headerDialog) {
            p.f1->Button1->click();
            window = p.f2;
        }
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (area.contains(classic))
            QCOMPARE(frame.topLeft(), classic.topLeft());
        else if (frame.width() <= area.width() && frame.height() <= area.height())
            QVERIFY2(area.contains(frame), qPrintable(describe(frame) + " outside " + describe(area)));
        else
            QCOMPARE(frame.topLeft(), area.topLeft());
    }

    // Every window opens wholly inside the screen's free area, with its buttons in view,
    // and may be made smaller than that area: on every screen and scale CTest runs this
    // on, a 1024 x 768 one at twice the size among them.
    void everyWindowFitsTheScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("english");
        for (const char *window : {"main window", "header dialog", "edit dialog", "ADIF export", "summary",
                                   "help box", "question", "long message"})
            for (const bool english : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(window),
                                                                    english ? "English" : "Polish")))
                    << QString::fromLatin1(window) << english;
    }
    void everyWindowFitsTheScreen() {
        QFETCH(QString, window);
        QFETCH(bool, english);
        QtDialogs dialogs;
        Ondalog program{dialogs};
        TForm1 *f1 = program.Form1;
        QVERIFY(activate(f1));
        if (english)
            f1->RadioButton2->click();
        const auto check = [](QWidget *shown) {
            QApplication::processEvents();
            const QRect area = shown->screen()->availableGeometry();
            const QRect frame = shown->frameGeometry();
            QVERIFY2(area.contains(frame), qPrintable(describe(frame) + " outside " + describe(area)));
            const QSize least = shown->minimumSize();
            QVERIFY2(least.width() <= area.width() && least.height() <= area.height(),
                     qPrintable(QStringLiteral("at least %1x%2").arg(least.width()).arg(least.height())));
            // Its buttons wholly in view: in the window, under no scroll bar.
            QRegion view(shown->rect());
            for (QScrollBar *bar : shown->findChildren<QScrollBar *>(Qt::FindDirectChildrenOnly))
                if (bar->isVisible())
                    view -= bar->geometry();
            // In a window whose controls stand at fixed places and scroll, a button the
            // focus goes to comes into view.
            for (QPushButton *button : shown->findChildren<QPushButton *>()) {
                if (button->window() != shown || !button->isVisibleTo(shown))
                    continue;
                QRect at(button->mapTo(shown, QPoint(0, 0)), button->size());
                if (view.intersected(at) != QRegion(at) && (button->focusPolicy() & Qt::TabFocus)) {
                    button->setFocus(Qt::TabFocusReason);
                    QApplication::processEvents();
                    at = QRect(button->mapTo(shown, QPoint(0, 0)), button->size());
                }
                QVERIFY2(view.intersected(at) == QRegion(at), qPrintable(button->text() + u' ' + describe(at)));
            }
        };
        if (window == "main window") {
            check(f1);
        } else if (window == "header dialog") {
            f1->Button1->click();
            check(program.Form2);
        } else if (window == "edit dialog") {
            Report report;
            report.date = QStringLiteral("2003-04-05");
            report.time = QStringLiteral("15:00");
            report.call1 = {QStringLiteral("SP5ZZZ"), QStringLiteral("59"), QStringLiteral("1")};
            report.call2 = {QStringLiteral("OK1ABC"), QStringLiteral("59"), QStringLiteral("2")};
            f1->log().append(QStringLiteral("START-OF-LOG: 2.0"));
            f1->log().append(composeQsoLine(report));
            f1->ListBox1->selectLast();
            f1->editSelectedLine();
            QVERIFY(f1->editDialog()->isVisible());
            QVERIFY(f1->editDialog()->editsReport());
            check(f1->editDialog());
            f1->editDialog()->reject();
        } else if (window == "ADIF export") {
            f1->adifExportButton->click();
            check(f1->adifExportWindow());
        } else if (window == "summary") {
            f1->summaryButton->click();
            check(f1->summaryWindow());
        } else {
            bool checked = false;
            // Its text whole, however it is shown; where it scrolls, PgDn reaches its end.
            const auto checkBox = [&](QMessageBox *box) {
                check(box);
                QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                auto *scroll = box->findChild<QScrollArea *>();
                if (scroll)
                    label = qobject_cast<QLabel *>(scroll->widget());
                QVERIFY(label && label->isVisible());
                QCOMPARE(label->text(), box->text());
                if (window == "help box")
                    QVERIFY(box->text().startsWith(
                        main_window_text::kHelp.text.in(english ? Language::English : Language::Polish).left(60)));
                QVERIFY(scroll || window != "long message");
                if (scroll) {
                    QVERIFY(scroll->focusPolicy() & Qt::TabFocus);
                    scroll->setFocus(Qt::TabFocusReason);
                    QApplication::processEvents();
                    // Not cut off: as tall as its lines at its width, scrolled through.
                    QVERIFY(label->height() >= label->heightForWidth(label->width()));
                    QScrollBar *bar = scroll->verticalScrollBar();
                    if (window == "long message")
                        QVERIFY(bar->maximum() > 0);
                    for (int i = 0; i < 20; ++i)
                        QTest::keyClick(scroll, Qt::Key_PageDown);
                    QCOMPARE(bar->value(), bar->maximum());
                }
            };
            whenMessageBoxShown([&](QMessageBox *box) {
                checkBox(box);
                checked = true;
                box->button(window == "question" ? QMessageBox::Yes : QMessageBox::Ok)->click();
            });
            if (window == "help box") {
                f1->Button3->click();
            } else if (window == "long message") {
                QStringList lines;
                for (int i = 1; i <= 80; ++i)
                    lines << QStringLiteral("Wiersz %1 długiego komunikatu").arg(i);
                dialogs.message(f1, QStringLiteral("!"), lines.join(u'\n'), MessageIcon::Information,
                                MessageButtons::Ok);
            } else
                dialogs.message(f1, QStringLiteral("?"), QStringLiteral("Zapisać zmiany w pliku?"),
                                MessageIcon::Question, MessageButtons::YesNo);
            QVERIFY(checked);
        }
    }

    // The scaled run is scaled indeed.
    void windowsTakeTheScreensScale() {
        Program p;
        const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                 ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                 : 1.0;
        QCOMPARE(p.f1->devicePixelRatio(), scale);
        p.f1->Button1->click();
        QCOMPARE(p.f2->devicePixelRatio(), scale);
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
