// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/file_size_limit.h"

#include <csignal>

namespace ondalog {

void failWritesPastTheFileSizeLimit() {
    // Ignored, the signal leaves the write to fail with EFBIG, which every write of
    // the program already reports.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace ondalog
