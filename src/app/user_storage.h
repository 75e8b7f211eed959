// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/call_data.h"

#include <QString>

#include <memory>

class QSettings;

namespace ondalog {

// Where a run for a real user keeps what outlives it: the settings in the platform's
// usual place for the organisation and application names set in main, and the
// recovery journals in "recovery" under the user's data folder, the call lists he
// loaded in "hamradio-files" there, beside those installed with the program. With the
// standard folders in test mode, the settings too are a file among them.
struct UserStorage {
    std::unique_ptr<QSettings> settings;
    QString recoveryFolder;
    CallDataPlaces callData{};
};

UserStorage userStorage();

}  // namespace ondalog
