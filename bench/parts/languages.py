"""Python's and JavaScript's tables beside each language's own blankers, and
each table of a compiled language beside C's; written to bench/languages.md."""
import json
import shutil
import statistics
import subprocess
import time
from pathlib import Path

from . import common
from .common import *  # noqa: F401,F403 (the shared folders and helpers)

def language_files(size, roots, suffixes):
    """Files of a language from Debian's trees, in a fixed order, until they
    hold `size` bytes; none with a NUL byte."""
    files, total = [], 0
    for path in sorted(p for root in roots for p in Path(root).rglob('*') if p.suffix in suffixes):
        if total >= size:
            break
        try:
            data = path.read_bytes()
        except OSError:
            continue
        if not path.is_file() or b'\0' in data:
            continue
        files.append(path)
        total += len(data)
    return files


def downloaded(names, how):
    """The folder in which Debian's packages (`how` "apt") or npm's (`how`
    "npm") of `names` are unpacked, downloaded once into the work folder."""
    folder = WORK / 'downloads' / '-'.join(n.split('@')[0].replace('/', '_') for n in names)
    if folder.exists():
        return folder
    folder.mkdir(parents=True)
    if how == 'apt':
        run('apt-get', 'download', '-q', *names, cwd=folder, stdout=subprocess.DEVNULL)
        for deb in folder.glob('*.deb'):
            run('dpkg-deb', '-x', str(deb), str(folder / 'root'))
    elif how == 'source':  # Debian's source packages, through lists of their own
        lists, parts = folder / 'lists', folder / 'parts'
        (lists / 'partial').mkdir(parents=True)
        parts.mkdir()
        (parts / 'debian.sources').write_text(
            'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\n'
            'Components: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n')
        apt = ['apt-get', '-q', '-o', 'Dir::Etc::sourcelist=/dev/null', '-o',
               f'Dir::Etc::sourceparts={parts}', '-o', f'Dir::State::Lists={lists}']
        run(*apt, 'update', stdout=subprocess.DEVNULL)
        run(*apt, 'source', '--download-only', *names, cwd=folder, stdout=subprocess.DEVNULL)
        (folder / 'root').mkdir()
        for tarball in folder.glob('*.orig.tar.*'):
            run('tar', 'xaf', str(tarball), '-C', str(folder / 'root'))
    else:
        run('npm', 'pack', '-q', *names, cwd=folder, stdout=subprocess.DEVNULL)
        for tarball in folder.glob('*.tgz'):
            (folder / tarball.stem).mkdir()
            run('tar', 'xzf', str(tarball), '-C', str(folder / tarball.stem))
    return folder


def further_corpora(size):
    """Real code of each of the further tables: Java's and Rust's own
    sources as Debian ships them, the Kotlin, C# and Swift that npm's
    packages hold, Debian's MediaWiki and phpMyAdmin, the Scala compiler's
    sources, the Dart of Debian's FlatBuffers and Thrift sources, the
    completions of bash-completion, Rust's TOML files, and Debian's Lua,
    XML, HTML and SQL, as their judges read them."""
    jdk = downloaded(['openjdk-17-source'], 'apt')
    java = jdk / 'java'
    if not java.exists():
        run(PYTHON, '-m', 'zipfile', '-e', str(jdk / 'root/usr/lib/jvm/openjdk-17/lib/src.zip'),
            str(java))
    return {
        'java': language_files(size, [java / 'java.base'], {'.java'}),
        'rust': language_files(size, [downloaded(['rust-src'], 'apt') / 'root/usr/src'], {'.rs'}),
        'kotlin': language_files(size, [downloaded(['react-native@0.86.3'], 'npm')], {'.kt', '.kts'}),
        'csharp': language_files(size, [downloaded(['react-native-windows@0.84.0', 'edge-js@26.1.0'],
                                                   'npm')], {'.cs'}),
        'php': language_files(size, [downloaded(['mediawiki', 'phpmyadmin'], 'apt') / 'root'], {'.php'}),
        'swift': language_files(size, [downloaded(['expo-modules-core@59.0.6', '@capacitor/ios@9.1.0'],
                                                  'npm')], {'.swift'}),
        'scala': language_files(size, [downloaded(['scala'], 'source') / 'root'], {'.scala'}),
        'dart': language_files(size, [downloaded(['flatbuffers', 'thrift'], 'source') / 'root'], {'.dart'}),
        'shell': language_files(size, [downloaded(['bash-completion'], 'apt') /
                                       'root/usr/share/bash-completion'], {'', '.sh'}),
        'toml': language_files(size, [downloaded(['rust-src'], 'apt') / 'root/usr/src'], {'.toml'}),
        'lua': language_files(size, [downloaded(['nmap-common', 'neovim-runtime', 'awesome', 'luarocks',
                                                 'prosody', 'lua-penlight', 'lmod'], 'apt') / 'root'],
                              {'.lua', '.nse', '.rockspec'}),
        'xml': language_files(size, [downloaded(['docbook-xsl', 'adwaita-icon-theme', 'shared-mime-info',
                                                 'libglib2.0-data'], 'apt') / 'root'],
                              {'.xml', '.svg', '.xsl', '.xsd'}),
        'html': language_files(size, [downloaded(['python3.11-doc', 'git-doc', 'libsdl2-doc',
                                                  'libjs-jquery-ui-docs', 'libxml2-doc'], 'apt') / 'root'],
                               {'.html', '.htm'}),
        'sql': language_files(size, [downloaded(['postgresql-15', 'postgresql-15-postgis-3-scripts',
                                                 'mediawiki', 'phpmyadmin'], 'apt') / 'root'], {'.sql'}),
    }


