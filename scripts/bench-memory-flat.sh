#!/usr/bin/env bash
# Measures whether the program's resident memory stays flat while the chord changes and the
# scratch pad is edited again and again through the accessibility tree (memory_flat.py), as a
# user would; fails when it grows. Build the release preset first.
#   scripts/bench-memory-flat.sh [CHANGES]   (1000 of each kind by default)
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-1000}
melvore=${MELVORE_PROGRAM:-build/release/src/melvore}
[ -x "$melvore" ] || { echo "build the release preset first" >&2; exit 2; }
melvore=$(realpath "$melvore")
[ -n "${MELVORE_E2E_SESSION:-}" ] || exec env MELVORE_E2E_SESSION=1 dbus-run-session -- bash "$0" "$@"

source tests/e2e/x_session.sh
source tests/e2e/atspi_session.sh
drive_program "$melvore" scripts/memory_flat.py "$count"
