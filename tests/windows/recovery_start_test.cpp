// SPDX-License-Identifier: GPL-3.0-or-later
// What a start shows of the logs that programs left unsaved when their recovery files
// are out of the ordinary: a recovery folder that takes nothing new, recovery files
// that cannot be read or are damaged part way. Nothing is lost without a word.
#include "app/recovery_controller.h"
#include "recovery/recovery_journal.h"
#include "support/program_fixture.h"
#include "support/real_failures.h"
#include "support/test_files.h"
#include "ui_text/recovery_texts.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QRadioButton>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace ondalog;
using namespace ondalog::testing;

namespace {

enum class Unwritable { ReadOnlyFolder, FullDisk };

void settle() {
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

QString timeOf(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms).toString(recovery_text::kTimeFormat);
}

#ifndef Q_OS_WIN
// Leaves the lock file of a journal as a program that is gone leaves it: a child
// process takes the lock and ends without letting it go.
bool leaveLockOfAProgramThatIsGone(const QString &journalPath) {
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(journalPath + QStringLiteral(".lock"));
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && QFile::exists(journalPath + QStringLiteral(".lock"));
}
#endif

}  // namespace

Q_DECLARE_METATYPE(Unwritable)
Q_DECLARE_METATYPE(ondalog::Language)

class RecoveryStartTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Readable to the unprivileged user a read-only folder is tried as.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                         QFile::ExeGroup));
    }
    void cleanup() {
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void aFolderThatTakesNothingNewStillOffersTheLog_data();
    void aFolderThatTakesNothingNewStillOffersTheLog();
    void aRestoreStoppedByADamagedRecordSaysHowFarItGot_data();
    void aRestoreStoppedByADamagedRecordSaysHowFarItGot();

private:
    QString folder() const { return m_dir->filePath(QStringLiteral("recovery")); }
    Persistence persistence() const { return {nullptr, folder(), {}}; }
    QStringList journals() const {
        return QDir(folder()).entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
    }
    // The journal of a program that got a header and a report and is gone. Its log.
    QStringList unsavedLogOfAProgramThatIsGone(QString *journal) {
        Program p(persistence());
        p.writeHeader();
        p.addReport("SP5ZZZ", "1", "OK1ABC", "017");
        settle();
        const QStringList names = journals();
        if (names.size() == 1)
            *journal = QDir(folder()).filePath(names[0]);
        return p.f1->ListBox1->lines();
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void RecoveryStartTest::aFolderThatTakesNothingNewStillOffersTheLog_data() {
    QTest::addColumn<Unwritable>("unwritable");
    QTest::addColumn<Language>("language");
    QTest::newRow("read-only folder, Polish") << Unwritable::ReadOnlyFolder << Language::Polish;
    QTest::newRow("read-only folder, English") << Unwritable::ReadOnlyFolder << Language::English;
    QTest::newRow("full disk, Polish") << Unwritable::FullDisk << Language::Polish;
}

// The log is offered and restored all the same; its recovery file stays where it is,
// and the listener is told that it does and why the new data is not protected.
void RecoveryStartTest::aFolderThatTakesNothingNewStillOffersTheLog() {
#ifdef Q_OS_WIN
    QSKIP("the folder is made unwritable by dropping root's privileges and the disk full by "
          "RLIMIT_FSIZE, and the program that is gone is a fork()ed child: all Unix only");
#else
    QFETCH(Unwritable, unwritable);
    QFETCH(Language, language);
    QString journal;
    const QStringList lines = unsavedLogOfAProgramThatIsGone(&journal);
    QVERIFY(!journal.isEmpty());
    QVERIFY(leaveLockOfAProgramThatIsGone(journal));
    const QByteArray bytes = readBytes(journal);

    std::unique_ptr<WithoutRootPrivileges> unprivileged;
    std::unique_ptr<FileSizeLimit> full;
    if (unwritable == Unwritable::ReadOnlyFolder) {
        // The journal and its lock, which the unprivileged user reads, are readable to
        // him whatever the umask they were made under.
        for (const QFileInfo &file : QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::setPermissions(file.filePath(), file.permissions() | QFile::ReadGroup |
                                                               QFile::ReadOther));
        QVERIFY(chmod(QFile::encodeName(folder()).constData(), 0555) == 0);
        unprivileged = std::make_unique<WithoutRootPrivileges>();
        QVERIFY(unprivileged->active());
    } else {
        full = std::make_unique<FileSizeLimit>(0);
        QVERIFY(full->active());
    }
    {
        Program p(persistence());
        if (language == Language::English)
            p.f1->RadioButton2->click();
        p.dialogs.answer(Answer::Yes);
        p.program->offerRecovery();
        settle();

        QCOMPARE(p.f1->ListBox1->lines(), lines);
        QVERIFY(p.session.LogModified());
        QCOMPARE(p.dialogs.boxes.size(), 3);
        QCOMPARE(p.dialogs.boxes[0].title, recovery_text::kRestoreQuestion.title.in(language));
        const ShownBox &kept = p.dialogs.boxes[1];
        QCOMPARE(kept.text, recovery_text::kRestoredJournalKept.text.in(language).arg(
                                QDir::toNativeSeparators(journal)));
        QCOMPARE(kept.icon, MessageIcon::Warning);
        const ShownBox &unprotected = p.dialogs.boxes[2];
        QCOMPARE(unprotected.title, recovery_text::kJournalUnwritable.title.in(language));
        // Why, wholly in the language of the window.
        QCOMPARE(unprotected.text, recovery_text::kJournalUnwritable.text.in(language).arg(
                                       QDir::toNativeSeparators(folder()) + QStringLiteral(": ") +
                                       recovery_text::kCannotCreateLockFile.in(language)));
        if (language == Language::Polish)
            QVERIFY2(!unprotected.text.contains(QStringLiteral("cannot")), qPrintable(unprotected.text));
    }
    full.reset();
    unprivileged.reset();
    QCOMPARE(readBytes(journal), bytes);
    // Offered again by a start that can write the folder.
    QVERIFY(chmod(QFile::encodeName(folder()).constData(), 0755) == 0);
    Program next(persistence());
    next.dialogs.answer(Answer::Yes);
    next.program->offerRecovery();
    QCOMPARE(next.dialogs.boxes.size(), 1);
    QCOMPARE(next.f1->ListBox1->lines(), lines);
#endif
}

void RecoveryStartTest::aRestoreStoppedByADamagedRecordSaysHowFarItGot_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Polish") << Language::Polish;
    QTest::newRow("English") << Language::English;
}

// A snapshot and three changes an hour apart, the second of them damaged: the log comes
// back as the first change left it, and the listener learns that, and where the whole
// file is kept.
void RecoveryStartTest::aRestoreStoppedByADamagedRecordSaysHowFarItGot() {
    QFETCH(Language, language);
    const qint64 start = QDateTime(QDate(2024, 3, 9), QTime(8, 0)).toMSecsSinceEpoch();
    const qint64 hour = 3600 * 1000;
    const recovery::JournalFields fields{true, true, QStringLiteral("SP9-1234")};
    const QStringList header{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234")};
    QString path;
    qint64 damagedAt = 0;
    {
        recovery::RecoveryFolder place(folder());
        std::unique_ptr<recovery::ClaimedJournal> claimed = place.claimNew();
        QVERIFY(claimed);
        path = claimed->path();
        recovery::RecoveryJournal journal(path);
        QVERIFY(journal.rewrite(start, fields, header));
        for (int change = 1; change <= 3; ++change) {
            if (change == 2)
                damagedAt = QFileInfo(path).size() + 12;  // inside the record, past its frame
            recovery::ChangeRecordBuilder record;
            record.addRows(header.size() + change - 1, 0, {QStringLiteral("QSO: change %1").arg(change)});
            QVERIFY(journal.append(record.take(start + change * hour, fields)));
        }
    }
    QByteArray bytes = readBytes(path);
    bytes[damagedAt] = char(bytes[damagedAt] ^ 0x20);
    QVERIFY(writeBytes(path, bytes));

    Program p(persistence());
    if (language == Language::English)
        p.f1->RadioButton2->click();
    p.dialogs.answer(Answer::Yes);
    p.program->offerRecovery();
    settle();
    QCOMPARE(p.f1->ListBox1->lines(), header + QStringList{QStringLiteral("QSO: change 1")});
    QCOMPARE(p.dialogs.boxes.size(), 2);
    QVERIFY(p.dialogs.boxes[0].text.contains(timeOf(start + hour)));
    const QStringList kept = journals();
    QCOMPARE(kept.size(), 2);  // this program's own, and the damaged one kept aside
    QString aside;
    for (const QString &name : kept)
        if (recovery::RecoveryFolder::isSetAside(name))
            aside = QDir(folder()).filePath(name);
    QVERIFY(!aside.isEmpty());
    QCOMPARE(readBytes(aside), bytes);
    const ShownBox &note = p.dialogs.boxes[1];
    QCOMPARE(note.title, recovery_text::kRestoreStoppedEarly.title.in(language));
    QCOMPARE(note.text, recovery_text::kRestoreStoppedEarly.text.in(language).arg(
                            timeOf(start + hour), QDir::toNativeSeparators(aside)));
    QCOMPARE(note.icon, MessageIcon::Warning);
}

QTEST_MAIN(RecoveryStartTest)
#include "recovery_start_test.moc"