def beside_c(rounds, size):
    """Each further table beside C's on the same files of its language: the
    command line over the files, and the Python binding a file at a time."""
    lines = ['', '## Each table beside C\'s', '',
             'Real code of each language (Java: OpenJDK 17\'s `java.base`; Rust: Rust 1.63\'s '
             'sources; Kotlin: `react-native@0.86.3`; C#: `react-native-windows@0.84.0` and '
             '`edge-js@26.1.0`; PHP: Debian\'s `mediawiki` and `phpmyadmin`; Swift: '
             '`expo-modules-core@59.0.6` and `@capacitor/ios@9.1.0`; Scala: the Scala 2.11 '
             'compiler\'s sources; Dart: Debian\'s `flatbuffers` and `thrift` sources; shell: '
             '`bash-completion`\'s completions; TOML: Rust 1.63\'s; Lua, XML, HTML and SQL: the '
             'Debian packages their judges read), up to the size '
             'below, read by its own table and by C\'s, in the '
             'default view: cblank99 over the files (start included), and `cblank.blank` on each '
             'file\'s bytes; median of the rounds.', '',
             '| language | MB | table | cblank99, MB/s | cblank.blank, MB/s | its time over C\'s, library |',
             '|---|---:|---|---:|---:|---:|']
    for language, files in further_corpora(size).items():
        listing = WORK / f'{language}-files.txt'
        listing.write_text('\n'.join(map(str, files)) + '\n')
        mb = sum(f.stat().st_size for f in files) / 1e6
        measured = {}
        for table in (language, 'c'):
            times = []
            for _ in range(rounds):
                start = time.perf_counter()
                subprocess.run([str(BUILD / 'cblank99'), f'--language={table}', *map(str, files)],
                               stdout=subprocess.DEVNULL, check=True)
                times.append(time.perf_counter() - start)
            out = subprocess.run([PYTHON, str(BENCH / 'language_blankers.py'), 'cblank', table,
                                  str(listing), str(rounds)], env=python_env(), check=True,
                                 capture_output=True, text=True).stdout.split()
            measured[table] = (statistics.median(times), float(out[0]))
        for table in (language, 'c'):
            cli, library = measured[table]
            lines.append(f'| {language} | {mb:.1f} | {table} | {mb / cli:.1f} | {mb / library:.1f} | '
                         f'{library / measured["c"][1]:.2f} |')
    return lines


