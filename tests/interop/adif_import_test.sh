#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Imports an ADIF export of Ondalog into two logbooks a listener may keep, xlog and
# KLog (both Debian packages), through their own import menus on an X server of its
# own, and checks what each stored of the reports: the report the heard station sent
# (RST_RCVD) and the listener's own (RST_SENT), under SSB and CW.
#
#   tests/interop/adif_import_test.sh WRITE_ADIF_EXPORT
#
# WRITE_ADIF_EXPORT is the build's write_adif_export. Installs nothing: without xlog
# or KLog (scripts/install-deps --interop) that program's part is skipped and said so.
# Every program runs with a HOME of its own in a temporary folder, so nobody's logs
# or settings are touched. ONDALOG_INTEROP_DISPLAY picks the X display number (else
# Xvfb takes a free one).
set -uo pipefail

writer=${1:?usage: adif_import_test.sh WRITE_ADIF_EXPORT}
failures=0
passed=0
skipped=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; passed=$((passed + 1)); }
skip() { echo "SKIP: $*"; skipped=$((skipped + 1)); }

missing=()
for tool in Xvfb openbox xdotool xwininfo xprop sqlite3; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: missing ${missing[*]}: run scripts/install-deps --interop"
  echo "0 passed, 0 failed, 1 skipped"
  exit 0
fi

work=$(mktemp -d)
# Whatever the programs keep goes under the HOME each gets, not the user's folders.
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# --- The X server and its window manager ---------------------------------------------
if [ -n "${ONDALOG_INTEROP_DISPLAY:-}" ]; then
  HOME="$work/x-home" Xvfb ":$ONDALOG_INTEROP_DISPLAY" -nolisten tcp -screen 0 1280x1024x24 2>"$work/xvfb.log" &
  pids+=($!)
  echo "$ONDALOG_INTEROP_DISPLAY" >"$work/display"
else
  HOME="$work/x-home" Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
fi
for _ in $(seq 100); do
  [ -s "$work/display" ] && DISPLAY=":$(head -1 "$work/display")" xwininfo -root >/dev/null 2>&1 && break
  sleep 0.1
done
export DISPLAY=":$(head -1 "$work/display")"
if ! xwininfo -root >/dev/null 2>&1; then
  cat "$work/xvfb.log" >&2
  echo "Xvfb did not start on $DISPLAY" >&2
  exit 1
