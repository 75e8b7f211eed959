#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end-to-end check of the Windows build: the same keys, typed with xdotool into the
# real windows, go to ondalog.exe under Wine (display :22) and to the Linux build
# (display :23): a header with Polish letters, two reports, and Ctrl+S with the name the
# Save dialog proposes. The two files must be the same, byte for byte.
#   end_to_end.sh <Windows build folder> <the Linux build's ondalog>
set -uo pipefail
build=$(cd "$1" && pwd)
linux_program=$(readlink -f "$2")
windows_display="${ONDALOG_WINDOWS_DISPLAY:-22}"
linux_display="${ONDALOG_LINUX_DISPLAY:-23}"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "end-to-end check: $*"
  if [ -n "${DISPLAY:-}" ] && import -window root "$build/end-to-end-failure.png" 2>/dev/null; then
    echo "what $DISPLAY showed then: $build/end-to-end-failure.png"
  fi
  for log in "$work"/linux.log "$work"/windows.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; }
  done
  exit 1
}

# An X server with a window manager, so that windows take the focus as on a desktop.
start_display() {
  local display="$1"
  [ -e "/tmp/.X11-unix/X$display" ] && fail "display :$display is taken"
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb-$display.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
  done
  # A Polish keyboard, as the listener types on: Wine reads the keyboard map when it
  # starts, so the letters xdotool would map onto spare keys while typing reach it as
  # whichever it mapped first, where on this map they are keys of their own (AltGr).
  setxkbmap -display ":$display" pl || fail "no Polish keyboard map for :$display"
  DISPLAY=":$display" openbox >/dev/null 2>&1 &
  pids+=($!)
  # A window mapped while the window manager is still starting is never managed, and
  # stays unmapped: wait until it says it is there.
  for _ in $(seq 100); do
    DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  sleep 0.5
}

# Waits for a visible window whose title matches, and makes it the active one.
wait_for_window() {
  local title="$1" window=""
  for _ in $(seq 1800); do
    window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window \"$title\" on $DISPLAY"
  active_window="$window"
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 0.5
}

# Waits until a window other than the one last waited for is the active one: a dialog
# (Wine's Save dialog has no title to wait for).
wait_for_dialog() {
  for _ in $(seq 600); do
    window=$(xdotool getactivewindow 2>/dev/null)
    [ -n "$window" ] && [ "$window" != "$active_window" ] && { sleep 0.5; return; }
    sleep 0.1
  done
  fail "no dialog came up on $DISPLAY"
}

# Text as typed on that keyboard: each Polish letter by its own key, which xdotool
# presses with AltGr; a capital with Shift too, which it leaves to be asked for.
polish_keys() {
  case "$1" in
    ą) echo aogonek ;; ć) echo cacute ;; ę) echo eogonek ;; ł) echo lstroke ;; ń) echo nacute ;;
    ó) echo oacute ;; ś) echo sacute ;; ź) echo zacute ;; ż) echo zabovedot ;;
    Ą) echo shift+aogonek ;; Ć) echo shift+cacute ;; Ę) echo shift+eogonek ;;
    Ł) echo shift+lstroke ;; Ń) echo shift+nacute ;; Ó) echo shift+oacute ;;
    Ś) echo shift+sacute ;; Ź) echo shift+zacute ;; Ż) echo shift+zabovedot ;;
  esac
}
type_text() {
  local text="$1" plain="" c chord
  while [ -n "$text" ]; do
    c="${text:0:1}"
    text="${text:1}"
    chord=$(polish_keys "$c")
    if [ -z "$chord" ]; then
      plain+="$c"
      continue
    fi
    [ -n "$plain" ] && xdotool type --delay 60 -- "$plain"
    plain=""
    xdotool key --delay 60 "$chord"
  done
  [ -n "$plain" ] && xdotool type --delay 60 -- "$plain"
  return 0
}
keys() { xdotool key --delay 120 "$@"; }

