"""What the parts of the benchmark share: the tree's folders, what the runs
need and where to get it, the build, the inputs, the timing of one run, the
count of instructions, and the machine's description."""
import os
import random
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


BENCH = ROOT / 'bench'


WORK = BENCH / 'work'


BUILD = ROOT / 'build' / 'bench'


def run(*command, **options):
    return subprocess.run(command, check=True, **options)


def have(program):
    return shutil.which(program) is not None or os.access(program, os.X_OK)


# What the runs need: each program, the Debian package that has it, and the
# parts that run it (None: every part).
NEEDED = {'/usr/bin/time': ('time', None), 'cmake': ('cmake', None), 'g++': ('g++', None),
          'perl': ('perl', {'command_lines'}), 'gcc': ('gcc', {'command_lines'}),
          'gnuplot': ('gnuplot-nox', {'command_lines'}),
          'valgrind': ('valgrind', {'command_lines', 'library', 'languages'}),
          'python3': ('python3', {'command_lines', 'library', 'languages'}),
          'node': ('nodejs', {'command_lines', 'javascript', 'languages'}),
          'npm': ('npm', {'command_lines', 'javascript', 'languages'})}
# The Python modules of the library's part and the languages': each, the
# Debian package that has it, and the parts that use it, for Debian's own
# python3, which the module is built for.
PYTHON = '/usr/bin/python3'
PYTHON_NEEDED = {'pygments': ('python3-pygments', {'library', 'languages'}),
                 'distributed': ('python3-distributed', {'library'}),
                 'sysconfig': ('python3-dev', {'library', 'languages'})}
PARTS = ('command_lines', 'library', 'javascript', 'languages')
# The npm packages of the peers written in JavaScript, for every part but the
# library's. tree-sitter-cpp 0.23 asks for tree-sitter ^0.21 but runs on
# 0.22, which tree-sitter-c asks for.
NODE_PEERS = ['strip-json-comments@5.0.3', 'tree-sitter@0.22.4', 'tree-sitter-c@0.23.6',
              'tree-sitter-cpp@0.23.4', 'strip-comments@2.0.1', 'decomment@0.9.5']


def have_module(module):
    return subprocess.run([PYTHON, '-c', f'import {module}'], capture_output=True).returncode == 0


def missing_packages(parts=PARTS):
    """The Debian packages that the parts named need and this machine lacks."""
    def wanted(users):
        return users is None or bool(users & set(parts))

    missing = {package for program, (package, users) in NEEDED.items()
               if wanted(users) and not have(program)}
    modules = {module: package for module, (package, users) in PYTHON_NEEDED.items() if wanted(users)}
    if not modules:
        return sorted(missing)
    if not have(PYTHON):
        return sorted(missing | set(modules.values()))
    missing |= {package for module, package in modules.items() if not have_module(module)}
    if 'sysconfig' in modules and not Path('/usr/include/python3').exists() and \
            not list(Path('/usr/include').glob('python3.*/Python.h')):
        missing.add('python3-dev')
    return sorted(missing)


def have_node_peer():
    return all((WORK / 'node_modules' / peer.rsplit('@', 1)[0]).is_dir() for peer in NODE_PEERS)


def install_peers():
    """Installs from Debian and npm what every part needs and is missing."""
    missing = missing_packages()
    if missing:
        print('installing', ' '.join(missing), flush=True)
        run('apt-get', 'update')
        run('apt-get', 'install', '-y', '--no-install-recommends', *missing,
            env=dict(os.environ, DEBIAN_FRONTEND='noninteractive'))
    if not have_node_peer():
        run('npm', 'install', '--prefix', str(WORK), '--no-audit', '--no-fund', '--silent',
            '--legacy-peer-deps', *NODE_PEERS)


def require_peers(part):
    """Says what the part lacks, and how to get it, instead of installing it."""
    missing = missing_packages([part])
    lines = []
    if missing:
        lines.append('missing Debian packages: ' + ' '.join(missing) +
                     f' (apt-get install {" ".join(missing)})')
    if part != 'library' and not have_node_peer():
        lines.append(f'missing npm packages: {" ".join(NODE_PEERS)} (npm install --prefix '
                     f'{WORK.relative_to(ROOT)} --legacy-peer-deps {" ".join(NODE_PEERS)})')
    if lines:
        sys.exit('bench/run: ' + '\nbench/run: '.join(lines) +
                 '\nbench/run: or run bench/run --install-peers, which installs them all')


def build():
    run('cmake', '--workflow', '--preset', 'bench', stdout=subprocess.DEVNULL)


# Inputs ------------------------------------------------------------------


def header_files(size):
    """Headers from /usr/include, in a fixed order, until they hold `size` bytes."""
    files, total = [], 0
    for path in sorted(Path('/usr/include').rglob('*.h')):
        if total >= size:
            break
        try:
            total += len(path.read_bytes())
        except OSError:
            continue
        files.append(path)
    return files


def system_headers(size):
    """The headers of header_files, as one stream, NUL bytes dropped."""
    return b''.join(path.read_bytes().replace(b'\0', b'') for path in header_files(size))[:size]


def synthetic(size, seed, pieces):
    """Text made of randomly chosen pieces, the same for the same seed."""
    choose = random.Random(seed).choice
    parts, total = [], 0
    while total < size:
        piece = choose(pieces)
        parts.append(piece)
        total += len(piece)
    return b''.join(parts)[:size]


COMMENT_PIECES = [
    b'/* A comment of one line, as above a declaration. */\n',
    b'/*\n * A block comment over several lines, with * stars and\n * a / slash or two // inside.\n */\n',
    b'int count; /* trailing */\n',
    b'/** Documentation, with **emphasis** and a URL: http://example.com/a/b */\n',
    b'\t/* indented with a tab */\n',
]


