#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows packages are made with, tried without Qt for Windows: the toolchain
# file cross-builds a C++20 program with threads into a 64-bit Windows program; the
# bundle takes the DLLs that a program and its plugin import, from the compiler's
# folders and the program's own alike, and stops at one it cannot find; and the
# installer's script compiles with NSIS around such a bundle. Skipped where the
# mingw-w64 compiler or NSIS is missing (scripts/install-deps --windows installs them).
set -uo pipefail
source_dir=$(cd "$1" && pwd)
compiler=x86_64-w64-mingw32-g++-posix
for tool in "$compiler" x86_64-w64-mingw32-objdump x86_64-w64-mingw32-strip makensis; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/install-deps --windows)"; exit 77; }
done
passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A program that imports a DLL of its own whose name has capitals (as Qt6Core.dll
# has), and a plugin, loaded by name, that imports another.
mkdir -p "$work/src"
cat > "$work/src/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.21)
project(fixture LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
add_library(MixedCase SHARED mixed_case.cpp)
add_executable(ondalog WIN32 main.cpp)
target_link_libraries(ondalog PRIVATE MixedCase)
add_library(PluginHelper SHARED plugin_helper.cpp)
add_library(fakeplatform MODULE plugin.cpp)
set_target_properties(MixedCase PluginHelper fakeplatform PROPERTIES PREFIX "")
set_target_properties(fakeplatform PROPERTIES LIBRARY_OUTPUT_DIRECTORY plugins/platforms)
target_link_libraries(fakeplatform PRIVATE PluginHelper)
END
cat > "$work/src/mixed_case.cpp" <<'END'
__declspec(dllexport) int answer() { return 42; }
END
cat > "$work/src/main.cpp" <<'END'
#include <mutex>
#include <thread>
int answer();
int main() {
    std::mutex mutex;
    int result = 0;
    std::jthread thread([&] { const std::lock_guard lock(mutex); result = answer(); });
    thread.join();
    return result == 42 ? 0 : 1;
}
END
cat > "$work/src/plugin_helper.cpp" <<'END'
__declspec(dllexport) int helper() { return 1; }
END
cat > "$work/src/plugin.cpp" <<'END'
int helper();
__declspec(dllexport) int plugin() { return helper(); }
END

build="$work/build"
if cmake -S "$work/src" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw64-toolchain.cmake" \
         -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/configure.log" 2>&1 \
   && cmake --build "$build" >"$work/build.log" 2>&1; then
  pass
else
  cat "$work/configure.log" "$work/build.log" 2>/dev/null
  fail "the toolchain file does not cross-build a program with threads"
  echo "$passed passed, $failed failed"
  exit 1
fi
format=$(x86_64-w64-mingw32-objdump -f "$build/ondalog.exe" | sed -n 's/.*file format //p')
[ "$format" = pei-x86-64 ] && pass || fail "the program is $format, not a 64-bit Windows program"

compiler_dirs=$("$compiler" -print-search-dirs | sed -n 's/^libraries: =//p' | tr ':' ';')
echo "Qt's texts" > "$work/qtbase_pl.qm"
bundle() {  # bundle OUTPUT SEARCH_DIRS
  cmake -DPROGRAM="$build/ondalog.exe" -DOUTPUT="$1" -DSEARCH_DIRS="$2" \
        -DPLUGIN_DIR="$build/plugins" -DPLUGINS=platforms/fakeplatform.dll \
        -DFILES="translations/qtbase_pl.qm=$work/qtbase_pl.qm;LICENSE.txt=$source_dir/LICENSE" \
        -DFILE_LIST="$1.nsh" -DOBJDUMP=x86_64-w64-mingw32-objdump -DSTRIP=x86_64-w64-mingw32-strip \
        -P "$source_dir/packaging/windows/bundle.cmake" 2>&1
}

# Every DLL found, the compiler's runtime too, and no other; none with its debugging
# symbols.
if output=$(bundle "$work/Ondalog" "$build;$compiler_dirs"); then pass; else fail "bundle: $output"; fi
expected="LICENSE.txt
MixedCase.dll
PluginHelper.dll
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
ondalog.exe
platforms/fakeplatform.dll
translations/qtbase_pl.qm"
found=$(cd "$work/Ondalog" 2>/dev/null && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$expected" ] && pass || fail "the bundle holds
$found
instead of
$expected"
for file in ondalog.exe MixedCase.dll; do
  if x86_64-w64-mingw32-objdump -h "$work/Ondalog/$file" 2>/dev/null | grep -q '\.debug_'; then
    fail "$file keeps its debugging symbols"
  else
    pass
  fi
done
# The installer installs what the bundle holds, and its uninstaller removes exactly that.
installs=$(sed -n 's|^  File ".*/Ondalog/\(.*\)"$|\1|p' "$work/Ondalog.nsh" | LC_ALL=C sort)
removes=$(sed -n 's|^  Delete "\$INSTDIR\\\(.*\)"$|\1|p' "$work/Ondalog.nsh" | tr '\\' / | LC_ALL=C sort)
[ "$installs" = "$expected" ] && pass || fail "the installer installs $installs"
[ "$removes" = "$expected" ] && pass || fail "the uninstaller removes $removes"

# A DLL found nowhere: named with the file that imports it, and no bundle left.
if output=$(bundle "$work/Missing" "$compiler_dirs"); then
  fail "a bundle without MixedCase.dll was made"
else
  grep -qF "ondalog.exe imports MixedCase.dll" <<< "$output" && pass || fail "the failed bundle says: $output"
fi
[ ! -e "$work/Missing" ] && [ ! -e "$work/Missing.partial" ] && [ ! -e "$work/Missing.nsh" ] && pass \
  || fail "a failed bundle left $(ls -d "$work"/Missing*)"

# The installer around the bundle: a 64-bit Windows program, NSIS giving no warning.
setup="$work/Ondalog-1.0-setup.exe"
if makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION=1.0 -DVERSION_NUMBERS=1.0.0.0 \
     -DBUNDLE_FILES="$work/Ondalog.nsh" -DICON="$source_dir/desktop/icons/io.github.ondalog.Ondalog.ico" \
     -DLICENSE="$source_dir/LICENSE" -DOUTFILE="$setup" \
     "$source_dir/packaging/windows/installer.nsi" >"$work/makensis.log" 2>&1; then
  pass
else
  cat "$work/makensis.log"
  fail "makensis did not compile the installer"
fi
format=$(x86_64-w64-mingw32-objdump -f "$setup" 2>/dev/null | sed -n 's/.*file format //p')
[ "$format" = pei-x86-64 ] && pass || fail "the installer is '$format', not a 64-bit Windows program"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
