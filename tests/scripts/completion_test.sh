#!/usr/bin/env bash
# melvore-cli's bash completion: what it offers at each place of a command line, and that it
# offers every command and every option of each command that `melvore-cli --help` names.
#   tests/scripts/completion_test.sh MELVORE_CLI
set -uo pipefail
cli=$1
source "$(dirname "$0")/../../data/completion/melvore-cli"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/pad.json" "$scratch/page.html"
failures=0

# The words completion offers for LINE, the last word being the one completed, one a line.
offered() {
  read -ra COMP_WORDS <<<"$1"
  [[ $1 == *' ' ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _melvore_cli
  printf '%s\n' "${COMPREPLY[@]}" | sort
}
# Each case: the line, then the words it must offer, then (after "!") words it must not.
check() {
  local line=$1 word must=1
  local words
  words=$(offered "$line")
  shift
  for word in "$@"; do
    [ "$word" = "!" ] && { must=0; continue; }
    if grep -qxF -- "$word" <<<"$words"; then
      ((must)) && continue
      echo "FAIL: '$line' offers '$word'" >&2
    else
      ((must)) || continue
      echo "FAIL: '$line' does not offer '$word' (offers: $(echo $words))" >&2
    fi
    failures=1
  done
}

check "melvore-cli " name voicings directory render print html export import play devices \
  --help --version
check "melvore-cli vo" voicings ! name
check "melvore-cli html " read write
check "melvore-cli name " C C# Db G# Ab ! --json
check "melvore-cli name C E G" G G# Gb ! C
check "melvore-cli name --" --json --user-dir ! --chord
check "melvore-cli voicings --chord " A Bb F#
check "melvore-cli voicings --chord C " 0 9 36 ! 37
check "melvore-cli voicings --tuning open-" open-a open-c open-d open-e open-g ! standard
check "melvore-cli voicings --span r" reduced regular
check "melvore-cli render --size " 3 4 5 6 ! 7
check "melvore-cli render --chord C 0 -" -o --page --fretboard --no-colour ! --pdf
check "melvore-cli voicings --mask " ! --json
check "melvore-cli voicings --symbol " C F# Bb ! --json
check "melvore-cli print -" --chord ! --symbol
check "melvore-cli render -o $scratch/" "$scratch/pad.json" "$scratch/page.html"
check "melvore-cli html read $scratch/pa" "$scratch/page.html" "$scratch/pad.json"
check "melvore-cli print --scratchpad $scratch/pad" "$scratch/pad.json"
check "melvore-cli play --wav $scratch/p" "$scratch/pad.json"
check "melvore-cli import $scratch/pa" "$scratch/page.html" "$scratch/pad.json"
check "melvore-cli export --" --chordpro --musicxml --scratchpad --chord ! --page
check "melvore-cli name --user-dir $scratch/" "$scratch/pad.json"

# Every command and option --help names is completed: commands after the program's name,
# each command's options after the command (html's after "html write").
help=$("$cli" --help)
mapfile -t commands < <(grep -oE '^  [a-z]+' <<<"$help" | tr -d ' ' | sort -u)
check "melvore-cli " "${commands[@]}" --help --version
for command in "${commands[@]}"; do
  # The command's lines of --help: from its usage line to the next command's.
  options=$(awk -v command="$command" '
    /^  [a-z]/ { inside = ($1 == command) }
    inside' <<<"$help" | grep -oE '(^|[^-a-zA-Z])(-o|--[a-z][a-z-]*)' | grep -oE -- '-.*' |
    sort -u)
  prefix="melvore-cli $command"
  [ "$command" = html ] && prefix+=" write"
  [ -n "$options" ] && check "$prefix -" $options
done
exit "$failures"
