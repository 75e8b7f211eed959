#!/usr/bin/env bash
# A user without root and without sudo is told the one command to run as root, and
# nothing is half done.
set -euo pipefail
script="$1/scripts/install-deps"
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
# A PATH with what the script needs, and no sudo.
for tool in bash id dpkg-query grep env; do
  ln -s "$(command -v "$tool")" "$bin/$tool"
done
chmod 755 "$bin"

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
echo "1 passed, 0 failed"
