#!/bin/sh
# Runs a page's examples as they stand: for each file named, the file it
# shows ("$ cat FILE"), each command of cblank or cblank99 on it, and what
# each prints, line for line.
#   page_examples_test.sh PAGE.md DIR-OF-PROGRAMS FILE...
set -eu
readme=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
PATH=$(cd "$2" && pwd):$PATH
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for file in "$@"; do
  mkdir "$work/$file.d"
  cd "$work/$file.d"
  # The example: from "$ cat FILE" to the end of its fenced block.
  awk -v shown="\$ cat $file" '$0 == shown { on = 1 } on && /^```/ { exit } on' "$readme" > example
  [ -s example ] || { echo "no example of $file in $readme"; exit 1; }
  # The file, as cat shows it; then each command and what it printed.
  awk 'NR > 1 && /^\$ / { exit } NR > 1' example > "$file"
  awk '/^\$ cblank/ { n++; print substr($0, 3) > ("command" n); next }
       n { print > ("expected" n) }' example
  [ -e command2 ] || { echo "the example of $file runs fewer than two commands"; exit 1; }
  for command in command*; do
    n=${command#command}
    # cblank writes in text mode, which on Windows puts a CR before each
    # line feed: its output loses them before the rest of the command reads
    # it. cblank99 writes bytes everywhere.
    case $(cat "$command") in
    "cblank "*"|"*) sed "0,/ | /s// | tr -d '\\r' | /" "$command" > "$command.lf" ;;
    "cblank "*) sed "s/\$/ | tr -d '\\r'/" "$command" > "$command.lf" ;;
    *) cp "$command" "$command.lf" ;;
    esac
    sh "$command.lf" > "got$n"
    if ! cmp -s "got$n" "expected$n"; then
      echo "$(cat "$command") prints:"; cat "got$n"; echo "where the page shows:"; cat "expected$n"
      exit 1
    fi
  done
done
