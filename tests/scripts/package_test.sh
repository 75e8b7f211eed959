#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as `make package` builds it: it holds every file of the desktop
# program, its control fields are right, the validators of its desktop files and
# lintian find no fault, and on a desktop a Cabrillo log opens in Ondalog while a
# comic book archive of the same extension does not.
set -uo pipefail
export LC_ALL=C.UTF-8
cpack="$1" build=$(cd "$2" && pwd) source="$3" version="$4" id="$5"
passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

missing=()
for tool in dpkg-deb dpkg-shlibdeps file desktop-file-validate update-desktop-database \
            appstreamcli lintian update-mime-database gio xdg-mime; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "missing: ${missing[*]}; run scripts/install-deps"
  exit 1
fi

# CPack brings the build up to date before it installs from it.
if ! [ -w "$build" ]; then
  echo "SKIP: the package is made from the build folder, which only its owner may write"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
deb="$work/out/ondalog_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package $deb"; ls "$work/out"; exit 1; }

# Every file, where the freedesktop specifications and Debian look for it.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(
  ./usr/bin/ondalog
  "./usr/share/applications/$id.desktop"
  "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/mime/packages/$id.xml"
  ./usr/share/man/man1/ondalog.1.gz
  ./usr/share/man/pl/man1/ondalog.1.gz
  ./usr/share/doc/ondalog/copyright
  ./usr/share/doc/ondalog/changelog.gz
  # The contests' rules files, where the installed program looks beside its bin folder.
  ./usr/share/ondalog/contests/sp-dx.yaml
  ./usr/share/ondalog/contests/waedc-cw.yaml
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${expected[@]}"; do
  if grep -qxF "$path" <<< "$contents"; then pass; else fail "the package lacks $path"; fi
done

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ondalog ] && pass || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] && pass || fail "version $(field Version), not $version"
[ "$(field Section)" = hamradio ] && pass || fail "section $(field Section)"
grep -qE '^[^<>]+ <[^@ ]+@[^@ ]+>$' <<< "$(field Maintainer)" && pass || fail "maintainer $(field Maintainer)"
# dpkg-shlibdeps found the libraries in the binary.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$library" <<< "$depends" && pass || fail "Depends lacks $library: $(field Depends)"
done
# The long description is the README's first paragraph.
readme=$(awk 'NR == 1 { next } /^$/ { if (started) exit; next } { started = 1; print }' "$source/README.md" \
         | tr -d '`' | tr -s ' \n' '  ' | sed 's/ $//')
description=$(field Description | tail -n +2 | sed 's/^ //' | tr -s ' \n' '  ' | sed 's/ $//')
[ "$description" = "$readme" ] && pass || fail "description differs from the README:
$description
$readme"

dpkg-deb -x "$deb" "$work/root"
share="$work/root/usr/share"

# The validators: no error and no warning (hints are advice).
desktop_file="$share/applications/$id.desktop"
if output=$(desktop-file-validate "$desktop_file" 2>&1) && ! grep -qE ': (error|warning):' <<< "$output"; then
  pass
else
  fail "desktop-file-validate: $output"
