// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the log to a file and loading it back, through the main window.
#include "log_format/log_file.h"
#include "log_format/qso_line.h"
#include "support/held_file.h"
#include "support/program_fixture.h"
#include "support/real_failures.h"
#include "support/small_filesystem.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace ondalog;
using namespace ondalog::testing;

namespace {

// A complete small log: two header lines, one report and the end line. A load of it gives three
// list lines, since the end line is not kept in the list. The frequency 3510 stands for 80M, and
// 2359 on the last day of a year lets one step of the time carry into the next day, month and
// year.
const QByteArray kSavedLog =
    "START-OF-LOG: 2.0\r\n"
    "CALLSIGN: SP9-1234\r\n"
    "QSO:  3510 CW 2004-12-31 2359 SP5ZZZ        599      1 OK1ABC        599    123 \r\n"
    "END-OF-LOG:\r\n";

}  // namespace

// Drives the main window the way a user does. A test queues the answers for the dialogs first,
// then clicks, then looks at the recorded boxes, the list and the bytes on disk. Button2 of the
// main window saves, Button6 loads and RadioButton2 turns the texts to English. Qt Test runs a
// slot once for each row of the slot of the same name ending in _data, and calls init() before
// each of those runs.
class SaveLoadTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a folder of its own.
    void init() {
        // Replacing the pointer destroys the previous QTemporaryDir, which deletes its folder with
        // the files in it. Tests and data rows can therefore reuse names such as log.cbr without
        // meeting a leftover and its overwrite question.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void saveRefusedWithoutHeader();
    void saveWritesTheLogAndClearsModified();
    void saveDialogFilterAndNameFollowTheLanguage();
    void proposedNameStaysInTheDialogsFolder();
    void proposedNameIsAFileNameOnEverySystem_data();
    void proposedNameIsAFileNameOnEverySystem();
    void saveAndLoadThroughAFolderWithPolishLetters();
    void overwriteQuestionYesNoCancel();
    void cancelledSaveWritesNothing();
    void failedSaveKeepsOldFileAndModifiedFlag();
    void saveThatCannotGrowTheFile_data();
    void saveThatCannotGrowTheFile();
    void saveOntoAFullDisk_data();
    void saveOntoAFullDisk();
#ifdef Q_OS_WIN
    void fileHeldByAnotherProgram();
#endif
    void saveIntoFolderThatTakesNoNewFile();
    void errorBoxGivesTheSystemsReasonInTheLanguage_data();
    void errorBoxGivesTheSystemsReasonInTheLanguage();
    void unwritableCharacterRefusesTheSave();
    void loadRestoresTheLastReport();
    void loadThenSaveGivesTheSameLines();
    void cancelledOrFailedLoadLeavesTheLog();
    void loadOfWhatIsNoRegularFile_data();
    void loadOfWhatIsNoRegularFile();
    void loadThroughSymbolicLink();
    void loadOfOtherFiles_data();
    void loadOfOtherFiles();
    void minutesThatAreNoNumber();
    void logOfAnotherProgramContinues_data();
    void logOfAnotherProgramContinues();
    void continuesFromTheLastReportLine_data();
    void continuesFromTheLastReportLine();
    void newReportsGoBeforeAnotherProgramsEndLine_data();
    void newReportsGoBeforeAnotherProgramsEndLine();
    void logKeepsTheEncodingOfItsFile_data();
    void logKeepsTheEncodingOfItsFile();
    void cabrillo3SaveOfAUtf8Log();
    void loadAsksBeforeReplacingUnsavedReports();
    void openDialogOffersTheLastName();
    void extensionInCapitalsGivesTheCall();
    void veryLongLineDrawsOnlyWhatIsInView();

private:
    // Joins the name to the folder without creating anything. QTemporaryDir::filePath takes
    // relative names only and returns an empty string for an absolute one, so a caller with a name
    // such as /dev/zero must not go through here.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Folders and hidden files are left out. A test that looks for a temporary file left behind by
    // a failed save lists the folder itself with QDir::Hidden added, because on Unix such a file
    // may begin with a dot.
    QStringList files() const { return QDir(m_dir->path()).entryList(QDir::Files); }
    // Owns the folder on disk: the folder lives until the next init() or the end of the test
    // object.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A save with no header ends in an error box before the file dialog opens, so nobody picks a name
// for a log that cannot be saved yet.
void SaveLoadTest::saveRefusedWithoutHeader() {
    Program p;
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().text, QStringLiteral("Należy najpierw uzupełnic nagłówek pliku Cabrillo!"));
    QCOMPARE(p.lastBox().title, QStringLiteral("Błąd"));
    QVERIFY(p.dialogs.fileDialogs.isEmpty());
}

// Compares the saved bytes with the list itself: each line followed by CR LF, then the end line,
// which the list does not hold.
void SaveLoadTest::saveWritesTheLogAndClearsModified() {
    Program p;
    p.writeHeader(QStringLiteral("DL1ABC/P"));
    p.addReport("SP5ZZZ", "1", "OK1ABC", "123");
    const QString file = path("chosen.cbr");
    p.dialogs.chooseFile(file);
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.fileDialogs.size(), 1);
    QVERIFY(p.dialogs.fileDialogs[0].save);
    // The name comes from the call in lower case with the slash replaced: DL1ABC/P gives dl1abc_p,
    // then .cbr. The file chosen in the dialog has another name, and that one is written.
    QCOMPARE(p.dialogs.fileDialogs[0].request.fileName, QStringLiteral("dl1abc_p.cbr"));
    QByteArray expected;
    // UTF-8 gives the right bytes here because these lines are plain ASCII. With letters beyond
    // ASCII a new log is written in Windows-1250, as saveAndLoadThroughAFolderWithPolishLetters
    // checks.
    for (const QString &line : p.f1->ListBox1->lines())
        expected += line.toUtf8() + "\r\n";
    expected += "END-OF-LOG:\r\n";
    QCOMPARE(readBytes(file), expected);
    QVERIFY(!p.session.LogModified());
    QCOMPARE(p.lastBox().title, QStringLiteral("Informacja"));
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik Cabrillo został zapisany!"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Information);
    // The list never holds the end line; saving again writes exactly one.
    QVERIFY(!p.f1->ListBox1->lines().contains("END-OF-LOG:"));
    // A name typed without an extension is used as it stands, with no .cbr added, and a second
    // save gives the same bytes as the first.
    p.dialogs.chooseFile(path("no-extension"));
    p.f1->Button2->click();
    QCOMPARE(readBytes(path("no-extension")), expected);
}

// The filter and the texts are made anew for each dialog, so a change of language shows in the
// next save of the same window.
void SaveLoadTest::saveDialogFilterAndNameFollowTheLanguage() {
    Program p;
    p.writeHeader();
    p.f1->Button2->click();
    // The filter is a row of description and pattern pairs parted by bars. The first and third
    // entries share the pattern *.cbr, so the chosen index alone tells an ordinary save from a
    // Cabrillo 3.0 one. Indexes count from 1.
    QCOMPARE(p.dialogs.fileDialogs.last().request.filter,
             QStringLiteral("Pliki Cabrillo|*.cbr|Wszystkie pliki|*.*|Pliki Cabrillo 3.0|*.cbr"));
    QCOMPARE(p.dialogs.fileDialogs.last().request.filterIndex, 1);
    QCOMPARE(p.dialogs.fileDialogs.last().request.fileName, QStringLiteral("sp9-1234.cbr"));
    // From here on the same window speaks English. The header written in Polish stays, so the save
    // goes on without writing another.
    p.f1->RadioButton2->click();
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.fileDialogs.last().request.filter,
             QStringLiteral("Cabrillo files|*.cbr|All files|*.*|Cabrillo 3.0|*.cbr"));
    p.dialogs.chooseFile(path("en.cbr"));
    p.f1->Button2->click();
    QCOMPARE(p.lastBox().title, QStringLiteral("Information"));
    QCOMPARE(p.lastBox().text, QStringLiteral("Cabrillo file is saved!"));
}

// A call with several slashes is proposed as one file name, not as a name inside a
// folder of the call's first part.
void SaveLoadTest::proposedNameStaysInTheDialogsFolder() {
    Program p;
    p.writeHeader(QStringLiteral("DL/SP9XYZ/P"));
    // The call field keeps its slashes; they are replaced in the proposed name alone, one
    // underscore for each, so DL/SP9XYZ/P gives dl_sp9xyz_p.cbr.
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("DL/SP9XYZ/P"));
    p.dialogs.cancelFileDialog();
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.fileDialogs[0].request.fileName, QStringLiteral("dl_sp9xyz_p.cbr"));
}

