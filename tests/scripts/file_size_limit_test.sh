#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A file-size limit (ulimit -f) is a failed write like any other: the real program,
# started under a limit smaller than its log, is asked for a Cabrillo save, an ADIF
# export and a report that its recovery journal must take; each write fails, the
# listener is told why in the language of the window, the old file stays whole, nothing
# half-written is left, and the program goes on with the log. Its windows are read as a
# screen reader reads them (AT-SPI) and typed into with xdotool.
#   file_size_limit_test.sh <the program>
# Runs on an X server (DISPLAY) inside a D-Bus session of its own (dbus-run-session).
set -uo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
for tool in xdotool prlimit "$python"; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps"; exit 1; }
done
[ -n "${DISPLAY:-}" ] && [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] ||
  { echo "needs an X server and a D-Bus session"; exit 1; }
shown() { "$python" "$here/shown_windows.py" Ondalog "$@"; }

work=$(mktemp -d)
pid=""
stop_program() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=""
}
trap 'stop_program; rm -rf "$work"' EXIT
passed=0
failed=0

# The log: 12,000 reports, each station heard once, about 1 MB; the limit is half that.
awk 'BEGIN {
  printf "START-OF-LOG: 3.0\r\nCALLSIGN: SP9-1234\r\nCONTEST: SP-DX\r\nCATEGORY-OPERATOR: SINGLE-OP\r\n"
  letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
  for (i = 0; i < 12000; i++) {
    s = substr(letters, int(i / 676) % 26 + 1, 1) substr(letters, int(i / 26) % 26 + 1, 1) substr(letters, i % 26 + 1, 1)
    printf "QSO: 14010 CW 2024-04-06 %02d%02d SP5%s        599 %6d OK1%s        599 %6d \r\n",
           int(i / 600), int(i / 10) % 60, s, i + 1, s, i % 900 + 100
  }
  printf "END-OF-LOG:\r\n"
}' > "$work/log.cbr"
limit=$((512 * 1024))

running() {
  local state
  state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)
  [ -n "$state" ] && [ "$state" != Z ]
}
how_it_ended() {
  wait "$pid"
  local status=$?
  pid=""
  echo "the program ended with exit status $status"
}

# Waits for a visible window whose title matches and gives it the keyboard; its id in
# $window. Windows already known ($main, $export) are passed over.
wait_for_window() {
  local title="$1" id
  for _ in $(seq 200); do
    running || return 1
    for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
      [ "$id" = "${main:-}" ] || [ "$id" = "${export:-}" ] || {
        window="$id"
        sleep 0.3
        xdotool windowfocus --sync "$window" 2>/dev/null
        return 0
      }
    done
    sleep 0.1
  done
  return 1
}

# Starts the program under the limit, in a folder and with a home of the case's own,
# with the log named on the command line.
start_program() {
  folder="$work/$1"
  local home="$folder-home"
  mkdir -p "$folder" "$home/runtime"
  chmod 700 "$home/runtime"
  cp "$work/log.cbr" "$folder/sp9-1234.cbr"
  # The signal a write past the limit raises takes its default action, which ends the
  # process, unless the program itself says otherwise: whatever started this test may
  # have ignored it, and an ignored signal stays ignored in the programs started after.
  (
    cd "$folder" &&
    exec env --default-signal=XFSZ -u QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 \
         HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
         XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" \
         XDG_RUNTIME_DIR="$home/runtime" \
         prlimit --fsize="$limit" "$program" sp9-1234.cbr
  ) >"$work/$1.log" 2>&1 &
  pid=$!
  main="" export=""
  wait_for_window '^Ondalog$' && main="$window"
}

# Types a file's path into the file dialog that has come up and takes it.
choose_file() {
  wait_for_window '.' || return 1
  xdotool key ctrl+a
  xdotool type --delay 20 -- "$1"
  xdotool key Return
}

# The message the failed write must bring, in the window's language (Polish); a * in it
# stands for any part of a line.
told() {
  shown wait-text "$1" 30
}

check() {
  local name="$1" message="$2" ok=1
  if ! told "$message"; then
    if running; then echo "$name: no message \"$message\""; else echo "$name: $(how_it_ended)"; fi
    ok=0
  fi
  if [ "$ok" -eq 1 ]; then
    xdotool key Return  # closes the message
    sleep 1
    running || { echo "$name: after the message, $(how_it_ended)"; ok=0; }
  fi
  if ! cmp -s "$work/log.cbr" "$folder/sp9-1234.cbr"; then
    echo "$name: the log's file changed"
    ok=0
  fi
  local left
  left=$(cd "$folder" && ls -A)
  if [ "$left" != "sp9-1234.cbr" ]; then
    echo "$name: the folder holds more than the log's file:"
    echo "$left"
    ok=0
  fi
  if [ "$ok" -eq 1 ] && ! shown wait-text "Plik wyjściowy:" 5 >/dev/null; then
    echo "$name: the main window is gone"
    ok=0
  fi
  stop_program
  if [ "$ok" -eq 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

# The Cabrillo save onto the log's own file.
if start_program save; then
  xdotool key ctrl+s
  choose_file "$folder/sp9-1234.cbr" && wait_for_window '^Ostrzeżenie$' && xdotool key Return
fi
check "Cabrillo save" "Nie można zapisać pliku $folder/sp9-1234.cbr: plik jest za duży."

# The ADIF export beside it.
if start_program adif; then
  xdotool key ctrl+e
  wait_for_window '^Eksport ADIF$' && export="$window" &&
    shown press "Eksport ADIF" "Zapisz plik ADIF…" && choose_file "$folder/sp9-1234.adi"
fi
check "ADIF export" "Nie można zapisać pliku $folder/sp9-1234.adi: plik jest za duży."

# A report added by the Enter chain: the recovery journal takes it and then copies the
# loaded log's bytes in, past the limit.
if start_program journal; then
  xdotool type --delay 40 sp5zzz
  xdotool key Return
  xdotool type --delay 40 1
  xdotool key Return
  xdotool type --delay 40 ok1abc
  xdotool key Return
  xdotool type --delay 40 123
  xdotool key Return
fi
check "recovery journal" "Nie można zapisać pliku odzyskiwania:
$folder-home/.local/share/Ondalog/Ondalog/recovery/*: plik jest za duży
Do czasu zapisania pliku Cabrillo nowe dane nie są chronione przed awarią."

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
