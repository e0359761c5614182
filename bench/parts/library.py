"""The library in memory beside the switch machines and the command line, the
Python module beside the Python blankers, and the Dask example; written to
bench/library.md."""
import os
import re
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

from . import common
from .common import *  # noqa: F401,F403 (the shared folders and helpers)

LIBRARY_VIEWS = [('code,strings', 5)] + VIEWS


def python_blanker(tool, keep, path, rounds):
    """The median time and the peak memory in KiB of a Python blanker, run
    in a process of its own."""
    out = subprocess.run([PYTHON, str(BENCH / 'python_blankers.py'), tool, keep, str(path),
                          str(rounds)], env=python_env(), check=True, capture_output=True, text=True)
    seconds, peak = out.stdout.split()
    return float(seconds), int(peak)


def dask_files_per_second(workers, source):
    """The Dask example over the tree `source` with a local cluster of
    `workers` processes: its files a second, as it reports them."""
    out_dir = WORK / 'dask-output'
    shutil.rmtree(out_dir, ignore_errors=True)
    # Every processor the machine gave this run, which the pinning took away.
    result = subprocess.run([PYTHON, str(ROOT / 'examples' / 'dask_blank.py'), str(source),
                             str(out_dir), '--workers', str(workers), '--suffixes', '.h'],
                            env=python_env(), capture_output=True, text=True,
                            preexec_fn=lambda: os.sched_setaffinity(0, common.ALL_PROCESSORS))
    shutil.rmtree(out_dir, ignore_errors=True)
    found = re.search(r'^(\d+) files, ([\d.]+) MB, in ([\d.]+) s', result.stdout, re.M)
    if not found:
        sys.exit('bench/run: the Dask example failed:\n' + result.stdout + result.stderr)
    return int(found.group(1)), float(found.group(2)), float(found.group(3))


