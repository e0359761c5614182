"""Time in the size of the input, and a tree of files: cblank on parts of the
headers, and the header files themselves as the arguments of one cblank99
run beside cat."""
import statistics
from pathlib import Path

from .common import BUILD, WORK, header_files, timed


def linear_time(headers, rounds):
    """cblank's median time on the first quarter, half and whole of the
    headers: (bytes, seconds) for each."""
    linear = []
    whole = headers.read_bytes()
    for fraction in (4, 2, 1):
        part = WORK / f'input-headers-part-{fraction}'
        part.write_bytes(whole[:len(whole) // fraction])
        times = [timed([str(BUILD / 'cblank')], part)[0] for _ in range(rounds)]
        linear.append((part.stat().st_size, statistics.median(times)))
        part.unlink()
    return linear


def tree_of_files(headers, rounds):
    """The header files that make up the headers input, every one an argument
    of one run, beside cat with the same arguments: the files, their bytes,
    and (command, median seconds) for each."""
    files = [str(f) for f in header_files(headers.stat().st_size)]
    tree_bytes = sum(Path(f).stat().st_size for f in files)
    tree = []
    for tool, argv in (('cat', ['cat']), ('cblank99', [str(BUILD / 'cblank99')])):
        times = [timed(argv + files, Path('/dev/null'))[0] for _ in range(rounds)]
        tree.append((tool, statistics.median(times)))
    return files, tree_bytes, tree
