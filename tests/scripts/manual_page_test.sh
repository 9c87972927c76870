#!/usr/bin/env bash
# melvore-cli(1) documents what the program offers: the commands and options its manual page
# names are exactly those that `melvore-cli --help` names, and the page renders without
# complaint.
#   tests/scripts/manual_page_test.sh MELVORE_CLI
set -euo pipefail
cli=$1
page=$(dirname "$0")/../../data/man/melvore-cli.1
failures=0

# The commands: the first word of each usage line of --help; the first bold word of each
# entry of the page's COMMANDS section.
help=$("$cli" --help)
help_commands=$(grep -oE '^  [a-z]+' <<<"$help" | tr -d ' ' | sort -u)
page_commands=$(sed -n '/^\.SH COMMANDS/,/^\.SH /p' "$page" | grep -A1 '^\.TP' |
  grep -oE '^\\fB[a-z]+' | cut -c4- | sort -u)
# The options: every --word and -o, in the page without its font changes and with its
# escaped hyphens read as hyphens.
options() { grep -oE '(^|[^-a-zA-Z])(-o|--[a-z][a-z-]*)' | grep -oE -- '-.*' | sort -u; }
help_options=$(options <<<"$help")
page_options=$(sed -E 's/\\f[BIRP]//g; s/\\-/-/g' "$page" | options)

compare() {
  local what=$1 from_help=$2 from_page=$3
  [ "$from_help" = "$from_page" ] && return 0
  echo "FAIL: the $what of --help and of melvore-cli(1) differ (< help, > page):" >&2
  diff <(echo "$from_help") <(echo "$from_page") >&2 || true
  failures=1
}
compare commands "$help_commands" "$page_commands"
compare options "$help_options" "$page_options"
# The page knows the three exit statuses.
for status in 0 1 2; do
  sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$page" | grep -qx "\.B $status" || {
    echo "FAIL: melvore-cli(1) does not explain exit status $status" >&2
    failures=1
  }
done
# Nothing in either page that man cannot set.
for manual in "$page" "$(dirname "$page")/melvore.1"; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || {
    echo "FAIL: $manual: $warnings" >&2
    failures=1
  }
done
exit "$failures"
