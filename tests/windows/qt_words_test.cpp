// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own words (the buttons of its message boxes, its file dialogs, an edit box's
// menu) follow the program's language buttons, not the system's language: Polish with
// "Polski", Qt's English with "English", at start and at every switch. Run on a system
// in English and again on one in Polish.
#include "platform/qt_dialogs.h"
#include "platform/qt_translation.h"
#include "support/program_fixture.h"
#include "support/real_message_box.h"
#include "ui_text/main_window_texts.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// The whole program with the platform's own dialogs.
struct RealProgram {
    QtDialogs dialogs;
    Ondalog program;
    TForm1 *f1 = program.Form1;

    explicit RealProgram(Persistence persistence = {}) : program(dialogs, std::move(persistence)) { activate(f1); }
};

// The texts of a real question's buttons, Yes then No.
QStringList questionButtons(RealProgram &p) {
    QStringList texts;
    whenMessageBoxShown([&](QMessageBox *box) {
        texts << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    p.dialogs.message(p.f1, QStringLiteral("Uwaga"), QStringLiteral("Zapisać?"), MessageIcon::Question,
                      MessageButtons::YesNo);
    return texts;
}

// The menu an edit box shows on a right click, its entries without their keys.
QStringList editMenu(QWidget *field) {
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    // The edit box pops its menu up and goes on.
    QStringList entries;
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {QStringLiteral("(no menu)")};
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    }
    menu->close();
    QApplication::processEvents();
    return entries;
}

// A real file dialog as the program shows it: its title, the label of the name field,
// and the file types it offers.
struct ShownDialog {
    QString title;
    QString nameLabel;
    QStringList filters;
};

ShownDialog fileDialog(RealProgram &p, bool save, const QString &filter) {
    ShownDialog shown;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        shown.title = dialog->windowTitle();
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel")))
            shown.nameLabel = label->text();
        shown.filters = dialog->nameFilters();
        dialog->reject();
    });
    poll.start();
    const FileDialogRequest request{filter, 1, QString()};
    if (save)
        p.dialogs.saveFile(p.f1, request);
    else
        p.dialogs.openFile(p.f1, request);
    return shown;
}

const QStringList kPolishButtons{QStringLiteral("&Tak"), QStringLiteral("&Nie")};
const QStringList kEnglishButtons{QStringLiteral("&Yes"), QStringLiteral("&No")};
const QStringList kPolishMenu{"&Cofnij", "&Przywróć", "W&ytnij", "S&kopiuj", "&Wklej", "Usuń", "Zaznacz wszystko"};
const QStringList kEnglishMenu{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};

}  // namespace

class QtWordsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void followTheLanguageButtonsBothWays();
    void fileDialogsSpeakTheLanguageAndKeepTheProgramsFilters();
    void aRememberedEnglishStartsInQtsEnglish();
};

void QtWordsTest::initTestCase() {
    // Debian's qt6-translations-l10n (scripts/install-deps), or the copy beside the
    // program on Windows.
    QVERIFY2(QtTranslation().hasPolish(), "Qt's Polish translation qtbase_pl.qm is missing");
    // The system this run stands for, as the test's environment gives it.
    const bool polishSystem = qEnvironmentVariable("LC_ALL", qEnvironmentVariable("LANG")).startsWith(u"pl");
    QCOMPARE(QLocale::system().language() == QLocale::Polish, polishSystem);
}

void QtWordsTest::followTheLanguageButtonsBothWays() {
    RealProgram p;
    QVERIFY(p.f1->RadioButton1->isChecked());  // every start begins in Polish
    QCOMPARE(questionButtons(p), kPolishButtons);
    QCOMPARE(editMenu(p.f1->Edit4), kPolishMenu);
    for (int round = 0; round < 2; ++round) {
        p.f1->RadioButton2->click();
        QCOMPARE(questionButtons(p), kEnglishButtons);
        QCOMPARE(editMenu(p.f1->Edit4), kEnglishMenu);
        // The program's own texts stay its own.
        QCOMPARE(p.f1->Button2->text(), QStringLiteral("Save Cabrillo file"));
        p.f1->RadioButton1->click();
        QCOMPARE(questionButtons(p), kPolishButtons);
        QCOMPARE(editMenu(p.f1->Edit9), kPolishMenu);
        QCOMPARE(p.f1->Button2->text(), QStringLiteral("Zapisz plik Cabrillo"));
    }
}

void QtWordsTest::fileDialogsSpeakTheLanguageAndKeepTheProgramsFilters() {
    RealProgram p;
    const QString save = main_window_text::kSaveFilter.in(Language::Polish);
    ShownDialog shown = fileDialog(p, true, save);
    QCOMPARE(shown.title, QStringLiteral("Zachowaj jako"));
    QCOMPARE(shown.nameLabel, QStringLiteral("Nazwa &pliku:"));
    QCOMPARE(shown.filters, QtDialogs::qtNameFilters(save));
    // The Open dialog's file types are English in Polish too.
    shown = fileDialog(p, false, main_window_text::kOpenFilter);
    QCOMPARE(shown.filters.constFirst(), QStringLiteral("Cabrillo files (*.cbr)"));
    QCOMPARE(shown.nameLabel, QStringLiteral("Nazwa &pliku:"));

    p.f1->RadioButton2->click();
    shown = fileDialog(p, true, main_window_text::kSaveFilter.in(Language::English));
    QCOMPARE(shown.title, QStringLiteral("Save As"));
    QCOMPARE(shown.nameLabel, QStringLiteral("File &name:"));
    QCOMPARE(shown.filters, QtDialogs::qtNameFilters(main_window_text::kSaveFilter.in(Language::English)));
}

void QtWordsTest::aRememberedEnglishStartsInQtsEnglish() {
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("ondalog.ini")), QSettings::IniFormat);
    {
        RealProgram first(Persistence{&store, {}, {}});
        first.f1->RadioButton2->click();
    }
    RealProgram p(Persistence{&store, {}, {}});
    QVERIFY(p.f1->RadioButton2->isChecked());
    QCOMPARE(questionButtons(p), kEnglishButtons);
    QCOMPARE(editMenu(p.f1->Edit4), kEnglishMenu);
    p.f1->RadioButton1->click();
    QCOMPARE(questionButtons(p), kPolishButtons);
}

QTEST_MAIN(QtWordsTest)
#include "qt_words_test.moc"
