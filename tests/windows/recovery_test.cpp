// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal through the windows: what keeps it, what ends it, and how a
// start takes up the log that a program left unsaved. A program destroyed without
// leaving ends as a crashed one does, as far as its journal is concerned; the tests
// that kill a real program are in recovery_crash_test.cpp.
#include "app/recovery_controller.h"
#include "log_format/log_file.h"
#include "log_format/qso_line.h"
#include "recovery/recovery_recorder.h"
#include "support/file_size_limit.h"
#include "support/program_fixture.h"
#include "support/test_files.h"
#include "ui_text/main_window_texts.h"
#include "ui_text/recovery_texts.h"

#include <QDateTime>
#include <QDir>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

enum class Way { ExitButton, CloseBox };

// What another program did to a loaded file after the program that loaded it died.
enum class LoadedFileAfter { Deleted, OneLineChanged, NoText };

// Runs the event loop until what the last action set off, and what that set off, is done.
void settle() {
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

}  // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(LoadedFileAfter)
Q_DECLARE_METATYPE(ondalog::Answer)
Q_DECLARE_METATYPE(ondalog::Language)

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void noJournalUntilTheLogHoldsUnsavedLines();
    void eachReportIsOnDiskBeforeTheNextKey();
    void restoreGivesBackTheLogAndTheFields_data();
    void restoreGivesBackTheLogAndTheFields();
    void noSetsTheJournalAsideAndStartsEmpty();
    void aSaveEndsTheJournal();
    void exitAnsweredNoEndsTheJournal_data();
    void exitAnsweredNoEndsTheJournal();
    void aLoadedLogNeedsNoJournal();
    void theFirstReportAfterALoadWritesNoCopyOfTheLog_data();
    void theFirstReportAfterALoadWritesNoCopyOfTheLog();
    void newestFirstAndOneRestorePerStart();
    void twoProgramsKeepTheirOwnJournals();
    void aJournalThatGivesNothingIsSetAsideUnasked();
    void aFailingJournalIsToldOnce();
    void aRestoredLastLineWithBadMinutesLeavesTheTimeAsByALoad();
    void aFileNamedAtStartReplacesARestoredLogOnlyWhenLetGo_data();
    void aFileChangedByAnotherProgramIsNamedAtRestoreAndSave_data();
    void aFileChangedByAnotherProgramIsNamedAtRestoreAndSave();
    void aFileNamedAtStartReplacesARestoredLogOnlyWhenLetGo();
    void aLostLoadedFileLeavesTheAddedReportsRestorable_data();
    void aLostLoadedFileLeavesTheAddedReportsRestorable();
    void aLostLoadedFileWithNothingAddedIsToldNotRestored();

private:
    QString folder() const { return m_dir->filePath(QStringLiteral("recovery")); }
    Persistence persistence() const { return {nullptr, folder(), {}}; }
    QStringList journals() const {
        return QDir(folder()).entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
    }
    QStringList liveJournals() const {
        QStringList live = journals();
        live.removeIf([](const QString &name) { return recovery::RecoveryFolder::isSetAside(name); });
        return live;
    }
    // A program that gets a header and reports, then ends without leaving. Its log.
    QStringList unsavedLogOfAProgramThatDied(const QString &call1 = QStringLiteral("SP5ZZZ")) {
        Program p(persistence());
        p.writeHeader();
        p.addReport(call1, "1", "OK1ABC", "017");
        p.f1->ComboBox1->setItemIndex(1);
        p.f1->ComboBox2->setItemIndex(1);
        p.f1->ComboBox2Change();
        p.f1->Edit3->setText(QStringLiteral("23:59"));
        p.addReport("DL2XX", "2", "G4AAA", "115");
        QApplication::processEvents();
        return p.f1->ListBox1->lines();
    }
    QStringList setAside() const {
        QStringList aside = journals();
        aside.removeIf([](const QString &name) { return !recovery::RecoveryFolder::isSetAside(name); });
        return aside;
    }
    // A log file of a header and a few reports, as another session saved it.
    QString writeLoadedFile() const {
        const QString file = m_dir->filePath(QStringLiteral("sp9-1234.cbr"));
        writeLogFile(file, {QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234"),
                            QStringLiteral("NAME: Jan Kowalski"),
                            QStringLiteral("QSO: 14000 PH 2003-04-05 1500 SP5ZZZ        59  001   OK1ABC        59  002"),
                            QStringLiteral("QSO: 14000 PH 2003-04-05 1501 SP6YYY        59  002   OK2BCD        59  003")});
        return file;
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void RecoveryTest::noJournalUntilTheLogHoldsUnsavedLines() {
    Program p(persistence());
    QTest::keyClicks(p.f1->Edit1, "sp9-1234");
    p.f1->RadioButton2->click();
    QApplication::processEvents();
    QCOMPARE(journals(), QStringList());
    p.writeHeader();
    QApplication::processEvents();
    QCOMPARE(journals().size(), 1);
}

// Nothing between the report's Enter and the next key gives the event loop a turn: the
// journal must hold the report by the time the key reaches its field.
void RecoveryTest::eachReportIsOnDiskBeforeTheNextKey() {
    Program p(persistence());
    p.writeHeader();
    QApplication::processEvents();
    const QString journal = QDir(folder()).filePath(journals()[0]);
    QStringList onDiskAtKey;
    const auto keyDown = p.f1->Edit4->onKeyDown;
    p.f1->Edit4->onKeyDown = [&](int key, Qt::KeyboardModifiers shift) {
        onDiskAtKey = recovery::replayJournal(readBytes(journal))->lines;
        keyDown(key, shift);
    };
    focusTo(p.f1->Edit4);
    for (const char *text : {"sp5zzz", "1", "ok1abc", "017"}) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), p.f1->Edit4);
    const QStringList afterReport = p.f1->ListBox1->lines();
    QTest::keyClick(p.f1->Edit4, Qt::Key_D);
    QCOMPARE(onDiskAtKey, afterReport);
}

