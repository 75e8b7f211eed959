#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up as a user without root and without sudo meets it: he is told the one
# command to run as root, and nothing is half done; and that one command installs what
# every later make target needs, so root is asked once.
set -euo pipefail
source_dir="$1"
script="$source_dir/scripts/install-deps"
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
# A PATH with what the script needs, and no sudo.
for tool in bash id dpkg-query grep env; do
  ln -s "$(command -v "$tool")" "$bin/$tool"
done
chmod 755 "$bin"
passed=0

run_as_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
  else
    "$@"
  fi
}

set +e
output=$(run_as_user env -i PATH="$bin" ONDALOG_PACKAGES="ondalog-no-such-package" \
         bash "$script" 2>&1)
status=$?
set -e
echo "$output"
[ "$status" -eq 1 ] || { echo "expected exit 1, got $status"; exit 1; }
grep -qxF "  su -c 'apt-get update && apt-get install -y --no-install-recommends ondalog-no-such-package'" <<< "$output" \
  || { echo "the command to run as root is missing"; exit 1; }
passed=$((passed + 1))

# A system on which nothing is installed yet, and then what the first command named.
fake="$bin/fake"
mkdir "$fake"
installed="$fake/installed"
: > "$installed"
cat > "$fake/dpkg-query" <<'END'
#!/bin/bash
# dpkg-query -W -f='${Status}' PACKAGE, answered from the list of installed packages.
grep -qxF -- "${!#}" "$ONDALOG_TEST_INSTALLED" && printf 'install ok installed'
true
END
for tool in bash id grep env; do
  ln -s "$(command -v "$tool")" "$fake/$tool"
done
chmod -R a+rX "$fake"
chmod 755 "$fake/dpkg-query"

# The set-up steps a make target runs, as make would run them.
setup_steps() {
  make -s -n -C "$source_dir" "$1" BUILD_DIR=build-install-deps-test | grep -E '^\./scripts/install-deps( |$)' || true
}
run_step() {
  local words
  read -ra words <<< "$1"
  run_as_user env -i PATH="$fake" ONDALOG_TEST_INSTALLED="$installed" \
    bash "$source_dir/${words[0]#./}" "${words[@]:1}" 2>&1
}

first=$(setup_steps run)
[ "$(wc -l <<< "$first")" -eq 1 ] || { echo "make run asks more than once:"; echo "$first"; exit 1; }
set +e
output=$(run_step "$first")
status=$?
set -e
[ "$status" -eq 1 ] || { echo "make run on a bare system: exit $status, expected 1: $output"; exit 1; }
command=$(sed -n "s/^  su -c 'apt-get update && apt-get install -y --no-install-recommends \(.*\)'$/\1/p" <<< "$output")
[ -n "$command" ] || { echo "make run names no command to run as root: $output"; exit 1; }
tr ' ' '\n' <<< "$command" > "$installed"
passed=$((passed + 1))

for target in run test package; do
  while IFS= read -r step; do
    [ -n "$step" ] || continue
    set +e
    output=$(run_step "$step")
    status=$?
    set -e
    if [ "$status" -ne 0 ] || [ -n "$output" ]; then
      echo "make $target asks root again after make run's command ($step, exit $status):"
      echo "$output"
      exit 1
    fi
  done <<< "$(setup_steps "$target")"
  passed=$((passed + 1))
done

# make windows asks once as well: on a bare system its first step names the Linux
# build's packages together with the Windows ones, and after that one command neither
# step that scripts/build-qt-windows takes (the Linux build's set-up, then the Windows
# one) asks again.
: > "$installed"
windows_steps=$(setup_steps windows)
set +e
output=$(run_step "$(head -1 <<< "$windows_steps")")
status=$?
set -e
command=$(sed -n "s/^  su -c 'apt-get update \&\& apt-get install -y --no-install-recommends \(.*\)'$/\1/p" <<< "$output")
[ "$status" -eq 1 ] && [ -n "$command" ] || { echo "make windows on a bare system names no command: $output"; exit 1; }
tr ' ' '\n' <<< "$command" > "$installed"
for step in ./scripts/install-deps "./scripts/install-deps --windows"; do
  set +e
  output=$(run_step "$step")
  status=$?
  set -e
  if [ "$status" -ne 0 ] || [ -n "$output" ]; then
    echo "make windows asks root again after its first command ($step, exit $status):"
    echo "$output"
    exit 1
  fi
done
passed=$((passed + 1))
echo "$passed passed, 0 failed"
