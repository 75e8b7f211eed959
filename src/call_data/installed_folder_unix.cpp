// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_data.h"

namespace ondalog {

// Debian's hamradio-files, which the package recommends.
QString installedCallDataFolder() { return QStringLiteral("/usr/share/hamradio-files"); }

}  // namespace ondalog
