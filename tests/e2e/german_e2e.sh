#!/usr/bin/env bash
# Starts the real program under a German locale on its own X server and session bus, and lets
# german_e2e.py read the menu bar and the Options sheet through the accessibility tree.
set -euo pipefail
melvore=$1
here=$(dirname "$0")
source "$here/atspi_session.sh"

unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=de_DE.UTF-8
drive_program "$melvore" "$here/german_e2e.py"
echo "PASS"
