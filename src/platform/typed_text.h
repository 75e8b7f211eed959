#pragma once

class QKeyEvent;

namespace ondalog {

// A key pressed with Alt and without Ctrl (Ctrl and Alt together are AltGr on Windows,
// which types characters). Such a key is a shortcut and types nothing into a control.
bool isAltShortcut(const QKeyEvent *event);

}  // namespace ondalog
