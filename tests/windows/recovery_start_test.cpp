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

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

enum class Unwritable { ReadOnlyFolder, FullDisk };

void settle() {
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

[[maybe_unused]] QString timeOf(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms).toString(recovery_text::kTimeFormat);
}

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
    void cleanup() { chmod(QFile::encodeName(folder()).constData(), 0755); }

    void aFolderThatTakesNothingNewStillOffersTheLog_data();
    void aFolderThatTakesNothingNewStillOffersTheLog();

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
        QVERIFY(p.flags.LogModified);
        QCOMPARE(p.dialogs.boxes.size(), 3);
        QCOMPARE(p.dialogs.boxes[0].title, recovery_text::kRestoreQuestion.title.in(language));
        const ShownBox &kept = p.dialogs.boxes[1];
        QCOMPARE(kept.text, recovery_text::kRestoredJournalKept.text.in(language).arg(
                                QDir::toNativeSeparators(journal)));
        QCOMPARE(kept.icon, MessageIcon::Warning);
        const ShownBox &unprotected = p.dialogs.boxes[2];
        QCOMPARE(unprotected.title, recovery_text::kJournalUnwritable.title.in(language));
        QVERIFY2(unprotected.text.contains(QDir::toNativeSeparators(folder())), qPrintable(unprotected.text));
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
}

QTEST_MAIN(RecoveryStartTest)
#include "recovery_start_test.moc"
