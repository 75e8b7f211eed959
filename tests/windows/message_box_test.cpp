// The platform's message boxes as the program shows them: their titles, and which
// answer Esc and the close box give.
#include "app/application_setup.h"
#include "support/program_fixture.h"
#include "support/real_message_box.h"

#include "platform/qt_dialogs.h"

#include <QRadioButton>
#include <QTest>

using namespace ondalog;
using namespace ondalog::testing;

// The whole program with the platform's own message boxes.
struct RealProgram {
    QtDialogs dialogs;
    Ondalog program{dialogs};
    TForm1 *f1 = program.Form1;
    TForm2 *f2 = program.Form2;

    RealProgram() { activate(f1); }
};

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void noDisplayNameIsAddedToTitles();
    void titlesAreTheTextsAlone_data();
    void titlesAreTheTextsAlone();
};

void MessageBoxTest::noDisplayNameIsAddedToTitles() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Ondalog"));
    // With no display name of its own the application's name stands in for it; a display
    // name set at start-up would stay put here, and the window system would append it
    // to the title of every window: "Uwaga — Ondalog".
    QCoreApplication::setApplicationName(QStringLiteral("renamed"));
    const QString displayName = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(QStringLiteral("Ondalog"));
    QCOMPARE(displayName, QStringLiteral("renamed"));
}

void MessageBoxTest::titlesAreTheTextsAlone_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("helpTitle");
    QTest::addColumn<QString>("headerTitle");
    QTest::newRow("Polish") << false << QStringLiteral("Pomoc") << QStringLiteral("Nagłówek Cabrillo");
    QTest::newRow("English") << true << QStringLiteral("Help") << QStringLiteral("Cabrillo Header");
}

void MessageBoxTest::titlesAreTheTextsAlone() {
    QFETCH(bool, english);
    QFETCH(QString, helpTitle);
    QFETCH(QString, headerTitle);
    RealProgram p;
    if (english)
        p.f1->RadioButton2->click();
    QString shownTitle;
    whenMessageBoxShown([&](QMessageBox *box) {
        shownTitle = box->windowTitle();
        QTest::keyClick(keyTarget(box), Qt::Key_Escape);
    });
    QTest::mouseClick(p.f1->Button3, Qt::LeftButton);
    QCOMPARE(shownTitle, helpTitle);
    p.f1->Button1->click();
    QCOMPARE(p.f2->windowTitle(), headerTitle);
    QCOMPARE(p.f1->windowTitle(), QStringLiteral("Ondalog"));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
