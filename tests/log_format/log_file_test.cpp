// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing log files: exact bytes, round trips and atomic replacement.
#include "log_format/log_file.h"

#include "support/gtest_qt_printers.h"
#include "support/log_file_failures.h"
#include "support/held_file.h"
#include "support/real_failures.h"
#include "support/small_filesystem.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace ondalog;
using namespace ondalog::testing;

namespace {

QStringList readBuffer(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readLogLines(buffer, QStringLiteral("memory"));
}

}  // namespace

TEST(LogFile, WritesEachLineWithCrLfAndOneClosingLine) {
    const QByteArray bytes = logFileBytes({"START-OF-LOG: 2.0", "NAME: Łukasz Ż", "QSO: x "});
    EXPECT_EQ(bytes, QByteArray("START-OF-LOG: 2.0\r\nNAME: \xA3ukasz \xAF\r\nQSO: x \r\nEND-OF-LOG:\r\n"));
    EXPECT_EQ(logFileBytes({}), QByteArray("END-OF-LOG:\r\n"));
}

namespace {

struct ClosingCase {
    const char *name;
    QByteArray file;
    QStringList lines;  // what a load keeps
};

class ClosingLines : public ::testing::TestWithParam<ClosingCase> {};

// Both readers leave out the same lines: the lines of a load, and those of a plain list.
TEST_P(ClosingLines, AreLeftOutWithTheBlankLinesAfterThem) {
    const ClosingCase &c = GetParam();
    EXPECT_EQ(readBuffer(c.file), c.lines);
    const LogBytes log = LogBytes::fromFileContent(c.file);
    QStringList loaded;
    for (qsizetype r = 0; r < log.count(); ++r)
        loaded << log.line(r);
    EXPECT_EQ(loaded, c.lines);
}

const ClosingCase kClosingCases[] = {
    {"exact", "A\r\nEND-OF-LOG:\r\n", {"A"}},
    {"trailing space", "A\r\nEND-OF-LOG: \r\n", {"A"}},
    {"trailing tab and spaces", "A\r\nEND-OF-LOG:\t  \r\n", {"A"}},
    {"no line end", "A\r\nEND-OF-LOG: ", {"A"}},
    {"blank lines after", "A\r\nEND-OF-LOG:\r\n\r\n  \r\n\t\r\n", {"A"}},
    {"in the middle", "A\r\nEND-OF-LOG: \r\n\r\nB\r\n\r\nEND-OF-LOG:\r\n", {"A", "B", ""}},
    {"blank line before kept", "A\r\n\r\nEND-OF-LOG:\r\n", {"A", ""}},
    {"space before is no closing line", "A\r\n END-OF-LOG:\r\n\r\n", {"A", " END-OF-LOG:", ""}},
    {"text after is no closing line", "END-OF-LOG: 2\r\n\r\n", {"END-OF-LOG: 2", ""}},
    {"lower case is no closing line", "end-of-log:\r\n", {"end-of-log:"}},
    {"only closing lines", "END-OF-LOG:\r\n\r\nEND-OF-LOG: \r\n", {}},
    {"empty file", "", {""}},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, ClosingLines, ::testing::ValuesIn(kClosingCases), [](const auto &info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(LogFile, LinesEndedByLfAloneLoadLineByLine) {
    EXPECT_EQ(readBuffer("START-OF-LOG: 2.0\nCALLSIGN: SP9ABC\nEND-OF-LOG:\n"),
              (QStringList{"START-OF-LOG: 2.0", "CALLSIGN: SP9ABC"}));
}

// Read as a list of lines and as a load reads them, and saved again. Every other round
// is text in UTF-8 (ASCII and letters beyond it), which a load holds in UTF-8.
TEST(LogFile, ArbitraryBytesComeBackLineForLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath("in.cbr");
    const QString out = dir.filePath("out.cbr");
    auto *random = QRandomGenerator::global();
    for (int round = 0; round < 200; ++round) {
        const bool utf8 = round % 2;
        QByteArray bytes;
        const int size = int(random->bounded(400));
        for (int i = 0; i < size; ++i) {
            // Plenty of line ends and closing lines among arbitrary bytes.
            switch (random->bounded(13)) {
            case 0: bytes += "\r\n"; break;
            case 1: bytes += '\n'; break;
            case 2: bytes += '\r'; break;
            case 3: bytes += "\r\nEND-OF-LOG:\r\n"; break;
            case 4: bytes += "\r\nEND-OF-LOG: \t\r\n \r\n"; break;
            case 5: bytes += utf8 ? QByteArray("\xc5\x81\xe2\x82\xac\xf0\x9f\x98\x80") : "\xc5"; break;
            default: bytes += char(random->bounded(utf8 ? 128 : 256)); break;
            }
        }
        ASSERT_TRUE(writeBytes(in, bytes));
        writeLogFile(out, readLogFile(in));
        ASSERT_EQ(readBytes(out), expectedFile(expectedLines(bytes))) << "round " << round;
        const LogBytes loaded = readLogFileBytes(in);
        writeLogFile(out, loaded);
        ASSERT_EQ(readBytes(out), expectedFile(expectedLines(bytes))) << "loaded, round " << round;
        const qsizetype eof = bytes.indexOf('\x1a');
        const QByteArray read = eof < 0 ? bytes : bytes.first(eof);
        if (utf8) {
            EXPECT_EQ(loaded.encoding() == TextEncoding::Utf8,
                      std::any_of(read.begin(), read.end(), [](char c) { return c < 0; }))
                << "round " << round;
        }
    }
}

TEST(LogFile, MissingFileIsAnOpenErrorNamingTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.cbr");
    try {
        readLogFile(path);
        FAIL() << "no error";
    } catch (const FileError &e) {
        EXPECT_EQ(e.operation(), FileError::Operation::Open);
        const QString text = e.describe(Language::English);
        EXPECT_TRUE(text.startsWith("Cannot open file " + QDir::toNativeSeparators(path) + ": "))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(".")) << text.toStdString();
        EXPECT_FALSE(text.endsWith("..")) << text.toStdString();
        EXPECT_TRUE(e.describe(Language::Polish).startsWith("Nie można otworzyć pliku "));
    }
}

namespace {

// A device that gives some bytes and then fails, like a disk with a bad sector.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(QByteArray head) : m_head(std::move(head)) { open(ReadOnly); }

protected:
    qint64 readData(char *data, qint64 max) override {
        if (m_head.isEmpty()) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 n = std::min<qint64>(max, m_head.size());
        memcpy(data, m_head.constData(), size_t(n));
        m_head.remove(0, n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_head;
};

}  // namespace

TEST(LogFile, ReadErrorPartWayIsAReadErrorNamingTheFile) {
    FailingDevice device("START-OF-LOG: 2.0\r\nQSO: 14000 PH");
    try {
        readLogLines(device, QStringLiteral("/logs/a.cbr"));
        FAIL() << "no error";
    } catch (const FileError &e) {
        EXPECT_EQ(e.operation(), FileError::Operation::Read);
        EXPECT_EQ(e.describe(Language::English),
                  "Cannot read file " + QDir::toNativeSeparators("/logs/a.cbr") + ": Input/output error.");
    }
}

TEST(LogFile, FailedWriteLeavesTheOldFileAndNoOtherFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.cbr");
    ASSERT_TRUE(writeBytes(path, "OLD CONTENT\r\n"));
    QStringList lines;
    for (int i = 0; i < 50000; ++i)
        lines << QStringLiteral("QSO: line %1").arg(i);
    for (qint64 room : {qint64(0), qint64(10), qint64(300000)}) {
        try {
            writeLogFile(path, lines, [room](const QString &p) {
                return std::make_unique<FailingSaveFile>(p, room);
            });
            FAIL() << "no error";
        } catch (const FileError &e) {
            EXPECT_EQ(e.operation(), FileError::Operation::Write);
            EXPECT_TRUE(e.describe(Language::English).contains("No space left on device"));
        }
        EXPECT_EQ(readBytes(path), "OLD CONTENT\r\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"log.cbr"});
    }
}

TEST(LogFile, WriteIntoMissingFolderFails) {
    QTemporaryDir dir;
    EXPECT_THROW(writeLogFile(dir.filePath("no/such/folder/log.cbr"), {"A"}), FileError);
}

TEST(LogFile, UnwritableCharacterWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.cbr");
    ASSERT_TRUE(writeBytes(path, "OLD\r\n"));
    const QStringList lines{"A", "NAME: Иван", "B"};
    EXPECT_EQ(firstUnwritableLine(lines), 1);
    try {
        writeLogFile(path, lines);
        FAIL() << "no error";
    } catch (const UnwritableLineError &e) {
        EXPECT_EQ(e.index(), 1);
        EXPECT_TRUE(e.describe(Language::English).startsWith("Line 2 holds a character"));
        EXPECT_TRUE(e.describe(Language::English).contains("NAME: Иван"));
    }
    EXPECT_EQ(readBytes(path), "OLD\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"log.cbr"});
}

// A line end or the end-of-file mark inside a line would come back as more lines, or
// end the file there: such a line is refused like a character of no code page.
TEST(LogFile, LineEndInsideALineWritesNothing) {
    const std::pair<QString, const char *> cases[] = {
        {QStringLiteral("QSO: SP5\rZZZ"), "Line 2 holds a line break or an end-of-file character"},
        {QStringLiteral("QSO: SP5\nZZZ"), "Line 2 holds a line break or an end-of-file character"},
        {QStringLiteral("CONTEST: \x1a"), "Line 2 holds a line break or an end-of-file character"},
        {QStringLiteral("NAME: Иван\n"), "Line 2 holds a character that cannot be written"},
    };
    for (const auto &[line, description] : cases) {
        const QStringList lines{"START-OF-LOG: 2.0", line, "QSO: after"};
        EXPECT_EQ(firstUnwritableLine(lines), 1) << line.toStdString();
        try {
            QBuffer memory;
            memory.open(QIODevice::WriteOnly);
            writeLogLines(memory, lines, QStringLiteral("memory"));
            ADD_FAILURE() << "written: " << line.toStdString();
        } catch (const UnwritableLineError &e) {
            EXPECT_EQ(e.index(), 1);
            EXPECT_TRUE(e.describe(Language::English).startsWith(description))
                << e.describe(Language::English).toStdString();
            EXPECT_TRUE(e.describe(Language::Polish).startsWith("Wiersz 2 zawiera znak"));
        }
    }
}

namespace {

// Saves lines over a file while the files of this process cannot grow past a limit.
struct CannotGrowCase {
    const char *name;
    int lines;
    qint64 limit;
};

void PrintTo(const CannotGrowCase &c, std::ostream *out) { *out << c.name; }

class WriteThatCannotGrowTheFile : public ::testing::TestWithParam<CannotGrowCase> {};

}  // namespace

// The disk fills up while the new file is written: the old file stays byte for byte,
// no temporary file is left, and the reason is the system's own, also when only part
// of a write went through.
TEST_P(WriteThatCannotGrowTheFile, KeepsTheOldFileAndNamesTheReason) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "a file size limit is a Unix resource limit (RLIMIT_FSIZE); on Windows, "
                    "WriteOntoFullFilesystemKeepsTheOldFile fills a small disk instead";
#else
    const CannotGrowCase c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("log.cbr");
    ASSERT_TRUE(writeBytes(path, "OLD CONTENT\r\n"));
    const QStringList lines = numberedLines(c.lines);
    std::optional<FileError> error;
    {
        FileSizeLimit limit(c.limit);
        ASSERT_TRUE(limit.active());
        try {
            writeLogFile(path, lines);
        } catch (const FileError &e) {
            error = e;
        }
    }
    EXPECT_TRUE(error) << "the save reported success";
    if (error) {
        EXPECT_EQ(error->operation(), FileError::Operation::Write);
        EXPECT_EQ(error->describe(Language::English),
                  "Cannot write file " + QDir::toNativeSeparators(path) + ": File too large.");
    }
    EXPECT_EQ(readBytes(path), "OLD CONTENT\r\n");
    EXPECT_EQ(filesIn(dir.path()), QStringList{"log.cbr"});
#endif
}

INSTANTIATE_TEST_SUITE_P(
    LogFile, WriteThatCannotGrowTheFile,
    ::testing::Values(CannotGrowCase{"small log, nothing fits", 20, 0},
                      CannotGrowCase{"small log, part fits", 20, 50},
                      CannotGrowCase{"large log, nothing fits", 50000, 0},
                      CannotGrowCase{"large log, first chunk fits", 50000, 300000}),
    [](const auto &info) { return testName(info.param.name); });

TEST(LogFile, WriteOntoFullFilesystemKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SmallFilesystem small(dir.path());
    if (!small.mounted())
        GTEST_SKIP() << small.whyNone() << "; the file size limit tests take the same path";
    const QString folder = small.folder();
    const QString path = folder + "/log.cbr";
    ASSERT_TRUE(writeBytes(path, "OLD CONTENT\r\n"));

    // A full disk, and a log larger than the room that is left.
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "disk full" : "disk fills part-way");
        if (full)
            ASSERT_TRUE(small.fillUp());
        else
            QFile::remove(folder + "/filler");
        QString reason = QStringLiteral("<the save reported success>");
        try {
            writeLogFile(path, numberedLines(full ? 20 : 4000));
        } catch (const FileError &e) {
            reason = e.describe(Language::English);
        }
        EXPECT_EQ(reason, "Cannot write file " + QDir::toNativeSeparators(path) +
                              ": No space left on device.");
        EXPECT_EQ(readBytes(path), "OLD CONTENT\r\n");
        QStringList expected{"log.cbr"};
        if (full)
            expected.prepend("filler");
        EXPECT_EQ(filesIn(folder), expected);
    }
}

namespace {

// A folder in which no new file can be created, holding one file anyone may write.
class FolderWithoutWriteAccess {
public:
    explicit FolderWithoutWriteAccess(const QByteArray &content) {
        // The temporary folder is its owner's only; others must reach the folder inside.
        QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ExeOther |
                                                QFile::ExeGroup);
        QDir(m_dir.path()).mkdir("logs");
        m_ok = writeBytes(file(), content) &&
               QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                 QFile::WriteGroup | QFile::ReadOther |
                                                 QFile::WriteOther) &&
               QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                   QFile::ExeGroup | QFile::ReadOther |
                                                   QFile::ExeOther);
    }
    ~FolderWithoutWriteAccess() {
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool ok() const { return m_ok; }
    QString folder() const { return m_dir.filePath("logs"); }
    QString file() const { return m_dir.filePath("logs/log.cbr"); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

}  // namespace

// Where no temporary file can be made, an existing file is written in place; should
// that write fail, the old content is put back.
TEST(LogFile, FolderThatTakesNoNewFileHasItsFileWrittenInPlace) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "a folder that takes no new file while its file may be written is made with "
                    "Unix permission bits; Wine does not enforce Windows access lists (no "
                    "counterpart)";
#else
    FolderWithoutWriteAccess logs("OLD CONTENT\r\n");
    ASSERT_TRUE(logs.ok());
    WithoutRootPrivileges user;
    if (!user.active())
        GTEST_SKIP() << "root may not give up its privileges here (no CAP_SETUID), and root "
                        "writes into any folder";
    ASSERT_FALSE(QFile(QDir(logs.folder()).filePath("probe")).open(QIODevice::WriteOnly))
        << "the folder takes new files";

    const QStringList lines = numberedLines(50000);
    QString reason = QStringLiteral("<the save reported success>");
    try {
        FileSizeLimit limit(100);
        writeLogFile(logs.file(), lines);
    } catch (const FileError &e) {
        reason = e.describe(Language::English);
    }
    EXPECT_EQ(reason, "Cannot write file " + QDir::toNativeSeparators(logs.file()) +
                          ": File too large.");
    EXPECT_EQ(readBytes(logs.file()), "OLD CONTENT\r\n");

    EXPECT_NO_THROW(writeLogFile(logs.file(), lines));
    EXPECT_TRUE(readBytes(logs.file()) == logFileBytes(lines));
    EXPECT_EQ(filesIn(logs.folder()), QStringList{"log.cbr"});

    EXPECT_THROW(writeLogFile(QDir(logs.folder()).filePath("new.cbr"), lines), FileError);
    EXPECT_EQ(filesIn(logs.folder()), QStringList{"log.cbr"});
#endif
}

// Only regular files are read; anything else is named for what it is, and nothing
// waits for a named pipe's writer.
TEST(LogFile, WhatIsNoRegularFileIsRefusedByKind) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "named pipes, sockets and devices in the file system are Unix ones; on "
                    "Windows, FileErrorReason's save to the name of a folder and the window "
                    "test's load of a folder refuse what is no file";
#else
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    const int unixSocket = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(dir.filePath("socket"));
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    ASSERT_EQ(bind(unixSocket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    const std::pair<QString, NotAFileError::Kind> cases[] = {
        {dir.filePath("pipe"), NotAFileError::Kind::NamedPipe},
        {QStringLiteral("/dev/null"), NotAFileError::Kind::Device},
        {dir.path(), NotAFileError::Kind::Folder},
        {dir.filePath("socket"), NotAFileError::Kind::Other},
    };
    Watchdog watchdog("reading what is no regular file", std::chrono::seconds(20));
    for (const auto &[path, kind] : cases) {
        try {
            readLogFile(path);
            ADD_FAILURE() << "read " << path.toStdString();
        } catch (const NotAFileError &e) {
            EXPECT_EQ(e.kind(), kind) << path.toStdString();
            EXPECT_TRUE(e.describe(Language::English)
                            .startsWith("Cannot open file " + QDir::toNativeSeparators(path) + ": it is"));
        }
    }
    close(unixSocket);
#endif
}


namespace {

// A failure met for real in an empty folder, and the reason it must be told with.
struct ReasonCase {
    const char *name;
    // Meets the failure; sets skip where this process cannot make it happen.
    std::function<std::optional<FileError>(const QString &folder, std::string &skip)> meet;
    QString polish;
    QString english;
};

void PrintTo(const ReasonCase &c, std::ostream *out) { *out << c.name; }

#ifdef Q_OS_UNIX
const char kNeedsUser[] = "root may not give up its privileges here (no CAP_SETUID), and root "
                          "ignores permission bits";

// Lets the user "nobody" reach folder, which only its owner may enter.
void openToOthers(const QString &folder, QFile::Permissions more = {}) {
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther |
                                      QFile::ReadGroup | QFile::ExeGroup | more);
}

// Lets no one but root create a file in folder, its owner included: the tests run as an
// ordinary user too, who stays the folder's owner when he gives up nothing.
void closeToNewFiles(const QString &folder) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}
#else
const char kNoPermissionBits[] = "permission bits are Unix ones, and Wine does not enforce Windows "
                                 "access lists; on Windows, the file held open by another program "
                                 "is refused instead (LogFile.FileHeldByAnotherProgram)";
#endif

class FileErrorReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(FileErrorReason, IsToldInEachLanguage) {
    const ReasonCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string skip;
    const std::optional<FileError> error = c.meet(dir.path(), skip);
    if (!skip.empty())
        GTEST_SKIP() << skip;
    ASSERT_TRUE(error) << "the operation did not fail";
    const QString polish = error->describe(Language::Polish);
    const QString english = error->describe(Language::English);
    EXPECT_TRUE(polish.endsWith(": " + c.polish + ".")) << polish.toStdString();
    EXPECT_TRUE(english.endsWith(": " + c.english + ".")) << english.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    LogFile, FileErrorReason,
    ::testing::Values(
        ReasonCase{"load of a missing file",
                   [](const QString &folder, std::string &) {
                       return loadError(folder + "/missing.cbr");
                   },
                   "nie ma takiego pliku ani folderu", "No such file or directory"},
        ReasonCase{"save into a missing folder",
                   [](const QString &folder, std::string &) {
                       return saveError(folder + "/missing/log.cbr");
                   },
                   "nie ma takiego pliku ani folderu", "No such file or directory"},
        ReasonCase{"load of a file without read permission",
                   [](const QString &folder, std::string &skip) -> std::optional<FileError> {
#ifndef Q_OS_UNIX
                       Q_UNUSED(folder);
                       skip = kNoPermissionBits;
                       return std::nullopt;
#else
                       const QString file = folder + "/log.cbr";
                       openToOthers(folder);
                       if (!writeBytes(file, "QSO:\r\n") || !QFile::setPermissions(file, {}))
                           return std::nullopt;
                       WithoutRootPrivileges user;
                       if (!user.active()) {
                           skip = kNeedsUser;
                           return std::nullopt;
                       }
                       return loadError(file);
#endif
                   },
                   "brak uprawnień", "Permission denied"},
        ReasonCase{"save of a new file into a folder without write permission",
                   [](const QString &folder, std::string &skip) -> std::optional<FileError> {
#ifndef Q_OS_UNIX
                       Q_UNUSED(folder);
                       skip = kNoPermissionBits;
                       return std::nullopt;
#else
                       closeToNewFiles(folder);
                       WithoutRootPrivileges user;
                       if (!user.active()) {
                           skip = kNeedsUser;
                           return std::nullopt;
                       }
                       return saveError(folder + "/log.cbr");
#endif
                   },
                   "brak uprawnień", "Permission denied"},
        ReasonCase{"save to the name of a folder",
                   [](const QString &folder, std::string &) { return saveError(folder); },
                   "to jest folder, a nie plik", "it is a folder, not a file"},
        ReasonCase{"save onto a full file system",
                   [](const QString &folder, std::string &skip) -> std::optional<FileError> {
                       SmallFilesystem small(folder);
                       if (!small.mounted()) {
                           skip = small.whyNone();
                           return std::nullopt;
                       }
                       if (!small.fillUp())
                           return std::nullopt;
                       return saveError(small.folder() + "/log.cbr");
                   },
                   "brak miejsca na dysku", "No space left on device"},
        ReasonCase{"save of a new file onto a read-only file system",
                   [](const QString &folder, std::string &skip) -> std::optional<FileError> {
                       SmallFilesystem small(folder);
                       if (!small.mounted() || !small.makeReadOnly()) {
                           skip = small.mounted() ? small.whyNotReadOnly() : small.whyNone();
                           return std::nullopt;
                       }
                       return saveError(small.folder() + "/log.cbr");
                   },
                   "system plików jest tylko do odczytu", "Read-only file system"},
        // Qt refuses this one with a text of its own, before the system is asked.
        ReasonCase{"save over a file on a read-only file system",
                   [](const QString &folder, std::string &skip) -> std::optional<FileError> {
                       SmallFilesystem small(folder);
                       if (!small.mounted() || !writeBytes(small.folder() + "/log.cbr", "OLD\r\n") ||
                           !small.makeReadOnly()) {
                           skip = small.mounted() ? small.whyNotReadOnly() : small.whyNone();
                           return std::nullopt;
                       }
                       return saveError(small.folder() + "/log.cbr");
                   },
                   "system plików jest tylko do odczytu", "Read-only file system"},
        ReasonCase{"save of a file larger than a file may grow",
                   [](const QString &folder, std::string &skip) -> std::optional<FileError> {
#ifndef Q_OS_UNIX
                       Q_UNUSED(folder);
                       skip = "a file size limit is a Unix resource limit (RLIMIT_FSIZE); on "
                              "Windows, the save onto a full file system stands for it";
                       return std::nullopt;
#else
                       Q_UNUSED(skip);
                       FileSizeLimit limit(0);
                       return saveError(folder + "/log.cbr");
#endif
                   },
                   "plik jest za duży", "File too large"},
        // Any other reason is told in the system's own words.
#ifdef Q_OS_WIN
        // (Windows tells a path through a file as a path not found, which has a text of
        // the program's own.)
        ReasonCase{"load of a name with a character Windows refuses",
                   [](const QString &folder, std::string &) { return loadError(folder + "/log?.cbr"); },
                   // Windows' own text ends in a full stop, which the message gives once.
                   qt_error_string(ERROR_INVALID_NAME).chopped(1),
                   qt_error_string(ERROR_INVALID_NAME).chopped(1)}),
#else
        ReasonCase{"load through a file as if it were a folder",
                   [](const QString &folder, std::string &) -> std::optional<FileError> {
                       if (!writeBytes(folder + "/log.cbr", "QSO:\r\n"))
                           return std::nullopt;
                       return loadError(folder + "/log.cbr/log.cbr");
                   },
                   qt_error_string(ENOTDIR), qt_error_string(ENOTDIR)}),
#endif
    [](const auto &info) { return testName(info.param.name); });

}  // namespace

#ifdef Q_OS_WIN

// Windows lets a program open a file without sharing it (an editor, a backup, a virus
// scanner): no other program may then read, write or replace it. A load of it fails
// and names the file; a save over it fails and names the file, and leaves it and its
// folder as they were: no temporary file, nothing half written.
TEST(LogFile, FileHeldByAnotherProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("log.cbr");
    ASSERT_TRUE(writeBytes(path, "OLD CONTENT\r\n"));
    FileHeldByAnotherProgram holder(path);
    ASSERT_TRUE(holder.held());
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "load");
        QString description = QStringLiteral("<it went through>");
        try {
            if (save)
                writeLogFile(path, numberedLines(20));
            else
                readLogFileBytes(path);
        } catch (const FileError &e) {
            description = e.describe(Language::English);
        }
        const QString start = (save ? "Cannot write file " : "Cannot open file ") +
                              QDir::toNativeSeparators(path) + ": ";
        EXPECT_TRUE(description.startsWith(start) && description.size() > start.size() + 1)
            << description.toStdString();
    }
    holder.release();
    EXPECT_EQ(readBytes(path), "OLD CONTENT\r\n");
    EXPECT_EQ(filesIn(dir.path()), QStringList{"log.cbr"});
}

#endif
