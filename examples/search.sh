#!/bin/sh
# grep finds a word in comments too; on blanked code it finds only code, and
# the line numbers are still the original's.
#   examples/search.sh [file [word]]     (CBLANK names the program, if not on PATH)
set -u
cblank=${CBLANK:-cblank}
file=${1:-"$(dirname "$0")/sample.c"}
word=${2:-comment}

echo "grep -n $word, on the source:"
grep -n -- "$word" "$file"
echo
echo "grep -n $word, on the blanked source:"
"$cblank" < "$file" | grep -n -- "$word"
