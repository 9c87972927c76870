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

start_x_server() {
  local number
  for number in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -screen 0 "${1:-1280x1024x24}" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    pids+=($!)
    export DISPLAY=":$number"
    for _ in $(seq 100); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.05
    done
    return 1
  done
  return 1
}