// Each row pairs a call with the name the save dialog must propose for it. The rules of Windows
// apply on all systems, so that a log can be carried from one to another.
void SaveLoadTest::proposedNameIsAFileNameOnEverySystem_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("name");
    // One underscore stands for each refused character: the seven after SP9 give seven
    // underscores.
    QTest::newRow("characters Windows refuses") << "SP9<>:\"|?*" << "sp9_______.cbr";
    // Windows takes CON for the console even with an extension after it, so con.cbr would not be a
    // file. The underscore goes right after the reserved word, before the extension.
    QTest::newRow("the console") << "CON" << "con_.cbr";
    // The reserved word ends at the first dot, so the underscore goes there and not at the end of
    // the call: NUL.X gives nul_.x.cbr.
    QTest::newRow("the null device with an extension") << "NUL.X" << "nul_.x.cbr";
    QTest::newRow("a serial port") << "COM1" << "com1_.cbr";
    // The extension is added even when the call already ends in it. A load takes off one .cbr, so
    // a.cbr.cbr still gives back the whole call; proposing a.cbr would lose part of it.
    QTest::newRow("a call holding .CBR") << "A.CBR" << "a.cbr.cbr";
}

// The proposed name is saved to as it stands, in the folder chosen, and the log loaded
// from it proposes the same name again.
void SaveLoadTest::proposedNameIsAFileNameOnEverySystem() {
    QFETCH(QString, call);
    QFETCH(QString, name);
    Program p;
    p.writeHeader(call);
    // This first save is there for its proposal alone. Cancelling it leaves the folder empty for
    // the check of the file list below.
    p.dialogs.cancelFileDialog();
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.fileDialogs.last().request.fileName, name);

    p.dialogs.chooseFile(path(name));
    p.f1->Button2->click();
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik Cabrillo został zapisany!"));
    // Exactly one file of exactly this name shows that the name was neither changed by the system
    // nor taken for a device or a folder.
    QCOMPARE(files(), QStringList{name});
    QVERIFY(readBytes(path(name)).startsWith("START-OF-LOG:"));

    // The save has just cleared the modified flag, so this load replaces the log without a
    // question and needs no answer queued.
    p.dialogs.chooseFile(path(name));
    p.f1->Button6->click();
    QCOMPARE(p.f1->ListBox1->lines().constFirst(), QStringLiteral("START-OF-LOG: 2.0"));
    p.dialogs.cancelFileDialog();
    p.f1->Button2->click();
    // After the load the call comes from the file's name, where the underscores stay: con_.cbr
    // gives CON_, which is no longer reserved and leads to con_.cbr again. A rule that added a
    // second underscore would make the name grow with each round.
    QCOMPARE(p.dialogs.fileDialogs.last().request.fileName, name);
}

// A folder and a file named with Polish letters (C:\Users\Łukasz\Dokumenty on Windows)
// take the save and give the log back, with its SWL call from the file's name. The file
// is in Windows-1250 whatever the system's own code page.
void SaveLoadTest::saveAndLoadThroughAFolderWithPolishLetters() {
    const QString folder = path(QStringLiteral("Łukasz/Dokumenty"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/zawody-Łódź.cbr");
    Program p;
    // The header is typed into the dialog's own fields instead of written by the fixture's
    // writeHeader, so that the name in it holds letters beyond ASCII.
    p.f1->Button1->click();
    p.f2->Edit1->setText(QStringLiteral("SP9-1234"));
    p.f2->Edit2->setText(QStringLiteral("Łukasz Żółć"));
    p.f2->Edit4->setText(QStringLiteral("Polna 1"));
    p.f2->Edit10->setText(QStringLiteral("SP DX CONTEST"));
    p.f2->Button3->click();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "123");
    const QStringList lines = p.f1->ListBox1->lines();
    p.dialogs.chooseFile(file);
    p.f1->Button2->click();
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik Cabrillo został zapisany!"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("zawody-Łódź.cbr")});
    // Looks at the raw bytes, one for each Polish letter as Windows-1250 has it. In UTF-8 each of
    // them would take two, and reading the file back as text would not tell which encoding was
    // written.
    QVERIFY(readBytes(file).contains("NAME: \xA3ukasz \xAF\xF3\xB3\xE6\r\n"));

    // A fresh window has no lines of its own, so whatever the list shows below was read from the
    // file. It has nothing unsaved either, hence no box at all.
    Program q;
    q.dialogs.chooseFile(file);
    q.f1->Button6->click();
    QCOMPARE(q.dialogs.boxes.size(), 0);
    QCOMPARE(q.f1->ListBox1->lines(), lines);
    // The call field takes the file's name without its extension in capitals, the Polish letters
    // included, and not the SP9-1234 of the header.
    QCOMPARE(q.f1->Edit1->text(), QStringLiteral("ZAWODY-ŁÓDŹ"));
}

// Takes the overwrite question through its three answers. Until Yes is given, the old file must
// keep its bytes and the log its modified flag.
void SaveLoadTest::overwriteQuestionYesNoCancel() {
    Program p;
    p.writeHeader();
    const QString existing = path("existing.cbr");
    QVERIFY(writeBytes(existing, "OLD\r\n"));

    // Cancel: the file stays as it was.
    p.dialogs.chooseFile(existing);
    // No answer is queued for the question, which then counts as cancelled.
    p.f1->Button2->click();
    QCOMPARE(p.lastBox().title, QStringLiteral("Ostrzeżenie"));
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik o tej nazwie już istnieje!\nZastąpić go?"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Warning);
    QCOMPARE(p.lastBox().buttons, MessageButtons::YesNoCancel);
    QCOMPARE(readBytes(existing), QByteArray("OLD\r\n"));
    // The header written at the start is still on no disk, so the flag must outlast the cancelled
    // save.
    QVERIFY(p.session.LogModified());

    // No: the whole save again, the dialog with the proposed name; then Yes replaces.
    p.dialogs.clear();
    // The records were emptied just above, so the indexes used below count the dialogs and boxes
    // of this second save alone. The English texts of the question are checked on the way.
    p.f1->RadioButton2->click();
    p.dialogs.chooseFile(existing);
    // Answers are used up in the order queued: the file, No, the file once more, then Yes. With
    // one file choice fewer, the dialog that No brings back would have nothing to return.
    p.dialogs.answer(Answer::No);
    p.dialogs.chooseFile(existing);
    p.dialogs.answer(Answer::Yes);
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.fileDialogs.size(), 2);
    // The second dialog offers the name made from the call again, not existing.cbr, which was
    // chosen in the first.
    QCOMPARE(p.dialogs.fileDialogs[1].request.fileName, QStringLiteral("sp9-1234.cbr"));
    QCOMPARE(p.dialogs.boxes[0].title, QStringLiteral("Attention"));
    QCOMPARE(p.dialogs.boxes[0].text, QStringLiteral("This File exists!\nOverwrite it?"));
    QVERIFY(readBytes(existing).startsWith("START-OF-LOG: 2.0\r\n"));
    QVERIFY(readBytes(existing).endsWith("\r\nEND-OF-LOG:\r\n"));
    QVERIFY(!p.session.LogModified());
}

// A cancelled file dialog ends the save in silence: no box, no file, and the log still counts as
// unsaved.
void SaveLoadTest::cancelledSaveWritesNothing() {
    Program p;
    p.writeHeader();
    p.dialogs.cancelFileDialog();
    p.f1->Button2->click();
    QVERIFY(p.dialogs.boxes.isEmpty());
    QVERIFY(p.session.LogModified());
    QCOMPARE(files(), QStringList());
}

