#!/usr/bin/env bash
# Checks that the Qt-free core includes nothing of the layers above it: every file under
# src/<folder> and tests/<folder>, for the core folders given, may include headers of core
# folders (or of its own folder), the standard library and the test frameworks, but no
# header of platform/, display/, dialogs/, shell/ or cli/, and no Qt, X11 or sound
# library header. The build passes the core folders (MELVORE_CORE_DIRS in CMakeLists.txt).
#   scripts/check-layers.sh music document settings ...
set -euo pipefail
cd "$(dirname "$0")/.."
(($#)) || { echo "usage: scripts/check-layers.sh CORE_FOLDER..." >&2; exit 2; }

core="$*"
outside_libraries='^(Q|qt|X11/|RtMidi|fluidsynth|alsa/|jack/)'
faults=0

while IFS=: read -r file line header; do
  case "$header" in
    \"*/*\")
      folder=${header#\"}
      folder=${folder%%/*}
      [[ " $core " == *" $folder "* ]] && continue
      ;;
    \"*\") continue ;;
    \<*\>)
      [[ "${header:1}" =~ $outside_libraries ]] || continue
      ;;
  esac
  echo "$file:$line: the core includes $header" >&2
  faults=1
done < <(
  for folder in "$@"; do
    for root in src tests; do
      [ -d "$root/$folder" ] || continue
      find "$root/$folder" -name '*.cpp' -o -name '*.h'
    done
  done | sort | xargs -r grep -nHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*[">]' |
    sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*/:/'
)

((faults == 0)) && echo "core includes: clean ($core)"
exit "$faults"
