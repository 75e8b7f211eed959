// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_name.h"

#include "base/language.h"

#include <QCoreApplication>

namespace ondalog {

void nameApplication() { QCoreApplication::setApplicationName(kApplicationTitle); }

}  // namespace ondalog
