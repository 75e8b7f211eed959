// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/large_pages.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_HUGEPAGE
// A Unix without transparent large pages (macOS, the BSDs) takes no particular advice.
#define MADV_HUGEPAGE MADV_NORMAL
#endif

namespace ondalog {

void preferLargePages(const void *data, std::size_t bytes) {
    // Below a large page's size there is nothing to gain.
    constexpr std::size_t kLargePage = std::size_t(2) << 20;
    if (!data || bytes < kLargePage)
        return;
    // madvise takes whole pages: the pages wholly inside the block.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    if (end > begin)
        (void)madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace ondalog
