"""The npm package beside the JavaScript comment strippers, each in a Node
process of its own; written to bench/javascript.md."""
import json
import shutil
import statistics
import subprocess
import time
from pathlib import Path

from . import common
from .common import *  # noqa: F401,F403 (the shared folders and helpers)

def jsonc_corpus(size, folder):
    """JSON with comments, made of the JSON files that Debian's packages
    installed under /usr/share, with comments of the GPL's own lines put
    after the lines that may take one; files until they hold `size` bytes."""
    folder.mkdir(exist_ok=True)
    words = [line.strip() for line in Path('/usr/share/common-licenses/GPL-3').read_text().splitlines()
             if line.strip() and '*/' not in line]
    files, total, n = [], 0, 0
    for source in sorted(Path('/usr/share').rglob('*.json')):
        if total >= size:
            break
        try:
            lines = source.read_text(encoding='utf-8').splitlines()
        except (OSError, UnicodeDecodeError):
            continue
        out = [f'/* {source}: {words[n % len(words)]} */']
        for line in lines:
            n += 1
            if line.rstrip().endswith((',', '{', '[')) and n % 3 == 0:
                line += f' // {words[n % len(words)]}'
            out.append(line)
            if line.rstrip().endswith(',') and n % 7 == 0:
                out.append(f'  /* {words[n % len(words)]}\n     {words[(n + 1) % len(words)]} */')
        target = folder / f'{len(files):05d}.jsonc'
        target.write_text('\n'.join(out) + '\n', encoding='utf-8')
        files.append(target)
        total += target.stat().st_size
    return files


def javascript_part(rounds, smoke):
    """cblank's npm package beside the JavaScript comment strippers, each in
    a Node process of its own over the same files; writes bench/javascript.md."""
    if not PACKAGE.exists():
        run('cmake', '--preset', 'wasm', stdout=subprocess.DEVNULL)
        run('cmake', '--build', '--preset', 'wasm', stdout=subprocess.DEVNULL)
    shutil.copy(BENCH / 'javascript_bench.mjs', WORK / 'javascript_bench.mjs')
    size = (256 << 10) if smoke else (16 << 20)
    corpora = {'headers': header_files(size),
               'JSON with comments': jsonc_corpus(size, WORK / ('jsonc-smoke' if smoke else 'jsonc'))}
    tools = {'headers': ['cblank, bytes', 'cblank, string', 'cblank, string from UTF-8',
                         'strip-comments', 'decomment'],
             'JSON with comments': ['cblank, bytes', 'cblank, string', 'cblank, string from UTF-8',
                                    'strip-json-comments',
                                    'strip-comments', 'decomment']}
    limit = 60 if smoke else 900
    rows, differences, read_alone = [], [], []
    for corpus, files in corpora.items():
        files = [f for f in files if b'\0' not in f.read_bytes()]
        listing = WORK / 'javascript-files.txt'
        listing.write_text('\n'.join(map(str, files)) + '\n')
        mb = sum(f.stat().st_size for f in files) / 1e6
        cli = [str(BUILD / 'cblank99'), *map(str, files)]
        reference = subprocess.run(cli, capture_output=True).stdout
        cli_times = []
        for _ in range(rounds):
            start = time.perf_counter()
            subprocess.run(cli, stdout=subprocess.DEVNULL)
            cli_times.append(time.perf_counter() - start)
        cli_time = statistics.median(cli_times)
        peak = subprocess.run(['/usr/bin/time', '-f', '%M', *cli], stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True).stderr.split()[-1]
        rows.append((corpus, 'cblank99, the command line', cli_time, mb, int(peak), None, 0))
        lengths = [f.stat().st_size for f in files]
        expected = split_outputs(reference, lengths)
        runs = [(tool, ['node', str(WORK / 'javascript_bench.mjs'), tool, str(listing),
                        str(rounds if tool.startswith('cblank') else 1), str(WORK / 'javascript-out'),
                        str(PACKAGE)]) for tool in tools[corpus]]
        if corpus == 'headers':
            runs.append(('tree-sitter C++ (bench/peers)', None))
        for tool, argv in runs:
            try:
                if argv is None:
                    # The parser's blanker reads a stream: the same files, as one.
                    stream = WORK / 'javascript-stream'
                    stream.write_bytes(b''.join(f.read_bytes() for f in files))
                    start = time.perf_counter()
                    done = subprocess.run(['/usr/bin/time', '-f', '%M', 'node',
                                           str(WORK / 'blank_comments_tree_sitter.mjs'), 'cpp'],
                                          stdin=open(stream, 'rb'), capture_output=True, timeout=limit)
                    seconds = time.perf_counter() - start
                    peak_kib = int(done.stderr.split()[-1])
                    outputs = split_outputs(done.stdout, lengths)
                    failed, before = 0, None
                else:
                    done = subprocess.run(argv, capture_output=True, text=True, timeout=limit, check=True)
                    report = json.loads(done.stdout)
                    seconds, peak_kib, failed = report['seconds'], report['peak_kib'], report['failed']
                    before = report['before_kib']
                    outputs = None
            except subprocess.TimeoutExpired:
                rows.append((corpus, tool, None, mb, None, None, 0))
                continue
            rows.append((corpus, tool, seconds, mb, peak_kib, before, failed))
            if tool == 'cblank, string from UTF-8':
                continue  # its places are in UTF-16 units, not the command line's bytes
            if outputs is None:
                # The runner writes each file's output in turn, a NUL byte after each.
                outputs = (WORK / 'javascript-out').read_bytes().split(b'\0')[:-1]
            count, beyond, examples = 0, 0, {}
            for file, ours, theirs in zip(files, expected, outputs):
                if not theirs and ours:
                    count += ours.count(b'\n') + 1
                    beyond += sum(1 for line in ours.split(b'\n') if line.strip())
                    found = examples.setdefault('the blanker threw on the file, giving nothing', [])
                    if len(found) < 2:
                        found.append((file.name, '(the whole file)', ''))
                    continue
                source = file.read_bytes().decode('latin1').split('\n')
                a, b = ours.decode('latin1').split('\n'), theirs.decode('latin1').split('\n')
                for i in range(max(len(a), len(b))):
                    x, y = (a[i] if i < len(a) else ''), (b[i] if i < len(b) else '')
                    if x != y:
                        count += 1
                        beyond += x.rstrip() != y.rstrip()
                        cause = cause_of(x, y)
                        examples.setdefault(cause, [])
                        if len(examples[cause]) < 2:
                            examples[cause].append((f'{file.name}:{i + 1}', source[i] if i < len(source) else '', y))
            differences.append((corpus, tool, count, beyond, examples))
            if failed:
                # A tool that throws on a file takes no time over the rest of
                # it: it and cblank again, over the files it read alone.
                read = [f for f, ours, theirs in zip(files, expected, outputs) if theirs or not ours]
                subset = WORK / 'javascript-files-read.txt'
                subset.write_text('\n'.join(map(str, read)) + '\n')
                seconds = {}
                for who in (tool, 'cblank, string'):
                    argv = ['node', str(WORK / 'javascript_bench.mjs'), who, str(subset),
                            str(rounds if who.startswith('cblank') else 1), str(WORK / 'javascript-out'),
                            str(PACKAGE)]
                    done = subprocess.run(argv, capture_output=True, text=True, timeout=limit, check=True)
                    seconds[who] = json.loads(done.stdout)['seconds']
                read_alone.append((corpus, tool, len(read), len(files), seconds[tool] / seconds['cblank, string']))
    return javascript_report(rows, differences, rounds, smoke, read_alone)