void RecoveryTest::restoreGivesBackTheLogAndTheFields_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Polish") << Language::Polish;
    QTest::newRow("English") << Language::English;
}

void RecoveryTest::restoreGivesBackTheLogAndTheFields() {
    QFETCH(Language, language);
    const QStringList lines = unsavedLogOfAProgramThatDied();
    QCOMPARE(liveJournals().size(), 1);
    const QString orphan = QDir(folder()).filePath(liveJournals()[0]);
    const std::optional<recovery::ReplayedLog> onDisk = recovery::replayJournal(readBytes(orphan));
    QVERIFY(onDisk);

    Program p(persistence());
    if (language == Language::English)
        p.f1->RadioButton2->click();
    p.dialogs.answer(Answer::Yes);
    p.program->offerRecovery();

    QCOMPARE(p.dialogs.boxes.size(), 1);
    const QString when =
        QDateTime::fromMSecsSinceEpoch(onDisk->lastChangeMs).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    const ShownBox &box = p.lastBox();
    QCOMPARE(box.title, recovery_text::kRestoreQuestion.title.in(language));
    QCOMPARE(box.text, recovery_text::kRestoreQuestion.text.in(language).arg(when));
    QVERIFY(box.text.contains(when));
    QCOMPARE(box.icon, MessageIcon::Question);
    QCOMPARE(box.buttons, MessageButtons::YesNo);

    QCOMPARE(p.f1->ListBox1->lines(), lines);
    QCOMPARE(logFileBytes(p.f1->ListBox1->lines()), logFileBytes(lines));
    QCOMPARE(p.f1->ListBox1->selectedRow(), int(lines.size()) - 1);
    QVERIFY(p.session.HeaderWritten());
    QVERIFY(p.session.LogModified());
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9-1234"));
    QVERIFY(p.f1->Edit1->isReadOnly());
    // As a load: band, mode, date and time from the last report.
    QCOMPARE(p.f1->ComboBox1->itemIndex(), 1);
    QCOMPARE(p.f1->ComboBox2->itemIndex(), 1);
    QCOMPARE(p.f1->Edit7->text(), QStringLiteral("599"));
    QCOMPARE(p.f1->Edit2->text(), QStringLiteral("2003-04-05"));
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("23:59"));
    QCOMPARE(p.f1->UpDown1->position(), 59);
    QCOMPARE(QApplication::focusWidget(), p.f1->Edit4);
    // The log moved to this program's journal; the old one is gone.
    QVERIFY(!QFile::exists(orphan));
    QCOMPARE(liveJournals().size(), 1);
    QCOMPARE(recovery::replayJournal(readBytes(QDir(folder()).filePath(liveJournals()[0])))->lines, lines);
    // The header is edited, not written a second time; reports go on where they stopped.
    p.f1->Button1->click();
    QVERIFY(p.f2->editsHeader());
    QCOMPARE(p.f2->Edit1->text(), QStringLiteral("SP9-1234"));
    p.f2->Button1->click();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.f1->ListBox1->lines(), lines);
    p.addReport("HA5X", "3", "S51A", "042");
    QCOMPARE(p.f1->ListBox1->count(), lines.size() + 1);
}

