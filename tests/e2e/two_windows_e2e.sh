#!/usr/bin/env bash
# Starts the real program twice at once on one X server, one settings folder and one user
# directory; each files a chord of its own and sets its own chord size (two_windows_e2e.py).
# Then the first closes, and the files must be its own and whole; then the second closes, and
# they must be the second's, whole, with nothing of the first's left in them.
set -euo pipefail
melvore=$1
here=$(dirname "$0")
source "$here/atspi_session.sh"

settings="$XDG_CONFIG_HOME/Daskor/Melvore.conf"
directory="$HOME/Documents/UserDir.mv"

start_both() {
  start_x_server 1280x1024x24
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$melvore" >"$WORK/melvore.log" 2>&1 &
  first=$!
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$melvore" >"$WORK/melvore2.log" 2>&1 &
  second=$!
  pids+=($first $second)
}

step() {
  /usr/bin/python3 "$here/two_windows_e2e.py" "$first" "$second" "$@"
}

close() {
  step exit "$1"
  local pid=$2
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "window $1 did not exit"
  wait "$pid" || fail "window $1 exited with an error"
}

# Each file holds the chord of the window that closed last and no other, and reads whole:
# the settings end their last line and keep every key the first window wrote.
holds() {
  local chord=$1 other=$2 exp=$3
  grep -q "^$chord~" "$directory" || fail "the user directory lacks $chord: $(od -c "$directory")"
  grep -q "^$other~" "$directory" && fail "the user directory still holds $other"
  [ "$(tail -c 1 "$settings" | od -An -c | tr -d ' ')" = '\n' ] || fail "the settings end mid-line"
  grep -q "^exp=$exp\$" "$settings" || fail "the settings lack exp=$exp: $(cat "$settings")"
  return 0
}

start_both
status=0
step prepare || status=$?
if [ "$status" -eq 3 ]; then
  echo "the programs did not come up; starting again" >&2
  kill "$first" "$second" "$x_server" 2>/dev/null || true
  start_both
  step prepare || fail "driving the windows failed"
elif [ "$status" -ne 0 ]; then
  fail "driving the windows failed"
fi

close 1 "$first"
first_exp=$(sed -n 's/^exp=//p' "$settings")
holds Alpha Beta "$first_exp"
first_keys=$(cut -d= -f1 "$settings")

close 2 "$second"
second_exp=$(sed -n 's/^exp=//p' "$settings")
[ "$second_exp" != "$first_exp" ] || fail "the second window's chord size was not saved"
holds Beta Alpha "$second_exp"
[ "$(cut -d= -f1 "$settings")" = "$first_keys" ] || fail "the settings lost keys: $(cat "$settings")"
echo "PASS"
