// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors/system_error_codes.h"

#include <cerrno>

namespace ondalog {

std::span<const SystemErrorCode> systemErrorCodes() {
    using Known = SystemReason::Known;
    static const SystemErrorCode kCodes[] = {
        {ENOENT, Known::NoSuchFile}, {EACCES, Known::NoPermission}, {EPERM, Known::NoPermission},
        {ENOSPC, Known::NoSpace},    {EROFS, Known::ReadOnly},      {EISDIR, Known::Folder},
        {EFBIG, Known::TooLarge},
    };
    return kCodes;
}

}  // namespace ondalog