// A write that fails after the user agreed to replace the file must leave the old bytes in place
// and the log marked as unsaved.
void SaveLoadTest::failedSaveKeepsOldFileAndModifiedFlag() {
    Program p;
    p.writeHeader();
    const QString file = path("log.cbr");
    QVERIFY(writeBytes(file, "OLD\r\n"));
    // The window gets its save file from this factory, so the failure can be set off without
    // touching a disk. The target is passed on because the error box names it.
    p.f1->setSaveFileFactory([](const QString &target) {
        return std::make_unique<FailingSaveFile>(target);
    });
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);
    p.f1->Button2->click();
    QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    // Paths in boxes are shown with the system's own separators, so on Windows the expected text
    // holds backslashes where Qt's path has slashes.
    QCOMPARE(p.lastBox().text, QStringLiteral("Nie można zapisać pliku %1: brak miejsca na dysku.")
                                   .arg(QDir::toNativeSeparators(file)));
    QVERIFY(p.session.LogModified());
    // The old content is whole and no second file is in the folder, so the failed attempt neither
    // cut the file short nor left a visible part of the new one.
    QCOMPARE(readBytes(file), QByteArray("OLD\r\n"));
    QCOMPARE(files(), QStringList{"log.cbr"});
    QCOMPARE(p.dialogs.boxes.size(), 2);  // the question and the error: no information box
}

// The room is the size in bytes a file may reach. With 0 the first byte fails; with 50 a part is
// written before the failure, as the report line alone is longer than that.
void SaveLoadTest::saveThatCannotGrowTheFile_data() {
    QTest::addColumn<qint64>("room");
    QTest::newRow("disk full") << qint64(0);
    QTest::newRow("disk fills part-way") << qint64(50);
}

// The disk fills up while the log is written: a real write fails, not a stand-in.
void SaveLoadTest::saveThatCannotGrowTheFile() {
#ifdef Q_OS_UNIX
    QFETCH(qint64, room);
    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "123");
    const QString file = path("log.cbr");
    // The old file must be written before the limit is set, since a limit of 0 would refuse these
    // bytes too.
    QVERIFY(writeBytes(file, "OLD CONTENT\r\n"));
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);
    {
        // The limit holds for the whole process, so it lives in a block of its own around the
        // click and is gone before the checks and the next test.
        FileSizeLimit limit(room);
        // Without this check a limit that did not take hold would let the save succeed, and the
        // failures below would point to the wrong cause.
        QVERIFY(limit.active());
        p.f1->Button2->click();
    }
    QCOMPARE(readBytes(file), QByteArray("OLD CONTENT\r\n"));
    // Hidden files are listed too, so that a temporary file with a leading dot does not go
    // unnoticed.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log.cbr"});
    QVERIFY(p.session.LogModified());
    QCOMPARE(p.dialogs.boxes.size(), 2);  // the question and the error: no information box
    QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    // A size limit makes the system report a file that is too large, not a full disk, so the
    // reason differs from the one in saveOntoAFullDisk.
    QCOMPARE(p.lastBox().text, QStringLiteral("Nie można zapisać pliku %1: plik jest za duży.")
                                   .arg(QDir::toNativeSeparators(file)));
#else
    QSKIP("a file size limit is a Unix resource limit; on Windows, saveOntoAFullDisk fills a "
          "small disk instead");
#endif
}

// With true the disk is filled to the end before the save. With false its free space stays, and
// the log, being larger than the disk, runs out of it while it is written.
void SaveLoadTest::saveOntoAFullDisk_data() {
    QTest::addColumn<bool>("full");
    QTest::newRow("disk full") << true;
    QTest::newRow("disk fills part-way") << false;
}

// The same on a small file system of the test's own, filled up for real: the way a
// full disk meets a save on every system.
void SaveLoadTest::saveOntoAFullDisk() {
    QFETCH(bool, full);
    // The folder has to exist before the small file system can be mounted on it.
    QVERIFY(QDir(m_dir->path()).mkdir("disk"));
    SmallFilesystem small(path("disk"));
    // Mounting may not be possible for this user or system. The test is then skipped with the
    // reason given, rather than run on the ordinary disk, where the save would succeed.
    if (!small.mounted())
        QSKIP(small.whyNone().c_str());
    const QString file = small.folder() + "/log.cbr";
    // Written while there is still room; after fillUp() the old file could not be made.
    QVERIFY(writeBytes(file, "OLD CONTENT\r\n"));
    // A log larger than the whole disk, from a file elsewhere, with nothing in it marked.
    QStringList lines{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234")};
    for (int i = 0; i < 300; ++i) {
        Report r;
        r.date = QStringLiteral("2003-04-05");
        // Each report gets its own minute, both parts padded to two digits: for i = 75 this gives
        // 01:15, and the last one, i = 299, gives 04:59.
        r.time = QStringLiteral("%1:%2").arg(i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0'));
        r.call1 = {QStringLiteral("DL%1A").arg(i), QStringLiteral("59"), QString::number(i + 1)};
        r.call2 = {QStringLiteral("G%1B").arg(i), QStringLiteral("59"), QString::number(i + 2)};
        lines << composeQsoLine(r);
    }
    // The big log lies in the test's folder, outside the small disk, which could not hold it.
    writeLogFile(path("big.cbr"), lines);
    Program p;
    p.dialogs.chooseFile(path("big.cbr"));
    p.f1->Button6->click();
    // The two header lines and the 300 reports; the end line is not counted.
    QCOMPARE(p.f1->ListBox1->count(), 302);
    // A loaded log counts as saved. This report makes it modified, which gives the failed save a
    // flag to keep.
    p.addReport("SP5ZZZ", "2", "OK1ABC", "124");
    if (full)
        QVERIFY(small.fillUp());
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);
    p.f1->Button2->click();
    QCOMPARE(readBytes(file), QByteArray("OLD CONTENT\r\n"));
    // The old log is the one file expected on the disk, so whatever the save had begun must be
    // gone again. A disk filled up also holds the filler, which sorts before log.cbr.
    QStringList expected{"log.cbr"};
    if (full)
        expected.prepend("filler");
    QCOMPARE(QDir(small.folder()).entryList(QDir::Files | QDir::Hidden), expected);
    QVERIFY(p.session.LogModified());
    QCOMPARE(p.dialogs.boxes.size(), 2);  // the question and the error: no information box
    QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    QCOMPARE(p.lastBox().text, QStringLiteral("Nie można zapisać pliku %1: brak miejsca na dysku.")
                                   .arg(QDir::toNativeSeparators(file)));
}

#ifdef Q_OS_WIN
// Windows lets another program (an editor, a backup, a virus scanner) hold a file open
// without sharing it. A load of it is refused and leaves the window as it was; a save
// over it is refused and leaves the file and its folder as they were, and the log
// unsaved.
void SaveLoadTest::fileHeldByAnotherProgram() {
    const QString file = path("sp9-1234.cbr");
    QVERIFY(writeBytes(file, kSavedLog));
    // Holds the file from here until release(), across both the load and the save below.
    FileHeldByAnotherProgram holder(file);
    QVERIFY(holder.held());
    const QString name = QDir::toNativeSeparators(file);

    Program p;
    p.dialogs.chooseFile(file);
    p.f1->Button6->click();
    // A single box: the window has nothing unsaved yet, so the load goes straight to the error
    // without the question about saving.
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    // The text is compared up to the colon only, since the reason after it is left to the system.
    QVERIFY2(p.lastBox().text.startsWith(QStringLiteral("Nie można otworzyć pliku %1: ").arg(name)),
             qPrintable(p.lastBox().text));
    // An empty list and no header mean that the refused load left no trace, and the header written
    // next starts a log from nothing.
    QCOMPARE(p.f1->ListBox1->count(), 0);
    QVERIFY(!p.session.HeaderWritten());

    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "123");
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);
    p.f1->Button2->click();
    // The three are the error of the load, the question about replacing the file and the error of
    // the save.
    QCOMPARE(p.dialogs.boxes.size(), 3);  // and the question: no information box
    QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
    QCOMPARE(p.lastBox().icon, MessageIcon::Error);
    QVERIFY2(p.lastBox().text.startsWith(QStringLiteral("Nie można zapisać pliku %1: ").arg(name)),
             qPrintable(p.lastBox().text));
    QVERIFY(p.session.LogModified());
    // The file has to be let go before it is read, because the test itself could not open it while
    // it is held.
    holder.release();
    QCOMPARE(readBytes(file), kSavedLog);
    QCOMPARE(files(), QStringList{"sp9-1234.cbr"});
}
#endif

