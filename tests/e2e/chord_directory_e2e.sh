#!/usr/bin/env bash
# Starts the real program on its own X server and session bus, lets chord_directory_e2e.py
# choose C major in the Chord Directory through the accessibility tree and read the window
# back, and checks the settings written at exit.
set -euo pipefail
melvore=$1
here=$(dirname "$0")
# A private session bus carries the accessibility bus's address.
[ -n "${MELVORE_E2E_SESSION:-}" ] || exec env MELVORE_E2E_SESSION=1 dbus-run-session -- bash "$0" "$@"

source "$here/x_session.sh"

fail() {
  echo "FAIL: $*" >&2
  cat "$WORK/melvore.log" "$WORK/xvfb.log" >&2
  exit 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
pids+=($!)

# Now and then the program cannot reach a freshly started X server; then the whole start,
# server included, is tried once more.
for attempt in 1 2; do
  start_x_server 1280x1024x24
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$melvore" >"$WORK/melvore.log" 2>&1 &
  app=$!
  pids+=($app)
  status=0
  /usr/bin/python3 "$here/chord_directory_e2e.py" || status=$?
  [ "$status" -eq 0 ] && break
  [ "$status" -eq 3 ] && [ "$attempt" -eq 1 ] || fail "driving the window failed"
  echo "the program did not come up; starting again: $(cat "$WORK/melvore.log")" >&2
  kill "$app" "$x_server" 2>/dev/null || true
done

for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not exit"
wait "$app" || fail "the program exited with an error"
settings="$XDG_CONFIG_HOME/Daskor/Melvore.conf"
[ -f "$settings" ] || fail "no settings were written"
grep -q '^his_buf_sz=50$' "$settings" || fail "settings lack his_buf_sz: $(cat "$settings")"
directory="$HOME/Documents/UserDir.mv"
[ -f "$directory" ] || fail "no user directory was written"
grep -q $'^Mystery~552\r\r$' "$directory" || fail "the user directory lacks Mystery~552: $(od -c "$directory")"
echo "PASS"
