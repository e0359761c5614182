"""python -m cblank: cblank99's command line, on the module.

The same options, output, statuses and messages as cblank99, each message
naming this program as "cblank"; files are read in chunks, in flat memory.
"""
import getopt
import os
import re
import signal
import sys
from concurrent.futures import ThreadPoolExecutor

from . import BlankError, Blanker, __version__, _cblank, blank, languages, suffixes_of

PROGRAM = "cblank"
FAILURE, USAGE = 1, 2
CHUNK = 1 << 16

HELP = f"""\
Usage: python -m {PROGRAM} [OPTION]... [FILE]...
Blank the comments of C99 and C++ source, block and line comments alike,
or of the further languages that --list-languages lists, keeping every
byte in place: each byte of a comment becomes a space, but for bytes
below 0x20, which are copied.
Each FILE is read in turn, and standard input where FILE is - or no FILE
is given; the output goes to standard output, or to OUTPUT.

      --keep=KINDS      keep the kinds of text named, blanking all else;
                        KINDS is a comma-separated list of: code (all but
                        comments and what stands between a literal's
                        quotes), comments, strings (a literal's contents);
                        the default is code,strings
      --comments-only   the same as --keep=comments
      --blank-literals  the same as --keep=code
  -l, --language=NAME   read every input as the language NAME, in any case
                        or by a short name (py, js, ts, cpp...); without it,
                        each FILE is read as the language of its name
                        (see --list-languages) or of its #! line, and
                        refused where either names a kind of file that
                        cblank99 does not read; standard input as c
      --list-languages  list the languages and their file names, and exit
      --engine=ENGINE   compiled (the default: the rows' compiled form, made
                        from them by the interpreter) or interpreter (the
                        rows read as text for every byte); the same bytes
  -v, --verbose         name on standard error each input's language and
                        the engine that reads it
  -r, --recursive       read each FILE that is a folder, and the folders in
                        it, whole: each file of a language cblank99 reads
                        (by -l, its suffix or its #! line), the others
                        skipped; not .git or other version control's
                        folders, nor links to folders
  -j, --jobs=N          blank N files at once (with -r or -d; the default
                        is one a processor); the output's order stays
  -d, --output-dir=DIR  write each file's result to its own file below DIR,
                        at the path cp -r gives it, never over an input
  -o, --output=OUTPUT   write to OUTPUT, created or emptied, in place of
                        standard output
  -h, --help            show this help and exit
      --version         show the version and exit

Give -- before a FILE whose name begins with -.

Exit status: 0 when every input was read to its end and all output was
written; 1 when an input could not be opened or read, a NUL byte cut an
input short, an input was UTF-16 text, the output could not be opened,
or a write failed; 2 for a usage error.
"""

LONG_OPTIONS = ["keep=", "comments-only", "blank-literals", "language=", "list-languages",
                "engine=", "verbose", "recursive", "jobs=", "output-dir=", "output=", "help",
                "version"]
ENGINES = ("compiled", "interpreter")
KINDS = ("code", "comments", "strings")


# The engine that reads each input, and whether each is named as it is read.
SETTINGS = {"engine": "compiled", "verbose": False, "recursive": False, "jobs": 0,
            "output_dir": None}


class Usage(Exception):
    """A usage error, its message without the program's name."""


def diagnose(line):
    # What the output holds stands before the message, as with cat.
    try:
        sys.stdout.buffer.flush()
    except OSError:
        pass
    sys.stderr.write(f"{PROGRAM}: {line}\n")
    sys.stderr.flush()


def getopt_usage(error, args):
    """cblank99's words for what getopt refused, naming the argument as given."""
    name = ("--" if len(error.opt) > 1 else "-") + error.opt
    name = next((a for a in args if a.startswith(name + "=")), name)
    if "not recognized" in error.msg or "not a unique prefix" in error.msg:
        what = "unrecognized option" if len(error.opt) > 1 else "invalid option"
    elif "requires argument" in error.msg:
        what = "an argument is required for"
    else:
        what = "no argument is allowed for"
    return Usage(f"{what} '{name}'; try '{PROGRAM} --help'")


def kinds_named(words):
    if words == "":
        raise Usage(f"no kind of text named in '--keep='; try '{PROGRAM} --help'")
    for word in words.split(","):
        if word not in KINDS:
            raise Usage(f"unknown kind of text '{word}' in '--keep={words}'; "
                        f"try '{PROGRAM} --help'")
    return frozenset(words.split(","))