// An existing file in a folder where no new file can be created is saved as other
// programs save it: written in place.
void SaveLoadTest::saveIntoFolderThatTakesNoNewFile() {
#ifdef Q_OS_UNIX
    Program p;
    // The header is written before the rights are given up, so that the click on save is the one
    // step that runs without them.
    p.writeHeader();
    // Others must reach the folder inside the temporary folder, which is its owner's only.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::permissions(m_dir->path()) |
                                                     QFile::ExeGroup | QFile::ExeOther));
    QVERIFY(QDir(m_dir->path()).mkdir("logs"));
    const QString folder = path("logs");
    const QString file = path("logs/log.cbr");
    // The file must exist before its folder is closed to new ones.
    QVERIFY(writeBytes(file, "OLD\r\n"));
    const auto readWriteForAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                 QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    const auto readOnlyForAll = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // The user the test turns into may not be the owner of the file, so everybody gets the right
    // to write to it.
    QVERIFY(QFile::setPermissions(file, readWriteForAll));
    // The folder can be entered and listed but takes no new entries. A save through a temporary
    // file beside the target is impossible there, while the file itself can still be written.
    QVERIFY(QFile::setPermissions(folder, readOnlyForAll));
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);
    {
        // Root passes over permission bits, so the click must run without its rights. They come
        // back at the end of the block, before the permissions are put right.
        WithoutRootPrivileges user;
        if (!user.active()) {
            // QSKIP leaves the function at once, so the owner's right to write is given back
            // first. Without it the temporary folder could not be removed with its contents.
            QFile::setPermissions(folder, readOnlyForAll | QFile::WriteOwner);
            QSKIP("root may not give up its privileges here (no CAP_SETUID), and root "
                  "writes into any folder");
        }
        // Proves that the folder really refuses new files. If it took them, the save would pass in
        // the usual way and the test would show nothing.
        QVERIFY2(!QFile(path("logs/probe")).open(QIODevice::WriteOnly), "the folder takes new files");
        p.f1->Button2->click();
    }
    // Gives back the right to write, so that the file can be deleted when the temporary folder
    // goes.
    QFile::setPermissions(folder, readOnlyForAll | QFile::WriteOwner);
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik Cabrillo został zapisany!"));
    QVERIFY(!p.session.LogModified());
    QByteArray expected;
    for (const QString &line : p.f1->ListBox1->lines())
        expected += line.toUtf8() + "\r\n";
    // Writing in place must also cut off what was there before; the comparison of the whole
    // content would show any rest of it.
    QCOMPARE(readBytes(file), expected + "END-OF-LOG:\r\n");
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"log.cbr"});
#else
    QSKIP("folder permissions of this kind are Unix permissions, and Wine does not enforce "
          "Windows access lists (no counterpart)");
#endif
}

// Each row names an operation, a target and the full text of the box in both languages, where %1
// takes the path.
void SaveLoadTest::errorBoxGivesTheSystemsReasonInTheLanguage_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("name");  // in the test's folder
    QTest::addColumn<bool>("asUser");   // permission bits, which root ignores
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::newRow("load of a missing file")
        << false << "missing.cbr" << false
        << "Nie można otworzyć pliku %1: nie ma takiego pliku ani folderu."
        << "Cannot open file %1: No such file or directory.";
    QTest::newRow("load of a file without read permission")
        << false << "locked.cbr" << true << "Nie można otworzyć pliku %1: brak uprawnień."
        << "Cannot open file %1: Permission denied.";
    // The file is not there yet, so no question comes first; it is the folder that refuses it.
    QTest::newRow("save into a folder without write permission")
        << true << "locked/log.cbr" << true << "Nie można zapisać pliku %1: brak uprawnień."
        << "Cannot write file %1: Permission denied.";
    QTest::newRow("save to the name of a folder")
        << true << "folder.cbr" << false << "Nie można zapisać pliku %1: to jest folder, a nie plik."
        << "Cannot write file %1: it is a folder, not a file.";
}

// The reasons a listener commonly meets are told in the language of the window, not
// in the system's English.
void SaveLoadTest::errorBoxGivesTheSystemsReasonInTheLanguage() {
    QFETCH(bool, save);
    QFETCH(QString, name);
    QFETCH(bool, asUser);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    QDir folder(m_dir->path());
#ifdef Q_OS_UNIX
    // After the rights are given up, the test may be a user other than the folder's owner. Others
    // must be able to enter it, or each of the rows that need this would fail on the outer folder
    // instead of its own target.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) |
                                                     QFile::ReadOther | QFile::ExeOther));
    QVERIFY(writeBytes(path("locked.cbr"), kSavedLog));
    // An empty set takes away all permissions, the owner's as well.
    QVERIFY(QFile::setPermissions(path("locked.cbr"), {}));
    QVERIFY(folder.mkdir("locked"));
    QVERIFY(QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
#else
    if (asUser)
        QSKIP("permission bits are Unix ones, and Wine does not enforce Windows access lists; "
              "on Windows, fileHeldByAnotherProgram stands for them");
#endif
    QVERIFY(folder.mkdir("folder.cbr"));
    const QString file = path(name);

    Program p;
    // Needed in both directions: without a header the save would be refused before it reached the
    // disk, and with one left unsaved the load asks first, which is why an answer is queued for it
    // below.
    p.writeHeader();
    // One window goes through both languages. The failed attempt leaves the header unsaved, so the
    // second round meets the same question and queues its answer anew.
    for (const Language language : {Language::Polish, Language::English}) {
        if (language == Language::English)
            p.f1->RadioButton2->click();
        p.dialogs.chooseFile(file);
        // A folder counts as existing too, so the row that saves to the name of a folder gets this
        // answer as well.
        if (save && QFileInfo::exists(file))
            p.dialogs.answer(Answer::Yes);  // the question about replacing it
        if (!save)
            p.dialogs.answer(Answer::No);  // lets the unsaved header go for the load
        {
#ifdef Q_OS_UNIX
            // The optional gives up the rights just for the rows that need it and returns them at
            // the end of the block, before the checks run.
            std::optional<WithoutRootPrivileges> user;
            if (asUser) {
                user.emplace();
                if (!user->active())
                    QSKIP("root may not give up its privileges here (no CAP_SETUID)");
            }
#endif
            (save ? p.f1->Button2 : p.f1->Button6)->click();
        }
        QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
        QCOMPARE(p.lastBox().icon, MessageIcon::Error);
        QCOMPARE(p.lastBox().text, (language == Language::Polish ? polish : english)
                                       .arg(QDir::toNativeSeparators(file)));
    }
}

// A letter that the log's encoding does not have stops the save before the file dialog. Cyrillic
// letters are not part of Windows-1250, in which a new log is written.
void SaveLoadTest::unwritableCharacterRefusesTheSave() {
    Program p;
    p.writeHeader();
    p.addReport(QStringLiteral("ЖЖ1"), "1", "OK1ABC", "2");
    // The report was added last, so the number of lines is also its line number as the box counts
    // it, from 1.
    const int line = int(p.f1->ListBox1->count());
    p.f1->Button2->click();
    QVERIFY(p.dialogs.fileDialogs.isEmpty());
    QCOMPARE(p.lastBox().title, QStringLiteral("Błąd"));
    QVERIFY(p.lastBox().text.startsWith(QStringLiteral("Wiersz %1 zawiera znak").arg(line)));
    // The box quotes the whole line besides its number, which the list does not have to show for
    // the user to find it.
    QVERIFY(p.lastBox().text.contains(p.f1->ListBox1->lines().constLast()));
    QVERIFY(p.session.LogModified());
    p.f1->RadioButton2->click();
    p.f1->Button2->click();
    QVERIFY(p.lastBox().text.startsWith(QStringLiteral("Line %1 holds a character").arg(line)));
    QCOMPARE(files(), QStringList());
}

