// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_measures.h"

#include "system/large_pages.h"

#include <benchmark/benchmark.h>

#include <windows.h>
#include <psapi.h>

#include <algorithm>

namespace ondalog::bench {
namespace {

PROCESS_MEMORY_COUNTERS memoryCounters() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

}  // namespace

// The Windows heap gives large blocks straight from the system already.
void takeLargeBlocksFromTheSystem() {}

long residentKb() { return long(memoryCounters().WorkingSetSize / 1024); }

long peakResidentKb() { return long(memoryCounters().PeakWorkingSetSize / 1024); }

// Windows keeps the peak for the life of the process: a peak measured after this
// counts what came before too.
void resetPeakMemory() {}

long pageFaults() { return long(memoryCounters().PageFaultCount); }

void rawRead(const QString &path, bool largePages) {
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    const size_t bytes = size_t(size.QuadPart);
    char *buffer = static_cast<char *>(VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (largePages)
        preferLargePages(buffer, bytes);
    for (size_t done = 0; done < bytes;) {
        DWORD got = 0;
        const DWORD want = DWORD(std::min<size_t>(bytes - done, 1u << 30));
        if (!ReadFile(file, buffer + done, want, &got, nullptr) || got == 0)
            break;
        done += got;
    }
    benchmark::DoNotOptimize(buffer);
    VirtualFree(buffer, 0, MEM_RELEASE);
    CloseHandle(file);
}

void rawWriteSync(const QString &path, const QByteArray &bytes) {
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    for (qsizetype done = 0; done < bytes.size();) {
        DWORD put = 0;
        if (!WriteFile(file, bytes.constData() + done, DWORD(bytes.size() - done), &put, nullptr) || put == 0)
            break;
        done += put;
    }
    FlushFileBuffers(file);
    CloseHandle(file);
}

}  // namespace ondalog::bench
