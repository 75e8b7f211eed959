#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make test-windows: builds Ondalog and its tests for Windows into the Windows build
# folder (configured as make windows configures it), runs every Windows test program
# under Wine through CTest, then the end-to-end check (ondalog.exe typed into on Xvfb,
# its file compared with the Linux build's), and lists each test skipped on Windows
# with its reason.
#   test_windows.sh <source folder> <Windows build folder> <Linux build folder>
set -uo pipefail
source_dir=$(cd "$1" && pwd)
build="$2"
linux_build=$(cd "$3" && pwd)
jobs="${JOBS:-2}"

qt=$("$source_dir/scripts/build-qt-windows" | tail -n 1)
[ -f "$qt/.ondalog-built" ] || { echo "No Qt for Windows in $qt" >&2; exit 1; }
# Configured as make windows configures it, so that both share the folder.
cmake -S "$source_dir" -B "$build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw64-toolchain.cmake" \
      -DONDALOG_QT_WINDOWS="$qt" -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
cmake --build "$build" -j "$jobs" || exit 1
build=$(cd "$build" && pwd)

# The Wine prefix, made now rather than by the first test.
"$build/run_under_wine" wineboot || exit 1

# The small disk lent to the tests that fill one up: a tmpfs of four pages, as the Linux
# tests mount for themselves, on drive S: of the Wine prefix. Mounting takes root;
# without it those tests skip and say why.
disk="$build/small-disk"
mkdir -p "$disk"
mountpoint -q "$disk" && umount "$disk"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=16k,mode=0777 ondalog-test-disk "$disk"; then
  trap 'umount -l "$disk"' EXIT
  touch "$disk/ondalog-test-disk"
  ln -sfn "$disk" "$build/wineprefix/dosdevices/s:"
  export ONDALOG_TEST_SMALL_DISK='S:\'
else
  echo "No small disk (mounting one takes root): the tests that fill one up skip." >&2
fi

rm -rf "$build/test-logs"
(cd "$build" && ctest --output-on-failure -j "$jobs")
status=$?

echo
echo "== The end-to-end check: the same keys into ondalog.exe under Wine and into the Linux build"
if ! bash "$source_dir/tests/wine/end_to_end.sh" "$build" "$linux_build/ondalog"; then
  status=1
fi

echo
"$source_dir/tests/wine/skipped_tests.sh" "$build/test-logs"
exit "$status"