void RecoveryTest::noSetsTheJournalAsideAndStartsEmpty() {
    unsavedLogOfAProgramThatDied();
    const QString orphan = QDir(folder()).filePath(liveJournals()[0]);
    const QByteArray bytes = readBytes(orphan);
    {
        Program p(persistence());
        p.dialogs.answer(Answer::No);
        p.program->offerRecovery();
        QCOMPARE(p.dialogs.boxes.size(), 1);
        QCOMPARE(p.f1->ListBox1->count(), 0);
        QVERIFY(!p.session.HeaderWritten());
        QVERIFY(!p.session.LogModified());
        QVERIFY(!QFile::exists(orphan));
        const QStringList all = journals();
        QCOMPARE(all.size(), 1);
        QVERIFY(recovery::RecoveryFolder::isSetAside(all[0]));
        QVERIFY(all[0].startsWith(QFileInfo(orphan).completeBaseName() + QStringLiteral("-set-aside-")));
        QCOMPARE(readBytes(QDir(folder()).filePath(all[0])), bytes);
    }
    Program again(persistence());
    again.program->offerRecovery();
    QVERIFY(again.dialogs.boxes.isEmpty());
    QCOMPARE(journals().size(), 1);
}

void RecoveryTest::aSaveEndsTheJournal() {
    Program p(persistence());
    p.writeHeader();
    p.addReport("SP5ZZZ", "1", "OK1ABC", "017");
    QApplication::processEvents();
    QCOMPARE(journals().size(), 1);
    p.dialogs.chooseFile(m_dir->filePath(QStringLiteral("log.cbr")));
    QTest::mouseClick(p.f1->Button2, Qt::LeftButton);
    QApplication::processEvents();
    QVERIFY(!p.session.LogModified());
    QCOMPARE(journals(), QStringList());
    // A cancelled save ends nothing.
    p.addReport("DL2XX", "2", "G4AAA", "115");
    QApplication::processEvents();
    QCOMPARE(journals().size(), 1);
    p.dialogs.cancelFileDialog();
    QTest::mouseClick(p.f1->Button2, Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(journals().size(), 1);
    QCOMPARE(recovery::replayJournal(readBytes(QDir(folder()).filePath(journals()[0])))->lines,
             p.f1->ListBox1->lines());
}

void RecoveryTest::exitAnsweredNoEndsTheJournal_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("Exit button") << Way::ExitButton;
    QTest::newRow("close box") << Way::CloseBox;
}

void RecoveryTest::exitAnsweredNoEndsTheJournal() {
    QFETCH(Way, way);
    {
        Program p(persistence());
        p.writeHeader();
        p.addReport("SP5ZZZ", "1", "OK1ABC", "017");
        QApplication::processEvents();
        QCOMPARE(journals().size(), 1);
        QSignalSpy ended(p.f1, &TForm1::programEndRequested);
        p.dialogs.answer(Answer::No);
        if (way == Way::ExitButton)
            QTest::mouseClick(p.f1->Button5, Qt::LeftButton);
        else
            p.f1->close();
        QCOMPARE(ended.count(), 1);
        QApplication::processEvents();
        QCOMPARE(journals(), QStringList());
    }
    Program next(persistence());
    next.program->offerRecovery();
    QVERIFY(next.dialogs.boxes.isEmpty());
}

