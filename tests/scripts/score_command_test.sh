#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The contest rules on the command line, as a listener meets them in a terminal without
# a display: --contests lists the contests, --score prints the reports that do not count
# fully and the claimed score; an unknown contest or an unreadable file is refused with
# exit code 2. The listener's own rules files are read from his data folder, a broken
# one reported while the others keep working. HOME is a folder of the test's own.
set -uo pipefail
program="$1"
logs="$2"
passed=0
failed=0
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
data="$home/.local/share"

# check NAME EXPECTED-STATUS STDOUT-PATTERN STDERR-PATTERN -- ARGUMENTS...
check() {
  local name="$1" want_status="$2" want_out="$3" want_err="$4"
  shift 5
  local out err status ok=1
  out=$(mktemp) err=$(mktemp)
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_DATA_HOME="$data" \
    XDG_CONFIG_HOME="$home/.config" LC_ALL="$locale" "$program" "$@" >"$out" 2>"$err"
  status=$?
  sed -i '/^QStandardPaths: /d' "$err"
  [ "$status" -eq "$want_status" ] || { echo "$name: exit status $status, expected $want_status"; ok=0; }
  for stream in out err; do
    local file pattern
    [ "$stream" = out ] && { file="$out"; pattern="$want_out"; } || { file="$err"; pattern="$want_err"; }
    if [ -z "$pattern" ]; then
      [ ! -s "$file" ] || { echo "$name: unexpected std$stream:"; cat "$file"; ok=0; }
    elif ! grep -qE -- "$pattern" "$file"; then
      echo "$name: std$stream does not match '$pattern':"; cat "$file"; ok=0
    fi
  done
  rm -f "$out" "$err"
  if [ "$ok" -eq 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

locale=C.UTF-8
log="$logs/sp-dx-dl.cbr"
check "--contests names each contest's rules and year" 0 \
  "^SP-DX	SP DX Contest	https://spdxcontest\.pzk\.org\.pl/reg/reg_g\.html	2021	partly assumed$" "" -- --contests
check "--contests lists ten contests" 0 "^WAEDC-SSB	" "" -- --contests
check "the header chooses the contest" 0 "^score: 12 points, 3 multipliers, total 36$" "" -- --score "$log"
check "a duplicate names its line" 0 \
  "^6: duplicate: repeats line 5 \(once per band and mode, unless it brings a new multiplier\)$" "" -- --score "$log"
check "Sunday 15:00 is outside" 0 "^10: outside-window: outside the contest's hours \(2025-04-05 15:00 – 2025-04-06 14:59 UTC\)$" "" \
  -- --score "$log"
check "a pair without a Polish station" 0 "^11: not-eligible: the contest does not score this pair: exactly one of the stations must be from SP$" "" \
  -- --score "$log"
check "a line without its calls" 0 "^12: incomplete: " "" -- --score "$log"
check "a line that counts prints nothing" 0 "^score: " "" -- --score "$log"
[ "$(env -u DISPLAY HOME="$home" XDG_DATA_HOME="$data" LC_ALL=C.UTF-8 "$program" --score "$log" 2>/dev/null | wc -l)" -eq 5 ] \
  && passed=$((passed + 1)) || { echo "--score prints one line a refused report and the score"; failed=$((failed + 1)); }
check "--contest and --location" 0 "^score: 0 points, 0 multipliers, total 0$" "" \
  -- --score "$log" --contest lz-dx --location LZ
check "an unknown contest" 2 "" "^Unknown contest \"NOPE\"; \"ondalog --contests\" lists them\.$" \
  -- --score "$log" --contest NOPE
check "an unreadable file" 2 "" "^Cannot open file .*/missing\.cbr" -- --score "$home/missing.cbr"
check "--contest without --score" 1 "" "^Ondalog: The options --contest and --location go with --score only\.$" \
  -- --contest SP-DX
printf 'START-OF-LOG: 2.0\nCONTEST: NO-SUCH-TEST\nCALLSIGN: DE1ABC\n' > "$home/other.cbr"
check "a header naming no contest known" 2 "" "NO-SUCH-TEST" -- --score "$home/other.cbr"
check "a listener whose country is not known" 2 "" "give --location" -- --score "$log" --location 1X

# The listener's own files: a broken one is reported, a good one is read.
mkdir -p "$data/Ondalog/Ondalog/contests"
own="$data/Ondalog/Ondalog/contests"
printf 'identifier: MINE\nname: My contest\nofficial_rules: https://example.org\nrules_year: 2025\nduration: 24h\nwindow: {}\nbands: [40m]\nmodes: [cw]\n' \
  > "$own/mine.yaml"
printf 'identifier: BROKEN\ncolour: red\n' > "$own/broken.yaml"
check "the listener's own contest" 0 "^MINE	My contest	https://example\.org	2025$" \
  "^Rules file .*/broken\.yaml, line 2: unknown key \"colour\"$" -- --contests

locale=pl_PL.UTF-8
check "Polish reasons" 0 "^6: duplicate: powtórzenie wiersza 5 \(raz na pasmo i emisję, chyba że daje nowy mnożnik\)$" \
  "Plik zasad .*broken\.yaml, wiersz 2: nieznany klucz „colour”" -- --score "$log"
check "Polish refusal" 2 "" "^Nieznane zawody „NOPE”" -- --score "$log" --contest NOPE

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
