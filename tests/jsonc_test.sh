#!/bin/sh
# JSON with comments, as editors and tsconfig.json have it: blanked by
# cblank99, it reads as JSON with every value, a glob and a URL among them;
# and --keep=strings leaves the strings alone, at their lines.
#   jsonc_test.sh DIR-OF-CBLANK99 FIXTURE
set -eu
PATH=$(cd "$1" && pwd):$PATH
fixture=$2
command -v python3 > /dev/null || { echo "python3 is not installed"; exit 77; }

values=$(cblank99 "$fixture" | python3 -m json.tool --compact)
expected='{"editor.fontFamily":"Monaco, '\''Courier New'\''","editor.fontSize":14,"files.exclude":{"**/*.o":true},"http.proxy":"http://proxy.example:8080/","greeting":"say \"hi\" // to all"}'
[ "$values" = "$expected" ] || { echo "json.tool read: $values"; exit 1; }

found=$(cblank99 --keep=strings "$fixture" | grep -n 'Monaco\|proxy\|its size\|apostrophe' | tr -s ' ')
expected=$(printf '4: editor.fontFamily Monaco, '\''Courier New'\'' \n7: http.proxy http://proxy.example:8080/ ')
[ "$found" = "$expected" ] || { echo "grep on the strings found: $found"; exit 1; }
echo "the blanked settings read as JSON, and their strings stand alone"
