#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on a real X server of its own (Xvfb) instead of the offscreen
# platform: only there do the clipboard and the selection come from the X server, as
# they do for a listener on Linux.
set -uo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is missing: run scripts/install-deps" >&2
  exit 1
fi
work=$(mktemp -d)
# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if ! [ -s "$work/display" ]; then
  cat "$work/xvfb.log" >&2
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -1 "$work/display")"
# With --window-manager, openbox frames the windows, as a desktop does.
if [ "${1:-}" = --window-manager ]; then
  shift
  command -v openbox >/dev/null || { echo "openbox is missing: run scripts/install-deps" >&2; exit 1; }
  openbox >/dev/null 2>&1 &
  manager=$!
  trap 'kill $manager 2>/dev/null; kill $server 2>/dev/null; wait $manager $server 2>/dev/null; rm -rf "$work"' EXIT
  sleep 1
fi
QT_QPA_PLATFORM=xcb "$@"
