// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ondalog {

// The program-wide state through which the handlers of both windows coordinate.
// All false when the program starts.
struct StateFlags {
    bool HeaderWritten = false;  // the log list holds a Cabrillo header
    bool LogModified = false;    // the log list holds lines not yet written to a file
    bool TimeUpKey = false;      // the last key-down in a call or serial field was PgUp
    bool TimeDownKey = false;    // ... was PgDn
};

}  // namespace ondalog
