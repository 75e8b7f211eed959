#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file names its licence in an SPDX line near its top: the program's,
# GPL-3.0-or-later, or CC0-1.0 for the software centre's description. A file listed
# here was added without one.
set -uo pipefail
source_dir="$1"
cd "$source_dir" || exit 1

missing=()
checked=0
while IFS= read -r -d '' file; do
  checked=$((checked + 1))
  head -n 5 "$file" | grep -qE 'SPDX-License-Identifier: (GPL-3\.0-or-later|CC0-1\.0)( |$)' \
    || missing+=("${file#./}")
done < <(find ./src ./tests ./bench ./fuzz ./tools ./cmake ./desktop ./man ./scripts ./packaging ./data \
              ./CMakeLists.txt ./Makefile \
              -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' -o -name 'CMakeLists.txt' \
                         -o -name '*.cmake' -o -name '*.sh' -o -name 'install-deps' -o -name 'Makefile' \
                         -o -name 'build-qt-windows' -o -name '*.nsi' -o -name '*.rc.in' \
                         -o -name '*.1.in' -o -name '*.desktop' -o -name '*.xml' -o -name '*.xml.in' \
                         -o -name '*.svg' -o -name '*.dict' -o -name '*.yaml' \) -print0 2>/dev/null)

if [ "$checked" -eq 0 ]; then
  echo "no source file found in $source_dir"
  exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "${#missing[@]} of $checked source files have no SPDX-License-Identifier line:"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
echo "$checked passed, 0 failed"
