# Shared by the end-to-end scripts: a private X server and a throw-away home for the program.
# Sourcing it sets DISPLAY, XDG_CONFIG_HOME and WORK, and cleans everything up on exit.

WORK=$(mktemp -d)
export XDG_CONFIG_HOME="$WORK/config"
export HOME="$WORK/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# The X server picks a free display itself and names it once it is ready, so two runs at once
# never race for the same display.
start_x_server() {
  : >"$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp \
    3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  x_server=$!
  pids+=($x_server)
  for _ in $(seq 400); do
    if [ -s "$WORK/display" ]; then
      export DISPLAY=":$(tr -d '[:space:]' <"$WORK/display")"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    sleep 0.05
  done
  echo "the X server did not start: $(cat "$WORK/xvfb.log")" >&2
  return 1
}
