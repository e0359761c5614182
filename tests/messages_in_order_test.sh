#!/bin/sh
# With standard output and standard error on one stream, each message
# stands after the output of the files before it, as with cat:
#   messages_in_order_test.sh DIR-OF-CBLANK99
set -eu
cblank99=$1/cblank99
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'int a; /* a */\n' > a.c
printf 'int b; // b\n' > b.c
# (cut.c, not nul.c: on Windows that names the NUL device)
printf 'x\0y' > cut.c
# Through a pipe, which keeps the order of writes on every system: under
# wine, two handles on one file each keep a place of their own in it.
(
  status=0
  "$cblank99" a.c missing.c b.c cut.c a.c 2>&1 || status=$?
  echo "$status" > status
) | cat > all
[ "$(cat status)" -eq 1 ]
tr -d '\r' < all > lines
sed -n 1p lines | grep -qx 'int a;        '
sed -n 2p lines | grep -q '^cblank99: missing.c: '
sed -n 3p lines | grep -qx 'int b;     '
# cut.c's "x", then its message on the same line, as the text had no line end.
sed -n 4p lines | grep -qx 'xcblank99: cut.c: a NUL byte at offset 1; the rest was not read'
sed -n 5p lines | grep -qx 'int a;        '
[ "$(wc -l < lines)" -eq 5 ]
