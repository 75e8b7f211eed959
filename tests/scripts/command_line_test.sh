#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line as a user meets it in a terminal: --help and --version
# print and end the program; an unknown option or a second file is refused with a
# reason on standard error, in the system's language, and no window opens. All of it
# works the same with a display and without one (a terminal over ssh, a package build).
set -uo pipefail
program="$1"
version="$2"
passed=0
failed=0

# check NAME EXPECTED-STATUS STDOUT-PATTERN STDERR-PATTERN -- ARGUMENTS...
# The patterns are extended regular expressions; an empty one asks for empty output.
check() {
  local name="$1" want_status="$2" want_out="$3" want_err="$4"
  shift 5
  local out err status ok=1
  out=$(mktemp) err=$(mktemp)
  timeout 20 env "${display[@]}" LC_ALL="$locale" "$program" "$@" >"$out" 2>"$err"
  status=$?
  # Qt's own notes about the environment are not the program's output.
  sed -i '/^QStandardPaths: /d' "$err"
  name="$name ($where)"
  [ "$status" -eq "$want_status" ] || { echo "$name: exit status $status, expected $want_status"; ok=0; }
  for stream in out err; do
    local file="${!stream}" pattern
    [ "$stream" = out ] && pattern="$want_out" || pattern="$want_err"
    if [ -z "$pattern" ]; then
      [ ! -s "$file" ] || { echo "$name: unexpected std$stream:"; cat "$file"; ok=0; }
    elif ! grep -qE -- "$pattern" "$file"; then
      echo "$name: std$stream does not match '$pattern':"; cat "$file"; ok=0
    fi
  done
  rm -f "$out" "$err"
  if [ "$ok" -eq 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

export LC_ALL=C.UTF-8
# The offscreen platform stands for a display; without one, no platform is named.
for where in "with a display" "without a display"; do
  if [ "$where" = "with a display" ]; then
    display=(QT_QPA_PLATFORM=offscreen)
  else
    display=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  fi

  locale=C.UTF-8
  check "--help" 0 "^Usage: .*ondalog \[options\] \[file\]$" "" -- --help
  check "-h lists the options" 0 "^  -v, --version " "" -- -h
  check "--help-all lists Qt's options" 0 "^  --platform " "" -- --help-all
  check "--version" 0 "^Ondalog ${version//./\\.}$" "" -- --version
  check "-v" 0 "^Ondalog ${version//./\\.}$" "" -- -v
  check "--version names the licence" 0 "^License GPLv3\+: GNU GPL version 3 or later <https://gnu\.org/licenses/gpl\.html>\.$" "" -- --version
  check "unknown option" 1 "" "^Ondalog: Unknown option 'frobnicate'\.$" -- --frobnicate
  check "the way to the help" 1 "" "^Run \"ondalog --help\" to see the options\.$" -- --frobnicate
  check "unknown option before a file" 1 "" "^Ondalog: Unknown option 'x'\.$" -- -x log.cbr
  check "two files" 1 "" "^Ondalog: Only one file can be given\.$" -- a.cbr b.cbr
  # Qt's own options of the window system are taken, not refused.
  check "Qt's options with --version" 0 "^Ondalog ${version//./\\.}$" "" -- -reverse -style fusion --version
  check "Qt's options with two files" 1 "" "^Ondalog: Only one file can be given\.$" -- -reverse a.cbr b.cbr
  check "Qt's options with an unknown one" 1 "" "^Ondalog: Unknown option 'frobnicate'\.$" -- -reverse --frobnicate

  # The program's language follows the system's; the locale need not be installed.
  locale=pl_PL.UTF-8
  check "Polish help" 0 "^  plik +Plik Cabrillo do załadowania na starcie" "" -- --help
  check "Polish help of --help" 0 "^  -h, --help +Wyświetla opis opcji wiersza poleceń\.$" "" -- --help
  check "Polish help of --help-all" 0 "^  --help-all +Wyświetla opis opcji razem z opcjami Qt\.$" "" -- --help
  check "Polish help of --version" 0 "^  -v, --version +Wyświetla wersję programu i jego" "" -- --help
  check "Polish licence" 0 "^Licencja GPLv3\+: GNU GPL w wersji 3 lub późniejszej " "" -- --version
  check "Polish refusal" 1 "" "^Ondalog: Można podać tylko jeden plik\.$" -- a.cbr b.cbr
  check "Polish way to the help" 1 "" "^Opcje programu pokazuje „ondalog --help”\.$" -- --frobnicate
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
