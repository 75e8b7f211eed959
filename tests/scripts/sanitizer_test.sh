#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitized build (make sanitize) catches a leak, a read past the end of an array
# and undefined behaviour in a program that a test starts, with the stack that led
# there, and ends that program with a failure, so that the test that started it fails.
set -uo pipefail
program="$1"
passed=0
failed=0

# check FAULT REPORT-PATTERN
check() {
  local fault="$1" report="$2" out status
  out=$("$program" "$fault" 2>&1)
  status=$?
  if [ "$status" -eq 0 ] || grep -q 'ended without a report' <<< "$out"; then
    echo "$fault: the program went on (exit status $status):"; echo "$out"; failed=$((failed + 1)); return
  fi
  if ! grep -qE "$report" <<< "$out" || ! grep -qE '#[0-9]+ .* in main ' <<< "$out"; then
    echo "$fault: no report with its stack:"; echo "$out"; failed=$((failed + 1)); return
  fi
  passed=$((passed + 1))
}

check leak 'ERROR: LeakSanitizer: detected memory leaks'
check overflow 'ERROR: AddressSanitizer: heap-buffer-overflow'
check undefined 'runtime error: signed integer overflow'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
