// SPDX-License-Identifier: GPL-3.0-or-later
// Where the call list and the country file are read from: the newer of the listener's
// copy and the installed one, the other when one is damaged, and on a thread of its own;
// and the files the listener loads, copied on that thread, or refused.
#include "call_data/call_data.h"
#include "call_data/call_data_loader.h"
#include "call_data/call_data_files.h"
#include "support/gtest_qt_printers.h"
#include "ui_text/call_help_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace ondalog {
namespace {

using testing::contentOf;
// Copied while static objects are initialised, which works because the header defines the inline
// original ahead of this line.
const QString kFixtures = testing::kCallDataFixtures;

// Each test gets a fresh folder with an empty user and installed folder in it, so no files carry
// over from one test to the next and the listener's real copies are not touched.
class CallDataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running, so nothing is written when
        // there is no temporary folder.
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
        // EXPECT rather than ASSERT, as ASSERT needs a function returning void. Opening for
        // writing empties an existing file, so a second put() of the same name replaces the first
        // copy.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.flush();  // before the time is set, which writing would set again
        // Noon UTC falls on the same calendar day in zones from twelve hours behind to nearly
        // twelve ahead, so the day expected does not hang on where the test runs.
        file.setFileTime(QDateTime(written, QTime(12, 0), Qt::UTC), QFileDevice::FileModificationTime);
        return path;
    }
    static QByteArray callList(const char *release, const QByteArray &calls = "SP9XYZ\nDL1ABC\n") {
        return QByteArray("# Release ") + release + ".00\n" + calls;
    }

    // Removed with all its files when the fixture is destroyed, after each test.
    QTemporaryDir dir;
    CallDataPlaces places;
};

TEST_F(CallDataFiles, NeitherFileAnywhereTurnsBothOff) {
    const CallData data = readCallData(places);
    EXPECT_FALSE(data.calls);
    EXPECT_FALSE(data.countries);
    EXPECT_EQ(data.callsFile.state, CallDataFile::State::Missing);
    EXPECT_EQ(data.countriesFile.state, CallDataFile::State::Missing);
    // Places left at their defaults name no folders, which must count as missing files rather than
    // as an error.
    EXPECT_EQ(readCallData({}).callsFile.state, CallDataFile::State::Missing);
}

TEST_F(CallDataFiles, TheNewerCopyIsRead) {
    const QString installed = put(places.installedFolder, kCallListFileName, callList("2023.05.02"));
    // Both copies are written on put()'s default day, so the release line alone can make the
    // listener's the newer. The number of calls differs, one against two, to show whose content
    // was read.
    const QString user = put(places.userFolder, kCallListFileName, callList("2024.01.15", "SP9XYZ\n"));
    CallData data = readCallData(places);
    ASSERT_TRUE(data.calls);
    EXPECT_EQ(data.callsFile.path, user);
    EXPECT_EQ(data.callsFile.date, QDate(2024, 1, 15));
    EXPECT_EQ(data.callsFile.entries, 1);
    // An older copy of the listener's gives way to the installed one.
    put(places.userFolder, kCallListFileName, callList("2022.11.30", "SP9XYZ\n"), QDate(2024, 2, 1));
    // The listener's copy was now written last, on 2024-02-01, but its release of 2022.11.30 is
    // older than 2023.05.02: a release counts before the day written.
    data = readCallData(places);
    EXPECT_EQ(data.callsFile.path, installed);
    EXPECT_EQ(data.callsFile.entries, 2);
}

TEST_F(CallDataFiles, WithoutAReleaseTheDayWrittenDecides) {
    QByteArray countries = contentOf(kFixtures + QStringLiteral("/cty.dat"));
    // Swaps the entry that carries the release for an ordinary call, so the file loses its date
    // but not an entry, and 24 are still counted below.
    countries.replace("=VER20231201", "=VE3VER");
    const QString installed = put(places.installedFolder, kCountryFileName, countries, QDate(2023, 5, 3));
    const QString user = put(places.userFolder, kCountryFileName, countries, QDate(2023, 9, 1));
    // Written on 1 September against 3 May, the listener's copy is the newer; with 1 January,
    // below, the installed one is.
    EXPECT_EQ(readCallData(places).countriesFile.path, user);
    put(places.userFolder, kCountryFileName, countries, QDate(2023, 1, 1));
    EXPECT_EQ(readCallData(places).countriesFile.path, installed);
    // On a tie the listener's own copy.
    put(places.userFolder, kCountryFileName, countries, QDate(2023, 5, 3));
    const CallData data = readCallData(places);
    EXPECT_EQ(data.countriesFile.path, user);
    // With no release to go by, the date shown is the day the file was written.
    EXPECT_EQ(data.countriesFile.date, QDate(2023, 5, 3));
    EXPECT_EQ(data.countriesFile.entries, 24);
}

