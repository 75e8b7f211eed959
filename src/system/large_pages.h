// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace ondalog {

// Asks the system to back a large block of memory with large pages where it can, so
// that filling it for the first time (a long log read from its file, the tables of
// its lines) costs a few hundred page faults rather than tens of thousands. A hint
// only: where the system has no such pages nothing changes.
void preferLargePages(const void *data, std::size_t bytes);

}  // namespace ondalog
