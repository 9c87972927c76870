#!/usr/bin/env bash
# Measures the program's resident memory under Xvfb: the peak until its first paint, before
# any sound, and three seconds after start, when the built-in synthesizer has loaded the
# default soundfont in the background. Build the release preset first.
#   scripts/bench-memory.sh
set -euo pipefail
cd "$(dirname "$0")/.."
melvore=build/release/src/melvore
[ -x "$melvore" ] || { echo "build the release preset first" >&2; exit 2; }
melvore=$(realpath "$melvore")
source tests/e2e/x_session.sh
start_x_server 1280x1024x24
export XDG_CONFIG_HOME="$WORK/config"

before_kb=$(MELVORE_QUIT_AFTER_FIRST_PAINT=1 /usr/bin/time -f %M "$melvore" 2>&1 >/dev/null | tail -1)

"$melvore" >/dev/null 2>&1 &
pid=$!
sleep 3
loaded_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "resident memory: before the first sound ${before_kb} kB ($((before_kb / 1024)) MB," \
  "limit 45 MB); with the default soundfont loaded ${loaded_kb} kB ($((loaded_kb / 1024)) MB," \
  "limit 90 MB)"
