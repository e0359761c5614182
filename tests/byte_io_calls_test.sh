#!/bin/sh
# The read loop as built takes the C library's unlocked calls, not the
# locking getc and putc, whose lock costs every byte a quarter more time and
# changes no output: neither program imports a locking byte call.
#   byte_io_calls_test.sh NM OBJDUMP PROGRAM...
set -eu
nm=$1
objdump=$2
shift 2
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
  # The C++ runtime that cblank99 links in prints with fputc as it ends on
  # an uncaught exception: a call of its own, not of the read loop.
  if [ -n "$locking" ] && [ "$(head -c 2 "$program")" != MZ ]; then
    callers=$("$objdump" -d --no-show-raw-insn -C "$program" |
      awk '/^[0-9a-f]+ <.*>:$/ { fn = $0 } /(callq?|bl)[ \t].*<(_IO_)?f?(getc|putc)@plt>/ { print fn }' |
      grep -v '__gnu_cxx::__verbose_terminate_handler' || true)
    # Where none is found at all, the disassembly found no call: the import stands.
    found=$("$objdump" -d --no-show-raw-insn "$program" | grep -cE '(callq?|bl)[[:space:]].*<(_IO_)?f?(getc|putc)@plt>' || true)
    [ -n "$callers" ] || [ "$found" = 0 ] || locking=
  fi
  [ -z "$locking" ] || { echo "$program takes a locking call: $locking"; exit 1; }
done
echo "the programs take no locking byte call"
