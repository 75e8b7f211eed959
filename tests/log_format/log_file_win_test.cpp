// SPDX-License-Identifier: GPL-3.0-or-later
// What Windows does with files that Unix does not: a file another program holds open
// and a read-only file are not replaced, a device or a pipe may stand behind a name,
// its error codes are numbers of their own, and a path may be longer than 260
// characters.
#include "system/file_system.h"
#include "log_format/log_file.h"
#include "errors/system_reason.h"

#include "support/gtest_qt_printers.h"
#include "support/log_file_failures.h"
#include "support/real_failures.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <windows.h>

using namespace ondalog;
using namespace ondalog::testing;

namespace {

const QByteArray kOldContent = "OLD CONTENT\r\n";

std::wstring native(const QString &path) { return QDir::toNativeSeparators(path).toStdWString(); }

// A file as another program holds it open, with the sharing that program allows: most
// programs (and Qt) let others read and write but not delete; some allow nothing.
class HeldOpen {
public:
    HeldOpen(const QString &path, DWORD sharing)
        : m_handle(CreateFileW(native(path).c_str(), GENERIC_READ | GENERIC_WRITE, sharing, nullptr,
                               OPEN_EXISTING, 0, nullptr)) {}
    ~HeldOpen() {
        if (held())
            CloseHandle(m_handle);
    }
    HeldOpen(const HeldOpen &) = delete;
    HeldOpen &operator=(const HeldOpen &) = delete;
    bool held() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

// A file with Windows' read-only mark, taken off again so that the folder can go.
class ReadOnlyMark {
public:
    explicit ReadOnlyMark(const QString &path)
        : m_path(native(path)), m_set(SetFileAttributesW(m_path.c_str(), FILE_ATTRIBUTE_READONLY)) {}
    ~ReadOnlyMark() { SetFileAttributesW(m_path.c_str(), FILE_ATTRIBUTE_NORMAL); }
    bool set() const { return m_set; }

private:
    std::wstring m_path;
    bool m_set;
};

// A failure met for real in an empty folder, and the reason it must be told with.
struct ReasonCase {
    const char *name;
    std::function<std::optional<FileError>(const QString &folder)> meet;
    QString polish;
    QString english;
};

void PrintTo(const ReasonCase &c, std::ostream *out) { *out << c.name; }

class WindowsFileErrorReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(WindowsFileErrorReason, IsToldInEachLanguage) {
    const ReasonCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::optional<FileError> error = c.meet(dir.path());
    ASSERT_TRUE(error) << "the operation did not fail";
    const QString polish = error->describe(Language::Polish);
    const QString english = error->describe(Language::English);
    EXPECT_TRUE(polish.endsWith(": " + c.polish + ".")) << polish.toStdString();
    EXPECT_TRUE(english.endsWith(": " + c.english + ".")) << english.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    LogFile, WindowsFileErrorReason,
    ::testing::Values(
        ReasonCase{"load of a missing file",
                   [](const QString &folder) { return loadError(folder + "/missing.cbr"); },
                   "nie ma takiego pliku ani folderu", "No such file or directory"},
        ReasonCase{"save into a missing folder",
                   [](const QString &folder) { return saveError(folder + "/missing/log.cbr"); },
                   "nie ma takiego pliku ani folderu", "No such file or directory"},
        ReasonCase{"save to the name of a folder",
                   [](const QString &folder) { return saveError(folder); },
                   "to jest folder, a nie plik", "it is a folder, not a file"},
        ReasonCase{"load of a file another program holds open for itself",
                   [](const QString &folder) -> std::optional<FileError> {
                       const QString file = folder + "/log.cbr";
                       if (!writeBytes(file, kOldContent))
                           return std::nullopt;
                       HeldOpen other(file, 0);
                       return other.held() ? loadError(file) : std::nullopt;
                   },
                   "plik jest otwarty w innym programie", "the file is open in another program"},
        ReasonCase{"save over a file another program holds open",
                   [](const QString &folder) -> std::optional<FileError> {
                       const QString file = folder + "/log.cbr";
                       if (!writeBytes(file, kOldContent))
                           return std::nullopt;
                       HeldOpen other(file, FILE_SHARE_READ | FILE_SHARE_WRITE);
                       return other.held() ? saveError(file) : std::nullopt;
                   },
                   "plik jest otwarty w innym programie", "the file is open in another program"},
        ReasonCase{"save over a read-only file",
                   [](const QString &folder) -> std::optional<FileError> {
                       const QString file = folder + "/log.cbr";
                       if (!writeBytes(file, kOldContent))
                           return std::nullopt;
                       ReadOnlyMark mark(file);
                       return mark.set() ? saveError(file) : std::nullopt;
                   },
                   "plik jest tylko do odczytu", "the file is read-only"}),
    [](const auto &info) { return testName(info.param.name); });

// A save Windows refuses leaves the old file byte for byte and nothing beside it, and
// goes through once the file is free.
TEST(LogFileOnWindows, ARefusedSaveLeavesTheOldFileAndNothingElse) {
    const std::pair<const char *, std::function<std::shared_ptr<void>(const QString &)>> cases[] = {
        {"held open, shared for reading and writing",
         [](const QString &file) { return std::make_shared<HeldOpen>(file, FILE_SHARE_READ | FILE_SHARE_WRITE); }},
        {"held open, shared for nothing", [](const QString &file) { return std::make_shared<HeldOpen>(file, 0); }},
        {"read-only", [](const QString &file) { return std::make_shared<ReadOnlyMark>(file); }},
    };
    for (const auto &[name, hold] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString file = dir.filePath("log.cbr");
        ASSERT_TRUE(writeBytes(file, kOldContent));
        {
            const std::shared_ptr<void> held = hold(file);
            EXPECT_THROW(writeLogFile(file, numberedLines(20)), FileError);
            EXPECT_EQ(filesIn(dir.path()), QStringList{"log.cbr"});
        }
        EXPECT_EQ(readBytes(file), kOldContent);
        EXPECT_NO_THROW(writeLogFile(file, numberedLines(20)));
        EXPECT_EQ(readBytes(file), logFileBytes(numberedLines(20)));
    }
}

// A device or a named pipe opens under a file's name as a file does; only a file on a
// disk is read, and nothing waits for a pipe's writer.
TEST(LogFileOnWindows, WhatIsNoRegularFileIsRefusedByKind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipeName = QStringLiteral("\\\\.\\pipe\\ondalog-test-%1").arg(QCoreApplication::applicationPid());
    const HANDLE pipe = CreateNamedPipeW(pipeName.toStdWString().c_str(), PIPE_ACCESS_DUPLEX,
                                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    const std::pair<QString, NotAFileError::Kind> cases[] = {
        {pipeName, NotAFileError::Kind::NamedPipe},
        {QStringLiteral("\\\\.\\NUL"), NotAFileError::Kind::Device},
        {dir.path(), NotAFileError::Kind::Folder},
    };
    Watchdog watchdog("reading what is no regular file", std::chrono::seconds(20));
    for (const auto &[path, kind] : cases) {
        try {
            readLogFile(path);
            ADD_FAILURE() << "read " << path.toStdString();
        } catch (const NotAFileError &e) {
            EXPECT_EQ(e.kind(), kind) << path.toStdString();
        } catch (const FileError &e) {
            ADD_FAILURE() << path.toStdString() << ": " << e.describe(Language::English).toStdString();
        }
    }
    CloseHandle(pipe);
}

// Windows' functions take a path of more than 260 characters in its long form only;
// the save, the load and the journal's rename and flush take it as Qt does.
TEST(LogFileOnWindows, APathLongerThan260CharactersIsSavedLoadedAndRenamed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString folder = dir.path();
    while (folder.size() < 300)
        folder += QStringLiteral("/folder-of-a-long-path-%1").arg(folder.size());
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/log.cbr");
    const QStringList lines = numberedLines(20);
    ASSERT_NO_THROW(writeLogFile(file, lines));
    EXPECT_EQ(readLogFile(file), lines);
    const QString renamed = folder + QStringLiteral("/renamed.cbr");
    ASSERT_TRUE(writeBytes(renamed, kOldContent));
    EXPECT_EQ(renameOver(file, renamed), QString());
    EXPECT_EQ(readLogFile(renamed), lines);
    EXPECT_EQ(filesIn(folder), QStringList{"renamed.cbr"});
    EXPECT_EQ(syncFolder(folder), QString());
}

// Windows' error codes are numbers of their own, some of which are errno's numbers of
// reasons the program tells in its own words: each is told for what Windows means.
TEST(SystemReasonOnWindows, ErrorCodesAreToldForWhatWindowsMeans) {
    for (const DWORD code : {ERROR_INVALID_FUNCTION, ERROR_NOT_READY, ERROR_READ_FAULT,
                             ERROR_OUT_OF_PAPER, ERROR_INVALID_DATA, ERROR_SECTOR_NOT_FOUND}) {
        QString system = qt_error_string(int(code));
        while (system.endsWith(u'.'))
            system.chop(1);
        EXPECT_EQ(SystemReason::fromErrorCode(int(code)).in(Language::Polish), system) << code;
        EXPECT_EQ(SystemReason(qt_error_string(int(code))).in(Language::Polish), system) << code;
    }
}

}  // namespace
