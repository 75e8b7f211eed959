// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/file_size_limit.h"

namespace ondalog {

// Windows limits no file's size per process: its writes fail on a full disk alone.
void failWritesPastTheFileSizeLimit() {}

}  // namespace ondalog
