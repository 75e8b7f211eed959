#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A test run leaves the home of whoever runs it untouched: CTest gives every test a home
# and XDG folders of its own. The file dialog's tests, which leave Qt's settings of the
# dialog behind, are run here as CTest runs them, by a user whose home and XDG folders
# are empty folders; afterwards they must be as empty as before.
set -uo pipefail
ctest="$1"
tests="$2"  # the build folder of the tests
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# CTest keeps its records of this run in a folder of its own, away from the run that
# started this one.
mkdir "$work/run"
cp "$tests/CTestTestfile.cmake" "$work/run/"
user="$work/user"
mkdir -p "$user/home" "$user/config" "$user/data" "$user/cache" "$user/state" "$user/runtime"
chmod 700 "$user/runtime"
before=$(cd "$user" && find . | sort)

if ! env HOME="$user/home" XDG_CONFIG_HOME="$user/config" XDG_DATA_HOME="$user/data" \
     XDG_CACHE_HOME="$user/cache" XDG_STATE_HOME="$user/state" XDG_RUNTIME_DIR="$user/runtime" \
     "$ctest" --test-dir "$work/run" -R '^test_settings$' --output-on-failure >"$work/ctest.log" 2>&1; then
  cat "$work/ctest.log"
  echo "the tests run here failed"
  exit 1
fi
grep -q '^1/1 Test .*test_settings .* Passed' "$work/ctest.log" || { cat "$work/ctest.log"; echo "no test ran"; exit 1; }

after=$(cd "$user" && find . | sort)
if [ "$before" != "$after" ]; then
  echo "the test run wrote into the user's own folders:"
  diff <(echo "$before") <(echo "$after") | sed -n 's/^> //p'
  exit 1
fi
echo "1 passed, 0 failed"
