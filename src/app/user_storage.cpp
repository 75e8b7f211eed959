// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/user_storage.h"

#include <QSettings>
#include <QStandardPaths>

namespace ondalog {

UserStorage userStorage() {
    UserStorage storage;
    if (QStandardPaths::isTestModeEnabled()) {
        // Windows keeps settings in the registry, which has no test mode: a run whose
        // standard folders are a test's keeps them in a file among those folders.
        storage.settings = std::make_unique<QSettings>(
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                QStringLiteral("/settings.ini"),
            QSettings::IniFormat);
    } else {
        storage.settings = std::make_unique<QSettings>();
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    storage.recoveryFolder = data + QStringLiteral("/recovery");
    storage.callData = {data + QStringLiteral("/hamradio-files"), installedCallDataFolder()};
    return storage;
}

}  // namespace ondalog
