// SPDX-License-Identifier: GPL-3.0-or-later
// Where the call list and the country file are read from: the newer of the listener's
// copy and the installed one, the other when one is damaged, and on a thread of its own.
#include "call_data/call_data.h"
#include "call_data/call_data_loader.h"
#include "support/gtest_qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ondalog {
namespace {

const QString kFixtures = QStringLiteral(ONDALOG_CALL_DATA_FIXTURES);

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CallDataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        places = {dir.filePath(QStringLiteral("user")), dir.filePath(QStringLiteral("installed"))};
        QDir().mkpath(places.userFolder);
        QDir().mkpath(places.installedFolder);
    }
    // Writes a file into a folder, last written on the day given.
    QString put(const QString &folder, const QString &name, const QByteArray &content,
                QDate written = QDate(2023, 5, 3)) {
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.flush();  // before the time is set, which writing would set again
        file.setFileTime(QDateTime(written, QTime(12, 0), Qt::UTC), QFileDevice::FileModificationTime);
        return path;
    }
    static QByteArray callList(const char *release, const QByteArray &calls = "SP9XYZ\nDL1ABC\n") {
        return QByteArray("# Release ") + release + ".00\n" + calls;
    }

    QTemporaryDir dir;
    CallDataPlaces places;
};

TEST_F(CallDataFiles, NeitherFileAnywhereTurnsBothOff) {
    const CallData data = readCallData(places);
    EXPECT_FALSE(data.calls);
    EXPECT_FALSE(data.countries);
    EXPECT_EQ(data.callsFile.state, CallDataFile::State::Missing);
    EXPECT_EQ(data.countriesFile.state, CallDataFile::State::Missing);
    EXPECT_EQ(readCallData({}).callsFile.state, CallDataFile::State::Missing);
}

TEST_F(CallDataFiles, TheNewerCopyIsRead) {
    const QString installed = put(places.installedFolder, kCallListFileName, callList("2023.05.02"));
    const QString user = put(places.userFolder, kCallListFileName, callList("2024.01.15", "SP9XYZ\n"));
    CallData data = readCallData(places);
    ASSERT_TRUE(data.calls);
    EXPECT_EQ(data.callsFile.path, user);
    EXPECT_EQ(data.callsFile.date, QDate(2024, 1, 15));
    EXPECT_EQ(data.callsFile.entries, 1);
    // An older copy of the listener's gives way to the installed one.
    put(places.userFolder, kCallListFileName, callList("2022.11.30", "SP9XYZ\n"), QDate(2024, 2, 1));
    data = readCallData(places);
    EXPECT_EQ(data.callsFile.path, installed);
    EXPECT_EQ(data.callsFile.entries, 2);
}

TEST_F(CallDataFiles, WithoutAReleaseTheDayWrittenDecides) {
    QByteArray countries = contentOf(kFixtures + QStringLiteral("/cty.dat"));
    countries.replace("=VER20231201", "=VE3VER");
    const QString installed = put(places.installedFolder, kCountryFileName, countries, QDate(2023, 5, 3));
    const QString user = put(places.userFolder, kCountryFileName, countries, QDate(2023, 9, 1));
    EXPECT_EQ(readCallData(places).countriesFile.path, user);
    put(places.userFolder, kCountryFileName, countries, QDate(2023, 1, 1));
    EXPECT_EQ(readCallData(places).countriesFile.path, installed);
    // On a tie the listener's own copy.
    put(places.userFolder, kCountryFileName, countries, QDate(2023, 5, 3));
    const CallData data = readCallData(places);
    EXPECT_EQ(data.countriesFile.path, user);
    EXPECT_EQ(data.countriesFile.date, QDate(2023, 5, 3));
    EXPECT_EQ(data.countriesFile.entries, 24);
}

TEST_F(CallDataFiles, ADamagedCopyGivesWayToTheOther) {
    const QString installed = put(places.installedFolder, kCallListFileName, callList("2023.05.02"));
    const QString user = put(places.userFolder, kCallListFileName, callList("2024.01.15", "SP9XYZ\n<html>\n"));
    CallData data = readCallData(places);
    EXPECT_EQ(data.callsFile.state, CallDataFile::State::Read);
    EXPECT_EQ(data.callsFile.path, installed);
    // With both damaged, the newer is named, with its line.
    put(places.installedFolder, kCallListFileName, "");
    data = readCallData(places);
    EXPECT_FALSE(data.calls);
    EXPECT_EQ(data.callsFile.state, CallDataFile::State::Damaged);
    EXPECT_EQ(data.callsFile.path, user);
    EXPECT_EQ(data.callsFile.damagedLine, 3);
    // Each file on its own: the country file is read all the same.
    put(places.installedFolder, kCountryFileName, contentOf(kFixtures + QStringLiteral("/cty.dat")));
    EXPECT_TRUE(readCallData(places).countries);
}

TEST_F(CallDataFiles, TheLoaderReadsOnAThreadOfItsOwn) {
    put(places.installedFolder, kCallListFileName, contentOf(kFixtures + QStringLiteral("/MASTER.SCP")));
    put(places.installedFolder, kCountryFileName, contentOf(kFixtures + QStringLiteral("/cty.dat")));
    CallDataLoader loader(places);
    QSignalSpy loaded(&loader, &CallDataLoader::loaded);
    EXPECT_FALSE(loader.data());
    loader.load();
    loader.load();  // asked again while reading: read once more after
    EXPECT_TRUE(loader.isLoading());
    QElapsedTimer waited;
    waited.start();
    while (loaded.count() < 2 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_EQ(loaded.count(), 2);
    ASSERT_TRUE(loader.data());
    EXPECT_EQ(loader.data()->callsFile.entries, 20);
    EXPECT_EQ(loader.data()->countriesFile.entries, 24);
    EXPECT_FALSE(loader.isLoading());
}

TEST_F(CallDataFiles, TheInstalledCopiesAreRead) {
    const QString folder = installedCallDataFolder();
    if (!QFileInfo::exists(QDir(folder).filePath(kCallListFileName)))
        GTEST_SKIP() << "no call list installed in " << folder.toStdString()
                     << " (Debian's hamradio-files, or the Windows program's own copy)";
    const CallData data = readCallData({{}, folder});
    EXPECT_EQ(data.callsFile.state, CallDataFile::State::Read);
    EXPECT_EQ(data.countriesFile.state, CallDataFile::State::Read);
    EXPECT_TRUE(data.callsFile.date.isValid());
}

}  // namespace
}  // namespace ondalog