LITERAL_PIECES = [
    b'puts("a string with /* no comment */ in it");\n',
    b'char c = \'\\\'\', d = \'"\', e = \'/\';\n',
    b'const char *path = "C:\\\\temp\\\\/*x*/";\n',
    b'printf("%s \\"quoted\\" %d\\n", name, n);\n',
    b'x = y / z; s = "//";\n',
]


def random_bytes(size, seed):
    return random.Random(seed).randbytes(size).replace(b'\0', b'\1')


def prepare_inputs(smoke):
    mib = 1 << 20
    scale = (lambda n: max(n // 64, 64 * 1024)) if smoke else (lambda n: n)
    inputs = {
        'headers': lambda: system_headers(scale(64 * mib)),
        'comments': lambda: synthetic(scale(16 * mib), 1, COMMENT_PIECES),
        'literals': lambda: synthetic(scale(16 * mib), 2, LITERAL_PIECES),
        'random bytes': lambda: random_bytes(scale(4 * mib), 3),
    }
    paths = {}
    for name, make in inputs.items():
        path = WORK / ('input-' + name.replace(' ', '-') + ('-smoke' if smoke else ''))
        if not path.exists():
            data = make()
            path.write_bytes(data)
        paths[name] = path
    return paths


# Commands ----------------------------------------------------------------


# cblank99's further views: the kinds each keeps, and the number of its set
# (code 1, comments 2, strings 4), which names its switch machine.
VIEWS = [('comments', 2), ('code', 1), ('strings', 4), ('comments,strings', 6),
         ('code,comments', 3), ('code,comments,strings', 7)]


# Node resolves the packages from the script's own folder, so the scripts run
# from beside the installed modules.
def place_node_scripts():
    for script in ('strip_json_comments.mjs', 'blank_comments_tree_sitter.mjs'):
        shutil.copy(BENCH / 'peers' / script, WORK / script)


def timed(argv, path, kept=None):
    """Wall time in seconds and peak resident memory in KiB of one run, its
    output kept in the file `kept` if one is named.

    GNU time reads the peak: a child forked from this Python would carry
    Python's own high-water mark across its exec."""
    report = WORK / 'peak-memory'
    with open(path, 'rb') as stdin, open(kept or os.devnull, 'wb') as stdout:
        start = time.perf_counter()
        subprocess.run(['/usr/bin/time', '-f', '%M', '-o', str(report)] + argv, stdin=stdin,
                       stdout=stdout, stderr=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
    return elapsed, int(report.read_text().split()[-1])


def widest_scan():
    """The scan the programs choose here: AVX2 where the processor has it."""
    try:
        flags = next(line for line in open('/proc/cpuinfo') if line.startswith('flags')).split()
    except (OSError, StopIteration):
        return 'unknown'
    return 'avx2' if {'avx2', 'bmi1'} <= set(flags) else 'sse2' if 'sse2' in flags else 'plain'


def output_of(argv, path):
    """The output of a program of the build on the input `path`."""
    with open(path, 'rb') as stdin:
        return subprocess.run([str(BUILD / argv[0])] + argv[1:], stdin=stdin,
                              capture_output=True).stdout


def lines_apart(ours, theirs, source, limit=4):
    """Where a peer's output parts from cblank99's: the lines on which they
    differ, by which of the two blanked the bytes there, with a few of each."""
    parted = {}
    for at in (i for i in range(min(len(ours), len(theirs))) if ours[i] != theirs[i]):
        start = source.rfind(b'\n', 0, at) + 1
        who = 'cblank99' if ours[at] == 0x20 else 'the peer'
        parted.setdefault(who, {}).setdefault(start, source[start:source.find(b'\n', at)])
    return {who: (len(lines), list(lines.values())[:limit]) for who, lines in parted.items()}


def instructions_per_byte(argv, path):
    result = subprocess.run(['valgrind', '--tool=callgrind', '--callgrind-out-file=/dev/null',
                             str(BUILD / argv[0])] + argv[1:], stdin=open(path, 'rb'),
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    collected = re.search(r'Collected : (\d+)', result.stderr)
    return int(collected.group(1)) / path.stat().st_size


# The library's part ------------------------------------------------------


ALL_PROCESSORS = None


def python_env():
    return dict(os.environ, PYTHONPATH=str(BUILD / 'python'))


WASM_BUILD = ROOT / 'build' / 'wasm'


PACKAGE = WASM_BUILD / 'javascript' / 'package' / 'index.mjs'  # what import gives in Node


def split_outputs(data, lengths):
    parts, at = [], 0
    for length in lengths:
        parts.append(data[at:at + length])
        at += length
    return parts


def cause_of(ours, theirs):
    """Why a blanker's line differs from the command line's, as far as the
    line shows it."""
    if theirs.rstrip() == ours.rstrip():
        return 'comment taken out, not blanked: the spaces differ'
    if re.sub(r'\s+', '', theirs) == re.sub(r'\s+', '', ours):
        return 'comment taken out, not blanked: the code after it moved'
    # A marker that the command line left is in a literal.
    kept = sum(c != ' ' for c in theirs) > sum(c != ' ' for c in ours)
    if '//' in ours or '/*' in ours:
        return 'a comment marker inside a literal'
    return 'a comment left in place' if kept else 'code blanked or taken out'


def machine():
    model = 'unknown processor'
    try:
        for line in open('/proc/cpuinfo'):
            if line.startswith('model name'):
                model = line.split(':', 1)[1].strip()
                break
    except OSError:
        pass
    return f'{model}, {os.cpu_count()} logical cores'
