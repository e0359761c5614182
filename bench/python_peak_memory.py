#!/usr/bin/env python3
"""cblank.Blanker over a long stream stays in flat memory: its peak resident
memory may grow no more than LIMIT KiB above this interpreter's own once the
module is loaded and the blanker made.

    bench/python_peak_memory.py [BYTES [LIMIT-KIB]]"""
import os
import sys

import cblank
from python_blankers import peak_kib


def main():
    total = int(sys.argv[1]) if len(sys.argv) > 1 else 1 << 30
    limit = int(sys.argv[2]) if len(sys.argv) > 2 else 2048
    line = b'int a = 1; /* a comment */ char *s = "/* kept */"; char c = \'\\\'\'; // note\n'
    chunk = line * (65536 // len(line))
    blanker = cblank.Blanker(keep='code,strings')
    start = peak_kib()
    with open(os.devnull, 'wb') as sink:
        fed = 0
        while fed < total:
            sink.write(blanker.feed(chunk))
            fed += len(chunk)
        sink.write(blanker.finish())
    grown = peak_kib() - start
    print(f'cblank.Blanker over {fed} bytes: peak resident memory {peak_kib()} KiB, '
          f'{grown} KiB above its start (limit {limit} KiB)')
    sys.exit(0 if grown <= limit else 1)


if __name__ == '__main__':
    main()
