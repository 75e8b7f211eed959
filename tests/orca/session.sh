#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One listening session, run by listen.sh inside its own D-Bus session bus: the AT-SPI
# bus, openbox, speech-dispatcher and Orca, then Ondalog driven by keys alone. WORK is
# the session's folder, BUILD the build folder, LANGUAGE_RUN pl or en.
set -u

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
openbox >/dev/null 2>&1 &
window_manager=$!
speech-dispatcher -s -t 0 -C "$WORK/speechd" -L "$WORK/log" >/dev/null 2>&1 &
speech=$!
sleep 1
orca --debug-file "$WORK/log/orca.log" >/dev/null 2>&1 &
orca_pid=$!
sleep 4

# Keys as a listener presses them: one at a time, with time for Orca to speak.
press() {
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.6
  done
}
typed() {
  xdotool type --delay 150 "$1"
  sleep 0.8
}
# A report by the Enter chain: Call 1, its serial, Call 2, its serial.
report() {
  typed "$1"; press Return
  typed "$2"; press Return
  typed "$3"; press Return
  typed "$4"; press Return
  sleep 1.5
}

cd "$WORK/files"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$BUILD/ondalog" >"$WORK/log/ondalog.log" 2>&1 &
app=$!
sleep 4

# Back from the SWL call field round the Tab ring: the Summary and ADIF export buttons,
# then the checked language button; in English Down checks English. Three stops on
# lead back.
press shift+Tab shift+Tab shift+Tab
if [ "$LANGUAGE_RUN" = en ]; then
  press Down
fi
press Tab Tab Tab

# The header: the SWL call, Tab opens the dialog; its required fields, then OK.
typed SP9ABC; press Tab; sleep 1
press Tab; typed "Jan Kowalski"; press Tab Tab; typed "Polna 1"
press Tab Tab Tab Tab Tab Tab Tab Tab Tab; typed SPDX
press shift+Tab shift+Tab shift+Tab shift+Tab space
sleep 1.5

report SP9XYZ 1 OK1ABC 123
press Prior
report DL1AA 2 G4BBB 45
press alt+b
report HA5X 3 S51A 7
# The same two calls on the same band and mode: the Add button's hint is said.
typed HA5X; press Return; typed 4; press Return; typed S51A; sleep 1.5; press Return
typed 8; press Return; sleep 1.5
# A miscopied call: the call help offers known calls, Ctrl+1 takes the first.
typed OK1ABD; sleep 2; press ctrl+1; sleep 1.5; press Return
typed 5; press Return; typed DL1AA; press Return; typed 9; press Return
sleep 1.5
# The help box, its Keys… button (a Tab on from OK) and the list of every key.
press F1; sleep 3
press Tab space; sleep 6
press Return; sleep 2
# What the screen shows, on request.
press ctrl+i; sleep 4

# A correction: into the log list (four stops back from Call 1), up to the second
# report, Enter opens the edit dialog with its call selected; a new call, OK.
press shift+Tab shift+Tab shift+Tab shift+Tab
press Up Up Up; sleep 1
press ctrl+l; sleep 3
press Return; sleep 1.5
typed DL1AB
press Tab Tab Tab Tab Tab Tab space; sleep 2
# The marks of the duplicate, Shift+F1; then deleted, undone and redone.
press Down Down; press shift+F1; sleep 3
# The question's focus is on No: Tab on to Yes, and Space.
press Delete; sleep 1.5; press Tab space; sleep 2
press ctrl+z; sleep 2; press ctrl+y; sleep 2

# The summary: its table read down the first column and along a row, each cell with
# its band; then by Tab its facts, both charts in words and its buttons; Esc closes it.
press ctrl+r; sleep 3
press Down Down Right; sleep 1
press Tab; sleep 2
press Tab; sleep 3
press Tab; sleep 3
press Tab Tab Tab; sleep 1
press Escape; sleep 2

# The save: the Save dialog with the proposed name (the duplicate is gone, so no
# question about marked lines), the information box.
press ctrl+s; sleep 2
press Return; sleep 2
press Return; sleep 3
# The ADIF export: its window, its Save button, the Save dialog, the box.
press ctrl+e; sleep 3
press shift+Tab shift+Tab space; sleep 3
press Return; sleep 3
press Return; sleep 4
# Back in the main window, what the screen shows once more.
press Escape; sleep 2
press ctrl+i; sleep 5

# Everything this session started, and only that.
kill "$app" 2>/dev/null
sleep 1
for pid in "$orca_pid" "$speech" "$window_manager" "$bus"; do
  kill "$pid" 2>/dev/null
done
sleep 2
# Orca may outlive its bus; it has said all it will.
for pid in "$orca_pid" "$speech" "$window_manager" "$bus"; do
  kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
done
