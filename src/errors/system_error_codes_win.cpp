// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors/system_error_codes.h"

#include <windows.h>

namespace ondalog {

std::span<const SystemErrorCode> systemErrorCodes() {
    using Known = SystemReason::Known;
    static const SystemErrorCode kCodes[] = {
        {ERROR_FILE_NOT_FOUND, Known::NoSuchFile},
        {ERROR_PATH_NOT_FOUND, Known::NoSuchFile},
        {ERROR_ACCESS_DENIED, Known::NoPermission},
        {ERROR_DISK_FULL, Known::NoSpace},
        {ERROR_HANDLE_DISK_FULL, Known::NoSpace},
        {ERROR_WRITE_PROTECT, Known::ReadOnly},
        {ERROR_FILE_TOO_LARGE, Known::TooLarge},
        // Windows replaces, and often opens, no file that another program holds open.
        {ERROR_SHARING_VIOLATION, Known::InUse},
        {ERROR_LOCK_VIOLATION, Known::InUse},
        {ERROR_USER_MAPPED_FILE, Known::InUse},
    };
    return kCodes;
}

}  // namespace ondalog
