// SPDX-License-Identifier: GPL-3.0-or-later
// The Cabrillo file type in the shared MIME database, installed as the package installs
// it: a Cabrillo log is told from a comic book archive of the same extension by its
// content.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class MimeTypeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typeOfAFile_data();
    void typeOfAFile();
    void cabrilloIsText();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_files;
};

void MimeTypeTest::initTestCase() {
    QVERIFY(m_data.isValid() && m_files.isValid());
    // The system's file types and ours in one folder, the database rebuilt from them as
    // the package's installation does in /usr/share/mime. The database is this one
    // alone, whatever the user running the test has installed.
    QDir data(m_data.path());
    QVERIFY(data.mkpath("share/mime/packages") && data.mkpath("home"));
    const QDir systemPackages("/usr/share/mime/packages");
    QVERIFY2(systemPackages.exists("freedesktop.org.xml"),
             "the shared MIME database is missing: scripts/install-deps");
    const QString package = QStringLiteral(ONDALOG_MIME_PACKAGE);
    const QStringList packages{systemPackages.filePath("freedesktop.org.xml"), package};
    for (const QString &file : packages)
        QVERIFY(QFile::copy(file, data.filePath("share/mime/packages/" + QFileInfo(file).fileName())));
    qputenv("XDG_DATA_DIRS", data.filePath("share").toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.filePath("home").toLocal8Bit());
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PKGSYSTEM_ENABLE_FSYNC", "0");  // a throw-away folder needs no sync
    update.setProcessEnvironment(environment);
    update.start("update-mime-database", {data.filePath("share/mime")});
    QVERIFY2(update.waitForFinished(), "update-mime-database is missing: scripts/install-deps");
    QCOMPARE(update.exitCode(), 0);
    QCOMPARE(update.readAllStandardError(), QByteArray());  // no complaint about our package

    // The clash this file type resolves must be there, or nothing is proven.
    const QMimeType comic = QMimeDatabase().mimeTypeForName("application/vnd.comicbook-rar");
    QVERIFY(comic.isValid() && comic.globPatterns().contains("*.cbr"));
}

void MimeTypeTest::typeOfAFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    const QByteArray log = "START-OF-LOG: 3.0\r\nCALLSIGN: SP9-1234\r\nEND-OF-LOG:\r\n";
    QTest::newRow("Cabrillo log") << "sp9-1234.cbr" << log << "text/x-cabrillo";
    QTest::newRow("Cabrillo 2.0 log") << "old.cbr" << QByteArray("START-OF-LOG: 2.0\r\n") << "text/x-cabrillo";
    QTest::newRow("capital extension") << "LOG.CBR" << log << "text/x-cabrillo";
    QTest::newRow("Cabrillo lines without the first") << "qso.cbr" << QByteArray("QSO: 3510 CW\r\n")
                                                      << "text/x-cabrillo";
    QTest::newRow("log without extension") << "contest-log" << log << "text/x-cabrillo";
    QTest::newRow("comic book archive")
        << "comic.cbr" << QByteArray("Rar!\x1a\x07\x00\xcf\x90\x73\x00\x00\x0d\x00\x00\x00", 16)
        << "application/vnd.comicbook-rar";
    QTest::newRow("other text file") << "notes.txt" << QByteArray("START-OF-LOG: 3.0\r\n") << "text/plain";
}

void MimeTypeTest::typeOfAFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    const QString path = m_files.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), type);
}

void MimeTypeTest::cabrilloIsText() {
    const QMimeType cabrillo = QMimeDatabase().mimeTypeForName("text/x-cabrillo");
    QVERIFY(cabrillo.isValid());
    QVERIFY(cabrillo.inherits("text/plain"));
    QCOMPARE(cabrillo.globPatterns(), QStringList{"*.cbr"});
}

QTEST_GUILESS_MAIN(MimeTypeTest)
#include "mime_type_test.moc"