def languages_part(rounds, smoke):
    """Python's and JavaScript's tables: cblank99 and cblank's bindings beside
    the peers of each language, over the same files; writes bench/languages.md."""
    if not PACKAGE.exists():
        run('cmake', '--preset', 'wasm', stdout=subprocess.DEVNULL)
        run('cmake', '--build', '--preset', 'wasm', stdout=subprocess.DEVNULL)
    shutil.copy(BENCH / 'javascript_bench.mjs', WORK / 'javascript_bench.mjs')
    size = (256 << 10) if smoke else (8 << 20)
    limit = 60 if smoke else 300
    corpora = {
        'python': language_files(size, ['/usr/lib/python3.11'], {'.py'}),
        'javascript': language_files(size, ['/usr/share/nodejs'], {'.js'}),
    }
    rows, counts = [], {}
    for language, files in corpora.items():
        listing = WORK / f'{language}-files.txt'
        listing.write_text('\n'.join(map(str, files)) + '\n')
        mb = sum(f.stat().st_size for f in files) / 1e6
        stream = WORK / f'input-{language}'
        stream.write_bytes(b''.join(f.read_bytes() for f in files))
        cli = [str(BUILD / 'cblank99'), f'--language={language}', *map(str, files)]
        times = []
        for _ in range(rounds):
            start = time.perf_counter()
            subprocess.run(cli, stdout=subprocess.DEVNULL, check=True)
            times.append(time.perf_counter() - start)
        rows.append((language, 'cblank99, the command line', statistics.median(times), mb, 0))
        counts[language] = instructions_per_byte(['cblank99', f'--language={language}'], stream)
        if language == 'python':
            for tool, label, taken in (('cblank', 'cblank.blank, bytes', rounds),
                                       ('tokenize', 'Python tokenize', min(rounds, 3)),
                                       ('pygments', "Pygments' Python lexer", 1)):
                out = subprocess.run([PYTHON, str(BENCH / 'language_blankers.py'), tool, language,
                                      str(listing), str(taken)], env=python_env(), check=True,
                                     capture_output=True, text=True).stdout.split()
                rows.append((language, label, float(out[0]), mb, int(out[1])))
        else:
            for tool, label in (('cblank, javascript', 'cblank npm blank, bytes'),
                                ('typescript scanner', "TypeScript's scanner"),
                                ('strip-comments', 'strip-comments'), ('decomment', 'decomment')):
                try:
                    done = subprocess.run(['node', str(WORK / 'javascript_bench.mjs'), tool,
                                           str(listing), str(rounds if tool.startswith('cblank') else 1),
                                           str(WORK / 'javascript-out'), str(PACKAGE)],
                                          capture_output=True, text=True, check=True, timeout=limit)
                except subprocess.TimeoutExpired:
                    rows.append((language, label, None, mb, None))
                    continue
                report = json.loads(done.stdout)
                rows.append((language, label, report['seconds'], mb, report['failed']))
        stream.unlink()
    lines = ['# Languages', '', '## Python and JavaScript beside their own blankers', '',
             f'`bench/run{" --smoke" if smoke else ""} --languages`, {time.strftime("%Y-%m-%d")}, '
             f'{machine()}; median of {rounds} round{"s" if rounds > 1 else ""} for cblank, of at most '
             '3 for tokenize and of 1 for the other peers; every command on one processor.', '',
             'The files of each language that Debian ships (Python\'s standard library, the '
             'JavaScript below `/usr/share/nodejs`), each read into memory and blanked a file at a '
             'time as each tool\'s users would: cblank\'s default view in the language, and each '
             'peer blanking the comments its lexer or scanner finds. The command line reads the '
             'files itself, start included. "failed" counts the files a tool threw on.', '',
             '| language | blanker | time, s | MB/s | its time over cblank\'s binding | failed |',
             '|---|---|---:|---:|---:|---:|']
    for language in corpora:
        ours = next(t for lang, tool, t, _, _ in rows
                    if lang == language and tool.startswith(('cblank.', 'cblank npm')))
        for lang, tool, seconds, mb, failed in rows:
            if lang == language and seconds is None:
                lines.append(f'| {language} | {tool} | not done in {limit} s | | | |')
            elif lang == language:
                lines.append(f'| {language} | {tool} | {seconds:.3f} | {mb / seconds:.1f} | '
                             f'{seconds / ours:.1f} | {failed} |')
    lines += ['', 'Instructions a byte of cblank99 on the same files as one stream, from '
              '`valgrind --tool=callgrind`:', '', '| language | instructions a byte |', '|---|---:|']
    lines += [f'| {language} | {count:.1f} |' for language, count in counts.items()]
    lines += beside_c(rounds, size)
    lines.append('')
    return '\n'.join(lines)


# Report ------------------------------------------------------------------
