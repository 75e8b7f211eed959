// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ondalog {

// Makes a write past the process's file-size limit (ulimit -f) fail with "File too
// large", as a full disk fails it, so that the listener is told why and keeps the log;
// Unix would otherwise end the whole program at that write without a word (SIGXFSZ).
// Called first thing at start. Windows has no such limit.
void failWritesPastTheFileSizeLimit();

}  // namespace ondalog
