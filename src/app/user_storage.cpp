// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/user_storage.h"

#include <QSettings>
#include <QStandardPaths>

namespace ondalog {

UserStorage userStorage() {
    UserStorage storage;
    storage.settings = std::make_unique<QSettings>();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    storage.recoveryFolder = data + QStringLiteral("/recovery");
    storage.callData = {data + QStringLiteral("/hamradio-files"), installedCallDataFolder()};
    return storage;
}

}  // namespace ondalog
