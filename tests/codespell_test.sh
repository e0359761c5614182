#!/bin/sh
# A real spell checker on one kind of text: codespell finds three misspelled
# words in the fixture, one in a comment, one in a string and one in code;
# through cblank99 --comments-only it finds the comment's alone, through
# --keep=strings the string's, and through --keep=comments,strings both, each
# at its line.
#   codespell_test.sh DIR-OF-CBLANK99 FIXTURE
set -eu
PATH=$(cd "$1" && pwd):$PATH
fixture=$2
command -v codespell > /dev/null || { echo "codespell is not installed"; exit 77; }

all=$(codespell "$fixture" | sed 's/.*: \([a-z]*\) ==>.*/\1/' | tr '\n' ' ' || true)
[ "$all" = "recieve teh adress " ] || { echo "the fixture's words: $all"; exit 1; }

found=$(cblank99 --comments-only "$fixture" | codespell - || true)
expected=$(printf '3: /* Print what we recieve, line by line. */\n\trecieve ==> receive')
[ "$found" = "$expected" ] || { echo "codespell on the comments found: $found"; exit 1; }

# Each finding as its line and its word.
words() {
  cblank99 "$@" "$fixture" | codespell - | awk '/^[0-9]+:/ { line = $1 } /==>/ { print line, $1 }' |
    tr '\n' ' '
}
found=$(words --keep=strings)
[ "$found" = "5: teh " ] || { echo "codespell on the strings found: $found"; exit 1; }
found=$(words --keep=comments,strings)
[ "$found" = "3: recieve 5: teh " ] || { echo "codespell on the prose found: $found"; exit 1; }
echo "codespell found each kind's words alone, at their lines"
