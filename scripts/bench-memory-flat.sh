#!/usr/bin/env bash
# Measures whether the program's resident memory stays flat while the chord changes and the
# scratch pad is edited again and again through the accessibility tree (memory_flat.py), as a
# user would; fails when it grows. Build the release preset first, or name the program in
# MELVORE_PROGRAM.
#   scripts/bench-memory-flat.sh [CHANGES]   (1000 of each kind by default)
set -euo pipefail
root=$(dirname "$0")/..
count=${1:-1000}
melvore=${MELVORE_PROGRAM:-$root/build/release/src/melvore}
[ -x "$melvore" ] || { echo "build the release preset first" >&2; exit 2; }

source "$root/tests/e2e/atspi_session.sh"
drive_program "$melvore" "$root/scripts/memory_flat.py" "$count"
