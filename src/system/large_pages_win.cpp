// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/large_pages.h"

namespace ondalog {

// Windows gives large pages only to memory allocated for them (VirtualAlloc with
// MEM_LARGE_PAGES), and only to an account allowed to lock pages in memory, which a
// listener's account is not: memory the program already holds cannot be moved onto them.
void preferLargePages(const void *, std::size_t) {}

}  // namespace ondalog
