#!/bin/sh
# cblank99.exe on the file system as wine's Windows shows it, judged by
# wine's own cmd.exe and drives:
#   wine_file_system_test.sh EMULATOR... -- DIR-OF-CBLANK99
# - a wildcard's files are read in the order dir /on lists them;
# - two roots of one file number on two drives are two files, so the
#   same-file check of -o asks for the volume as well as the file index.
set -eu
emulator=
while [ "$1" != -- ]; do
  emulator="$emulator $1"
  shift
done
cblank99=$2/cblank99
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Reads the files that the wildcard $1\*.c matches, each of which holds its
# own name, and checks that they are $2 in all, in dir /on's order.
read_in_order() {
  # shellcheck disable=SC2086 # the emulator is a command and its words
  $emulator cmd /u /c "dir /on /b /a-d $1\\*.c" | iconv -f UTF-16LE -t UTF-8 | tr -d '\r' > listed
  "$cblank99" "$1\\*.c" > read
  [ "$(wc -l < read)" -eq "$2" ] || { echo "$1: read $(wc -l < read) files of $2"; exit 1; }
  cmp listed read || { echo "$1: dir /on lists:"; cat listed; echo "cblank99 read:"; cat read; exit 1; }
}

# Names of either case, beyond ASCII, of digits and of punctuation; a.c and
# A.c both, as a folder that tells case apart holds them.
mkdir ord ord/sub.c
for name in B.c Z.c _x.c a.c A.c c.c k.C é.c ω.c Ω2.c 10.c 9.c a-b.c ab.c; do
  printf '%s\n' "$name" > "ord/$name"
done
read_in_order ord 14
# More names than the list first has room for.
mkdir many
i=0
while [ $i -lt 300 ]; do
  printf 'n%03d.c\n' $i > "many/n$(printf %03d $i).c"
  i=$((i + 1))
done
read_in_order many 300
# Two names, in folders of their own: in one at least, the folder's own
# order (as the file system gives it, and wine with it) is not dir /on's.
unsorted=0
for pair in "b a" "z y" "d c" "q p" "n m" "k j" "h g" "f e"; do
  folder=pair_${pair% *}
  mkdir "$folder"
  for name in $pair; do printf '%s.c\n' "$name" > "$folder/$name.c"; done
  read_in_order "$folder" 2
  ls -f "$folder" | grep '[.]c$' > own
  cmp -s own listed || unsorted=$((unsorted + 1))
done
[ "$unsorted" -gt 0 ] || { echo "no folder of two files lists them out of order: the sort of two is untested"; exit 1; }

# /proc and /sys, each the root of a file system of its own, are both file
# number 1; as two drives, two volumes. Wine learns a drive's serial number
# when its server starts, so the drives are made in a prefix of their own
# before its server starts again.
[ "$(stat -c %i /proc)" = "$(stat -c %i /sys)" ] && [ "$(stat -c %d /proc)" != "$(stat -c %d /sys)" ] ||
  { echo "/proc and /sys are no two roots of one file number"; exit 77; }
wine=${emulator##* }
wineserver=$(dirname "$wine")/wineserver
WINEPREFIX=$work/prefix
export WINEPREFIX
# shellcheck disable=SC2086
$emulator wineboot --init > /dev/null 2>&1
"$wineserver" -k
"$wineserver" -w
trap '"$wineserver" -k; rm -rf "$work"' EXIT
ln -s /proc "$WINEPREFIX/dosdevices/p:"
ln -s /sys "$WINEPREFIX/dosdevices/q:"
status=0
"$cblank99" -o 'q:\' 'p:\' 2> errors || status=$?
tr -d '\r' < errors > message
[ "$status" -eq 1 ] && grep -qx 'cblank99: q:\\: Is a directory' message ||
  { echo "status $status:"; cat message; exit 1; }
echo "wildcards in dir /on order; one file number on two volumes, two files"
