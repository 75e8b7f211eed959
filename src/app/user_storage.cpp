// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/user_storage.h"

#include <QSettings>
#include <QStandardPaths>

namespace ondalog {

UserStorage userStorage() {
    UserStorage storage;
    storage.settings = std::make_unique<QSettings>();
    storage.recoveryFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
    return storage;
}

}  // namespace ondalog
