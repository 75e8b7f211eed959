// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errors/system_reason.h"

#include <span>

namespace ondalog {

// One error code of this system and the reason the program tells for it.
struct SystemErrorCode {
    int code;
    SystemReason::Known reason;
};

// The error codes of this system that have a reason of the program's own: errno's
// codes on Unix, GetLastError()'s on Windows, whose numbers mean other things.
std::span<const SystemErrorCode> systemErrorCodes();

}  // namespace ondalog