void RecoveryTest::aLoadedLogNeedsNoJournal() {
    const QString file = m_dir->filePath(QStringLiteral("sp9-1234.cbr"));
    QVERIFY(writeBytes(file, "START-OF-LOG: 2.0\r\nQSO:  3510 CW 2004-12-31 2359 SP5ZZZ        599      1 OK1ABC        599    123 \r\nEND-OF-LOG:\r\n"));
    Program p(persistence());
    p.dialogs.chooseFile(file);
    QTest::mouseClick(p.f1->Button6, Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(p.f1->ListBox1->count(), 2);
    QCOMPARE(journals(), QStringList());
    p.addReport("DL2XX", "2", "G4AAA", "115");
    QApplication::processEvents();
    QCOMPARE(journals().size(), 1);
    // Read as a restore reads it: the journal may name the loaded file for its lines.
    const auto log = recovery::replayJournal(readBytes(QDir(folder()).filePath(journals()[0])),
                                             recovery::rereadLoadedFile);
    QCOMPARE(log->lines, p.f1->ListBox1->lines());
    QCOMPARE(log->fields.swlCall, QStringLiteral("SP9-1234"));
    QVERIFY(log->fields.headerWritten);
}

void RecoveryTest::theFirstReportAfterALoadWritesNoCopyOfTheLog_data() {
    QTest::addColumn<bool>("fileBytesIn");
    QTest::newRow("ended before the file's bytes are in") << false;
    QTest::newRow("ended once they are in, the file deleted") << true;
}

// The first report after a load costs what any report costs, at any length of the log:
// the journal names the loaded file instead of holding a copy of the log, and takes in
// the file's bytes afterwards. Either way a start gives the log back.
void RecoveryTest::theFirstReportAfterALoadWritesNoCopyOfTheLog() {
    QFETCH(bool, fileBytesIn);
    QStringList loaded{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234")};
    for (int i = 0; i < 2000; ++i) {
        Report r;
        r.date = QStringLiteral("2003-04-05");
        r.time = QStringLiteral("%1:%2").arg(i / 60 % 24, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0'));
        r.call1 = {QStringLiteral("DL%1A").arg(i), QStringLiteral("59"), QString::number(i + 1)};
        r.call2 = {QStringLiteral("G%1B").arg(i), QStringLiteral("59"), QString::number(i + 2)};
        loaded << composeQsoLine(r);
    }
    const QString file = m_dir->filePath(QStringLiteral("sp9-1234.cbr"));
    writeLogFile(file, loaded);
    QStringList lines;
    {
        Program p(persistence());
        p.dialogs.chooseFile(file);
        QTest::mouseClick(p.f1->Button6, Qt::LeftButton);
        QCOMPARE(p.f1->ListBox1->count(), loaded.size());
        qint64 journalAtKey = -1;
        const auto keyDown = p.f1->Edit4->onKeyDown;
        p.f1->Edit4->onKeyDown = [&](int key, Qt::KeyboardModifiers shift) {
            if (liveJournals().size() == 1)
                journalAtKey = QFileInfo(QDir(folder()).filePath(liveJournals()[0])).size();
            keyDown(key, shift);
        };
        QCOMPARE(QApplication::focusWidget(), p.f1->Edit4);
        for (const char *text : {"sp5zzz", "1", "ok1abc", "017"}) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QTest::keyClick(p.f1->Edit4, Qt::Key_D);
        QVERIFY(journalAtKey > 0);
        QVERIFY2(journalAtKey < 1024, qPrintable(QString::number(journalAtKey)));
        lines = p.f1->ListBox1->lines();
        QCOMPARE(lines.size(), loaded.size() + 1);
        if (fileBytesIn) {
            const QString journal = QDir(folder()).filePath(liveJournals()[0]);
            QTRY_VERIFY(QFileInfo(journal).size() > QFileInfo(file).size());
            QVERIFY(QFile::remove(file));
        }
    }  // ends as a crashed program ends
    Program p(persistence());
    p.dialogs.answer(Answer::Yes);
    p.program->offerRecovery();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.f1->ListBox1->lines(), lines);
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9-1234"));
}

void RecoveryTest::newestFirstAndOneRestorePerStart() {
    const QStringList older = unsavedLogOfAProgramThatDied(QStringLiteral("OLD1"));
    QTest::qWait(20);
    const QStringList newer = unsavedLogOfAProgramThatDied(QStringLiteral("NEW1"));
    QCOMPARE(liveJournals().size(), 2);
    {
        Program p(persistence());
        p.dialogs.answer(Answer::Yes);
        p.program->offerRecovery();
        QCOMPARE(p.dialogs.boxes.size(), 1);  // the older waits for the next start
        QCOMPARE(p.f1->ListBox1->lines(), newer);
        p.dialogs.answer(Answer::No);
        QTest::mouseClick(p.f1->Button5, Qt::LeftButton);  // leaves it unsaved
    }
    QCOMPARE(liveJournals().size(), 1);
    Program p(persistence());
    p.dialogs.answer(Answer::Yes);
    p.program->offerRecovery();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.f1->ListBox1->lines(), older);
}

void RecoveryTest::twoProgramsKeepTheirOwnJournals() {
    Program first(persistence());
    Program second(persistence());
    first.writeHeader(QStringLiteral("SP1AAA"));
    second.writeHeader(QStringLiteral("SP2BBB"));
    first.addReport("SP5ZZZ", "1", "OK1ABC", "017");
    QApplication::processEvents();
    QCOMPARE(liveJournals().size(), 2);
    QList<QStringList> logs;
    for (const QString &name : liveJournals())
        logs << recovery::replayJournal(readBytes(QDir(folder()).filePath(name)))->lines;
    QVERIFY(logs.contains(first.f1->ListBox1->lines()));
    QVERIFY(logs.contains(second.f1->ListBox1->lines()));
    // A third start while both run finds no journal left behind.
    Program third(persistence());
    third.program->offerRecovery();
    QVERIFY(third.dialogs.boxes.isEmpty());
    QCOMPARE(liveJournals().size(), 2);
}

void RecoveryTest::aJournalThatGivesNothingIsSetAsideUnasked() {
    QVERIFY(QDir().mkpath(folder()));
    const QString broken = QDir(folder()).filePath(QStringLiteral("ondalog-broken.journal"));
    const QByteArray cut("Ondalog journal\n\x01\0\0\0 cut", 24);
    QVERIFY(writeBytes(broken, cut));
    Program p(persistence());
    p.program->offerRecovery();
    QVERIFY(!QFile::exists(broken));
    QCOMPARE(journals().size(), 1);
    QVERIFY(recovery::RecoveryFolder::isSetAside(journals()[0]));
    QCOMPARE(readBytes(QDir(folder()).filePath(journals()[0])), cut);
    // Not asked about, but told where it is kept.
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().title, recovery_text::kUnreadableKept.title.in(Language::Polish));
    QCOMPARE(p.lastBox().text, recovery_text::kUnreadableKept.text.in(Language::Polish)
                                   .arg(QDir::toNativeSeparators(QDir(folder()).filePath(journals()[0]))));
    QCOMPARE(p.lastBox().icon, MessageIcon::Warning);
}

