#!/usr/bin/env bash
# Measures melvore-cli's start-up: `melvore-cli name C E G` against a trivial Qt Core program
# launched alternately in the same run, median wall time of each. Build the release preset
# first.
#   scripts/bench-cli-startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-50}
cli=build/release/src/melvore-cli
bare=build/release/bench/bare_qt_core
[ -x "$cli" ] && [ -x "$bare" ] || { echo "build the release preset first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Bash's own clock: a `date` process would cost as much as the programs measured.
microseconds() {
  local start end
  start=${EPOCHREALTIME/./}
  "$@" >/dev/null
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

"$cli" name C E G >/dev/null  # warm the caches
for _ in $(seq "$runs"); do
  microseconds "$bare" >>"$work/bare"
  microseconds "$cli" name C E G >>"$work/cli"
done
bare_us=$(median <"$work/bare")
cli_us=$(median <"$work/cli")
echo "melvore-cli name C E G (median of $runs): $((cli_us / 1000)).$(((cli_us % 1000) / 100)) ms," \
  "trivial Qt Core program $((bare_us / 1000)).$(((bare_us % 1000) / 100)) ms" \
  "(ratio $(awk -v a="$cli_us" -v b="$bare_us" 'BEGIN {printf "%.2f", a / b}'), limit 1.5)"
