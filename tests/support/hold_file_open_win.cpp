// SPDX-License-Identifier: GPL-3.0-or-later
// A program that holds a file open without sharing it, as an editor, a backup or a
// virus scanner may on Windows, until it is killed. It prints "held" once it holds it.
//
//   hold_file_open <file>
#include <QCoreApplication>
#include <QDir>

#include <windows.h>

#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    const std::wstring path = QDir::toNativeSeparators(arguments[1]).toStdWString();
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    Sleep(INFINITE);
}
