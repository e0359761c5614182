#!/bin/sh
# The read loop as built takes the C library's unlocked calls, not the
# locking getc and putc, whose lock costs every byte a quarter more time and
# changes no output: neither program imports a locking byte call.
#   byte_io_calls_test.sh NM PROGRAM...
set -eu
nm=$1
shift
for program; do
  # A Windows program, linked statically, names its imports among its
  # symbols, where the C runtime's own printf imports fputc.
  if [ "$(head -c 2 "$program")" = MZ ]; then
    symbols=$("$nm" "$program")
    calls='__imp_(getc|putc)$'
  else
    symbols=$("$nm" -D --undefined-only "$program")
    calls=' (_IO_)?f?(getc|putc)(@.*)?$'
  fi
  [ -n "$symbols" ] || { echo "$program: no symbols"; exit 1; }
  locking=$(printf '%s\n' "$symbols" | grep -E "$calls" || true)
  [ -z "$locking" ] || { echo "$program takes a locking call: $locking"; exit 1; }
done
echo "the programs take no locking byte call"
