// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ondalog {

// Names the application, by which its settings and data folders are found. Sets no
// display name: the window system would append it to the title of every window and
// message box ("Uwaga — Ondalog").
void nameApplication();

}  // namespace ondalog
