#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, as a user runs it without administrator rights:
# it installs the zip's files into his own program folder with a Start-menu entry, an
# entry in the list of installed programs and "Open with" for .cbr files; the program
# starts from there; and its uninstaller takes away exactly that, leaving the user's
# settings, recovery journals and own files. Once where no program has .cbr, when
# Ondalog becomes the one that opens it, and where a comic reader has it, for the user
# or for the whole machine, and keeps it.
#
#   windows_installer_test.sh SETUP.EXE ZIP VERSION WORK_FOLDER
set -uo pipefail
setup=$(realpath "$1") zip=$(realpath "$2") version=$3 work=$4
for tool in wine wineserver unzip; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/install-deps --windows)"; exit 77; }
done
passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

# A Wine of its own, without the Mono and Gecko it would offer to download, and without
# the menu entries it would otherwise make on the Linux desktop for the Start menu's.
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wineboot --init >"$work/wineboot.log" 2>&1
wineserver -w

# Runs a Windows program and waits for it and for every program it starts (an
# uninstaller copies itself away and runs from there).
run() { wine "$@"; local status=$?; wineserver -w; return "$status"; }
unix_path() { winepath -u "$1" 2>/dev/null; }
folder_of() { unix_path "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }
# The user's registry, read once after each step, since every reg query starts a Wine.
registry=
read_registry() { registry=$(wine reg query 'HKCU\Software' /s 2>/dev/null | tr -d '\r'); }
key_lines() {
  awk -v key="HKEY_CURRENT_USER${1#HKCU}" '$0 == key { own = 1; print "key"; next } /^HKEY_/ { own = 0 } own && NF' <<< "$registry"
}
has_key() { [ -n "$(key_lines "$1")" ]; }
# The data of one value, empty when there is none; (Default) for the key's own.
value() {
  key_lines "$1" | awk -F '    ' -v name="$2" '$2 == name { data = $4; for (i = 5; i <= NF; i++) data = data FS $i; print data }'
}
has_value() { [ -n "$(key_lines "$1" | awk -F '    ' -v name="$2" '$2 == name')" ]; }

classes='HKCU\Software\Classes'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ondalog'
prog_id=Ondalog.CabrilloLog
local_app_data=$(folder_of LOCALAPPDATA)
app_data=$(folder_of APPDATA)
install_dir="$local_app_data/Programs/Ondalog"
windows_install_dir='C:\users\'"$(whoami)"'\AppData\Local\Programs\Ondalog'
shortcut="$app_data/Microsoft/Windows/Start Menu/Programs/Ondalog.lnk"
[ -d "$local_app_data" ] && [ -d "$app_data" ] || { echo "Wine gave no user folders: $(cat "$work/wineboot.log")"; exit 1; }

unzip -q "$zip" -d "$work/zip"
zip_files=$(cd "$work/zip"/* && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
expected_files=$(LC_ALL=C sort <<< "$zip_files
uninstall.exe")

# What the user keeps: settings, a recovery journal, a log saved in the program folder.
settings_key='HKCU\Software\Ondalog\Ondalog'
journal="$app_data/Ondalog/Ondalog/recovery/ondalog-1.journal"

# Who has .cbr before: the user's own classes (HKCU) or the machine's (HKLM), and which
# program; then the program the user's classes give .cbr once Ondalog is installed.
cases=(
  "HKCU|-|$prog_id"
  "HKCU|ComicReader.cbr|ComicReader.cbr"
  "HKLM|ComicReader.cbr|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r hive owner owner_after <<< "$case"
  if [ "$owner" = - ]; then echo "== no program has .cbr"; else echo "== $owner has .cbr in $hive"; fi
  owner_key="$hive\Software\Classes\.cbr"
  wine reg delete 'HKCU\Software\Classes\.cbr' /f >/dev/null 2>&1
  wine reg delete 'HKLM\Software\Classes\.cbr' /f >/dev/null 2>&1
  if [ "$owner" != - ]; then
    wine reg add "$owner_key" /ve /d "$owner" /f >/dev/null
    wine reg add "$owner_key\OpenWithProgids" /v "$owner" /d "" /f >/dev/null
  fi

  run "$setup" /S && pass || fail "the silent install failed"
  read_registry
  installed=$(cd "$install_dir" 2>/dev/null && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  [ "$installed" = "$expected_files" ] && pass || fail "installed files:
$(diff <(echo "$expected_files") <(echo "$installed"))"
  [ -f "$shortcut" ] && grep -qaF 'ondalog.exe' "$shortcut" && pass || fail "no Start-menu entry for ondalog.exe"

  checks=(
    "$uninstall_key|DisplayName|Ondalog"
    "$uninstall_key|DisplayVersion|$version"
    "$uninstall_key|InstallLocation|$windows_install_dir"
    "$uninstall_key|UninstallString|\"$windows_install_dir\\uninstall.exe\""
    "$uninstall_key|DisplayIcon|$windows_install_dir\\ondalog.exe,0"
    "$classes\\$prog_id\\shell\\open\\command|(Default)|\"$windows_install_dir\\ondalog.exe\" \"%1\""
    "$classes\\Applications\\ondalog.exe\\shell\\open\\command|(Default)|\"$windows_install_dir\\ondalog.exe\" \"%1\""
    "$classes\\Applications\\ondalog.exe|FriendlyAppName|Ondalog"
    "$classes\\.cbr|(Default)|${owner_after}"
  )
  for check in "${checks[@]}"; do
    IFS='|' read -r key name expected <<< "$check"
    actual=$(value "$key" "$name")
    [ "$actual" = "$expected" ] && pass || fail "$key $name is '$actual', not '$expected'"
  done
  has_value "$classes\\.cbr\\OpenWithProgids" "$prog_id" && pass || fail ".cbr does not offer Ondalog under Open with"

  # The program starts from its folder: every DLL it loads is there.
  output=$(run "$install_dir/ondalog.exe" --version 2>&1 | tr -d '\r')
  grep -qF "Ondalog $version" <<< "$output" && pass || fail "ondalog.exe --version: $output"

  wine reg add "$settings_key" /v language /d en /f >/dev/null
  mkdir -p "$(dirname "$journal")"
  echo journal > "$journal"
  echo "QSO:" > "$install_dir/my-log.cbr"

  run "$install_dir/uninstall.exe" /S && pass || fail "the silent uninstall failed"
  read_registry
  left=$(cd "$install_dir" 2>/dev/null && find . | sed 's|^\./||' | LC_ALL=C sort)
  [ "$left" = ".
my-log.cbr" ] && pass || fail "the program folder holds after uninstalling: $left"
  [ ! -e "$shortcut" ] && pass || fail "the Start-menu entry stays"
  for key in "$uninstall_key" "$classes\\$prog_id" "$classes\\Applications\\ondalog.exe"; do
    has_key "$key" && fail "$key stays" || pass
  done
  has_value "$classes\\.cbr\\OpenWithProgids" "$prog_id" && fail ".cbr still offers Ondalog" || pass
  if [ "$hive" = HKCU ] && [ "$owner" != - ]; then
    [ "$(value "$classes\\.cbr" "(Default)")" = "$owner" ] && pass || fail "the comic reader lost .cbr"
    has_value "$classes\\.cbr\\OpenWithProgids" "$owner" && pass || fail "the comic reader left Open with"
  else
    has_key "$classes\\.cbr" && fail "$classes\\.cbr stays: $(key_lines "$classes\\.cbr")" || pass
  fi
  if [ "$hive" = HKLM ]; then
    wine reg query "$owner_key" /ve 2>/dev/null | grep -qF "$owner" && pass || fail "the comic reader lost .cbr"
  fi
  [ "$(value "$settings_key" language)" = en ] && pass || fail "the settings went"
  [ -f "$journal" ] && pass || fail "the recovery journal went"
  rm -rf "$install_dir"
done

wineserver -k 2>/dev/null
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
