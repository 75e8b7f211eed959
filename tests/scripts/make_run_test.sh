#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make run` builds the program alone before it starts it, so that a first run does not
# wait for the tests, benchmarks and screenshot tool; `make test` builds them all.
set -uo pipefail
source_dir="$1"
failed=0
builds() { make -s -n -C "$source_dir" "$1" BUILD_DIR=build-make-run-test | grep -E '^cmake --build '; }

run_builds=$(builds run)
if [ -z "$run_builds" ] || grep -vqE -- '--target ondalog$' <<< "$run_builds"; then
  echo "make run builds more than the program:"; echo "$run_builds"; failed=1
fi
test_builds=$(builds test)
if ! grep -qE -- '^cmake --build build-make-run-test -j [0-9]+$' <<< "$test_builds"; then
  echo "make test does not build everything:"; echo "$test_builds"; failed=1
fi
[ "$failed" -eq 0 ] && echo "2 passed, 0 failed"
exit "$failed"
