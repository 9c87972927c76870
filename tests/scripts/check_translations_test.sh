#!/usr/bin/env bash
# Runs scripts/check-translations.sh on a copy of src/ and translations/: the copy as it is must
# pass, and each fault planted below must make it fail and be named in its complaint.
#   tests/scripts/check_translations_test.sh [LUPDATE]
set -euo pipefail
repository=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts"
cp "$repository/scripts/check-translations.sh" "$copy/scripts/"
cp -r "$repository/src" "$repository/translations" "$copy/"

failures=0
check() {
  bash "$copy/scripts/check-translations.sh" "$@" >"$copy/out" 2>&1
}

check "$@" || {
  echo "FAIL: the unchanged translations do not pass:" >&2
  cat "$copy/out" >&2
  failures=1
}

# Each case: the file changed, a Perl substitution that plants the fault, what the complaint
# must name, and what the fault is.
cases=(
  'src/shell/command_table.cpp|s/(QT_TRANSLATE_NOOP\("Command", "&Help"\),)/$1\n        QT_TRANSLATE_NOOP("Command", "&Brand New"),/|"&Brand New"|a new text'
  'translations/melvore_de.ts|s{<translation>Griffbild</translation>}{<translation type="unfinished"></translation>}|"Diagram"|an emptied translation'
  'translations/melvore_de.ts|s{<translation>%1 Akkorde</translation>}{<translation>Akkorde</translation>}|"%1 chords"|a lost placeholder'
  'translations/melvore_de.ts|s{<translation>   Seite %i von %i</translation>}{<translation>   Seite %i</translation>}|"   Page %i of %i"|a lost printf field'
  'translations/melvore_de.ts|s{<translation>&amp;Datei</translation>}{<translation>Datei</translation>}|"&File"|a lost accelerator'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file substitution named what <<<"$entry"
  cp "$copy/$file" "$copy/original"
  perl -0pi -e "$substitution" "$copy/$file"
  if cmp -s "$copy/$file" "$copy/original"; then
    echo "FAIL: $what was not planted in $file" >&2
    failures=1
  elif check "$@"; then
    echo "FAIL: $what passes" >&2
    failures=1
  elif ! grep -qF -- "$named" "$copy/out"; then
    echo "FAIL: $what is not reported as $named:" >&2
    cat "$copy/out" >&2
    failures=1
  fi
  mv "$copy/original" "$copy/$file"
done

((failures == 0)) && echo "PASS"
exit "$failures"