// A load sets the entry fields from the last report, so that the user goes on where the log ended:
// band, mode, date and time come from that line and the call from the file's name.
void SaveLoadTest::loadRestoresTheLastReport() {
    Program p;
    const QString file = path("dl1abc_p.cbr");
    QVERIFY(writeBytes(file, kSavedLog));
    // A value no load would give, so that the 599 found below must have been put there by the
    // load.
    p.f1->Edit7->setText("5");
    p.dialogs.chooseFile(file);
    p.f1->Button6->click();
    QCOMPARE(p.dialogs.fileDialogs.size(), 1);
    QVERIFY(!p.dialogs.fileDialogs[0].save);
    // Unlike the save dialog this one has no entry for Cabrillo 3.0: the version is a choice made
    // when writing.
    QCOMPARE(p.dialogs.fileDialogs[0].request.filter, QStringLiteral("Cabrillo files|*.cbr|All files|*.*"));
    QCOMPARE(p.dialogs.fileDialogs[0].request.filterIndex, 1);
    QCOMPARE(p.f1->ListBox1->count(), 3);
    // Rows count from 0, so 2 is the last of the three lines.
    QCOMPARE(p.f1->ListBox1->selectedRow(), 2);
    QVERIFY(p.session.HeaderWritten());
    QVERIFY(!p.session.LogModified());
    // 3510 lies in the 80-metre band; the window started on another one, 20M.
    QCOMPARE(p.f1->ComboBox1->currentText(), QStringLiteral("80M"));
    QCOMPARE(p.f1->ComboBox2->currentText(), QStringLiteral("CW"));
    QCOMPARE(p.f1->Edit7->text(), QStringLiteral("599"));
    QCOMPARE(p.f1->Edit5->text(), QStringLiteral("599"));
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2004-12-31"));
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("23:59"));
    // The counter holds the minutes, here the 59 of 2359. It has to follow the time field, or the
    // next step would start from a wrong minute.
    QCOMPARE(p.f1->UpDown1->position(), 59);
    // The call comes from the file's name and not from the CALLSIGN line, which says SP9-1234. The
    // underscore is not turned back into a slash.
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("DL1ABC_P"));
    QVERIFY(p.f1->Edit4->hasFocus());
    QVERIFY(p.dialogs.boxes.isEmpty());
    // The restored time steps on into the new year; the loaded header is edited, not
    // written a second time.
    QTest::keyClick(p.f1->Edit4, Qt::Key_PageUp);
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2005-01-01"));
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("00:00"));
    p.f1->Button1->click();
    QVERIFY(p.dialogs.boxes.isEmpty());
    QVERIFY(p.f2->editsHeader());
    // Leaves the dialog without taking over a change; three lines afterwards show that no second
    // header was added.
    p.f2->Button1->click();
    QVERIFY(!p.f2->isVisible());
    QCOMPARE(p.f1->ListBox1->count(), 3);
}

// Saves from one window, loads in another and saves again with one more report, to show that
// nothing is lost or doubled on the way.
void SaveLoadTest::loadThenSaveGivesTheSameLines() {
    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "123");
    p.f1->ComboBox2->setItemIndex(1);
    // The second report has to be written in CW, so the change handler is called after the index
    // is set and the window takes the new mode over.
    p.f1->ComboBox2Change();
    p.addReport("HA5X", "2", "S51A", "7");
    const QStringList before = p.f1->ListBox1->lines();
    const QString file = path("sp9-1234.cbr");
    p.dialogs.chooseFile(file);
    p.f1->Button2->click();

    Program q;
    q.dialogs.chooseFile(file);
    q.f1->Button6->click();
    QCOMPARE(q.f1->ListBox1->lines(), before);
    QCOMPARE(q.f1->ComboBox2->currentText(), QStringLiteral("CW"));
    q.addReport("DL2XX", "3", "G4AAA", "8");
    // The same file is saved over, so the question about replacing it comes and is answered with
    // Yes.
    q.dialogs.chooseFile(file);
    q.dialogs.answer(Answer::Yes);
    q.f1->Button2->click();
    const QByteArray saved = readBytes(file);
    // The load drops the end line and the save adds it, so one stays one. Kept in the list, it
    // would be written twice, with the new report after the first.
    QCOMPARE(saved.count("END-OF-LOG:"), 1);
    // The added report carries 599, the signal report for CW, so the mode read from the file was
    // in force for the new line.
    QVERIFY(saved.endsWith("DL2XX         599      3 G4AAA         599      8 \r\nEND-OF-LOG:\r\n"));
}

// Three loads that come to nothing: cancelled, a missing file and a folder. After each the lines
// must be as before, and at the end the fields too.
void SaveLoadTest::cancelledOrFailedLoadLeavesTheLog() {
    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "123");
    p.session.setLogModified(false);  // as after a save
    const QStringList before = p.f1->ListBox1->lines();
    // A date other than the one in the log. If a failed load began to fill in the fields, this
    // value would be lost.
    p.f1->Edit2->setText("2003-04-06");

    p.dialogs.cancelFileDialog();
    p.f1->Button6->click();
    QCOMPARE(p.f1->ListBox1->lines(), before);
    QVERIFY(p.dialogs.boxes.isEmpty());

    p.dialogs.chooseFile(path("missing.cbr"));
    p.f1->Button6->click();
    QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
    QVERIFY(p.lastBox().text.startsWith(QStringLiteral("Nie można otworzyć pliku ")));
    QVERIFY(p.lastBox().text.endsWith(u'.'));
    QCOMPARE(p.f1->ListBox1->lines(), before);

    QDir(m_dir->path()).mkdir("folder.cbr");  // a folder cannot be read as a file
    p.dialogs.chooseFile(path("folder.cbr"));
    p.f1->Button6->click();
    QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
    QCOMPARE(p.f1->ListBox1->lines(), before);
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2003-04-06"));
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9-1234"));
}

// Each row names something that can be opened by name but is not a file, with the box expected in
// both languages.
void SaveLoadTest::loadOfWhatIsNoRegularFile_data() {
    QTest::addColumn<QString>("name");  // in the test's folder, or an absolute path
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::newRow("named pipe") << "pipe.cbr"
                                << "Nie można otworzyć pliku %1: to jest potok nazwany, a nie zwykły plik."
                                << "Cannot open file %1: it is a named pipe, not a regular file.";
    // The box names the kind of thing the link leads to, not the link, so the check has to follow
    // links.
    QTest::newRow("link to a named pipe")
        << "link.cbr" << "Nie można otworzyć pliku %1: to jest potok nazwany, a nie zwykły plik."
        << "Cannot open file %1: it is a named pipe, not a regular file.";
    // This device gives zero bytes without end, so a load that began to read it would not finish.
    QTest::newRow("device") << "/dev/zero"
                            << "Nie można otworzyć pliku %1: to jest urządzenie, a nie zwykły plik."
                            << "Cannot open file %1: it is a device, not a regular file.";
    QTest::newRow("folder") << "folder.cbr" << "Nie można otworzyć pliku %1: to jest folder, a nie plik."
                            << "Cannot open file %1: it is a folder, not a file.";
}

// Only regular files load; anything else is refused at once, without waiting for a
// writer that may never come, and the log stays as it was.
void SaveLoadTest::loadOfWhatIsNoRegularFile() {
#ifdef Q_OS_UNIX
    QFETCH(QString, name);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    // Nobody opens the pipe for writing. An ordinary open for reading would wait for a writer,
    // which is the hang this test is about.
    QVERIFY(mkfifo(QFile::encodeName(path("pipe.cbr")).constData(), 0600) == 0);
    QVERIFY(QFile::link(path("pipe.cbr"), path("link.cbr")));
    QVERIFY(QDir(m_dir->path()).mkdir("folder.cbr"));
    // path() is for relative names only, so the device's absolute name is used as it is.
    const QString file = QDir::isAbsolutePath(name) ? name : path(name);

    Program p;
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "123");
    const QStringList before = p.f1->ListBox1->lines();
    // A marker in the time field that the load would overwrite if it got as far as the fields.
    p.f1->Edit3->setText("12:34");
    p.session.setLogModified(false);  // as after a save
    for (const Language language : {Language::Polish, Language::English}) {
        if (language == Language::English)
            p.f1->RadioButton2->click();
        p.dialogs.chooseFile(file);
        {
            // Sets a bound of 20 seconds on the load alone, since a blocked open would not return
            // by itself and would hold up the whole run.
            Watchdog watchdog("loading " + file.toStdString(), std::chrono::seconds(20));
            p.f1->Button6->click();
        }
        QCOMPARE(p.lastBox().title, QStringLiteral("Ondalog"));
        QCOMPARE(p.lastBox().icon, MessageIcon::Error);
        QCOMPARE(p.lastBox().text, (language == Language::Polish ? polish : english)
                                       .arg(QDir::toNativeSeparators(file)));
        QCOMPARE(p.f1->ListBox1->lines(), before);
        QCOMPARE(p.f1->Edit3->text(), QStringLiteral("12:34"));
        QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9-1234"));
    }
#else
    QSKIP("named pipes and devices in the file system are Unix ones");
#endif
}

