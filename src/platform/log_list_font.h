// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace ondalog {

// The fixed-pitch font the lines of the log are shown in, so that their columns line up.
QFont logListFont();

}  // namespace ondalog
