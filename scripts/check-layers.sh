#!/usr/bin/env bash
# Checks that the Qt-free core's layers only point down. The core folders are given lowest
# first; every file under src/<folder> and tests/<folder> may include headers of its own
# folder and of the folders given before it, the standard library and the test frameworks,
# but no header of a core folder given after it, none of a folder outside the core
# (platform/, draw/, display/, dialogs/, shell/, cli/, ...), and no Qt, X11 or sound library
# header. The build passes the core folders (MELVORE_CORE_DIRS in CMakeLists.txt).
#   scripts/check-layers.sh resources core music ...
set -euo pipefail
cd "$(dirname "$0")/.."
(($#)) || { echo "usage: scripts/check-layers.sh CORE_FOLDER... (lowest first)" >&2; exit 2; }

declare -A rank
height=0
for folder in "$@"; do
  rank[$folder]=$((height++))
done
outside_libraries='^(Q|qt|X11/|RtMidi|fluidsynth|alsa/|jack/)'
faults=0

while IFS=: read -r file line header; do
  case "$header" in
    \"*/*\")
      folder=${header#\"}
      folder=${folder%%/*}
      if [[ -v rank[$folder] ]]; then
        own=${file#*/}
        own=${own%%/*}
        ((rank[$folder] <= rank[$own])) && continue
        echo "$file:$line: $own includes $header of a higher layer" >&2
        faults=1
        continue
      fi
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

((faults == 0)) && echo "core includes: clean, lowest first: $*"
exit "$faults"