# The keys: the listener's call and Tab open the header dialog, whose fields are filled
# in tab order and closed with OK; two reports through the Enter chain, the second a
# minute later (PgUp); Ctrl+S, and Enter in the Save dialog and the box after it.
type_the_log() {
  local folder="$1"
  wait_for_window '^Ondalog$'
  type_text "sp9-1234"
  keys Tab
  wait_for_window 'Nagłówek Cabrillo'
  keys Tab
  type_text "Łukasz Żółkiewicz"
  keys Tab Tab
  type_text "ul. Źródlana 7"
  keys Tab
  type_text "Łódź-Widzew"
  keys Tab Tab
  type_text "Pozdrawiam, 73!"
  keys Tab Tab Tab Tab Tab Tab
  type_text "sp-dx"
  keys shift+Tab shift+Tab shift+Tab shift+Tab space
  wait_for_window '^Ondalog$'
  type_text "sp5zzz"
  keys Return
  type_text "1"
  keys Return
  type_text "ok1abc"
  keys Return
  type_text "123"
  keys Return
  keys Prior
  type_text "dl2xx"
  keys Return
  type_text "2"
  keys Return
  type_text "g4aaa"
  keys Return
  type_text "115"
  keys Return
  sleep 1
  keys ctrl+s
  wait_for_dialog
  keys Return
  for _ in $(seq 300); do
    [ -s "$folder/sp9-1234.cbr" ] && break
    sleep 0.1
  done
  [ -s "$folder/sp9-1234.cbr" ] || fail "nothing saved in $folder ($DISPLAY)"
  wait_for_window 'Informacja'
  keys Return
}

# The Linux build, with a home of its own.
start_display "$linux_display"
mkdir -p "$work/linux/home" "$work/linux/log"
(
  cd "$work/linux/log" &&
  exec env -u QT_QPA_PLATFORM DISPLAY=":$linux_display" HOME="$work/linux/home" \
       XDG_CONFIG_HOME="$work/linux/home/.config" XDG_DATA_HOME="$work/linux/home/.local/share" \
       XDG_CACHE_HOME="$work/linux/home/.cache" XDG_STATE_HOME="$work/linux/home/.local/state" \
       LC_ALL=C.UTF-8 "$linux_program"
) >"$work/linux.log" 2>&1 &
pids+=($!)
DISPLAY=":$linux_display" type_the_log "$work/linux/log"

# The Windows build under Wine, its settings and journals from earlier runs removed.
start_display "$windows_display"
mkdir -p "$work/windows/log"
prefix="$build/wineprefix"
rm -rf "$prefix/drive_c/users/$(id -un)/AppData/Roaming/Ondalog"
DISPLAY=":$windows_display" "$build/run_under_wine" reg delete 'HKCU\Software\Ondalog' /f >/dev/null 2>&1
(
  cd "$work/windows/log" &&
  exec env -u QT_QPA_PLATFORM DISPLAY=":$windows_display" LC_ALL=C.UTF-8 \
       "$build/run_under_wine" "$build/ondalog.exe"
) >"$work/windows.log" 2>&1 &
pids+=($!)
DISPLAY=":$windows_display" type_the_log "$work/windows/log"

linux_file="$work/linux/log/sp9-1234.cbr"
windows_file="$work/windows/log/sp9-1234.cbr"
if ! cmp "$linux_file" "$windows_file"; then
  echo "The Linux build wrote:"
  od -c "$linux_file"
  echo "The Windows build wrote:"
  od -c "$windows_file"
  fail "the two files differ"
fi
grep -q $'^NAME: \xa3ukasz \xaf\xf3\xb3kiewicz\r$' "$linux_file" || fail "the header's name is not the one typed"
[ "$(grep -c '^QSO: ' "$linux_file")" -eq 2 ] || fail "the log does not hold the two reports"
echo "The same $(wc -c <"$linux_file") bytes from both builds: 1 passed, 0 failed"
