#!/bin/sh
# cblank99's two engines beside a 64 KiB stdio driver over the library
# (examples/blank_stream.c), on the headers and on their comments alone,
# from a file and through a pipe; then a tree, /usr/include, by cblank99 -r -d
# on one thread and on four, beside find | xargs -P4 -n64 cblank99. Medians of
# ROUNDS (7) rounds, each command in turn, of the task-clock that perf stat
# gives (one processor, CORE, 2 by default), or of the wall time for trees
# (processors CORE to CORE+3).
#   bench/engines.sh BUILD-DIR      (a release build: build/release)
set -eu
build=$(cd "$1" && pwd)
rounds=${ROUNDS:-7}
core=${CORE:-2}
cblank99=$build/cblank99
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 "$(dirname "$0")/../examples/blank_stream.c" -I"$(dirname "$0")/../lib" \
  "$build/lib/libcblank.a" -lstdc++ -lm -o "$work/blank_stream"
find /usr/include -type f -name '*.h' | sort | xargs cat > "$work/headers"
python3 - "$work/headers" "$work/comments" <<'EOF'
import re, sys
text = open(sys.argv[1], 'rb').read()
comments = b''.join(re.findall(rb'/\*.*?\*/', text, re.S)) + b'\nint x;\n'
while len(comments) < 16 << 20:
    comments += comments
open(sys.argv[2], 'wb').write(comments[:16 << 20])
EOF

# The median of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
clock() { perf stat -x, -e task-clock "$@" 2>&1 >/dev/null | awk -F, '/task-clock/ { print $1 }'; }

for input in headers comments; do
  size=$(wc -c < "$work/$input")
  for what in compiled interpreter driver pipe_compiled pipe_interpreter; do
    : > "$work/times"
    i=0
    while [ $i -lt "$rounds" ]; do
      case $what in
        compiled) clock taskset -c "$core" "$cblank99" "$work/$input" ;;
        interpreter) clock taskset -c "$core" "$cblank99" --engine=interpreter "$work/$input" ;;
        driver) clock taskset -c "$core" "$work/blank_stream" < "$work/$input" ;;
        pipe_compiled) cat "$work/$input" | clock taskset -c "$core" "$cblank99" ;;
        pipe_interpreter) cat "$work/$input" | clock taskset -c "$core" "$cblank99" --engine=interpreter ;;
      esac >> "$work/times"
      i=$((i + 1))
    done
    ms=$(median < "$work/times")
    echo "$input ($size bytes): $what $ms ms, $(echo "scale=2; $size / $ms / 1000000" | bc -l) GB/s"
  done
done

wall() {
  start=$(date +%s.%N)
  "$@" > /dev/null 2>&1 || true
  echo "$(date +%s.%N) - $start" | bc -l
}
cores="$core-$((core + 3))"
for what in j1 j4 xargs; do
  : > "$work/times"
  i=0
  while [ $i -lt "$rounds" ]; do
    rm -rf "$work/out"
    case $what in
      j1) wall taskset -c "$core" "$cblank99" -r -j1 -d "$work/out" /usr/include ;;
      j4) wall taskset -c "$cores" "$cblank99" -r -j4 -d "$work/out" /usr/include ;;
      xargs) wall taskset -c "$cores" sh -c "cd /usr && find include -type f -print0 | xargs -0 -P4 -n64 \
        sh -c 'for f; do mkdir -p \"$work/out/\${f%/*}\" && \"$cblank99\" \"\$f\" > \"$work/out/\$f\"; done' sh" ;;
    esac >> "$work/times"
    i=$((i + 1))
  done
  echo "/usr/include ($(find /usr/include -type f | wc -l) files) to a tree: $what $(median < "$work/times") s"
done
rm -rf "$work/out"
/usr/bin/time -f "peak memory of cblank99 -r -j4 -d: %M KiB" "$cblank99" -r -j4 -d "$work/out" /usr/include \
  2>&1 >/dev/null | tail -n 1