void RecoveryTest::aFailingJournalIsToldOnce() {
#ifndef Q_OS_UNIX
    QSKIP("a file size limit is a Unix resource limit (RLIMIT_FSIZE); on Windows, test_recovery's "
          "RecoveryJournalTest.OnAFullDiskFailedWritesLeaveTheJournalAsItWas fills a small disk instead");
#else
    Program p(persistence());
    p.writeHeader();
    QApplication::processEvents();
    const QString journal = QDir(folder()).filePath(journals()[0]);
    const QStringList header = p.f1->ListBox1->lines();
    {
        FileSizeLimit limit(QFileInfo(journal).size() + 10);
        p.addReport("SP5ZZZ", "1", "OK1ABC", "017");
        settle();
        QCOMPARE(p.dialogs.boxes.size(), 1);
        QCOMPARE(p.lastBox().title, QStringLiteral("Uwaga"));
        QCOMPARE(p.lastBox().icon, MessageIcon::Warning);
        QVERIFY(p.lastBox().text.startsWith(QStringLiteral("Nie można zapisać pliku odzyskiwania:\n") +
                                            QDir::toNativeSeparators(journal)));
        p.addReport("DL2XX", "2", "G4AAA", "115");
        settle();
        QCOMPARE(p.dialogs.boxes.size(), 1);
    }
    QCOMPARE(recovery::replayJournal(readBytes(journal))->lines, header);
    QCOMPARE(p.f1->ListBox1->count(), header.size() + 2);
    p.addReport("HA5X", "3", "S51A", "042");
    settle();
    QCOMPARE(recovery::replayJournal(readBytes(journal))->lines, p.f1->ListBox1->lines());
    QCOMPARE(p.dialogs.boxes.size(), 1);
#endif
}

void RecoveryTest::aRestoredLastLineWithBadMinutesLeavesTheTimeAsByALoad() {
    const QStringList lines{QStringLiteral("START-OF-LOG: 2.0"),
                            QStringLiteral("QSO: 21000 CW 2004-12-31 23xx SP5ZZZ        599      1")};
    {
        recovery::RecoveryFolder place(folder());
        std::unique_ptr<recovery::ClaimedJournal> claimed = place.claimNew();
        recovery::RecoveryJournal journal(claimed->path());
        QVERIFY(journal.rewrite(QDateTime::currentMSecsSinceEpoch(), {true, false, QStringLiteral("SP9")}, lines));
    }
    Program p(persistence());
    p.dialogs.answer(Answer::Yes);
    p.program->offerRecovery();
    QCOMPARE(p.dialogs.boxes.size(), 1);  // the question alone
    QCOMPARE(p.f1->ListBox1->lines(), lines);
    QCOMPARE(p.f1->ComboBox1->itemIndex(), 4);
    QCOMPARE(p.f1->Edit3->text(), QStringLiteral("15:00"));
    QVERIFY(p.session.HeaderWritten() && p.session.LogModified());
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9"));
    QVERIFY(!p.f1->Edit1->isReadOnly());
}