fi
if output=$(appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" 2>&1); then
  pass
else
  fail "appstreamcli validate: $output"
fi

# The files name one another as the desktop expects.
key() { sed -n "s/^$1=//p" "$desktop_file"; }
[ "$(key Icon)" = "$id" ] && pass || fail "the menu entry's icon is $(key Icon)"
[ "$(key Exec)" = "ondalog %f" ] && pass || fail "the menu entry runs $(key Exec)"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/$id.xml")
grep -qF ";$type;" <<< ";$(key MimeType)" && pass || fail "the menu entry does not open $type"
metainfo="$share/metainfo/$id.metainfo.xml"
grep -qF "<id>$id</id>" "$metainfo" && pass || fail "the metainfo's id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" && pass || fail "the metainfo's launchable"
grep -qF "<release version=\"$version\"" "$metainfo" && pass || fail "the metainfo's release is not $version"
gzip -dc "$share/doc/ondalog/changelog.gz" | head -1 | grep -qF "ondalog ($version)" && pass || fail "the change log's version"

# Free software under the GNU GPL, version 3 or later, wherever a licence is named.
cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 && pass || fail "LICENSE is not the full text of the GPL version 3"
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" && pass \
  || fail "the metainfo's licence: $(grep -F project_license "$metainfo")"
copyright="$share/doc/ondalog/copyright"
licences=$(awk '/^Files: \*$/ { whole = 1; next } whole && /^License:/ { print $2; exit }' "$copyright")
[ "$licences" = GPL-3+ ] && pass || fail "the copyright file gives the program the licence '$licences'"
grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" && pass || fail "the copyright file does not point at the GPL's text"
# The manual pages name the licence and the files the program keeps.
for page in man1/ondalog.1.gz:COPYRIGHT:FILES pl/man1/ondalog.1.gz:'"PRAWA AUTORSKIE"':PLIKI; do
  IFS=: read -r file licence_section files_section <<< "$page"
  text=$(gzip -dc "$share/man/$file")
  grep -qxF ".SH $licence_section" <<< "$text" && grep -qF "GNU General Public License" <<< "$text" \
    && pass || fail "$file has no licence section"
  files=$(awk -v heading=".SH $files_section" '$0 == heading { on = 1; next } /^\.SH / { on = 0 } on' <<< "$text")
  for path in '~/.config/Ondalog/Ondalog.conf' '~/.local/share/Ondalog/Ondalog/recovery/'; do
    grep -qxF ".I $path" <<< "$files" && pass || fail "$file: the section $files_section does not name $path"
  done
done

# A desktop using GLib's file types: the system's and the package's in one database, as
# installing the package makes it, and the menu entry as the application for them.
desktop="$work/desktop"
mkdir -p "$desktop/mime/packages" "$desktop/applications" "$work/home" "$work/bin" "$work/files"
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/$id.xml" "$desktop/mime/packages/"
cp "$desktop_file" "$desktop/applications/"
export XDG_DATA_DIRS="$desktop" XDG_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/home" PKGSYSTEM_ENABLE_FSYNC=0
update-mime-database "$desktop/mime"
update-desktop-database "$desktop/applications"
ln -s "$build/ondalog" "$work/bin/ondalog"  # what TryExec looks for
printf 'START-OF-LOG: 3.0\r\nCALLSIGN: SP9-1234\r\nEND-OF-LOG:\r\n' > "$work/files/sp9-1234.cbr"
printf 'Rar!\x1a\x07\x00\xcf\x90\x73\x00\x00\x0d\x00\x00\x00' > "$work/files/comic.cbr"
content_type() { PATH="$work/bin:$PATH" gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'; }
[ "$(content_type "$work/files/sp9-1234.cbr")" = "$type" ] && pass \
  || fail "a Cabrillo log is $(content_type "$work/files/sp9-1234.cbr")"
[ "$(content_type "$work/files/comic.cbr")" = application/vnd.comicbook-rar ] && pass \
  || fail "a comic book archive is $(content_type "$work/files/comic.cbr")"
default=$(PATH="$work/bin:$PATH" gio mime "$type" | head -1)
[[ "$default" == "Default application for "*": $id.desktop" ]] && pass || fail "GLib: $default"
default=$(PATH="$work/bin:$PATH" xdg-mime query default "$type")
[ "$default" = "$id.desktop" ] && pass || fail "xdg-mime: the application for $type is '$default'"

# lintian: no error (its warnings are shown here and accepted).
lintian_output=$(lintian --fail-on error "$deb" 2>&1)
lintian_status=$?
lintian_output=$(grep -v '^running with root privileges is not recommended!$' <<< "$lintian_output")
[ -n "$lintian_output" ] && echo "lintian: $lintian_output"
[ "$lintian_status" -eq 0 ] && pass || fail "lintian found errors"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
