// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are no log, chosen in the Open dialog: a program, text in UTF-16 or UTF-32,
// a text holding NUL bytes. Each is told before anything of the log is replaced; and
// a UTF-8 file that begins with its byte order mark loads as UTF-8.
#include "log_format/log_file.h"
#include "support/program_fixture.h"
#include "support/test_files.h"
#include "ui_text/main_window_texts.h"

#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

enum class Told { Refused, Asked };

const QByteArray kLogText = "START-OF-LOG: 2.0\r\nCALLSIGN: SP9ABC\r\nQSO:  3510 CW 2004-12-31 2359 SP5ZZZ        599      1 OK1ABC        599    123 \r\n";

QByteArray utf16(const QByteArray &text, bool bigEndian, bool mark) {
    QByteArray out = mark ? QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE") : QByteArray();
    for (const char c : text) {
        const char pair[2] = {bigEndian ? '\0' : c, bigEndian ? c : '\0'};
        out.append(pair, 2);
    }
    return out;
}

QByteArray utf32LittleEndian(const QByteArray &text) {
    QByteArray out("\xFF\xFE\0\0", 4);
    for (const char c : text)
        out.append(c).append(3, '\0');
    return out;
}

QByteArray program() {
    return readBytes(QStringLiteral("/bin/ls"));
}

}  // namespace

Q_DECLARE_METATYPE(Told)
Q_DECLARE_METATYPE(ondalog::Language)

class LoadContentTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void aFileThatIsNoLogIsToldBeforeTheLogIsReplaced_data();
    void aFileThatIsNoLogIsToldBeforeTheLogIsReplaced();
    void yesLoadsAFileWithNulBytesAsBefore();
    void aByteOrderMarkOfUtf8IsReadAsUtf8();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void LoadContentTest::aFileThatIsNoLogIsToldBeforeTheLogIsReplaced_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Told>("told");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<Language>("language");
    QTest::newRow("a program") << program() << Told::Asked << QString() << Language::Polish;
    QTest::newRow("a program, English") << program() << Told::Asked << QString() << Language::English;
    QTest::newRow("text padded with NUL bytes")
        << kLogText + QByteArray(4096, '\0') << Told::Asked << QString() << Language::Polish;
    QTest::newRow("UTF-16 little-endian") << utf16(kLogText, false, true) << Told::Refused << QStringLiteral("UTF-16")
                                          << Language::Polish;
    QTest::newRow("UTF-16 big-endian, English")
        << utf16(kLogText, true, true) << Told::Refused << QStringLiteral("UTF-16") << Language::English;
    QTest::newRow("UTF-16 without its mark")
        << utf16(kLogText, false, false) << Told::Refused << QStringLiteral("UTF-16") << Language::Polish;
    QTest::newRow("UTF-32") << utf32LittleEndian(kLogText) << Told::Refused << QStringLiteral("UTF-32")
                            << Language::English;
}

// Asked or refused, the log on screen stays as it was, and so do its fields.
void LoadContentTest::aFileThatIsNoLogIsToldBeforeTheLogIsReplaced() {
    QFETCH(QByteArray, content);
    QFETCH(Told, told);
    QFETCH(QString, encoding);
    QFETCH(Language, language);
    QVERIFY(content.size() > 100);
    const QString before = m_dir->filePath(QStringLiteral("sp9abc.cbr"));
    QVERIFY(writeBytes(before, kLogText));
    const QString file = m_dir->filePath(QStringLiteral("ls.cbr"));
    QVERIFY(writeBytes(file, content));

    Program p;
    if (language == Language::English)
        p.f1->RadioButton2->click();
    p.dialogs.chooseFile(before);
    QTest::mouseClick(p.f1->Button6, Qt::LeftButton);
    const QStringList loaded = p.f1->ListBox1->lines();
    QCOMPARE(loaded.size(), 3);
    p.dialogs.boxes.clear();

    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::No);
    QTest::mouseClick(p.f1->Button6, Qt::LeftButton);
    QCOMPARE(p.dialogs.boxes.size(), 1);
    const ShownBox &box = p.lastBox();
    const QString name = QDir::toNativeSeparators(file);
    if (told == Told::Refused) {
        QCOMPARE(box.title, main_window_text::kLoadWideText.title.in(language));
        QCOMPARE(box.text, main_window_text::kLoadWideText.text.in(language).arg(name, encoding));
        QCOMPARE(box.icon, MessageIcon::Error);
        QCOMPARE(box.buttons, MessageButtons::Ok);
    } else {
        QCOMPARE(box.title, main_window_text::kLoadNotText.title.in(language));
        QCOMPARE(box.text, main_window_text::kLoadNotText.text.in(language).arg(name));
        QCOMPARE(box.buttons, MessageButtons::YesNoDefaultNo);
    }
    QCOMPARE(p.f1->ListBox1->lines(), loaded);
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9ABC"));
    QVERIFY(!p.session.LogModified());
}

void LoadContentTest::yesLoadsAFileWithNulBytesAsBefore() {
    const QString file = m_dir->filePath(QStringLiteral("sp9abc.cbr"));
    QVERIFY(writeBytes(file, kLogText + QByteArray(8, '\0')));
    Program p;
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);
    QTest::mouseClick(p.f1->Button6, Qt::LeftButton);
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.f1->ListBox1->count(), 4);
    QCOMPARE(p.f1->ListBox1->lines()[3], QString(8, QChar(0)));
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9ABC"));
}

// The mark is no part of the first line, so the header reads as a header; letters show
// as UTF-8 has them, also in a file that is ASCII but for the mark; a save gives back
// every byte, the mark too.
void LoadContentTest::aByteOrderMarkOfUtf8IsReadAsUtf8() {
    const QByteArray text = "START-OF-LOG: 3.0\r\nCALLSIGN: SP9ABC\r\nNAME: J\xC3\xBCrgen Kr\xC3\xBCger\r\n";
    for (const QByteArray &body : {text, kLogText}) {
        const QString file = m_dir->filePath(QStringLiteral("sp9abc.cbr"));
        QVERIFY(writeBytes(file, "\xEF\xBB\xBF" + body + "END-OF-LOG:\r\n"));
        Program p;
        p.dialogs.chooseFile(file);
        QTest::mouseClick(p.f1->Button6, Qt::LeftButton);
        QVERIFY(p.dialogs.boxes.isEmpty());
        QCOMPARE(p.f1->ListBox1->lines().constFirst(), QStringLiteral("START-OF-LOG: %1").arg(body == text ? "3.0" : "2.0"));
        if (body == text)
            QCOMPARE(p.f1->ListBox1->lines()[2], QStringLiteral("NAME: Jürgen Krüger"));
        const QString saved = m_dir->filePath(body == text ? QStringLiteral("saved.cbr") : QStringLiteral("saved2.cbr"));
        p.dialogs.chooseFile(saved);
        QTest::mouseClick(p.f1->Button2, Qt::LeftButton);
        QCOMPARE(readBytes(saved), "\xEF\xBB\xBF" + body + "END-OF-LOG:\r\n");
    }
}

QTEST_MAIN(LoadContentTest)
#include "load_content_test.moc"