void RecoveryTest::aFileNamedAtStartReplacesARestoredLogOnlyWhenLetGo_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Cancel keeps the restored log") << Answer::Cancel;
    QTest::newRow("No lets it go") << Answer::No;
    QTest::newRow("Yes saves it first") << Answer::Yes;
}

// A start with a file named (a double-click) after a crash: the restored log gives way
// to the file only once it is saved, or let go at a question that says it is lost then.
void RecoveryTest::aFileNamedAtStartReplacesARestoredLogOnlyWhenLetGo() {
    QFETCH(Answer, answer);
    const QStringList restored = unsavedLogOfAProgramThatDied();
    const QString named = m_dir->filePath(QStringLiteral("sp9-1234.cbr"));
    const QStringList namedLines{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234")};
    writeLogFile(named, namedLines);
    const QString saved = m_dir->filePath(QStringLiteral("restored.cbr"));
    {
        Program p(persistence());
        p.dialogs.answer(Answer::Yes);  // restore
        p.dialogs.answer(answer);
        p.dialogs.chooseFile(saved);
        // As main() starts a program with a file named.
        p.program->offerRecovery();
        p.program->loadLogNamedAtStart(named);
        settle();

        QVERIFY(p.dialogs.boxes.size() >= 2);
        const ShownBox &question = p.dialogs.boxes[1];
        QCOMPARE(question.text, main_window_text::kNotSavedBeforeLoad.text.polish);
        QVERIFY(question.text.contains(QStringLiteral("zostaną utracone")));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
        if (answer == Answer::Cancel) {
            QCOMPARE(p.f1->ListBox1->lines(), restored);
            QVERIFY(p.session.LogModified());
            QCOMPARE(liveJournals().size(), 1);
            QCOMPARE(recovery::replayJournal(readBytes(QDir(folder()).filePath(liveJournals()[0])))->lines,
                     restored);
        } else {
            QCOMPARE(p.f1->ListBox1->lines(), namedLines);
        }
        if (answer == Answer::Yes) {
            QCOMPARE(readLogFile(saved), restored);
            QVERIFY(!p.session.LogModified());
            QCOMPARE(liveJournals(), QStringList());
        } else {
            QVERIFY(!QFile::exists(saved));
        }
    }  // ends as a crashed program ends
    if (answer != Answer::Cancel)
        return;
    Program again(persistence());
    again.dialogs.answer(Answer::Yes);
    again.program->offerRecovery();
    QCOMPARE(again.f1->ListBox1->lines(), restored);
}

void RecoveryTest::aFileChangedByAnotherProgramIsNamedAtRestoreAndSave_data() {
    QTest::addColumn<bool>("changedByAnother");
    QTest::newRow("another program saved the file since") << true;
    QTest::newRow("the file as the log left it") << false;
}

// Program A saves X and adds reports; program B loads X, adds one and saves X; A dies.
// The restore question names X and whether it changed since A's save, and a save of the
// restored log over X says that B's lines would go, instead of the plain question.
void RecoveryTest::aFileChangedByAnotherProgramIsNamedAtRestoreAndSave() {
    QFETCH(bool, changedByAnother);
    const QString x = m_dir->filePath(QStringLiteral("sp9-1234.cbr"));
    const QString shownX = QDir::toNativeSeparators(x);
    QStringList logOfA;
    {
        Program a(persistence());
        a.writeHeader();
        a.addReport("SP5ZZZ", "1", "OK1ABC", "017");
        a.dialogs.chooseFile(x);
        a.f1->Button2->click();
        QVERIFY(!a.session.LogModified());
        a.addReport("DL2XX", "2", "G4AAA", "115");
        settle();
        logOfA = a.f1->ListBox1->lines();
        if (changedByAnother) {
            QTest::qWait(20);  // a later time of change, whatever the file system keeps
            Program b;
            b.dialogs.chooseFile(x);
            b.f1->Button6->click();
            b.addReport("HA5X", "3", "S51A", "042");
            b.dialogs.chooseFile(x);
            b.dialogs.answer(Answer::Yes);  // its own file, as it loaded it: the plain question
            b.f1->Button2->click();
            QCOMPARE(b.lastBox().text, QStringLiteral("Plik Cabrillo został zapisany!"));
            QCOMPARE(b.dialogs.boxes.first().text, QStringLiteral("Plik o tej nazwie już istnieje!\nZastąpić go?"));
        }
    }  // A ends as a crashed program ends
    const QByteArray xBeforeRestore = readBytes(x);
    const QString orphan = QDir(folder()).filePath(liveJournals().value(0));
    const std::optional<recovery::ReplayedLog> onDisk = recovery::replayJournal(readBytes(orphan));
    QVERIFY(onDisk);
    QCOMPARE(onDisk->fields.file.path, x);

    Program p(persistence());
    p.dialogs.answer(Answer::Yes);
    p.program->offerRecovery();
    QCOMPARE(p.f1->ListBox1->lines(), logOfA);
    QCOMPARE(p.dialogs.boxes.size(), 1);
    const QString when = QDateTime::fromMSecsSinceEpoch(onDisk->lastChangeMs).toString(recovery_text::kTimeFormat);
    const QString changedAt = QFileInfo(x).lastModified().toString(recovery_text::kTimeFormat);
    const QString question =
        changedByAnother ? recovery_text::kRestoreQuestionFileChanged.text.polish.arg(when, shownX, changedAt)
                         : recovery_text::kRestoreQuestionOfFile.text.polish.arg(when, shownX);
    QCOMPARE(p.lastBox().text, question);
    QVERIFY(p.lastBox().text.contains(u'\n' + shownX + u'\n'));

    // Saved over X: Cancel at the question keeps X as it is.
    p.dialogs.chooseFile(x);
    p.dialogs.answer(Answer::Cancel);
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.boxes.size(), 2);
    const QString replaceQuestion =
        changedByAnother ? main_window_text::kFileChangedSince.text.polish.arg(shownX, changedAt)
                         : main_window_text::kFileExists.text.polish;
    QCOMPARE(p.lastBox().text, replaceQuestion);
    QCOMPARE(p.lastBox().icon, MessageIcon::Warning);
    QCOMPARE(p.lastBox().buttons, MessageButtons::YesNoCancel);
    QCOMPARE(readBytes(x), xBeforeRestore);
    QVERIFY(p.session.LogModified());
    // Yes, knowingly: X is the restored log, and a later save asks plainly again.
    p.dialogs.chooseFile(x);
    p.dialogs.answer(Answer::Yes);
    p.f1->Button2->click();
    QCOMPARE(readLogFile(x), logOfA);
    p.addReport("OH2BH", "4", "ES5Q", "7");
    p.dialogs.chooseFile(x);
    p.dialogs.answer(Answer::Yes);
    p.f1->Button2->click();
    QCOMPARE(p.dialogs.boxes.at(p.dialogs.boxes.size() - 2).text, main_window_text::kFileExists.text.polish);
}