// A link to a regular file loads like the file itself.
void SaveLoadTest::loadThroughSymbolicLink() {
#ifdef Q_OS_WIN
    QSKIP("QFile::link makes a Windows shortcut, which the file dialog follows itself, not a "
          "symbolic link; making one of those takes a privilege Windows gives only on request");
#endif
    QVERIFY(writeBytes(path("real.cbr"), kSavedLog));
    if (!QFile::link(path("real.cbr"), path("sp9abc.cbr")))
        QSKIP("this file system has no symbolic links");
    Program p;
    p.dialogs.chooseFile(path("sp9abc.cbr"));
    p.f1->Button6->click();
    QVERIFY(p.dialogs.boxes.isEmpty());
    QCOMPARE(p.f1->ListBox1->count(), 3);
    // The call is taken from the name the user chose, the link's, and not from the file it leads
    // to, which would give REAL.
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9ABC"));
}

// Each row gives a file's bytes and name and what the window must show after the load. A band of
// 20M and a mode of SSB are also the starting values, which stay when the file says nothing
// usable.
void SaveLoadTest::loadOfOtherFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("swl");
    // Even an empty file gives one line, an empty one.
    QTest::newRow("empty file") << QByteArray() << "empty.cbr" << QStringList{""} << "20M" << "SSB" << "EMPTY";
    // The call ends where .cbr begins, even with more after it: a.cbr.bak gives A.
    QTest::newRow("header only") << QByteArray("START-OF-LOG: 2.0\r\nCALLSIGN: X\r\n") << "a.cbr.bak"
                                 << QStringList{"START-OF-LOG: 2.0", "CALLSIGN: X"} << "20M" << "SSB" << "A";
    // Line ends of LF alone part the lines too. The mode RY selects the CW entry, while the line
    // in the list keeps its RY.
    QTest::newRow("LF line ends") << QByteArray("CALLSIGN: X\nQSO: 14200 RY 2003-04-05 1530 A\n")
                                  << "LOG.CBR" << QStringList{"CALLSIGN: X", "QSO: 14200 RY 2003-04-05 1530 A"}
                                  << "20M" << "CW" << "LOG";
    // 50100 lies in none of the bands offered, so the band stays at 20M and the line is kept as
    // read. A name without .cbr gives an empty call.
    QTest::newRow("unknown band kept") << QByteArray("QSO: 50100 PH 2003-04-05 1530 A\r\n") << "x.txt"
                                       << QStringList{"QSO: 50100 PH 2003-04-05 1530 A"} << "20M" << "SSB" << "";
    // The blank line goes together with the end line before it. If it stayed, the end line would
    // no longer be last and reports added later would follow it.
    QTest::newRow("blank line after end") << QByteArray("QSO:  7000 CW 2003-04-05 1530\r\nEND-OF-LOG:\r\n\r\n")
                                          << "b.cbr" << QStringList{"QSO:  7000 CW 2003-04-05 1530"}
                                          << "40M" << "CW" << "B";
    QTest::newRow("spaces after end") << QByteArray("QSO:  7000 CW 2003-04-05 1530\r\nEND-OF-LOG:  \r\n")
                                      << "d.cbr" << QStringList{"QSO:  7000 CW 2003-04-05 1530"}
                                      << "40M" << "CW" << "D";
    // More than one end line is taken off, which here leaves an empty list.
    QTest::newRow("only end lines") << QByteArray("END-OF-LOG:\r\nEND-OF-LOG:\r\n") << "c.cbr"
                                    << QStringList{} << "20M" << "SSB" << "C";
}

void SaveLoadTest::loadOfOtherFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    QFETCH(QString, band);
    QFETCH(QString, mode);
    QFETCH(QString, swl);
    Program p;
    QVERIFY(writeBytes(path(name), bytes));
    p.dialogs.chooseFile(path(name));
    p.f1->Button6->click();
    QVERIFY(p.dialogs.boxes.isEmpty());
    QCOMPARE(p.f1->ListBox1->lines(), lines);
    // For an empty list this is 0 - 1 = -1, which is how the list says that no row is selected.
    QCOMPARE(p.f1->ListBox1->selectedRow(), int(lines.size()) - 1);
    // Set by a load whatever the file holds, even when no header line is in it.
    QVERIFY(p.session.HeaderWritten());
    QCOMPARE(p.f1->ComboBox1->currentText(), band);
    QCOMPARE(p.f1->ComboBox2->currentText(), mode);
    QCOMPARE(p.f1->Edit1->text(), swl);
}

// A last line whose time cannot be read leaves the time as it was, without a box; the
// rest of the load goes on as usual.
void SaveLoadTest::minutesThatAreNoNumber() {
    Program p;
    // The time field starts like a time, but its minutes are not digits.
    QVERIFY(writeBytes(path("other.cbr"), "QSO: 21000 PH 2003-04-07 16ab SP\r\n"));
    // Replaced by the file's name further down, which shows that the load went on past the time it
    // could not read.
    p.f1->Edit1->setText("KEEP");
    p.dialogs.chooseFile(path("other.cbr"));
    p.f1->Button6->click();
    QVERIFY(p.dialogs.boxes.isEmpty());
    QVERIFY(p.session.HeaderWritten());
    QCOMPARE(p.f1->ComboBox1->currentText(), QStringLiteral("15M"));
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2003-04-07"));
    // The time is taken whole or not at all: not even the hour 16 is used, and the starting 15:00
    // stays.
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:00"));
    QCOMPARE(p.f1->UpDown1->position(), 0);
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("OTHER"));
    QVERIFY(p.f1->Edit4->hasFocus());
}

// Each row is the last report line of a foreign log, with the fields expected after the load. The
// counter is the minutes of the time: 0015 gives 15.
void SaveLoadTest::logOfAnotherProgramContinues_data() {
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("counter");
    QTest::newRow("single spaces") << QByteArray("QSO: 7006 CW 2009-05-30 0015 AA1ZZZ 599 2 EF8M 599 34")
                                   << "40M" << "CW" << "2009-05-30" << "00:15" << 15;
    // 14345 is not the frequency this program writes for the band, so the band must be found by
    // its range.
    QTest::newRow("band by range") << QByteArray("QSO: 14345 PH 2009-05-30 2359 AA1ZZZ 59 2 EF8M 59 34")
                                   << "20M" << "SSB" << "2009-05-30" << "23:59" << 59;
    // An unknown frequency leaves the band at its starting 20M but does not stop the rest of the
    // line from being read.
    QTest::newRow("frequency outside the bands") << QByteArray("QSO: 50100 PH 2009-05-30 1201 A 59 1 B 59 2")
                                                 << "20M" << "SSB" << "2009-05-30" << "12:01" << 1;
    QTest::newRow("frequency not a number") << QByteArray("QSO: 7M CW 2009-05-30 1201 A 599 1 B 599 2")
                                            << "20M" << "CW" << "2009-05-30" << "12:01" << 1;
    // The line ends after the mode, so date, time and counter keep the values the window starts
    // with.
    QTest::newRow("time and date missing") << QByteArray("QSO: 3510 CW")
                                           << "80M" << "CW" << "2003-04-05" << "15:00" << 0;
}

// A log written by another logger, fields apart by single spaces, is continued from its
// last line as one of Ondalog's own is, with no error box.
void SaveLoadTest::logOfAnotherProgramContinues() {
    QFETCH(QByteArray, last);
    QFETCH(QString, band);
    QFETCH(QString, mode);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(int, counter);
    Program p;
    QVERIFY(writeBytes(path("aa1zzz.cbr"), "START-OF-LOG: 3.0\r\nCALLSIGN: AA1ZZZ\r\n" + last +
                                              "\r\nEND-OF-LOG:\r\n"));
    p.dialogs.chooseFile(path("aa1zzz.cbr"));
    p.f1->Button6->click();
    QVERIFY(p.dialogs.boxes.isEmpty());
    QCOMPARE(p.f1->ComboBox1->currentText(), band);
    QCOMPARE(p.f1->ComboBox2->currentText(), mode);
    QCOMPARE(p.f1->Edit2->text(), date);
    QCOMPARE(p.f1->Edit3->text(), time);
    QCOMPARE(p.f1->UpDown1->position(), counter);
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("AA1ZZZ"));
}