def read_options(args):
    """What to do ("blank", "help", "version" or "list"), the kinds kept,
    the language named or None, the output or None, and the files; the
    engine and --verbose are kept in SETTINGS."""
    try:
        options, files = getopt.gnu_getopt(args, "hl:o:vrj:d:", LONG_OPTIONS)
    except getopt.GetoptError as error:
        raise getopt_usage(error, args) from None
    view = None  # the kinds, and the option that named them
    language, language_given = None, None
    output, listing = None, False
    for option, value in options:
        if option in ("-h", "--help"):
            return "help", None, None, None, files
        if option == "--version":
            return "version", None, None, None, files
        if option in ("-o", "--output"):
            output = value
        elif option in ("-l", "--language"):
            called = _cblank._language_called(value)
            if called is None:
                raise Usage(f"unknown language '{value}'; the languages are "
                            f"{', '.join(languages)}")
            if language is not None and called != language:
                raise Usage(f"--language={language_given} and --language={value} cannot be "
                            f"given together; try '{PROGRAM} --help'")
            if language is None:
                language, language_given = called, value
        elif option == "--list-languages":
            listing = True
        elif option == "--engine":
            if value not in ENGINES:
                raise Usage(f"unknown engine '{value}'; the engines are compiled and interpreter")
            SETTINGS["engine"] = value
        elif option in ("-v", "--verbose"):
            SETTINGS["verbose"] = True
        elif option in ("-r", "--recursive"):
            SETTINGS["recursive"] = True
        elif option in ("-j", "--jobs"):
            if not value.isdigit() or not 1 <= int(value) <= 1024:
                raise Usage(f"invalid count of jobs '{value}'; try '{PROGRAM} --help'")
            SETTINGS["jobs"] = int(value)
        elif option in ("-d", "--output-dir"):
            SETTINGS["output_dir"] = value
        else:
            named = ((kinds_named(value), f"--keep={value}") if option == "--keep" else
                     (frozenset(["comments"]), "--comments-only") if option == "--comments-only"
                     else (frozenset(["code"]), "--blank-literals"))
            if view is not None and view[0] != named[0]:
                raise Usage(f"{view[1]} and {named[1]} cannot be given together; "
                            f"try '{PROGRAM} --help'")
            view = named
    keep = ",".join(k for k in KINDS if k in view[0]) if view else "code,strings"
    if not listing and output is not None and SETTINGS["output_dir"] is not None:
        raise Usage(f"-o and -d cannot be given together; try '{PROGRAM} --help'")
    return "list" if listing else "blank", keep, language, output, files


def blank_file(name, keep, language, out):
    """Blanks one input, "-" standard input, to `out`. False where it failed."""
    standard_input = name == "-"
    try:
        source = sys.stdin.buffer if standard_input else open(name, "rb")
    except OSError as error:
        diagnose(f"{name}: {os.strerror(error.errno) if error.errno else error}")
        return False
    try:
        if language is None and not standard_input:
            # The "#!" line is read where the file can be read again.
            first = b""
            if source.seekable():
                first = source.read(256)
                source.seek(0)
            kind = _cblank._kind_not_read(name, first)
            if kind is not None:  # refused whole, rather than damaged as C
                diagnose(f"{name}: {kind} is no language {PROGRAM} reads; -l names one to read "
                         "it as")
                return False
            language = _cblank.language_of(name, first)
        language = language or "c"
        if SETTINGS["verbose"]:
            engine = "interpreter" if SETTINGS["engine"] == "interpreter" else "compiled form"
            diagnose(f"{name}: read as {language}, by the {engine}")
        blanker = Blanker(keep=keep, language=language, engine=SETTINGS["engine"])
        try:
            while True:
                chunk = source.read1(CHUNK) if standard_input else source.read(CHUNK)
                if not chunk:
                    out.write(blanker.finish())
                    return True
                out.write(blanker.feed(chunk))
        except BlankError as error:
            blanker.finish()
            diagnose(f"{name}: {error}")
            return False
    except OSError as error:  # of the input: a write's is a WriteError
        diagnose(f"{name}: {os.strerror(error.errno) if error.errno else error}")
        return False
    finally:
        if not standard_input:
            source.close()


