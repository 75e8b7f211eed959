// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_measures.h"

#include "system/large_pages.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <fstream>
#include <string>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ondalog::bench {
namespace {

long procStatusKb(const char *field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

}  // namespace

void takeLargeBlocksFromTheSystem() { mallopt(M_MMAP_THRESHOLD, 1 << 20); }

long residentKb() { return procStatusKb("VmRSS"); }

long peakResidentKb() { return procStatusKb("VmHWM"); }

void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

long pageFaults() {
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void rawRead(const QString &path, bool largePages) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    struct stat st;
    ::fstat(fd, &st);
    const size_t size = size_t(st.st_size);
    void *memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    char *buffer = static_cast<char *>(memory);
    if (largePages)
        preferLargePages(buffer, size);
    else
        (void)::madvise(memory, size, MADV_NOHUGEPAGE);
    for (size_t done = 0; done < size;) {
        const ssize_t got = ::read(fd, buffer + done, size - done);
        if (got <= 0)
            break;
        done += size_t(got);
    }
    benchmark::DoNotOptimize(buffer);
    ::munmap(memory, size);
    ::close(fd);
}

void rawWriteSync(const QString &path, const QByteArray &bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put <= 0)
            break;
        done += put;
    }
    ::fdatasync(fd);
    ::close(fd);
}

}  // namespace ondalog::bench
