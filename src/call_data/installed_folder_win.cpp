// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_data.h"

#include <QCoreApplication>

namespace ondalog {

// The zip and the installer bring the files in a folder beside the program.
QString installedCallDataFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/hamradio-files");
}

}  // namespace ondalog
