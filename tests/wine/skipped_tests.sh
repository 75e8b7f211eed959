#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists each test that skipped, with its reason, from the outputs that run_under_wine
# kept of a CTest run (one file per CTest test): GoogleTest's "[  SKIPPED ]" cases with
# the message before them, and Qt Test's "SKIP   :" lines.
#   skipped_tests.sh <folder of outputs>
set -uo pipefail
logs="$1"
shopt -s nullglob
files=("$logs"/*.log)
count=0
listing=""
for file in "${files[@]}"; do
  test=$(basename "$file" .log)
  found=$(tr -d '\r' <"$file" | awk -v test="$test" '
    /^\[ RUN      \] / { name = $4; reason = ""; in_reason = 0; next }
    /: Skipped$/ { in_reason = 1; next }
    /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ { printf "%s  %s: %s\n", test, name, reason; in_reason = 0; next }
    in_reason && NF { reason = reason (reason == "" ? "" : " ") $0 }
    /^SKIP   : / { line = $0; sub(/^SKIP   : /, "", line); printf "%s  %s\n", test, line }
  ')
  if [ -n "$found" ]; then
    listing+="$found"$'\n'
    count=$((count + $(printf '%s\n' "$found" | wc -l)))
  fi
done
echo "Skipped on Windows: $count"
printf '%s' "$listing"
