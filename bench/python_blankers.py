#!/usr/bin/env python3
"""Times one Python blanker on one input, in this process: the median of the
rounds' times in seconds, and this process's peak resident memory in KiB.

    bench/python_blankers.py TOOL KEEP FILE ROUNDS

TOOL is cblank (cblank.blank on bytes), cblank-str (on the text as str, read
from UTF-8), cblank-str-latin1 (as str, read from Latin-1), copy-bytes and
copy-str (text[1:], a new object of the same size and form), regex
(bench/peers/blank_comments.py) or pygments (on Pygments' C lexer).
KEEP is the view, for cblank alone."""
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / 'peers'))


def peak_kib():
    """This process's peak resident memory. The kernel's, of this process
    alone: getrusage's would carry its parent's across the exec."""
    for line in open('/proc/self/status'):
        if line.startswith('VmHWM:'):
            return int(line.split()[1])
    raise OSError('no VmHWM in /proc/self/status')


def blanker(tool, keep):
    if tool in ('copy-bytes', 'copy-str'):
        # The floor for a new object of the text's size and form.
        return lambda text: text[1:]
    if tool in ('cblank', 'cblank-str', 'cblank-str-latin1'):
        import cblank
        return lambda text: cblank.blank(text, keep=keep)
    if tool == 'regex':
        import blank_comments
        return blank_comments.blank_text
    if tool == 'pygments':
        import blank_comments_pygments
        return blank_comments_pygments.blank_text
    sys.exit(f'python_blankers.py: no tool {tool}')


def main():
    tool, keep, path, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    blank = blanker(tool, keep)
    text = Path(path).read_bytes()
    if tool in ('cblank-str', 'copy-str'):
        text = text.decode('utf-8', 'replace')
    elif tool == 'cblank-str-latin1':
        text = text.decode('latin-1')
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        blank(text)
        times.append(time.perf_counter() - start)
    print(f'{statistics.median(times):.6f} {peak_kib()}')


if __name__ == '__main__':
    main()
