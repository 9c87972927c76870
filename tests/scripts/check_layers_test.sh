#!/usr/bin/env bash
# Runs scripts/check-layers.sh on a copy of the core folders: the copy as it is must pass, and
# each include planted below must make it fail and be named in its complaint.
#   tests/scripts/check_layers_test.sh CORE_FOLDER... (lowest first, as the build passes them)
set -euo pipefail
repository=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

mkdir -p "$copy/scripts" "$copy/src" "$copy/tests"
cp "$repository/scripts/check-layers.sh" "$copy/scripts/"
for folder in "$@"; do
  for root in src tests; do
    [ ! -d "$repository/$root/$folder" ] || cp -r "$repository/$root/$folder" "$copy/$root/"
  done
done

failures=0
check() {
  bash "$copy/scripts/check-layers.sh" "$@" >"$copy/out" 2>&1
}

check "$@" || {
  echo "FAIL: the unchanged core does not pass:" >&2
  cat "$copy/out" >&2
  failures=1
}

# Each case: the file to plant into, the line planted, what it is.
cases=(
  'src/music/notes.h|#include "document/chord_document.h"|an upward include in a header'
  'src/layout/page_layout.cpp|#include "dialog_rules/font_choice.h"|an include one layer up'
  'tests/music/notes_test.cpp|#include "document/chord_document.h"|an upward include in a test'
  'src/document/chord_document.cpp|#include "shell/main_window.h"|a folder outside the core'
  'src/music/notes.cpp|#include <QString>|a Qt header'
  'src/core/result.h|  #  include <RtMidi.h>|a sound library header, indented'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line what <<<"$entry"
  cp "$copy/$file" "$copy/original"
  echo "$line" >>"$copy/$file"
  if check "$@"; then
    echo "FAIL: $what ($file) passes" >&2
    failures=1
  elif ! grep -q "^$file:" "$copy/out"; then
    echo "FAIL: $what is not reported at $file:" >&2
    cat "$copy/out" >&2
    failures=1
  fi
  mv "$copy/original" "$copy/$file"
done

((failures == 0)) && echo "PASS"
exit "$failures"
