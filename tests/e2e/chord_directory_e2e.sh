#!/usr/bin/env bash
# Starts the real program on its own X server and session bus, lets chord_directory_e2e.py
# choose C major in the Chord Directory through the accessibility tree and read the window
# back, and checks the settings written at exit.
set -euo pipefail
melvore=$1
here=$(dirname "$0")
source "$here/atspi_session.sh"

drive_program "$melvore" "$here/chord_directory_e2e.py"
settings="$XDG_CONFIG_HOME/Daskor/Melvore.conf"
[ -f "$settings" ] || fail "no settings were written"
grep -q '^his_buf_sz=50$' "$settings" || fail "settings lack his_buf_sz: $(cat "$settings")"
directory="$HOME/Documents/UserDir.mv"
[ -f "$directory" ] || fail "no user directory was written"
grep -q $'^Mystery~552\r\r$' "$directory" || fail "the user directory lacks Mystery~552: $(od -c "$directory")"
echo "PASS"
