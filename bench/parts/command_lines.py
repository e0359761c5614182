"""The command lines: cblank and cblank99, every view and scan, beside cat,
their switch machines and the tools people use instead, on each input;
written to bench/results.md, with a chart."""
import statistics
import subprocess
import sys
import time

from . import common, trees
from .common import *  # noqa: F401,F403 (the shared folders and helpers)

PARSERS = ('tree-sitter C++', 'tree-sitter C')


def commands():
    """Each tool: its name, its command, and the most rounds it takes (None:
    every round). A parser is slow enough that a few rounds tell."""
    peers = BENCH / 'peers'
    tree_sitter = ['node', str(WORK / 'blank_comments_tree_sitter.mjs')]
    return [
        ('cat', ['cat'], None),
        ('switch machine', [str(BUILD / 'switch_machine')], None),
        ('switch machine, tight', [str(BUILD / 'switch_machine_tight')], None),
        ('cblank', [str(BUILD / 'cblank')], None),
        ('cblank, sse2 scan', [str(BUILD / 'cblank_sse2')], None),
        ('cblank, plain scan', [str(BUILD / 'cblank_plain')], None),
        ('switch machine c99', [str(BUILD / 'switch_machine_c99')], None),
        ('switch machine c99, tight', [str(BUILD / 'switch_machine_c99_tight')], None),
        ('cblank99', [str(BUILD / 'cblank99')], None),
        ('cblank99, sse2 scan', [str(BUILD / 'cblank99_sse2')], None),
        ('cblank99, plain scan', [str(BUILD / 'cblank99_plain')], None),
    ] + [(f'cblank99 --keep={kinds}', [str(BUILD / 'cblank99'), f'--keep={kinds}'], None)
         for kinds, _ in VIEWS] + [
        ('perl regex', ['perl', str(peers / 'blank_comments.pl')], None),
        ('python re', ['python3', str(peers / 'blank_comments.py')], None),
        ('strip-json-comments', ['node', str(WORK / 'strip_json_comments.mjs')], None),
        (PARSERS[0], tree_sitter + ['cpp'], 3),
        (PARSERS[1], tree_sitter + ['c'], 1),
        ('gcc -fpreprocessed -E', ['gcc', '-fpreprocessed', '-E', '-w', '-x', 'c', '-'], None),
    ]


# Each program, on each scan, and each view: the names in the tables, its
# file name and arguments, and its references, the switch machine with the
# programs' check for a failed write and the tight one. cblank99's views are
# held to its default view's machines; each view's own switch machine, a
# model of the tests that decides from each byte's kind, judges its output.
PAIRS = [(name, program, 'switch machine', 'switch machine, tight', 'switch_machine')
         for name, program in (('cblank', ['cblank']), ('cblank, sse2 scan', ['cblank_sse2']),
                               ('cblank, plain scan', ['cblank_plain']))] + [
    (name, program, 'switch machine c99', 'switch machine c99, tight', judge)
    for name, program, judge in (
        [('cblank99', ['cblank99'], 'switch_machine_c99'),
         ('cblank99, sse2 scan', ['cblank99_sse2'], 'switch_machine_c99'),
         ('cblank99, plain scan', ['cblank99_plain'], 'switch_machine_c99')] +
        [(f'cblank99 --keep={kinds}', ['cblank99', f'--keep={kinds}'],
          f'switch_machine_c99_keep_{number}') for kinds, number in VIEWS])]


MACHINES = {'switch machine': 'switch_machine', 'switch machine, tight': 'switch_machine_tight',
            'switch machine c99': 'switch_machine_c99',
            'switch machine c99, tight': 'switch_machine_c99_tight'}


def check_outputs(paths):
    """Each program and its switch machine must agree, and each machine and its
    tight form, or the timing means nothing."""
    for name, path in paths.items():
        checks = [(tool, program, [judge]) for tool, program, _, _, judge in PAIRS]
        checks += [(tight, [MACHINES[tight]], [MACHINES[machine]])
                   for _, _, machine, tight, _ in PAIRS]
        for tool, program, judge in checks:
            if output_of(program, path) != output_of(judge, path):
                sys.exit(f'{tool} and its switch machine differ on {name}')


