#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of every window of the real program under Xvfb and openbox, driven by keys
# with xdotool: the main window, the header dialog, the edit dialog, the ADIF export,
# the summary, the help box and its list of keys, and a question box, in both
# languages, on a 1280×1024 screen at scale 1, 1.5 and 2, on a 1024×768 screen and on
# a 1366×768 screen with a 144-dpi font. OUT/<screen>-<language>-<window>.png.
#
#   tests/screens/windows.sh [--display :N] BUILD_DIR OUT_DIR
set -euo pipefail

display=:99
if [ "${1:-}" = --display ]; then display=$2; shift 2; fi
if [ $# -ne 2 ]; then
  echo "usage: $0 [--display :N] BUILD_DIR OUT_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
for tool in Xvfb openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps --orca" >&2; exit 1; }
done

press() {
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.3
  done
}
typed() { xdotool type --delay 40 "$1"; sleep 0.3; }
shot() { sleep 1.2; import -window root "$out/$name-$language-$1.png"; }

# One screen, one language: NAME SIZE SCALE FONT_DPI LANGUAGE.
pictures() {
  name=$1 size=$2 scale=$3 dpi=$4 language=$5
  local work
  work=$(mktemp -d)
  mkdir -p "$work/home" "$work/run" "$work/files"
  chmod 700 "$work/run"
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  sleep 1
  export DISPLAY=$display
  openbox >/dev/null 2>&1 &
  local wm=$!
  sleep 1
  local -a env=(HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
                XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
                QT_SCALE_FACTOR="$scale")
  [ "$dpi" != - ] && env+=(QT_FONT_DPI="$dpi")
  (cd "$work/files" && env "${env[@]}" "$build/ondalog" >/dev/null 2>&1) &
  local app=$!
  sleep 3
  press shift+Tab shift+Tab shift+Tab
  [ "$language" = en ] && press Down
  press Tab Tab Tab
  shot main-empty
  typed SP9ABC; press Tab; sleep 1
  shot header
  press Tab; typed "Jan Kowalski"; press Tab Tab; typed "Polna 1"
  press Tab Tab Tab Tab Tab Tab Tab Tab Tab; typed SPDX
  press shift+Tab shift+Tab shift+Tab shift+Tab space; sleep 1
  for r in "SP9XYZ 1 OK1ABC 123" "DL1AA 2 G4BBB 45"; do
    set -- $r
    typed "$1"; press Return; typed "$2"; press Return; typed "$3"; press Return; typed "$4"; press Return
  done
  shot main
  press shift+Tab shift+Tab shift+Tab shift+Tab Up Return
  shot edit
  press Escape; sleep 0.5
  press ctrl+e; shot adif-export
  press Escape; sleep 0.5
  press ctrl+r; shot summary
  press Escape; sleep 0.5
  press F1; shot help
  press Tab space; shot keys
  press Return; sleep 0.5
  press Delete; shot question
  press Escape; sleep 0.5
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  kill "$wm" "$xvfb" 2>/dev/null || true
  wait "$wm" "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}

for language in pl en; do
  pictures 1280x1024-scale1 1280x1024 1 - "$language"
  pictures 1280x1024-scale1.5 1280x1024 1.5 - "$language"
  pictures 1280x1024-scale2 1280x1024 2 - "$language"
  pictures 1024x768 1024x768 1 - "$language"
  pictures 1366x768-144dpi 1366x768 1 144 "$language"
done
echo "Pictures: $out"
