#!/usr/bin/env bash
# Checks the translations in translations/*.ts against the texts in src/: lupdate, run on a
# copy of each file with the extraction of scripts/check-texts.sh, must leave no text
# unfinished (a new text has none yet, an emptied one has lost its own); and each translation
# keeps its source's placeholders (%1, %i, %02u ...) and its one accelerator mark (&), which
# the program fills in or turns into a key.
#   scripts/check-translations.sh [LUPDATE]
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${1:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
[ -x "$lupdate" ] || { echo "no lupdate: install qt6-l10n-tools (scripts/setup.sh)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
faults=0

for ts in translations/*.ts; do
  copy=$scratch/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
    -tr-function-alias QT_TRANSLATE_NOOP+=MELVORE_TEXT src -ts "$copy"
  /usr/bin/python3 - "$ts" "$copy" <<'PYTHON' || faults=1
import re
import sys
import xml.etree.ElementTree as tree

name, updated = sys.argv[1], sys.argv[2]
placeholder = re.compile(r"%(?:\d+|0?\d*[iud])")
faults = []
count = 0
for context in tree.parse(updated).getroot().iter("context"):
    where = context.findtext("name")
    for message in context.iter("message"):
        count += 1
        source = message.findtext("source") or ""
        translation = message.find("translation")
        text = translation.text or ""
        said = f'{where} "{source}"'
        if translation.get("type") == "unfinished" or not text:
            faults.append(f"{name}: no translation: {said}")
            continue
        numbered = lambda s: sorted(p for p in placeholder.findall(s) if p[1:].isdigit())
        printf = lambda s: [p for p in placeholder.findall(s) if not p[1:].isdigit()]
        if numbered(source) != numbered(text) or printf(source) != printf(text):
            faults.append(f"{name}: placeholders differ: {said} -> \"{text}\"")
        marks = lambda s: len(re.findall(r"&(?!&)\S", s.replace("&&", "")))
        if marks(source) != marks(text):
            faults.append(f"{name}: accelerator marks differ: {said} -> \"{text}\"")
for fault in faults:
    print(fault, file=sys.stderr)
if not faults:
    print(f"{name}: all {count} texts translated")
sys.exit(1 if faults else 0)
PYTHON
done
exit "$faults"