VERSION_CONTROL = {".git", ".hg", ".svn", ".bzr", "_darcs", "CVS"}
SUFFIXES = {suffix.lower(): name for name in languages for suffix in suffixes_of(name)}


def language_of_name(name):
    """The language that the name's last part names, whole or by its
    suffix, or None."""
    found = _cblank.language_of(name)
    if found != "c":
        return found
    base = re.split(r"[/\\]", name)[-1]
    dot = base.rfind(".")
    return SUFFIXES.get(base[dot:].lower()) if dot > 0 else None


def same_file(a, b):
    try:
        return os.path.samefile(a, b)
    except OSError:
        return False


def walk(folder, target, found, messages):
    """The files below `folder`, each with its file below -d's folder, but
    for version control's folders, the output folder, links to folders and
    what is no regular file; returns the folders it could not read."""
    failed = 0
    try:
        entries = sorted(os.scandir(folder), key=lambda e: e.name)
    except OSError as error:
        messages.append(f"{folder}: {os.strerror(error.errno) if error.errno else error}")
        return 1
    for entry in entries:
        path = os.path.join(folder, entry.name)
        if entry.is_dir():
            if entry.is_symlink():
                if SETTINGS["verbose"]:
                    messages.append(f"{path}: a link to a folder, not followed")
            elif entry.name not in VERSION_CONTROL and not (
                    SETTINGS["output_dir"] and same_file(path, SETTINGS["output_dir"])):
                failed += walk(path, os.path.join(target, entry.name), found, messages)
        elif entry.is_file():
            found.append((path, os.path.join(target, entry.name)))
        elif SETTINGS["verbose"]:
            messages.append(f"{path}: skipped, no regular file")
    return failed


def last_part(name):
    """The name a folder or file takes below -d's folder, as cp -r gives it."""
    name = name.rstrip("/\\") or name
    part = re.split(r"[/\\]", name)[-1]
    return "" if part in (".", "..") else part


def blank_one(name, by_name, walked, keep):
    """A file blanked whole: "blanked", "skipped" or "failed", the lines to
    say, the blanked bytes and the bytes read."""
    said = []
    try:
        if name == "-":
            data = sys.stdin.buffer.read()
        else:
            with open(name, "rb") as f:
                data = f.read()
    except OSError as error:
        return "failed", [f"{name}: {os.strerror(error.errno) if error.errno else error}"], b"", 0
    if data[:2] in (b"\xff\xfe", b"\xfe\xff"):
        return "failed", [f"{name}: UTF-16 text, which is not read; save it as UTF-8"], b"", 0
    language = by_name
    kind = _cblank._kind_not_read(name, data[:256]) if language is None and name != "-" else None
    if kind is not None and not walked:  # refused whole, rather than damaged as C
        return "failed", [f"{name}: {kind} is no language {PROGRAM} reads; -l names one to read "
                          "it as"], b"", 0
    if language is None and kind is None:
        language = _cblank.language_of(None, data[:256])
        if language == "c":
            language = None  # no "#!" line of a language
    if language is None and walked:
        return "skipped", [f"{name}: skipped, of no language it reads"] if SETTINGS["verbose"] \
            else [], b"", 0
    language = language or "c"
    if SETTINGS["verbose"]:
        engine = "interpreter" if SETTINGS["engine"] == "interpreter" else "compiled form"
        said.append(f"{name}: read as {language}, by the {engine}")
    try:
        out = blank(data, keep=keep, language=language, engine=SETTINGS["engine"])
    except BlankError as error:
        return "failed", said + [f"{name}: {error}"], b"", len(data)
    return "blanked", said, out, len(data)


def blank_to_target(name, by_name, walked, target, keep, index):
    """A file's result written to its own file, whole or not at all."""
    if os.path.exists(target) and same_file(target, name):
        how, said, _, _ = blank_one(name, by_name, walked, keep)
        if how == "skipped":
            return how, said, b"", 0
        return "failed", [f"{name}: is also its output; nothing was written"], b"", 0
    how, said, out, read = blank_one(name, by_name, walked, keep)
    if how != "blanked":
        return how, said, b"", read
    partial = f"{target}.cblank99-{index}"
    try:
        os.makedirs(os.path.dirname(target) or ".", exist_ok=True)
        with open(partial, "wb") as f:
            f.write(out)
        os.replace(partial, target)
    except OSError as error:
        try:
            os.remove(partial)
        except OSError:
            pass
        return "failed", said + [f"{target}: {os.strerror(error.errno) if error.errno else error}"], \
            b"", read
    return "blanked", said, b"", read