TEST_F(CallDataFiles, ADamagedCopyGivesWayToTheOther) {
    const QString installed = put(places.installedFolder, kCallListFileName, callList("2023.05.02"));
    // The newer copy, so it is tried first and fails at its third line, after the release and one
    // good call.
    const QString user = put(places.userFolder, kCallListFileName, callList("2024.01.15", "SP9XYZ\n<html>\n"));
    CallData data = readCallData(places);
    EXPECT_EQ(data.callsFile.state, CallDataFile::State::Read);
    EXPECT_EQ(data.callsFile.path, installed);
    // With both damaged, the newer is named, with its line.
    put(places.installedFolder, kCallListFileName, "");
    // An empty file counts as damaged, not as missing, so both copies now fail.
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
    // Nothing is read before load() is called.
    EXPECT_FALSE(loader.data());
    loader.load();
    loader.load();  // asked again while reading: read once more after
    EXPECT_TRUE(loader.isLoading());
    QElapsedTimer waited;
    waited.start();
    // The events have to be run here for the loader's answer to arrive. The limit of ten seconds
    // turns a loader that does not answer into a failed test instead of one that hangs.
    while (loaded.count() < 2 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_EQ(loaded.count(), 2);
    ASSERT_TRUE(loader.data());
    EXPECT_EQ(loader.data()->callsFile.entries, 20);
    EXPECT_EQ(loader.data()->countriesFile.entries, 24);
    // Checked after the second answer, as the first one still leaves a reading to be done.
    EXPECT_FALSE(loader.isLoading());
}

// Waits for what the next import gives.
QList<ImportedCallData> waitForImport(CallDataLoader &loader) {
    // Empty until the signal comes, which keeps "no answer yet" apart from an answer with an empty
    // list.
    std::optional<QList<ImportedCallData>> given;
    const QMetaObject::Connection told = QObject::connect(
        &loader, &CallDataLoader::imported, [&](const QList<ImportedCallData> &files) { given = files; });
    QElapsedTimer waited;
    waited.start();
    while (!given && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // The lambda writes to a local variable by reference, so the connection must end before this
    // function returns; a later import would otherwise write to a variable that is gone.
    QObject::disconnect(told);
    // After a timeout the list is empty, which the caller's check of its size catches.
    return given.value_or(QList<ImportedCallData>());
}

TEST_F(CallDataFiles, TheLoaderCopiesChosenFilesOnItsThreadThenReadsThem) {
    CallDataLoader loader(places);
    // Set up before the import, because the loader starts reading by itself once the copy is made.
    QSignalSpy loaded(&loader, &CallDataLoader::loaded);
    loader.import({kFixtures + QStringLiteral("/MASTER.SCP")});
    EXPECT_TRUE(loader.isImporting());
    const QList<ImportedCallData> imported = waitForImport(loader);
    ASSERT_EQ(imported.size(), 1);
    EXPECT_EQ(imported[0].outcome, ImportedCallData::Outcome::Copied);
    EXPECT_FALSE(loader.isImporting());
    EXPECT_TRUE(QFile::exists(QDir(places.userFolder).filePath(kCallListFileName)));
    // The copy is read at once, the box about it or not.
    EXPECT_TRUE(loader.isLoading());
    // wait() looks for a signal still to come. The check above, that loading is under way, shows
    // that it has not been missed.
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_EQ(loader.data()->callsFile.entries, 20);
    // The path is that of the copy in the listener's folder, not of the file that was chosen.
    EXPECT_EQ(loader.data()->callsFile.path, QDir(places.userFolder).filePath(kCallListFileName));
}

TEST_F(CallDataFiles, AFileOverTheLimitIsRefusedAsTooLarge) {
    const QString large = dir.filePath(QStringLiteral("MASTER.SCP"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing gives the file its length without building 32 MB of content in memory.
    ASSERT_TRUE(file.resize(kLargestCallDataFile + 1));  // a byte over: 33 MB, rounded up
    file.close();
    const QString atLimit = dir.filePath(QStringLiteral("cty.dat"));
    put(dir.path(), QStringLiteral("cty.dat"), QByteArray(kLargestCallDataFile, '\0'));
    // The answers come in the order of the paths given, which the indexes below rely on.
    const QList<ImportedCallData> imported = importCallData({large, atLimit}, places);
    ASSERT_EQ(imported.size(), 2);
    EXPECT_EQ(imported[0].outcome, ImportedCallData::Outcome::TooLarge);
    // The size goes along with the refusal because the message to the listener shows it.
    EXPECT_EQ(imported[0].size, kLargestCallDataFile + 1);
    EXPECT_EQ(imported[1].outcome, ImportedCallData::Outcome::NotCallData);  // read whole, then refused
    EXPECT_EQ(callDataImportText({imported[0]}, Language::English),
              QDir::toNativeSeparators(large) + QStringLiteral(": the file is too large (33 MB; at most 32 MB)."));
    EXPECT_EQ(callDataImportText({imported[0]}, Language::Polish),
              QDir::toNativeSeparators(large) + QStringLiteral(": plik jest za duży (33 MB; najwyżej 32 MB)."));
    EXPECT_FALSE(QFile::exists(QDir(places.userFolder).filePath(kCallListFileName)));
}

TEST_F(CallDataFiles, TheInstalledCopiesAreRead) {
    const QString folder = installedCallDataFolder();
    if (!QFileInfo::exists(QDir(folder).filePath(kCallListFileName)))
        GTEST_SKIP() << "no call list installed in " << folder.toStdString()
                     << " (Debian's hamradio-files, or the Windows program's own copy)";
    // With no folder for the listener's copy, what is read can come from the installed one alone.
    const CallData data = readCallData({{}, folder});
    EXPECT_EQ(data.callsFile.state, CallDataFile::State::Read);
    EXPECT_EQ(data.countriesFile.state, CallDataFile::State::Read);
    EXPECT_TRUE(data.callsFile.date.isValid());
}

}  // namespace
}  // namespace ondalog
