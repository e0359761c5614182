#!/bin/sh
# The C example, built on the library, gives cblank99's bytes in every view
# at every chunk size from 1 byte up: example_test.sh EXAMPLE CBLANK99 FILE...
set -eu
example=$1 cblank99=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat "$@" > "$scratch/in"
for keep in code,strings comments code strings comments,strings code,comments code,comments,strings; do
  "$cblank99" --keep=$keep "$scratch/in" > "$scratch/expected"
  for chunk in 1 2 3 4 5 7 8 13 64 4096 65536; do
    "$example" $keep $chunk < "$scratch/in" > "$scratch/out"
    cmp "$scratch/expected" "$scratch/out" || { echo "--keep=$keep, chunks of $chunk: differs"; exit 1; }
  done
done
# A NUL byte: what came before it, and the offset named.
printf 'a/\0*b*/' > "$scratch/nul"
status=0
"$example" < "$scratch/nul" > "$scratch/out" 2> "$scratch/errors" || status=$?
[ "$status" -eq 1 ] && printf 'a/' | cmp - "$scratch/out"
# Its diagnostics are text, with CR LF line ends on Windows.
tr -d '\r' < "$scratch/errors" | grep -qx 'blank_stream: a NUL byte at offset 2; the rest was not read'
