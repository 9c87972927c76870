#!/usr/bin/env bash
# Starts the real program on its own X server, picks C major in the Chord Directory with the
# keyboard, and checks the window title, the status text and the settings written at exit.
set -euo pipefail
melvore=$1
source "$(dirname "$0")/x_session.sh"
start_x_server 1280x1024x24
export MELVORE_CAPTION_LOG="$WORK/caption.log"

fail() { echo "FAIL: $*" >&2; [ -f "$MELVORE_CAPTION_LOG" ] && cat "$MELVORE_CAPTION_LOG" >&2; exit 1; }

"$melvore" >"$WORK/melvore.log" 2>&1 &
app=$!
pids+=($app)

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Melvore$' | head -n 1)
[ -n "$window" ] || fail "the main window did not appear"
xdotool windowfocus --sync "$window"

# Search > Chord Directory...
xdotool key --delay 150 alt+s d
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Chord Directory$' | head -n 1)
[ -n "$dialog" ] || fail "the Chord Directory did not open"
xdotool windowfocus --sync "$dialog"
# From A up to C is three pages; then the first line, C major, and OK.
xdotool key --delay 150 ctrl+Prior ctrl+Prior ctrl+Prior Home Return

for _ in $(seq 50); do
  [ "$(xdotool getwindowname "$window")" = "C major - Melvore" ] && break
  sleep 0.1
done
title=$(xdotool getwindowname "$window")
[ "$title" = "C major - Melvore" ] || fail "title is '$title'"

expected=$'C major - Melvore\tC major\tTuning: Standard (E A D G B E)  Inv: 12   Page 1 of 1'
last=$(tail -n 1 "$MELVORE_CAPTION_LOG")
[ "$last" = "$expected" ] || fail "status is '$last'"

# File > Exit writes the settings.
xdotool windowfocus --sync "$window"
xdotool key --delay 150 alt+f x
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not exit"
wait "$app" || fail "the program exited with an error"
settings="$XDG_CONFIG_HOME/Daskor/Melvore.conf"
[ -f "$settings" ] || fail "no settings were written"
grep -q '^his_buf_sz=50$' "$settings" || fail "settings lack his_buf_sz: $(cat "$settings")"
echo "PASS"
