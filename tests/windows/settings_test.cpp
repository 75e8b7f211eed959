// SPDX-License-Identifier: GPL-3.0-or-later
// What the program remembers between runs: the language, the SWL call, the header
// dialog's fields but the claimed score and the soapbox comments, and the folder of
// the file dialogs. Every settings file here is a temporary one.
#include "adif_export/adif_export_window.h"
#include "app/remembered_settings.h"
#include "platform/memo.h"
#include "platform/qt_dialogs.h"
#include "support/program_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// Everything a listener can see of both windows, one line per control.
QStringList looks(Program &p) {
    QStringList seen;
    for (QWidget *window : {static_cast<QWidget *>(p.f1), static_cast<QWidget *>(p.f2)}) {
        seen << window->windowTitle();
        for (QWidget *w : window->findChildren<QWidget *>()) {
            QString state = QString::fromLatin1(w->metaObject()->className()) + u' ';
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                state += edit->text() + QLatin1String(edit->isReadOnly() ? " read-only" : "");
            else if (auto *label = qobject_cast<QLabel *>(w))
                state += label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                state += button->text() + QLatin1String(button->isChecked() ? " checked" : "");
            else if (auto *box = qobject_cast<QComboBox *>(w))
                state += box->currentText();
            else if (auto *group = qobject_cast<QGroupBox *>(w))
                state += group->title();
            else if (auto *memo = qobject_cast<Memo *>(w))
                state += memo->toPlainText();
            seen << state;
        }
    }
    seen << QString::number(p.f1->UpDown1->position());
    return seen;
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void aFirstStartLooksAsAlways();
    void rememberedFromOneRunToTheNext();
    void anEmptiedFieldIsRememberedEmpty();
    void theFileDialogsStartInTheRememberedFolder();
    void theAdifExportsOwnReportIsRemembered();

private:
    std::unique_ptr<QSettings> settings() const {
        return std::make_unique<QSettings>(m_dir->filePath(QStringLiteral("ondalog.ini")), QSettings::IniFormat);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SettingsTest::aFirstStartLooksAsAlways() {
    Program plain;
    const QStringList always = looks(plain);
    QVERIFY(always.contains(QStringLiteral("QRadioButton Polski checked")));
    const auto store = settings();
    Program remembering(Persistence{store.get(), {}, {}});
    QCOMPARE(looks(remembering), always);
    QCOMPARE(store->allKeys(), QStringList());
}

void SettingsTest::rememberedFromOneRunToTheNext() {
    {
        const auto store = settings();
        Program p(Persistence{store.get(), {}, {}});
        QTest::mouseClick(p.f1->RadioButton2, Qt::LeftButton);
        focusTo(p.f1->Edit1);
        QTest::keyClicks(p.f1->Edit1, "sp9-1234");
        QTest::keyClick(p.f1->Edit1, Qt::Key_Tab);  // opens the header dialog with the call
        QVERIFY(p.f2->isVisible());
        const std::pair<EditBox *, QString> typed[] = {
            {p.f2->Edit10, QStringLiteral("sp-dx-contest")},
            {p.f2->Edit2, QStringLiteral("Łukasz Żółć")},
            {p.f2->Edit3, QStringLiteral("lukasz@example.org")},
            {p.f2->Edit4, QStringLiteral("ul. Źródlana 7")},
            {p.f2->Edit5, QStringLiteral("Łódź")},
            {p.f2->Edit6, QStringLiteral("Polska")},
            {p.f2->Edit8, QStringLiteral("SP9-1234 SP9-5678")},
            {p.f2->Edit7, QStringLiteral("1234")},
        };
        for (const auto &[field, text] : typed) {
            focusTo(field);
            typeText(field, text);
        }
        focusTo(p.f2->Edit9);
        QTest::keyClicks(p.f2->Edit9, "-so");
        focusTo(p.f2->Memo1);
        typeText(p.f2->Memo1, QStringLiteral("Dziękuję"));
        p.f2->Button1->click();  // Cancel keeps it all in the fields
    }
    const auto store = settings();
    Program p(Persistence{store.get(), {}, {}});
    QVERIFY(p.f1->RadioButton2->isChecked());
    QCOMPARE(p.f1->Button2->text(), QStringLiteral("Save Cabrillo file"));
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9-1234"));
    QVERIFY(!p.f1->Edit1->isReadOnly());
    QCOMPARE(p.f2->Edit1->text(), QStringLiteral("SP9-1234"));
    QCOMPARE(p.f2->Edit10->text(), QStringLiteral("SP-DX-CONTEST"));
    QCOMPARE(p.f2->Edit9->text(), QStringLiteral("SWL-SO"));
    QCOMPARE(p.f2->Edit2->text(), QStringLiteral("Łukasz Żółć"));
    QCOMPARE(p.f2->Edit3->text(), QStringLiteral("lukasz@example.org"));
    QCOMPARE(p.f2->Edit4->text(), QStringLiteral("ul. Źródlana 7"));
    QCOMPARE(p.f2->Edit5->text(), QStringLiteral("Łódź"));
    QCOMPARE(p.f2->Edit6->text(), QStringLiteral("Polska"));
    QCOMPARE(p.f2->Edit8->text(), QStringLiteral("SP9-1234 SP9-5678"));
    // Not remembered: they start as always.
    QCOMPARE(p.f2->Edit7->text(), QStringLiteral("0"));
    QCOMPARE(p.f2->Memo1->toPlainText(), QString());
    QVERIFY(!p.session.HeaderWritten());
    QCOMPARE(p.f1->ListBox1->count(), 0);
    // The header dialog opens in the remembered language.
    p.f1->Button1->click();
    QCOMPARE(p.f2->windowTitle(), QStringLiteral("Cabrillo Header"));
    // Back to Polish, and so is the next run.
    QTest::mouseClick(p.f1->RadioButton1, Qt::LeftButton);
    const auto again = settings();
    Program next(Persistence{again.get(), {}, {}});
    QVERIFY(next.f1->RadioButton1->isChecked());
    QCOMPARE(next.f1->Button2->text(), QStringLiteral("Zapisz plik Cabrillo"));
}

void SettingsTest::anEmptiedFieldIsRememberedEmpty() {
    {
        const auto store = settings();
        Program p(Persistence{store.get(), {}, {}});
        p.f2->Edit9->selectAll();
        QTest::keyClick(p.f2->Edit9, Qt::Key_Backspace);
        QCOMPARE(p.f2->Edit9->text(), QString());
    }
    const auto store = settings();
    Program p(Persistence{store.get(), {}, {}});
    QCOMPARE(p.f2->Edit9->text(), QString());
}

void SettingsTest::theFileDialogsStartInTheRememberedFolder() {
    const QString first = m_dir->filePath(QStringLiteral("first"));
    const QString second = m_dir->filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
    QtDialogs dialogs;
    dialogs.setDirectory(first);
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shown = dialog->directory().absolutePath();
        dialog->selectFile(second + QStringLiteral("/log.cbr"));
        static_cast<QDialog *>(dialog)->accept();  // as the Open button does
    });
    const std::optional<QString> chosen =
        dialogs.openFile(nullptr, {QStringLiteral("Cabrillo files|*.cbr"), 1, QString()});
    QCOMPARE(shown, first);
    QVERIFY(chosen);
    QCOMPARE(dialogs.directory(), second);
    {
        const auto store = settings();
        QCOMPARE(RememberedSettings::dialogFolder(*store), QString());
        RememberedSettings::setDialogFolder(*store, dialogs.directory());
    }
    const auto store = settings();
    QtDialogs nextRun;
    nextRun.setDirectory(RememberedSettings::dialogFolder(*store));
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shown = dialog->directory().absolutePath();
        dialog->reject();
    });
    QVERIFY(!nextRun.saveFile(nullptr, {QStringLiteral("Cabrillo files|*.cbr"), 1, QStringLiteral("sp9.cbr")}));
    QCOMPARE(shown, second);
}