void SaveLoadTest::continuesFromTheLastReportLine_data() {
    QTest::addColumn<QByteArray>("after");  // lines after the last report line
    // This line has a later time and another band than the last report. Taken for a report, it
    // would give 20M and 12:00 instead of 40M and 00:17.
    QTest::newRow("X-QSO line") << QByteArray("X-QSO: 14200 PH 2009-05-31 1200 AA1ZZZ 59 3 K1AA 59 4\r\n");
    QTest::newRow("soapbox line") << QByteArray("SOAPBOX: 73 to all\r\n");
    QTest::newRow("blank line") << QByteArray("\r\n");
    QTest::newRow("several") << QByteArray("X-QSO: 14200 PH 2009-05-31 1200 AA1ZZZ 59 3 K1AA 59 4\r\n"
                                           "SOAPBOX: 73\r\n\r\n");
}

// Other programs write lines of other kinds after the last report; the load continues
// from the last report line all the same, and the last line stays selected.
void SaveLoadTest::continuesFromTheLastReportLine() {
    QFETCH(QByteArray, after);
    // The two reports differ in band and minute, so stopping at the first one would show as 80M
    // and 00:15.
    QVERIFY(writeBytes(path("aa1zzz.cbr"), "START-OF-LOG: 3.0\r\nCALLSIGN: AA1ZZZ\r\n"
                                           "QSO: 3510 CW 2009-05-30 0015 AA1ZZZ 599 1 EF8M 599 33\r\n"
                                           "QSO: 7006 CW 2009-05-30 0017 AA1ZZZ 599 2 EF8M 599 34\r\n" +
                                               after + "END-OF-LOG:\r\n"));
    Program p;
    p.dialogs.chooseFile(path("aa1zzz.cbr"));
    p.f1->Button6->click();
    QVERIFY(p.dialogs.boxes.isEmpty());
    QCOMPARE(p.f1->ComboBox1->currentText(), QStringLiteral("40M"));
    QCOMPARE(p.f1->ComboBox2->currentText(), QStringLiteral("CW"));
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2009-05-30"));
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("00:17"));
    QCOMPARE(p.f1->UpDown1->position(), 17);
    // The selection goes to the end of the list, which is here a line after the report the fields
    // were read from.
    QCOMPARE(p.f1->ListBox1->selectedRow(), p.f1->ListBox1->count() - 1);
}

// Endings that a plain comparison with the end line would miss. Each must be recognised and taken
// off as a whole.
void SaveLoadTest::newReportsGoBeforeAnotherProgramsEndLine_data() {
    QTest::addColumn<QByteArray>("ending");  // what the file has after its last report
    QTest::newRow("spaces after the end line") << QByteArray("END-OF-LOG:   \r\n");
    QTest::newRow("a tab after the end line") << QByteArray("END-OF-LOG:\t\r\n");
    QTest::newRow("blank lines after the end line") << QByteArray("END-OF-LOG:\r\n\r\n  \r\n");
    QTest::newRow("both, no last line end") << QByteArray("END-OF-LOG: \r\n\r\n ");
}

// A robot stops at the first end line: a report added to a loaded log is saved before
// the one end line, and the rest of the file stays as it was, byte for byte.
void SaveLoadTest::newReportsGoBeforeAnotherProgramsEndLine() {
    QFETCH(QByteArray, ending);
    // Double spaces, a space at the end of a line and fields parted by single spaces are here on
    // purpose: a load that tidied up lines would change these bytes.
    const QByteArray head = "START-OF-LOG: 3.0\r\nCALLSIGN: AA1ZZZ\r\nSOAPBOX:  two  spaces \r\n"
                            "QSO: 7006 CW 2009-05-30 0015 AA1ZZZ 599 2 EF8M 599 34\r\n";
    const QString file = path("aa1zzz.cbr");
    QVERIFY(writeBytes(file, head + ending));
    Program p;
    p.dialogs.chooseFile(file);
    p.f1->Button6->click();
    QCOMPARE(p.f1->ComboBox1->currentText(), QStringLiteral("40M"));
    p.addReport("SP5ZZZ", "1", "OK1ABC", "123");
    const QByteArray added = p.f1->ListBox1->lines().constLast().toLatin1();
    // The new line continues the band and time of the last report, but in this program's own form:
    // 7000 for 40M, not the 7006 of the foreign line, and padded columns.
    QVERIFY(added.startsWith("QSO:  7000 CW 2009-05-30 0015 SP5ZZZ"));
    p.dialogs.chooseFile(file);
    p.dialogs.answer(Answer::Yes);  // replace the file
    p.f1->Button2->click();
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik Cabrillo został zapisany!"));
    // Whatever followed the last report is replaced by a single plain end line, with the new
    // report before it.
    QCOMPARE(readBytes(file), head + added + "\r\nEND-OF-LOG:\r\n");
}

void SaveLoadTest::logKeepsTheEncodingOfItsFile_data() {
    QTest::addColumn<QByteArray>("name");  // "Krüger Łódź" as the file holds it
    QTest::addColumn<QByteArray>("added");  // "Łukasz" as the header dialog adds it
    // The letter d is written as \x64 because a plain d right after the escape would be read as
    // one more hexadecimal digit of it.
    QTest::newRow("UTF-8") << QByteArray("Kr\xc3\xbcger \xc5\x81\xc3\xb3\x64\xc5\xba")
                           << QByteArray("\xc5\x81ukasz");
    QTest::newRow("Windows-1250") << QByteArray("Kr\xfcger \xa3\xf3\x64\x9f") << QByteArray("\xa3ukasz");
}

// A log shows its letters whichever of the two its file is in, and the save writes
// them back as they were, lines added to it too in the file's own encoding.
void SaveLoadTest::logKeepsTheEncodingOfItsFile() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, added);
    const QByteArray head = "START-OF-LOG: 2.0\r\nCONTEST: SP-DX\r\nCALLSIGN: DL1ABC\r\nCATEGORY: SWL\r\n"
                            "NAME: " + name + "\r\nADDRESS: Polna 1\r\n";
    const QByteArray report = "QSO: 14200 PH 2009-05-30 1200 DL1ABC 59 1 SP5ZZZ 59 2\r\n";
    const QString file = path("dl1abc.cbr");
    // The report is in another program's layout, so it also shows below that a line nobody edited
    // goes back unchanged.
    QVERIFY(writeBytes(file, head + report + "END-OF-LOG:\r\n"));
    Program p;
    p.dialogs.chooseFile(file);
    p.f1->Button6->click();
    QVERIFY(p.dialogs.boxes.isEmpty());
    // The fifth line, index 4, is the name. Read in the wrong encoding it would show other letters
    // here.
    QCOMPARE(p.f1->ListBox1->lines().at(4), QStringLiteral("NAME: Krüger Łódź"));

    // The header corrected in the header dialog, a letter beyond ASCII typed in.
    activate(p.f1);
    // The key press below must reach the list, which takes an active window and the focus.
    focusTo(p.f1->ListBox1);
    p.f1->ListBox1->select(4);
    // Return on a header line opens the header dialog with the lines of the log filled in.
    QTest::keyClick(p.f1->ListBox1, Qt::Key_Return);
    QVERIFY(p.f2->isVisible());
    p.f2->Edit2->setFocus();
    // With the old name selected, the typed text replaces it instead of being added to it.
    p.f2->Edit2->selectAll();
    typeText(p.f2->Edit2, QStringLiteral("Łukasz"));
    QTest::mouseClick(p.f2->Button3, Qt::LeftButton);
    QVERIFY(p.f1->ListBox1->lines().contains(QStringLiteral("NAME: Łukasz")));
    p.addReport("SP5ZZZ", "1", "OK1ABC", "123");

    p.dialogs.chooseFile(path("saved.cbr"));
    p.f1->Button2->click();
    QCOMPARE(p.lastBox().text, QStringLiteral("Plik Cabrillo został zapisany!"));
    const QByteArray saved = readBytes(path("saved.cbr"));
    // The typed name is written in the encoding the file was loaded in. The bytes differ between
    // the two rows, although the text typed is the same.
    QVERIFY2(saved.contains("\r\nNAME: " + added + "\r\n"), saved.constData());
    QVERIFY(saved.contains("\r\n" + report));
    // The added report follows in this program's padded columns, beside the foreign line that kept
    // its single spaces.
    QVERIFY(saved.endsWith(" SP5ZZZ        59       1 OK1ABC        59     123 \r\nEND-OF-LOG:\r\n"));

    // Saved again unchanged, loaded again: the same lines, the same bytes.
    Program q;
    q.dialogs.chooseFile(path("saved.cbr"));
    q.f1->Button6->click();
    QCOMPARE(q.f1->ListBox1->lines(), p.f1->ListBox1->lines());
    q.dialogs.chooseFile(path("again.cbr"));
    q.f1->Button2->click();
    // The second window knows nothing of the first file, so it has to find the encoding from
    // saved.cbr alone; equal bytes show that it found the same one.
    QCOMPARE(readBytes(path("again.cbr")), saved);
}