def blank_trees(names, keep, language, out):
    """-r, -j and -d: each file by threads of their own, the results in the
    order find | sort gives, to `out` or each to its own file."""
    output_dir = SETTINGS["output_dir"]
    messages, jobs, failed = [], [], 0
    if output_dir:
        os.makedirs(output_dir, exist_ok=True)
    for name in names:
        target = os.path.join(output_dir or "", last_part(name))
        if name != "-" and os.path.isdir(name):
            if not SETTINGS["recursive"]:
                messages.append(f"{name}: Is a directory")
                failed += 1
                continue
            found = []
            failed += walk(name, target, found, messages)
            found.sort(key=lambda f: os.fsencode(f[0]))
            jobs += [(path, language or language_of_name(path), True, below)
                     for path, below in found]
        elif name == "-" and output_dir:
            messages.append(f"{name}: standard input has no name to take below the output folder")
            failed += 1
        else:
            by_name = language or ("c" if name == "-" else language_of_name(name))
            jobs.append((name, by_name, False, target))
    for line in messages:
        diagnose(line)
    counts = {"blanked": 0, "skipped": 0, "failed": 0}
    workers = SETTINGS["jobs"] or os.cpu_count() or 1

    def one(indexed):
        index, (name, by_name, walked, target) = indexed
        if output_dir:
            return blank_to_target(name, by_name, walked, target, keep, index)
        return blank_one(name, by_name, walked, keep)

    with ThreadPoolExecutor(max_workers=workers) as pool:
        # A few ahead of the writer at most, their results in order.
        step = 4 * workers
        for start in range(0, len(jobs), step):
            batch = list(enumerate(jobs[start:start + step], start))
            for how, said, blanked, _ in pool.map(one, batch):
                out.write(blanked)
                for line in said:
                    diagnose(line)
                counts[how] += 1
    counts["failed"] += failed
    if SETTINGS["verbose"]:
        diagnose(f"{counts['blanked']} files blanked, {counts['skipped']} skipped, "
                 f"{counts['failed']} failed")
    return counts["failed"] == 0


class WriteError(Exception):
    """A write that failed, which ends the run."""


class Output:
    """Standard output or the output file, whose write errors end the run."""

    def __init__(self, stream):
        self.stream = stream

    def write(self, data):
        try:
            self.stream.write(data)
        except OSError as error:
            raise WriteError(error) from None

    def close(self, closing):
        try:
            self.stream.flush()
            if closing:
                self.stream.close()
        except OSError as error:
            raise WriteError(error) from None


def same_file(a, b):
    try:
        return os.path.samefile(a, b)
    except OSError:
        return False


def run(args):
    try:
        action, keep, language, output, files = read_options(args)
    except Usage as error:
        diagnose(str(error))
        return USAGE
    if action == "help":
        sys.stdout.write(HELP)
        return 0
    if action == "version":
        sys.stdout.write(f"{PROGRAM} {__version__}\n")
        return 0
    if action == "list":
        for name in languages:
            words = suffixes_of(name) + _cblank._file_names_of(name)
            sys.stdout.write(f"{name:<12}{' '.join(words)}\n")
        return 0
    stream = sys.stdout.buffer
    if output is not None:
        for name in files:
            if name != "-" and same_file(name, output):
                diagnose(f"{name}: is also the output; nothing was written")
                return FAILURE
        try:
            stream = open(output, "wb")
        except OSError as error:
            diagnose(f"{output}: {os.strerror(error.errno)}")
            return FAILURE
    whole = True
    out = Output(stream)
    try:
        if SETTINGS["recursive"] or SETTINGS["output_dir"] is not None:
            whole = blank_trees(files or ["-"], keep, language, out)
        else:
            for name in files or ["-"]:
                whole = blank_file(name, keep, language, out) and whole
        out.close(output is not None)
    except WriteError as failed:
        error = failed.args[0]
        diagnose(f"write error: {os.strerror(error.errno) if error.errno else error}")
        return FAILURE
    return 0 if whole else FAILURE


def main():
    # A closed pipe ends the program, as it ends cblank99.
    if hasattr(signal, "SIGPIPE"):
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    sys.exit(run(sys.argv[1:]))


if __name__ == "__main__":
    main()
