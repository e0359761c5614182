#!/bin/sh
# Runs the tree command of a page, as it stands, over a tree made here, and
# checks that each output has its input's length and line count, and that a
# file cblank99 cannot blank whole is named on standard error and fails the
# run.
#   tree_command_test.sh PAGE.md DIR-OF-CBLANK99
set -eu
readme=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
PATH=$(cd "$2" && pwd):$PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir -p 'src/deep/er' 'src/with space'
printf 'int a; /* one */\n' > src/a.c
printf '/* two\n   lines */\r\nint b;\n' > src/deep/er/b.h
printf 'char *s = "/* kept */"; /*\t*/\n' > 'src/with space/c.c'
printf 'no comment, no final line feed' > src/deep/d.c
printf 'auto e = 1; // one\n' > src/deep/e.cpp
printf 'struct f; /* lines\n */\n' > 'src/with space/f.hpp'
printf 'not C\n' > src/notes.txt
printf 'int x;\0/* cut */\n' > src/deep/cut.c

# The first fenced block after the heading is the command.
awk '/^## Blanking a whole source tree/ { on = 1 } on && /^```sh/ { take = 1; next }
     take && /^```/ { exit } take' "$readme" > command.sh
if sh command.sh 2> errors; then echo "a file that met a NUL byte did not fail the run"; exit 1; fi
expected='cblank99: src/deep/cut.c: a NUL byte at offset 6; the rest was not read'
# On Windows the names below a folder are joined by "\".
[ "$(tr '\\' / < errors)" = "$expected" ] || { echo "errors: $(cat errors)"; exit 1; }

find src -type f ! -name cut.c ! -name '*.txt' > inputs
count=0
while IFS= read -r f; do
  out=blank/$f
  [ -f "$out" ] || { echo "missing: $out"; exit 1; }
  [ "$(wc -c < "$f")" -eq "$(wc -c < "$out")" ] || { echo "length differs: $f"; exit 1; }
  [ "$(wc -l < "$f")" -eq "$(wc -l < "$out")" ] || { echo "line count differs: $f"; exit 1; }
  if grep -q 'one\|lines' "$out"; then echo "comment left in $out"; exit 1; fi
  count=$((count + 1))
done < inputs
[ "$count" -eq 6 ] || { echo "blanked $count files, not 6"; exit 1; }
[ ! -e blank/src/notes.txt ] || { echo "blanked a file that is not C"; exit 1; }
echo "blanked $count files, lengths and line counts kept"