fi
HOME="$work/x-home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# The id of a shown window whose title matches the pattern (grep -E), waiting up to
# the seconds given; nothing when none comes. With "dialog" after them, only a dialog
# (a question, a file dialog), not a main window or a splash screen.
wait_window() {
  local pattern=$1 seconds=${2:-30} kind=${3:-any} w
  for _ in $(seq $((seconds * 5))); do
    # The window tree names each window as its title bar does (Qt sets only
    # _NET_WM_NAME, which xdotool's search does not read).
    for w in $(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "\(.*\)": (.*/\1 \2/p' |
               while read -r id name; do grep -qE "$pattern" <<<"$name" && echo "$id"; done); do
      xwininfo -id "$w" 2>/dev/null | grep -q 'IsViewable' || continue
      if [ "$kind" = dialog ] && ! xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'; then
        continue
      fi
      echo "$w"
      return 0
    done
    sleep 0.2
  done
  return 1
}

# The title of a window, as the window tree gives it.
window_title() {
  [ -n "$1" ] || return 1
  xwininfo -id "$1" 2>/dev/null | sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/\1/p'
}

# Keys to the window whose title matches, once it is shown and has the focus; to a
# dialog only, when the pattern is given as "dialog:PATTERN".
keys_to() {
  local pattern=$1 kind=any w
  shift
  if [[ $pattern == dialog:* ]]; then
    kind=dialog
    pattern=${pattern#dialog:}
  fi
  w=$(wait_window "$pattern" 60 "$kind") || { echo "no window \"$pattern\"" >&2; return 1; }
  xdotool windowactivate --sync "$w" 2>/dev/null
  sleep 0.3
  xdotool key --clearmodifiers "$@"
}

shot() { command -v import >/dev/null 2>&1 && import -window root "$work/$1.png" 2>/dev/null; }

# --- The export: two reports, one SSB and one CW, each station with its own report ---
adif="$work/sp9-1234.adi"
if ! QT_QPA_PLATFORM=offscreen HOME="$work/ondalog-home" XDG_CONFIG_HOME="$work/ondalog-home/config" \
     "$writer" "$adif" fixed >"$work/writer.log" 2>&1; then
  cat "$work/writer.log" >&2
  echo "FAIL: the export was not written"
  exit 1
fi
echo "The export, with the listener's own report fixed per mode:"
tr -d '\r' <"$adif" | sed 's/^/  /'

# What each record must come back as: call, mode, report received, report sent.
expected="SP5ZZZ SSB 57 59
OK1ABC SSB 55 59
DL2XX CW 579 599
G4AAA CW 589 599"

compare() {
  local program=$1 stored=$2
  echo "$program stored (call mode received sent):"
  sed 's/^/  /' <<<"$stored"
  if [ "$(sort <<<"$stored")" = "$(sort <<<"$expected")" ]; then
    pass "$program keeps the report received and the report sent of each SSB and CW record"
  else
    fail "$program: expected (call mode received sent):"$'\n'"$expected"
  fi
}

# --- xlog: Log -> Import..., "adif v3", into a new log, then Log -> Save -------------
xlog_import() {
  local home="$work/xlog-home" pid w
  # With its folder there it asks nothing at its first start.
  mkdir -p "$home/.xlog"
  HOME="$home" TMPDIR="$work" LANG=C.UTF-8 xlog >"$work/xlog.log" 2>&1 &
  pid=$!
  pids+=($pid)
  keys_to '^xlog$' ctrl+i || return 1
  keys_to '^xlog - import$' Return || return 1  # the welcome page: Forward
  sleep 0.5
  # Step 1: the file's name in the box beside Open; the type stays "adif v3".
  w=$(wait_window '^xlog - import$') || return 1
  xdotool mousemove --window "$w" 150 102 click 1
  sleep 0.3
  xdotool type --delay 5 "$adif"
  sleep 0.3
  for _ in 1 2 3; do
    xdotool key alt+f  # Forward: as a new log, no remark
    sleep 0.5
  done
  xdotool key alt+a  # Apply
  sleep 1
  shot xlog-imported
  keys_to '^xlog$' ctrl+s || return 1
  for _ in $(seq 50); do
    [ -s "$home/.xlog/sp9-1234.xlog" ] && break
    sleep 0.2
  done
  kill "$pid" 2>/dev/null
  [ -s "$home/.xlog/sp9-1234.xlog" ] || { echo "xlog saved no log" >&2; ls -la "$home/.xlog" >&2; return 1; }
  # Its log is in columns under a heading line: RST is the report sent, MYRST the
  # report received (xlog's TX(RST) and RX(RST)).
  awk 'NR == 1 { call = index($0, "CALL"); mode = index($0, "MODE"); rst = index($0, " RST") + 1;
                 my = index($0, "MYRST"); next }
       { c = substr($0, call, 15); m = substr($0, mode, 15); s = substr($0, rst, 15); r = substr($0, my, 15);
         gsub(/ /, "", c); gsub(/ /, "", m); gsub(/ /, "", s); gsub(/ /, "", r);
         print c, m, r, s }' "$home/.xlog/sp9-1234.xlog"
}

if command -v xlog >/dev/null 2>&1; then
  if stored=$(xlog_import); then
    compare xlog "$stored"
  else
    shot xlog-failed
    fail "xlog's import could not be driven: $(tail -3 "$work/xlog.log")"
  fi
else
  skip "xlog is not installed: run scripts/install-deps --interop"
fi

# --- KLog: File -> Import from ADIF..., into its SQLite database ------------------------
klog_settings() {
  cat <<EOF
Version=2.3;
Callsign=SP9-1234;
CQz=15;
ITUz=28;
StationLocator=JO90AA;
Bands=160M, 80M, 40M, 20M, 15M, 10M;
Modes=CW, SSB;
RealTime=True;
UTCTime=True;
UseDefaultName=True;
DefaultADIFFile=$1/.klog/klog.adi;
DBPath=$1/.klog;
CheckNewVersions=False;
ProvideInfo=False;
CheckValidCalls=False;
DebugLog=None;
SelectedLog=1;
UDPServer=False;
EOF
}

klog_import() {
  local home="$work/klog-home" db pid
  db="$home/.klog/logbook.dat"
  mkdir -p "$home/.klog"
  # Its settings file spares the first start's wizard; the database it makes itself,
  # on a first start that ends when it has made it, and is then given the log the
  # settings name, as its settings dialog would add it.
  klog_settings "$home" >"$home/.klog/klogrc"
  HOME="$home" TMPDIR="$work" LANG=en_US.UTF-8 klog >"$work/klog-first.log" 2>&1 &
  pid=$!
  pids+=($pid)
  # Its first question (no country file) comes once the database is made.
  wait_window '^KLog$' 300 dialog >/dev/null || { echo "KLog made no database" >&2; return 1; }
  for _ in $(seq 100); do
    [ "$(sqlite3 "$db" "SELECT count(*) FROM sqlite_master WHERE name IN ('log', 'logs')" 2>/dev/null)" = 2 ] && break
    sleep 0.5
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  sqlite3 "$db" "INSERT INTO logs (id, logdate, stationcall) VALUES (1, '2003-04-05', 'SP9-1234')" || return 1

  HOME="$home" TMPDIR="$work" LANG=en_US.UTF-8 klog >"$work/klog.log" 2>&1 &
  pid=$!
  pids+=($pid)
  # Without a country file it says so and offers to make the entities: no, as offline.
  keys_to 'dialog:^KLog$' Return || return 1
  keys_to 'dialog:^KLog - CTY.dat update$' alt+n || return 1
  if wait_window 'Ukraine' 10 >/dev/null; then keys_to 'Ukraine' Return; fi
  keys_to '^KLog-.*Logbook' alt+f || return 1
  sleep 0.5
  xdotool key Return  # Import from ADIF ...
  keys_to 'dialog:^Open File$' ctrl+a || return 1
  xdotool type --delay 5 "$adif"
  xdotool key Return
  # A record without a report received, or sent, makes it ask whether to put in a
  # default one (59 under SSB) for all such records: yes, as its user would, and said,
  # since the records then no longer hold what was written.
  local title
  for _ in 1 2; do
    title=$(window_title "$(wait_window '^KLog: No RST' 8 dialog)") || break
    echo "KLog asked \"$title\", answered Yes" >&2
    keys_to 'dialog:^KLog: No RST' alt+y
  done
  # Once the records are in, it offers to update their entities: no.
  if wait_window '^KLog$' 30 dialog >/dev/null; then keys_to 'dialog:^KLog$' alt+n; fi
  sleep 1
  shot klog-imported
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  sqlite3 -separator ' ' "$db" \
    "SELECT call, (SELECT name FROM mode WHERE mode.id = log.modeid), rst_rcvd, rst_sent FROM log ORDER BY id"
}

if command -v klog >/dev/null 2>&1; then
  if stored=$(klog_import) && [ -n "$stored" ]; then
    compare KLog "$stored"
  else
    shot klog-failed
    fail "KLog's import could not be driven: $(tail -3 "$work/klog.log" 2>/dev/null)"
  fi
else
  skip "KLog is not installed: run scripts/install-deps --interop"
fi

if [ -n "${ONDALOG_INTEROP_KEEP:-}" ]; then
  mkdir -p "$ONDALOG_INTEROP_KEEP" && cp "$work"/*.png "$work"/*.adi "$ONDALOG_INTEROP_KEEP"/ 2>/dev/null
fi
echo "$passed passed, $failures failed, $skipped skipped"
[ "$failures" -eq 0 ]
