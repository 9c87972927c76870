# Shared by the end-to-end scripts that drive the real program through the accessibility tree.
# Sourcing it first thing runs the script again on a private session bus, which carries the
# accessibility bus's address, then sets up x_session.sh and starts the accessibility bus;
# drive_program starts the program on a fresh X server, runs a Python script against it and
# waits for the program to end, cleanly and with nothing the sanitizers found. It sets `app`
# to the program's process id.

[ -n "${MELVORE_E2E_SESSION:-}" ] || exec env MELVORE_E2E_SESSION=1 dbus-run-session -- bash "$0" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

fail() {
  echo "FAIL: $*" >&2
  cat "$WORK/melvore.log" "$WORK/xvfb.log" >&2
  exit 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
pids+=($!)

# Usage: drive_program PROGRAM SCRIPT [ARGUMENTS...]. The script's exit status 3 says the program never came
# up; now and then it cannot reach a freshly started X server, and then the whole start, server
# included, is tried once more.
drive_program() {
  local program=$1 attempt status
  shift
  for attempt in 1 2; do
    start_x_server 1280x1024x24
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$WORK/melvore.log" 2>&1 &
    app=$!
    pids+=($app)
    status=0
    WORK="$WORK" /usr/bin/python3 "$@" || status=$?
    [ "$status" -eq 0 ] && break
    [ "$status" -eq 3 ] && [ "$attempt" -eq 1 ] || fail "driving the window failed"
    echo "the program did not come up; starting again: $(cat "$WORK/melvore.log")" >&2
    kill "$app" "$x_server" 2>/dev/null || true
  done
  # A program built with the sanitizers needs a while to check its memory at exit.
  for _ in $(seq 300); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the program did not exit"
  wait "$app" || fail "the program exited with an error"
  # Built with the sanitizers, the program reports an error or leak on its output.
  if grep -E -q 'Sanitizer|runtime error:' "$WORK/melvore.log"; then
    fail "the sanitizers found a fault"
  fi
}