// The Cabrillo 3.0 save writes a UTF-8 log's letters as their base letters, as it
// writes those of a log of its own.
void SaveLoadTest::cabrillo3SaveOfAUtf8Log() {
    const QString file = path("dl1abc.cbr");
    QVERIFY(writeBytes(file, "START-OF-LOG: 2.0\r\nCALLSIGN: DL1ABC\r\nNAME: Kr\xc3\xbcger\r\n"
                             "QSO: 14200 PH 2009-05-30 1200 DL1ABC 59 1 SP5ZZZ 59 2\r\nEND-OF-LOG:\r\n"));
    Program p;
    p.dialogs.chooseFile(file);
    p.f1->Button6->click();
    // Index 3 is the Cabrillo 3.0 entry of the save filter. The file's extension could not tell,
    // as it is .cbr in both formats.
    p.dialogs.chooseFile(path("log3.cbr"), 3);
    p.f1->Button2->click();
    QCOMPARE(p.lastBox().title, QStringLiteral("Informacja"));
    const QByteArray written = readBytes(path("log3.cbr"));
    QVERIFY2(written.contains("\r\nNAME: Kruger\r\n"), written.constData());
}

// Goes through the answers to the question that a load asks while reports are unsaved. Whether the
// list is replaced and whether the log then counts as modified depends on the answer.
void SaveLoadTest::loadAsksBeforeReplacingUnsavedReports() {
    const QString other = path("other.cbr");
    QVERIFY(writeBytes(other, kSavedLog));
    {
        // No, which the question says loses the reports: loads, and the log stays
        // marked as not saved.
        Program p;
        p.writeHeader();
        p.dialogs.answer(Answer::No);
        p.dialogs.chooseFile(other);
        p.f1->Button6->click();
        QCOMPARE(p.dialogs.boxes[0].title, QStringLiteral("Uwaga"));
        QCOMPARE(p.dialogs.boxes[0].text,
                 QStringLiteral("Plik Cabrillo nie został zapisany!\nZapisać go przed wczytaniem innego pliku?\n"
                                "Jeśli nie, niezapisane raporty zostaną utracone."));
        QCOMPARE(p.dialogs.boxes[0].icon, MessageIcon::Question);
        QCOMPARE(p.dialogs.boxes[0].buttons, MessageButtons::YesNoCancel);
        // The three lines of the loaded file have taken the place of the header written above.
        QCOMPARE(p.f1->ListBox1->count(), 3);
        QVERIFY(p.session.LogModified());
    }
    {
        // Yes: saves first, then loads.
        Program p;
        p.writeHeader();
        p.f1->RadioButton2->click();
        const QStringList header = p.f1->ListBox1->lines();
        p.dialogs.answer(Answer::Yes);
        p.dialogs.chooseFile(path("first.cbr"));
        // Two files are queued because two dialogs follow: the first name goes to the save dialog,
        // the second to the open dialog.
        p.dialogs.chooseFile(other);
        p.f1->Button6->click();
        QCOMPARE(p.dialogs.boxes[0].text, QStringLiteral("Cabrillo file is not saved now!\nSave it before another "
                                                         "file is loaded?\nIf not, the reports not saved are lost."));
        QCOMPARE(p.dialogs.boxes[0].title, QStringLiteral("Attention"));
        // One line end for each header line and one for the end line, so the first file holds the
        // whole log as it was before the load.
        QCOMPARE(readBytes(path("first.cbr")).count("\r\n"), header.size() + 1);
        QCOMPARE(p.f1->ListBox1->count(), 3);
        // The save cleared the flag and the load did not set it again, unlike after the answer No.
        QVERIFY(!p.session.LogModified());
    }
    for (const bool cancelledAtTheQuestion : {false, true}) {
        // Yes, then the save is cancelled; or Cancel at once: nothing is loaded.
        Program p;
        p.writeHeader();
        const QStringList header = p.f1->ListBox1->lines();
        p.dialogs.answer(cancelledAtTheQuestion ? Answer::Cancel : Answer::Yes);
        if (!cancelledAtTheQuestion)
            p.dialogs.cancelFileDialog();
        // This file is offered though it must not be used: had the load gone on, it would have
        // found a file and replaced the header.
        p.dialogs.chooseFile(other);
        p.f1->Button6->click();
        QCOMPARE(p.f1->ListBox1->lines(), header);
        // With Cancel no dialog opens at all; with Yes it is the save dialog alone, and the open
        // dialog does not follow its cancelling.
        QCOMPARE(p.dialogs.fileDialogs.size(), cancelledAtTheQuestion ? 0 : 1);
        QVERIFY(p.session.LogModified());
    }
}

// The first open dialog starts without a name. A later one offers the file loaded last, with its
// whole path.
void SaveLoadTest::openDialogOffersTheLastName() {
    Program p;
    QVERIFY(writeBytes(path("a.cbr"), kSavedLog));
    p.dialogs.chooseFile(path("a.cbr"));
    p.f1->Button6->click();
    QCOMPARE(p.dialogs.fileDialogs[0].request.fileName, QString());
    p.dialogs.cancelFileDialog();
    p.f1->Button6->click();
    QCOMPARE(p.dialogs.fileDialogs[1].request.fileName, path("a.cbr"));
}

// Names that differ only in case are one name on Windows and macOS: a log saved as
// sp9xyz.cbr may come back as SP9XYZ.CBR.
void SaveLoadTest::extensionInCapitalsGivesTheCall() {
    Program p;
    QVERIFY(writeBytes(path("SP9XYZ.CBR"), kSavedLog));
    p.dialogs.chooseFile(path("SP9XYZ.CBR"));
    p.f1->Button6->click();
    QVERIFY(p.dialogs.boxes.isEmpty());
    // The extension is found whatever its case, so .CBR is taken off and not left as a part of the
    // call.
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9XYZ"));
    p.dialogs.cancelFileDialog();
    p.f1->Button2->click();
    // The proposal is made from the call anew, in lower case, not copied from the file's name.
    QCOMPARE(p.dialogs.fileDialogs.last().request.fileName, QStringLiteral("sp9xyz.cbr"));
}

// Provides main(), which makes the application object and runs the slots of the class. The
// definition below may follow it, since the class has already declared the method.
QTEST_MAIN(SaveLoadTest)
// A file that is no log, loaded by mistake, may be one line of many megabytes: the list
// draws of it only the characters in view, wherever it is scrolled to.
void SaveLoadTest::veryLongLineDrawsOnlyWhatIsInView() {
    const QString file = path("binary.cbr");
    // 20 << 20 is 20971520 characters, without a line end among them.
    QByteArray content(20 << 20, 'x');
    content += "\r\nQSO: short\r\n";
    QVERIFY(writeBytes(file, content));
    Program p;
    p.dialogs.chooseFile(file);
    p.f1->Button6Click();
    LogListBox *list = p.f1->ListBox1;
    QCOMPARE(list->count(), 2);
    // The model keeps the line in full; it is the drawing, not the data, that is cut down to the
    // view.
    QCOMPARE(list->model().lineLength(0), qsizetype(20 << 20));
    QScrollBar *across = list->horizontalScrollBar();
    // Start, middle and end of the line: the cost must not grow with the distance scrolled.
    for (const int at : {0, across->maximum() / 2, across->maximum()}) {
        across->setValue(at);
        // The count runs on from one paint to the next, so the difference around the grab gives
        // the characters of that paint.
        const qsizetype before = list->paintedCharacters();
        (void)list->viewport()->grab();
        const qsizetype drawn = list->paintedCharacters() - before;
        // More than 0 shows that something was painted at all; the bound of 2000 is generous for
        // one view and tiny beside the 20971520 characters of the line.
        QVERIFY2(drawn > 0 && drawn < 2000, qPrintable(QString::number(drawn)));
    }
}

#include "save_load_test.moc"
