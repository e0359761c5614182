#!/bin/sh
# Peak resident memory of a program (cblank by default) on a long stream: it
# must stay flat, whatever the input's size.
#   bench/peak_memory.sh [PROGRAM [BYTES [LIMIT-KIB]]]
set -eu
cblank=${1:-build/release/cblank}
bytes=${2:-1073741824}
limit_kib=${3:-2048}

report=$(mktemp)
trap 'rm -f "$report"' EXIT
# A line with a comment, a string and a character constant, over and over.
yes 'int a = 1; /* a comment */ char *s = "/* kept */"; char c = '"'\\''"';' | head -c "$bytes" |
  /usr/bin/time -f '%M' -o "$report" "$cblank" > /dev/null || [ $? -eq 255 ]
peak_kib=$(tail -n 1 "$report")
echo "$(basename "$cblank") over $bytes bytes: peak resident memory $peak_kib KiB (limit $limit_kib KiB)"
[ "$peak_kib" -lt "$limit_kib" ]
