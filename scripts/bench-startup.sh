#!/usr/bin/env bash
# Measures the program's start-up (launch to first paint, under Xvfb) against a bare Qt
# window launched alternately in the same run, and its resident memory two seconds after
# start. Build the release preset first.
#   scripts/bench-startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
melvore=build/release/src/melvore
bare=build/release/bench/bare_window
[ -x "$melvore" ] && [ -x "$bare" ] || { echo "build the release preset first" >&2; exit 2; }
melvore=$(realpath "$melvore")
bare=$(realpath "$bare")
source tests/e2e/x_session.sh
start_x_server 1280x1024x24

milliseconds() {
  local start end
  start=$(date +%s%N)
  MELVORE_QUIT_AFTER_FIRST_PAINT=1 "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

"$melvore" >/dev/null 2>&1 & sleep 1; kill $! 2>/dev/null || true  # warm the caches
: >"$WORK/melvore.times"
: >"$WORK/bare.times"
for _ in $(seq "$runs"); do
  milliseconds "$bare" >>"$WORK/bare.times"
  milliseconds "$melvore" >>"$WORK/melvore.times"
done
bare_ms=$(median <"$WORK/bare.times")
melvore_ms=$(median <"$WORK/melvore.times")

rss_kb() {
  "$1" >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

echo "start-up to first paint (median of $runs): melvore ${melvore_ms} ms, bare window ${bare_ms} ms" \
  "(ratio $(awk -v a="$melvore_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}'))"
echo "resident memory after 2 s: melvore $(($(rss_kb "$melvore") / 1024)) MB," \
  "bare window $(($(rss_kb "$bare") / 1024)) MB"
