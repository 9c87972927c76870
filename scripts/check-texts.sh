#!/usr/bin/env bash
# Checks that the texts the user reads can be translated.
#
# 1. No plain words in the widget code: under src/display, src/dialogs, src/shell and src/draw,
#    a string literal holding a letter may not be the first text argument of a call that shows
#    it (setText, setWindowTitle, setToolTip, setStatusTip, setAccessibleName,
#    setAccessibleDescription, setPlaceholderText, setTitle, addItem, addItems, addAction,
#    addTab, addPage, the constructors of QLabel, QPushButton, QCheckBox, QRadioButton,
#    QGroupBox, QAction, QFileDialog, QPlainTextEdit and QMessageBox) or of
#    QMessageBox::information, warning, critical and question. Such a literal belongs in tr(),
#    QCoreApplication::translate or, when it is kept in a table, QT_TRANSLATE_NOOP. Names that
#    are no words to translate (the program's name, object names) go through a named constant.
# 2. lupdate, told that MELVORE_TEXT spells QT_TRANSLATE_NOOP (resources/translation.h), finds at
#    least kLeastTexts texts in src/, among them one of each way of marking them.
#   scripts/check-texts.sh [LUPDATE]
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${1:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
[ -x "$lupdate" ] || { echo "no lupdate: install qt6-l10n-tools (scripts/setup.sh)" >&2; exit 1; }
readonly kLeastTexts=400
faults=0

while IFS= read -r found; do
  echo "$found: a text the user reads without tr()" >&2
  faults=1
done < <(
  find src/display src/dialogs src/shell src/draw -name '*.cpp' -o -name '*.h' | sort |
    xargs perl -0777 -ne '
      my $shows = qr/(?:\b(?:setText|setWindowTitle|setToolTip|setStatusTip|setAccessibleName
        |setAccessibleDescription|setPlaceholderText|setTitle|addItems?|addAction|addTab|addPage)
        |\bnew\s+(?:QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QAction|QPlainTextEdit)
        |\bQFileDialog\s+\w+|\bQMessageBox\s*(?:\w+|::(?:information|warning|critical|question)))
        \s*\(\s*(?:\{\s*)?(?:[\w:>.-]+,\s*){0,2}"((?:[^"\\]|\\.)*)"/x;
      while (/$shows/g) {
        my ($text, $at) = ($1, $-[0]);
        next unless $text =~ /[A-Za-z]/;
        my $line = 1 + (substr($_, 0, $at) =~ tr/\n//);
        print "$ARGV:$line: \"$text\"\n";
      }'
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ts=$scratch/melvore.ts
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
  -tr-function-alias QT_TRANSLATE_NOOP+=MELVORE_TEXT src -ts "$ts"
count=$(grep -c '<message>' "$ts" || true)
if ((count < kLeastTexts)); then
  echo "lupdate found $count texts, fewer than $kLeastTexts" >&2
  faults=1
fi
# One of each: tr() in a dialog, QT_TR_NOOP, QT_TRANSLATE_NOOP, QCoreApplication::translate,
# MELVORE_TEXT in resources/strings.h, in a table and inline in the core.
for sample in 'melvore::OptionsDialog|Options' 'melvore::EntryAttributesDialog|Upper line' \
  'melvore::TuningPage|6th' 'HtmlPageUi|Save As HTML' 'StatusText|Tuning: ' \
  'Instrument|Acoustic Nylon Guitar' 'DiagramEntry|Regular'; do
  context=${sample%%|*}
  text=${sample#*|}
  CONTEXT=$context TEXT=$text perl -0777 -ne \
    'exit !/<name>\Q$ENV{CONTEXT}\E<\/name>(?:(?!<\/context>).)*<source>\Q$ENV{TEXT}\E<\/source>/s' \
    "$ts" || {
    echo "lupdate did not find \"$text\" in $context" >&2
    faults=1
  }
done

((faults == 0)) && echo "texts: all translatable ($count found by lupdate)"
exit "$faults"
