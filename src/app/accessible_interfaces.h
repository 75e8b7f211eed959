// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ondalog {

// Gives the program's own widgets the interfaces a screen reader needs where Qt's
// would mislead it: the main window as a frame and the header dialog as a dialog
// (both are plain widgets), the drop-down boxes named by their titles, the log list
// with its lines, the announcer as a status bar with its notification, and the
// summary's charts as charts. Before the first window is created, so that no widget has been
// given Qt's interface first.
void installAccessibleInterfaces();

}  // namespace ondalog