void RecoveryTest::aLostLoadedFileLeavesTheAddedReportsRestorable_data() {
    QTest::addColumn<LoadedFileAfter>("after");
    QTest::addColumn<Language>("language");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("one line changed, Polish, Yes") << LoadedFileAfter::OneLineChanged << Language::Polish << Answer::Yes;
    QTest::newRow("one line changed, English, No") << LoadedFileAfter::OneLineChanged << Language::English << Answer::No;
    QTest::newRow("deleted, Polish, No") << LoadedFileAfter::Deleted << Language::Polish << Answer::No;
    QTest::newRow("deleted, English, Yes") << LoadedFileAfter::Deleted << Language::English << Answer::Yes;
    QTest::newRow("no text in its place, English, Yes") << LoadedFileAfter::NoText << Language::English << Answer::Yes;
}

// A program died after adding a report to a loaded log, before the file's bytes were
// in its journal, and the file then changed so that it no longer gives the lines
// loaded. The start offers what is left: the file as it is now, when it still holds a
// log, and after it the reports added, saying so; the journal is kept aside whatever
// the answer.
void RecoveryTest::aLostLoadedFileLeavesTheAddedReportsRestorable() {
    QFETCH(LoadedFileAfter, after);
    QFETCH(Language, language);
    QFETCH(Answer, answer);
    const QString file = writeLoadedFile();
    QStringList changed;
    {
        Program p(persistence());
        p.dialogs.chooseFile(file);
        QTest::mouseClick(p.f1->Button6, Qt::LeftButton);
        p.addReport("DL2XX", "3", "G4AAA", "004");
        p.addReport("HA5X", "4", "S51A", "005");
        changed = p.f1->ListBox1->lines().mid(5);
        QCOMPARE(changed.size(), 2);
    }  // ends as a crashed program ends, its journal naming the file
    QCOMPARE(liveJournals().size(), 1);
    const QByteArray journal = readBytes(QDir(folder()).filePath(liveJournals()[0]));
    const std::optional<recovery::ReplayedLog> onDisk = recovery::replayJournal(journal, recovery::rereadLoadedFile);
    QVERIFY(onDisk);
    QCOMPARE(onDisk->lostFile, QString());  // the file still gives its log
    QStringList fileNow;
    if (after == LoadedFileAfter::Deleted) {
        QVERIFY(QFile::remove(file));
    } else if (after == LoadedFileAfter::OneLineChanged) {
        QStringList lines = readLogFile(file);
        lines[3].replace(QStringLiteral("001"), QStringLiteral("007"));
        lines << QStringLiteral("SOAPBOX: another program's");
        writeLogFile(file, lines);
        fileNow = lines;
    } else {
        QVERIFY(writeBytes(file, QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16)));
    }

    Program p(persistence());
    if (language == Language::English)
        p.f1->RadioButton2->click();
    p.dialogs.answer(answer);
    p.program->offerRecovery();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    const ShownBox &box = p.lastBox();
    QCOMPARE(box.title, recovery_text::kRestoreQuestion.title.in(language));
    QCOMPARE(box.icon, MessageIcon::Question);
    QCOMPARE(box.buttons, MessageButtons::YesNo);
    QCOMPARE(liveJournals().size(), answer == Answer::Yes ? 1 : 0);
    QCOMPARE(setAside().size(), 1);
    const QString kept = QDir(folder()).filePath(setAside()[0]);
    QCOMPARE(readBytes(kept), journal);
    const QString when = QDateTime::fromMSecsSinceEpoch(onDisk->lastChangeMs).toString(recovery_text::kTimeFormat);
    const QString shownFile = QDir::toNativeSeparators(file);
    const QString shownKept = QDir::toNativeSeparators(kept);
    const QString question =
        after == LoadedFileAfter::OneLineChanged
            ? recovery_text::kRestoreQuestionOverChangedFile.text.in(language).arg(
                  when, shownFile, QString::number(fileNow.size()), QStringLiteral("2"), shownKept)
            : recovery_text::kRestoreQuestionWithoutFile.text.in(language).arg(when, shownFile, QStringLiteral("2"),
                                                                                 shownKept);
    QCOMPARE(box.text, question);

    if (answer == Answer::No) {
        QCOMPARE(p.f1->ListBox1->count(), 0);
        QVERIFY(!p.session.LogModified());
        return;
    }
    QCOMPARE(p.f1->ListBox1->lines(), fileNow + changed);
    QVERIFY(p.session.LogModified());
    QVERIFY(p.session.HeaderWritten());
    QCOMPARE(p.f1->Edit1->text(), QStringLiteral("SP9-1234"));
    QCOMPARE(recovery::replayJournal(readBytes(QDir(folder()).filePath(liveJournals()[0])))->lines,
             p.f1->ListBox1->lines());
    if (after == LoadedFileAfter::OneLineChanged) {
        // The log holds the file as it is now: a save over it asks the plain question.
        p.dialogs.chooseFile(file);
        p.dialogs.answer(Answer::Cancel);
        p.f1->Button2->click();
        QCOMPARE(p.lastBox().text, main_window_text::kFileExists.text.in(language));
    }
}