def chart(table, names, inputs, out_png, data_file):
    """Grouped bars: one group an input, one bar a tool."""
    with open(data_file, 'w') as data:
        data.write('input\t' + '\t'.join(f'"{tool}"' for tool in names) + '\n')
        for name in inputs:
            data.write(f'"{name}"\t' + '\t'.join(f'{table[name][tool][0]:.2f}' for tool in names) + '\n')
    script = f'''
set terminal pngcairo size 1100,560 font ",11"
set output "{out_png}"
set title "Throughput, MB/s (log scale; higher is faster)"
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set logscale y
set yrange [0.05:*]
set grid ytics
set key outside right top
set linetype 9 lc rgb "#8c564b"
set linetype 10 lc rgb "#17becf"
set linetype 11 lc rgb "#7f7f7f"
set linetype cycle 11
set xtics nomirror
plot for [col=2:{len(names) + 1}] "{data_file}" using col:xtic(1) title columnheader
'''
    subprocess.run(['gnuplot'], input=script, text=True, check=True)


def command_lines_part(paths, rounds, smoke, pinned):
    """Times every command on every input, round after round; writes
    results.md and its chart, and returns their paths."""
    tools = commands()
    names = [name for name, _, _ in tools]
    taken = {name: min(rounds, cap or rounds) for name, _, cap in tools}
    samples = {i: {n: [] for n in names} for i in paths}
    peaks = {i: {n: 0 for n in names} for i in paths}
    for round_number in range(rounds):
        print(f'round {round_number + 1} of {rounds}', flush=True)
        for name, path in paths.items():
            for tool, argv, _ in tools:
                if round_number < taken[tool]:
                    # The parsers' output on the headers, to compare below.
                    kept = (WORK / f'output-{tool.replace(" ", "-")}'
                            if round_number == 0 and name == 'headers' and tool in PARSERS else None)
                    seconds, peak = timed(argv, path, kept)
                    samples[name][tool].append(seconds)
                    peaks[name][tool] = max(peaks[name][tool], peak)

    table = {}
    for name, path in paths.items():
        size = path.stat().st_size
        table[name] = {}
        for tool in names:
            median = statistics.median(samples[name][tool])
            table[name][tool] = (size / median / 1e6, median, peaks[name][tool])

    def paired(name, tool, reference):
        """The median of the tool's time over the reference's in each round."""
        return statistics.median(a / b for a, b in zip(samples[name][tool], samples[name][reference]))

    # The tree-sitter peer beside cblank99 on the headers: where the two part.
    headers_source = paths['headers'].read_bytes()
    ours = output_of(['cblank99'], paths['headers'])
    apart = {}
    for tool in PARSERS:
        kept = WORK / f'output-{tool.replace(" ", "-")}'
        apart[tool] = lines_apart(ours, kept.read_bytes(), headers_source)
        kept.unlink()

    linear = trees.linear_time(paths['headers'], rounds)
    files, tree_bytes, tree = trees.tree_of_files(paths['headers'], rounds)

    counted = ('headers', 'comments')
    per_byte = {}
    for tool, program, machine_name, tight_name, _ in PAIRS:
        for name, binary in ((tool, program), (machine_name, [MACHINES[machine_name]]),
                             (tight_name, [MACHINES[tight_name]])):
            if name not in per_byte:
                per_byte[name] = [instructions_per_byte(binary, paths[input_name])
                                  for input_name in counted]

    fewer = ''.join(f' {tool} takes the median of {taken[tool]} round{"s" if taken[tool] > 1 else ""}.'
                    for tool in names if taken[tool] < rounds)
    out_dir = WORK if smoke else BENCH
    results, png = out_dir / 'results.md', out_dir / 'results.png'
    lines = ['# cblank benchmark', '',
             f'`bench/run{" --smoke" if smoke else ""}`, {time.strftime("%Y-%m-%d")}, '
             f'{machine()}; median of {rounds} round{"s" if rounds > 1 else ""}'
             f'{f", every command on processor {pinned}" if pinned is not None else ""}. '
             'Ratio: the tool\'s time over cblank\'s (above 1, slower than cblank).' + fewer, '']
    for name, path in paths.items():
        lines += [f'## {name}, {path.stat().st_size / 1e6:.1f} MB', '',
                  '| tool | MB/s | time, s | ratio to cblank | peak memory, KiB |',
                  '|---|---:|---:|---:|---:|']
        base = table[name]['cblank'][1]
        for tool in names:
            rate, median, peak = table[name][tool]
            lines.append(f'| {tool} | {rate:.1f} | {median:.3f} | {median / base:.2f} | {peak} |')
        lines.append('')
    compared = ('headers', 'comments')
    lines += ['## Each program against the switch machines', '',
              'The interpreter\'s time over the time of the same machine compiled by hand, as the '
              'median of the rounds\' pairs. Two references: the switch machine with the programs\' '
              'own check for a failed write after every byte, and the tight one, which checks after '
              'the loop only. cblank is held to cblank\'s machine, and every view of cblank99 to '
              'the machine of its default view. '
              f'`cblank` and `cblank99` are the programs as shipped, which chose the {widest_scan()} '
              'scan on this processor; the others are held to a narrower scan by the build option '
              '`CBLANK_SCAN`. Instructions per byte as below.', '',
              '| program | ' + ' | '.join(f'{name}: switch machine | {name}: tight'
                                         for name in compared) +
              ' | ' + ' | '.join(f'{name}: instructions a byte' for name in compared) + ' |',
              '|---|' + '---:|' * (3 * len(compared))]
    for tool, _, machine_name, tight_name, _ in PAIRS:
        lines.append(f'| {tool} | ' + ' | '.join(
            f'{paired(name, tool, machine_name):.2f} | {paired(name, tool, tight_name):.2f}'
            for name in compared) + ' | ' + ' | '.join(
            f'{n:.1f}' for n in per_byte.get(tool, [float('nan')] * len(compared))) + ' |')
    lines.append('')
    lines += ['## Where tree-sitter parts from cblank99', '',
              'Each tree-sitter peer\'s output beside cblank99\'s on the headers: the lines on which '
              'they differ, by which of the two blanked bytes that the other kept, with the first few '
              'of each.', '']
    for tool, parted in apart.items():
        if not parted:
            lines += [f'- {tool}: the same bytes as cblank99.']
        for who, (count, examples) in parted.items():
            lines += [f'- {tool}: {count} line{"s" if count > 1 else ""} on which {who} '
                      'blanked what the other kept, such as:']
            lines += ['  - `' + line.decode('utf-8', 'replace').replace('`', "'").strip() + '`'
                      for line in examples]
    lines.append('')
    views = [f'cblank99 --keep={kinds}' for kinds, _ in VIEWS]
    lines += ['## Each view against the default view', '',
              'cblank99\'s time with each further view over its time with the default view, '
              'the same interpreter and loop on another table, as the median of the rounds\' '
              'pairs.', '',
              '| input | ' + ' | '.join(views) + ' |', '|---|' + '---:|' * len(views)]
    for name in paths:
        lines.append(f'| {name} | ' + ' | '.join(
            f'{paired(name, view, "cblank99"):.2f}' for view in views) + ' |')
    lines.append('')
    lines += ['## Linear time', '', 'cblank on the first quarter, half and whole of the headers:', '',
              '| bytes | time, s | MB/s |', '|---:|---:|---:|']
    lines += [f'| {size} | {t:.3f} | {size / t / 1e6:.1f} |' for size, t in linear]
    lines += ['', '## A tree of files', '',
              f'The {len(files)} header files that make up the headers input ({tree_bytes / 1e6:.1f} MB), '
              'every one an argument of a single run:', '',
              '| command | time, s | MB/s |', '|---|---:|---:|']
    lines += [f'| {tool} FILE... | {t:.3f} | {tree_bytes / t / 1e6:.1f} |' for tool, t in tree]
    lines.append(f'| cblank99 < headers (the stream, above) | {table["headers"]["cblank99"][1]:.3f} | '
                 f'{table["headers"]["cblank99"][0]:.1f} |')
    lines += ['', '## Instructions per input byte', '',
              '`valgrind --tool=callgrind` on the whole of each input, a count that machine load '
              'does not move:', '',
              '| program | ' + ' | '.join(counted) + ' |', '|---|' + '---:|' * len(counted)]
    lines += [f'| {p} | ' + ' | '.join(f'{n:.1f}' for n in counts) + ' |'
              for p, counts in per_byte.items()]
    lines += ['', f'![Throughput by tool and input]({png.name})', '']
    results.write_text('\n'.join(lines))
    # The chart leaves out the narrower scans and the further views, which the
    # tables give.
    charted = [n for n in names if 'scan' not in n and '--' not in n and ', ' not in n]
    chart(table, charted, list(paths), png, WORK / 'chart.tsv')
    return results, png


if __name__ == '__main__':
    main()
