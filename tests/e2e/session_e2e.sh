#!/usr/bin/env bash
# Starts the real program on its own X server and session bus and lets session_e2e.py work a
# whole session through the accessibility tree; then checks that the program ended cleanly
# and said nothing about its memory (built with the sanitizers, it reports errors and leaks
# on its output and ends with an error), and that the page it saved holds the expected bytes.
set -euo pipefail
melvore=$1
here=$(dirname "$0")
source "$here/atspi_session.sh"

drive_program "$melvore" "$here/session_e2e.py"
cmp "$WORK/session.html" "$here/session_page.html" ||
  fail "the saved page differs: $(diff "$WORK/session.html" "$here/session_page.html")"
[ "$(head -c 5 "$WORK/printed.pdf")" = "%PDF-" ] || fail "the print is no PDF"
grep -q '^slash_names=1' "$XDG_CONFIG_HOME/Daskor/Melvore.conf" ||
  fail "slash names were not kept: $(cat "$XDG_CONFIG_HOME/Daskor/Melvore.conf")"
echo "PASS"