// The one choice of the ADIF export window kept for the next run: the listener's own
// report. The window is made when first opened, and takes it then.
void SettingsTest::theAdifExportsOwnReportIsRemembered() {
    {
        const auto store = settings();
        Program p(Persistence{store.get(), {}, {}});
        p.f1->adifExportButton->click();
        AdifExportWindow *window = p.f1->adifExportWindow();
        QVERIFY(window->ownReportLeftOutButton->isChecked());
        QVERIFY(!store->contains(QStringLiteral("adifExport/ownReport")));
        clickIndicator(window->ownReportFixedButton);
        QCOMPARE(store->value(QStringLiteral("adifExport/ownReport")).toString(), QStringLiteral("fixed"));
        clickIndicator(window->ownReportHeardButton);
    }
    {
        const auto store = settings();
        Program p(Persistence{store.get(), {}, {}});
        QCOMPARE(p.f1->adifExportWindowIfMade(), nullptr);  // not made at start for it
        p.f1->adifExportButton->click();
        AdifExportWindow *window = p.f1->adifExportWindow();
        QVERIFY(window->ownReportHeardButton->isChecked());
        QCOMPARE(window->ownReport(), OwnReport::AsHeard);
        clickIndicator(window->ownReportLeftOutButton);
    }
    {
        const auto store = settings();
        QCOMPARE(store->value(QStringLiteral("adifExport/ownReport")).toString(), QStringLiteral("none"));
        // A value this program does not know leaves the choice as at first.
        store->setValue(QStringLiteral("adifExport/ownReport"), QStringLiteral("599"));
        store->sync();
        Program p(Persistence{store.get(), {}, {}});
        p.f1->adifExportButton->click();
        QVERIFY(p.f1->adifExportWindow()->ownReportLeftOutButton->isChecked());
    }
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
