#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up as a user without root meets it: without sudo, or with a sudo that refuses
# him, he is told the one command to run as root, and nothing is half done; with a sudo
# that lets him through, the packages are installed through it. And that one command
# installs what every later make target needs, so root is asked once.
set -euo pipefail
source_dir="$1"
bin=$(mktemp -d)
cleanup_steps=('rm -rf "$bin"')
cleanup() {
  local step
  for step in "${cleanup_steps[@]}"; do eval "$step"; done
}
trap cleanup EXIT
# A copy that the user who runs it may read wherever the sources lie (a clone under
# /root, which only root may enter).
script="$bin/install-deps"
cp "$source_dir/scripts/install-deps" "$script"
chmod 755 "$script"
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

# The real sudo, on a PATH with what the script needs.
sudo_program=$(command -v sudo) || { echo "sudo is missing: run scripts/install-deps"; exit 1; }
with_sudo="$bin/with-sudo"
mkdir "$with_sudo"
for tool in bash id dpkg-query grep env; do
  ln -s "$(command -v "$tool")" "$with_sudo/$tool"
done
ln -s "$sudo_program" "$with_sudo/sudo"
chmod 755 "$with_sudo"
su_line="  su -c 'apt-get update && apt-get install -y --no-install-recommends ondalog-no-such-package'"

# A user whom sudo refuses (not in the sudoers file; and with no terminal, no password
# could be typed anyway) is told the su line, and sees nothing of sudo's refusal.
if run_as_user env -i PATH="$with_sudo" sudo -n true 2>/dev/null; then
  echo "skipped: sudo lets $(id -un) through, so it refuses no one here"
else
  set +e
  output=$(run_as_user env -i PATH="$with_sudo" ONDALOG_PACKAGES="ondalog-no-such-package" \
           bash "$script" 2>&1 </dev/null)
  status=$?
  set -e
  echo "$output"
  [ "$status" -eq 1 ] || { echo "refused by sudo: expected exit 1, got $status"; exit 1; }
  grep -qxF "$su_line" <<< "$output" || { echo "refused by sudo: the su line is missing"; exit 1; }
  if grep -q 'sudo:\|Installing' <<< "$output"; then
    echo "refused by sudo: sudo was asked for the install"
    exit 1
  fi
  # At a terminal, where sudo could ask for a password, it is asked; refusing, it
  # leaves the su line all the same. Tried as nobody alone: a user of this machine
  # whom sudo asks for a password would have a failed attempt logged against him.
  if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: sudo at a terminal, which is tried as nobody from a run as root"
  else
    set +e
    output=$(printf '\n' | run_as_user env -i PATH="$with_sudo" ONDALOG_PACKAGES="ondalog-no-such-package" \
             "$(type -P script)" -qec "bash $(printf %q "$script")" /dev/null 2>&1 | tr -d '\r')
    status=$?
    set -e
    echo "$output"
    [ "$status" -eq 1 ] || { echo "refused by sudo at a terminal: expected exit 1, got $status"; exit 1; }
    grep -qxF "$su_line" <<< "$output" || { echo "refused by sudo at a terminal: the su line is missing"; exit 1; }
    if grep -q '^Installing:' <<< "$output"; then
      echo "refused by sudo at a terminal: the install went on"
      exit 1
    fi
    passed=$((passed + 1))
  fi
fi

# A user whom sudo lets through without a password gets the install through it. He is
# made for the test, and sudo lets him run as root only stand-ins for apt-get and true,
# which note what they were asked. Root alone may add such a user.
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: only root may add a user whom sudo lets through"
else
  user="ondalog-test-$$"
  rules="/etc/sudoers.d/ondalog-test-$$"
  as_root=$(mktemp -d)  # root's own: the user may run what is in it, not change it
  cleanup_steps+=('rm -f "$rules"' 'userdel "$user" 2>/dev/null' 'rm -rf "$as_root"')
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
  ln -s "$(type -P true)" "$as_root/true"
  ln -s "$(type -P env)" "$as_root/env"
  cat > "$as_root/apt-get" <<END
#!/bin/bash
echo "apt-get \$* (as \$($(type -P id) -un))" >> "$as_root/asked"
END
  chmod 755 "$as_root" "$as_root/apt-get"
  cat > "$as_root/rules" <<END
Defaults:$user secure_path="$as_root"
$user ALL=(root) NOPASSWD: $as_root/true, $as_root/apt-get update -qq, \\
  $as_root/env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ondalog-no-such-package -qq
END
  visudo -c -q -f "$as_root/rules"
  install -m 440 "$as_root/rules" "$rules"
  set +e
  output=$(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
           env -i PATH="$with_sudo" ONDALOG_PACKAGES="ondalog-no-such-package" bash "$script" 2>&1 </dev/null)
  status=$?
  set -e
  echo "$output"
  [ "$status" -eq 0 ] || { echo "let through by sudo: expected exit 0, got $status"; exit 1; }
  ! grep -qF "su -c" <<< "$output" || { echo "let through by sudo: told to use su"; exit 1; }
  expected="apt-get update -qq (as root)
apt-get install -y --no-install-recommends ondalog-no-such-package -qq (as root)"
  asked=$(cat "$as_root/asked" 2>/dev/null)
  [ "$asked" = "$expected" ] || { echo "let through by sudo: apt-get was asked:"; echo "$asked"; exit 1; }
  passed=$((passed + 1))
fi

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
    bash "$script" "${words[@]:1}" 2>&1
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
