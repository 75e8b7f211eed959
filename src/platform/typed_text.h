// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QKeyEvent;
class QWidget;

namespace ondalog {

class Dialogs;

// A key pressed with Alt and without Ctrl (Ctrl and Alt together are AltGr on Windows,
// which types characters). Such a key is a shortcut and types nothing into a control.
bool isAltShortcut(const QKeyEvent *event);

// A key that types its text: not a shortcut made with Ctrl or Alt alone.
bool typesCharacters(const QKeyEvent *event);

// Whether the log file's code page can hold every character of text. Edit boxes and
// the memo take in nothing else, so that whatever the listener enters can be saved.
bool fileCanHold(QStringView text);

// text without the characters that the log file's code page cannot hold.
QString withoutUnwritableCharacters(QStringView text);

// Makes the edit boxes and memos of window beep, through dialogs, whenever they refuse
// a character that the log file could not hold.
void beepOnUnwritableCharacters(QWidget *window, Dialogs &dialogs);

}  // namespace ondalog
