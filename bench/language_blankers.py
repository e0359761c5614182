#!/usr/bin/env python3
"""Times one Python blanker over a list of files, each read into memory
first and blanked as its users would blank it, a file at a time: prints the
median of the rounds' times in seconds, the files it failed on, and this
process's peak resident memory in KiB.

    bench/language_blankers.py TOOL LANGUAGE FILE-LIST ROUNDS

TOOL is cblank (cblank.blank on bytes, in LANGUAGE), pygments (Pygments'
Python lexer) or tokenize (Python's own), the last two of
bench/peers/blank_python_comments.py."""
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / 'peers'))


def peak_kib():
    for line in open('/proc/self/status'):
        if line.startswith('VmHWM:'):
            return int(line.split()[1])
    raise OSError('no VmHWM in /proc/self/status')


def main():
    tool, language, listing, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    if tool == 'cblank':
        import cblank
        blank = lambda text: cblank.blank(text, keep='code,strings', language=language)
    else:
        import blank_python_comments
        blank = {'pygments': blank_python_comments.blank_with_pygments,
                 'tokenize': blank_python_comments.blank_with_tokenize}[tool]
    texts = [Path(f).read_bytes() for f in Path(listing).read_text().split('\n') if f]
    times, failed = [], 0
    for _ in range(rounds):
        failed = 0
        start = time.perf_counter()
        for text in texts:
            try:
                blank(text)
            except Exception:  # a file the tool cannot read
                failed += 1
        times.append(time.perf_counter() - start)
    print(f'{statistics.median(times):.6f} {failed} {peak_kib()}')


if __name__ == '__main__':
    main()
