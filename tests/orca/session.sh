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

if [ "$LANGUAGE_RUN" = en ]; then
  # The checked language button is three stops back from the SWL call field; Down
  # checks English, and three stops on lead back.
  press shift+Tab shift+Tab shift+Tab Down
  press Tab Tab Tab
fi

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
press Delete; sleep 1.5; press alt+y; sleep 2
press ctrl+z; sleep 2; press ctrl+y; sleep 2

# The save: the Save dialog with the proposed name (the duplicate is gone, so no
# question about marked lines), the information box.
press ctrl+s; sleep 2
press Return; sleep 2
press Return; sleep 3
# The ADIF export: its window, its Save button, the Save dialog, the box.
press ctrl+e; sleep 2
press shift+Tab shift+Tab space; sleep 2
press Return; sleep 2
press Return; sleep 3
press Escape; sleep 2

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
