#!/usr/bin/env bash
# Starts the real program on its own X server and session bus and lets chord_sheets_e2e.py
# export the page of C major as ChordPro and as MusicXML, import the ChordPro file and check
# Clear Diagrams through the accessibility tree; then checks the files it wrote, the check
# saved, and that the program ended cleanly.
set -euo pipefail
melvore=$1
here=$(dirname "$0")
source "$here/atspi_session.sh"

drive_program "$melvore" "$here/chord_sheets_e2e.py"
# One {define} line for each of the twelve fingerings the page showed, and nothing else.
chordpro="$WORK/chords.cho"
[ "$(grep -c '^{define: C_major base-fret [0-9]* frets .*}$' "$chordpro")" -eq 12 ] ||
  fail "the ChordPro file lacks the page's fingerings: $(cat "$chordpro")"
[ "$(wc -l <"$chordpro")" -eq 12 ] || fail "the ChordPro file holds more: $(cat "$chordpro")"
# The MusicXML file is a well-formed partwise score, one measure to a fingering.
musicxml="$WORK/chords.musicxml"
score=$(/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
print(root.tag, len(root.findall("part/measure")))' "$musicxml") ||
  fail "the MusicXML file does not read: $(cat "$musicxml")"
[ "$score" = "score-partwise 12" ] || fail "the MusicXML file is no score of the page: $score"
settings="$XDG_CONFIG_HOME/Daskor/Melvore.conf"
grep -q '^clear_diagrams=1$' "$settings" || fail "Clear Diagrams was not saved: $(cat "$settings")"
echo "PASS"
