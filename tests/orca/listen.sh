#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Listens to Ondalog as a blind listener does: the real program under Xvfb and openbox,
# Orca reading it through the AT-SPI bus and speech-dispatcher (espeak-ng into ALSA's
# null device), driven by the keyboard alone with xdotool. A night's job in Polish and
# then in English: the header, five reports with an Alt+B and a PgUp between them, a
# duplicate typed, a miscopied call put right with Ctrl+1, the help box and its list
# of keys, the read-back key, a correction in the edit dialog, a deleted line undone
# and redone, the summary read by Tab with its charts, the save, the ADIF export and
# the read-back key again. What Orca said goes to OUT/speech-pl.txt and
# OUT/speech-en.txt, one utterance a line (Orca's echo of single keys left out);
# Orca's whole debug log beside them. Then heard.py checks that each thing a blind
# listener must hear was said, and the script fails when one was not.
#
#   tests/orca/listen.sh [--install-deps] [--display :N] BUILD_DIR OUT_DIR
#
# --install-deps installs the packages first (scripts/install-deps --orca). It takes
# a few minutes and is not part of the test run.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
display=:99
install=no
while [ $# -gt 0 ]; do
  case "$1" in
    --install-deps) install=yes; shift ;;
    --display) display=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ $# -ne 2 ]; then
  echo "usage: $0 [--install-deps] [--display :N] BUILD_DIR OUT_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
if [ "$install" = yes ]; then
  "$here/../../scripts/install-deps" --orca
fi
for tool in Xvfb openbox orca speech-dispatcher xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run with --install-deps" >&2; exit 1; }
done

# One session in one language: pl or en.
listen() {
  local language=$1
  local work
  work=$(mktemp -d)
  mkdir -p "$work/home" "$work/run" "$work/files" "$work/log"
  chmod 700 "$work/run"
  # Nothing of the user's own: settings, recovery files and Orca's preferences live
  # in the session's folder.
  export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config \
         XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$HOME/.asoundrc"
  cp -r /etc/speech-dispatcher "$work/speechd"
  printf 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\nAudioOutputMethod "alsa"\n' \
    >> "$work/speechd/speechd.conf"

  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  sleep 1
  DISPLAY=$display WORK=$work BUILD=$build LANGUAGE_RUN=$language \
    dbus-run-session -- bash "$here/session.sh" 2>"$work/log/session.err" || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  cp "$work/log/orca.log" "$out/orca-$language.log"
  # Orca's utterances, without its echo of single keys and of selected text.
  python3 "$here/utterances.py" "$work/log/orca.log" > "$out/speech-$language.txt"
  rm -rf "$work"
}

listen pl
listen en
echo "Speech: $out/speech-pl.txt $out/speech-en.txt"
# What must be heard, item by item, in both languages.
status=0
for language in pl en; do
  python3 "$here/heard.py" "$language" "$out/speech-$language.txt" || status=1
done
exit $status