def library_part(paths, rounds, smoke):
    """The library in memory beside cblank99's switch machines in memory and
    beside the command line; cblank.blank beside the Python blankers; the
    Blanker's memory over a 1 GiB stream; the Dask example's files a second."""
    compared = {name: paths[name] for name in ('headers', 'comments')}
    memory, cli = {}, {}
    for name, path in compared.items():
        out = subprocess.run([str(BUILD / 'memory_bench'), str(path), str(rounds)], check=True,
                             capture_output=True, text=True).stdout
        for line in out.splitlines():
            tool, kinds, seconds = line.split()
            memory[name, tool, int(kinds)] = float(seconds)
        for keep, kinds in LIBRARY_VIEWS:
            times = [timed([str(BUILD / 'cblank99'), f'--keep={keep}'], path)[0] for _ in range(rounds)]
            cli[name, kinds] = statistics.median(times)
    counts = {}
    # A smoke run counts the default view's alone: it checks that the counting runs.
    counted_views = LIBRARY_VIEWS[:1] if smoke else LIBRARY_VIEWS
    for name, path in compared.items():
        for keep, kinds in counted_views:
            for tool in ('library', 'interpreter', 'switch_machine'):
                counts[name, tool, kinds] = instructions_per_byte(
                    ['memory_bench', str(path), '1', tool, str(kinds)], path)
            counts[name, 'command line', kinds] = instructions_per_byte(
                ['cblank99', f'--keep={keep}'], path)
    python = {}
    for name, path in compared.items():
        for keep, _ in LIBRARY_VIEWS:
            python[name, 'cblank', keep] = python_blanker('cblank', keep, path, rounds)
        for tool in ('cblank-str', 'cblank-str-latin1'):
            python[name, tool, 'code,strings'] = python_blanker(tool, 'code,strings', path, rounds)
        for tool in ('copy-bytes', 'copy-str'):
            python[name, tool, '-'] = python_blanker(tool, '-', path, rounds)
        python[name, 'regex', '-'] = python_blanker('regex', '-', path, min(rounds, 3))
        python[name, 'pygments', '-'] = python_blanker('pygments', '-', path, 1)
    stream = subprocess.run([PYTHON, str(BENCH / 'python_peak_memory.py'),
                             str((64 << 20) if smoke else (1 << 30))], env=python_env(),
                            capture_output=True, text=True)
    tree = Path('/usr/include')
    dask_files_per_second(1, tree)  # once first, so that every run finds the files in the cache
    dask = [(workers, *dask_files_per_second(workers, tree)) for workers in (1, 2, 4)]

    mb = {name: path.stat().st_size / 1e6 for name, path in compared.items()}
    lines = ['# The library, in memory and from Python', '',
             f'`bench/run{" --smoke" if smoke else ""} --library`, {time.strftime("%Y-%m-%d")}, '
             f'{machine()}; median of {rounds} round{"s" if rounds > 1 else ""}, every command on '
             'one processor; the regex blanker takes at most 3 rounds, Pygments 1.', '',
             '## libcblank in memory', '',
             'The library, which runs the compiled form of its rows, and cblank99\'s hand-written '
             'switch machine of the same view, both over the whole text in memory into memory, '
             'with no stdio on either side (`memory_bench`); the library again into a buffer made '
             'for each call, as a caller that hands the output back must have, whose pages are then '
             'new to the process; the library reading its rows as text (`CBLANK_INTERPRETER`); a '
             '`memcpy` of the same bytes, the bound that memory sets; and the command line, '
             '`cblank99 --keep=KINDS` from a file to `/dev/null`, start and I/O included. Times in '
             'seconds.', '',
             '| input | view | library | GB/s | library, new buffer | interpreter | switch machine | '
             'library over switch machine | memcpy, GB/s | command line | library over command line |',
             '|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|']
    for name in compared:
        for keep, kinds in LIBRARY_VIEWS:
            lib, fresh = memory[name, 'library', kinds], memory[name, 'library_new_buffer', kinds]
            by_hand, line = memory[name, 'switch_machine', kinds], cli[name, kinds]
            read, copied = memory[name, 'interpreter', kinds], memory[name, 'memcpy', kinds]
            lines.append(f'| {name} | {keep} | {lib:.4f} | {mb[name] / lib / 1e3:.2f} | {fresh:.4f} | '
                         f'{read:.3f} | {by_hand:.3f} | {lib / by_hand:.2f} | '
                         f'{mb[name] / copied / 1e3:.1f} | {line:.3f} | {lib / line:.2f} |')
    lines += ['', 'Instructions a byte, from `valgrind --tool=callgrind` on the whole of each input '
              '(the library\'s and the switch machine\'s include reading the file into memory), a '
              'count that the machine\'s load does not move:', '',
              '| input | view | library | interpreter | switch machine | library over switch machine | '
              'command line |', '|---|---|---:|---:|---:|---:|---:|']
    for name in compared:
        for keep, kinds in counted_views:
            lib, by_hand = counts[name, 'library', kinds], counts[name, 'switch_machine', kinds]
            lines.append(f'| {name} | {keep} | {lib:.1f} | {counts[name, "interpreter", kinds]:.1f} | '
                         f'{by_hand:.1f} | {lib / by_hand:.2f} | {counts[name, "command line", kinds]:.1f} |')
    lines += ['', '## The Python module', '',
              '`cblank.blank` on the input as bytes (and, for the default view, as a str read from '
              'UTF-8 with U+FFFD for a byte that is none, which Python holds in two bytes a '
              'character, and as one read from Latin-1, in one byte a character; beside them, '
              '`text[1:]`, a new object of the same size and form, the floor for any function '
              'that returns one) beside the Python blankers one would write instead, each in a process of its '
              'own: the `re` blanker of `bench/peers/blank_comments.py`, which blanks block comments '
              'alone, and one on Pygments\' C lexer (`bench/peers/blank_comments_pygments.py`), '
              'which blanks what the lexer calls comments. Peak memory is the process\'s, the '
              'interpreter and the input included.', '',
              '| input | blanker | view | time, s | MB/s | over the library, new buffer | peak memory, '
              'MiB |', '|---|---|---|---:|---:|---:|---:|']
    for (name, tool, keep), (seconds, peak) in python.items():
        kinds = dict(LIBRARY_VIEWS).get(keep)
        against = (f'{seconds / memory[name, "library_new_buffer", kinds]:.2f}'
                   if tool == 'cblank' else '')
        label = {'cblank': 'cblank.blank, bytes', 'cblank-str': 'cblank.blank, str',
                 'cblank-str-latin1': 'cblank.blank, str of one byte a character',
                 'copy-bytes': 'a copy, `text[1:]`, bytes',
                 'copy-str': 'a copy, `text[1:]`, str',
                 'regex': 'Python re', 'pygments': 'Pygments C lexer'}[tool]
        lines.append(f'| {name} | {label} | {keep} | {seconds:.3f} | {mb[name] / seconds:.1f} | '
                     f'{against} | {peak / 1024:.1f} |')
    lines += ['', '## A long stream through Blanker', '', '`bench/python_peak_memory.py`: ' +
              (stream.stdout.strip() or stream.stderr.strip()), '',
              '## A tree on Dask', '',
              f'`examples/dask_blank.py` over every `.h` file below {tree}, on a local cluster of '
              'worker processes of one thread each, the cluster\'s start not counted:', '',
              '| workers | files | MB | time, s | files a second |', '|---:|---:|---:|---:|---:|']
    lines += [f'| {w} | {files} | {size:.1f} | {t:.2f} | {files / t:.0f} |' for w, files, size, t in dask]
    lines.append('')
    return '\n'.join(lines)


# The JavaScript part ------------------------------------------------------