def javascript_report(rows, differences, rounds, smoke, read_alone):
    speed = {(corpus, tool): (mb / seconds if seconds else None) for corpus, tool, seconds, mb, *_ in rows}
    lines = ['# cblank in JavaScript beside the JavaScript comment strippers', '',
             f'`bench/run{" --smoke" if smoke else ""} --javascript`, {time.strftime("%Y-%m-%d")}, '
             f'{machine()}, Node {subprocess.run(["node", "--version"], capture_output=True, text=True).stdout.strip()}. '
             f'{"" if smoke else "Every command runs on one processor. "}'
             'Each blanker runs in a Node process of its own over the same files, read into memory '
             'first, a file at a time, as its users call it; cblank\'s package in '
             f'{rounds} round{"s" if rounds > 1 else ""} (the median), the peers in one. A string is read a byte to a character '
             '(latin1), so that every place is the command line\'s; `cblank, string from UTF-8` '
             'reads each file as UTF-8 instead (U+FFFD for a byte that is none), as its users do, '
             'so that the files beyond ASCII are strings beyond U+00FF, whose places are in UTF-16 '
             'units: it is timed, and its output not compared. strip-comments runs with '
             '`preserveNewlines`, decomment with `space: true`, strip-json-comments with '
             '`whitespace: true`. Peak memory is the process\'s, Node and the files read included; '
             '"of which the files" is what the process held once it had read them.', '',
             '| corpus | blanker | time, s | MB/s | cblank, string, over it | peak memory, MiB | of which the files, MiB | files it threw on |',
             '|---|---|---:|---:|---:|---:|---:|---:|']
    for corpus, tool, seconds, mb, peak, before, failed in rows:
        if seconds is None:
            lines.append(f'| {corpus} | {tool} | did not finish | | | | | |')
            continue
        ours = speed.get((corpus, 'cblank, string'))
        ratio = f'{ours / (mb / seconds):.1f}' if ours and not tool.startswith('cblank') else ''
        lines.append(f'| {corpus} | {tool} | {seconds:.3f} | {mb / seconds:.1f} | {ratio} | '
                     f'{peak / 1024:.0f} | {"" if before is None else f"{before / 1024:.0f}"} | {failed} |')
    for corpus in dict.fromkeys(c for c, *_ in rows):
        cli = speed.get((corpus, 'cblank99, the command line'))
        for tool in ('cblank, bytes', 'cblank, string', 'cblank, string from UTF-8'):
            if speed.get((corpus, tool)) and cli:
                lines.append(f'\n{corpus}: `{tool}` runs at {cli / speed[corpus, tool]:.2f} times the '
                             'command line\'s time.')
    for corpus, tool, read, total, ratio in read_alone:
        lines.append(f'\n{corpus}: over the {read} of {total} files that {tool} read without throwing, '
                     f'`cblank, string` was {ratio:.1f} times as fast as it.')
    lines += ['', '## Where each output differs from the command line\'s', '',
              'Lines that differ from `cblank99`\'s (the default view) on the same files, and a few '
              'of them by cause, as far as the line shows it: the input line, then the blanker\'s.', '']
    for corpus, tool, count, beyond, examples in differences:
        lines.append(f'- {corpus}, {tool}: {count} lines, {beyond} of them beyond trailing spaces')
        for cause, found in examples.items():
            lines.append(f'  - {cause}:')
            for where, source, theirs in found:
                lines.append(f'    - `{where}`: `{source[:90].strip()}` gives `{theirs[:90].rstrip()}`')
    lines.append('')
    return '\n'.join(lines)


# The languages' part -----------------------------------------------------