// Nothing of its own is left when the changes after the load only deleted loaded
// lines: the start says that the log cannot be restored, and keeps the journal.
void RecoveryTest::aLostLoadedFileWithNothingAddedIsToldNotRestored() {
    const QString file = writeLoadedFile();
    {
        Program p(persistence());
        p.dialogs.chooseFile(file);
        QTest::mouseClick(p.f1->Button6, Qt::LeftButton);
        focusTo(p.f1->ListBox1);
        p.f1->ListBox1->select(4);
        p.dialogs.answer(Answer::Yes);
        QTest::keyClick(p.f1->ListBox1, Qt::Key_Delete);
        QCOMPARE(p.f1->ListBox1->count(), 4);
        QVERIFY(p.session.LogModified());
    }
    QVERIFY(QFile::remove(file));
    Program p(persistence());
    p.dialogs.answer(Answer::Yes);
    p.program->offerRecovery();
    QCOMPARE(p.dialogs.boxes.size(), 1);
    QCOMPARE(p.lastBox().title, recovery_text::kLoadedFileLost.title.polish);
    QCOMPARE(p.lastBox().buttons, MessageButtons::Ok);
    QVERIFY2(p.lastBox().text.startsWith(recovery_text::kLoadedFileLost.text.polish.section(u'%', 0, 0)),
             qPrintable(p.lastBox().text));
    QCOMPARE(p.f1->ListBox1->count(), 0);
    QCOMPARE(setAside().size(), 1);
}

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
