"""python -m cblank: cblank99's command line, on the module.

The same options, output, statuses and messages as cblank99, each message
naming this program as "cblank"; files are read in chunks, in flat memory.
"""
import getopt
import os
import signal
import sys

from . import BlankError, Blanker, __version__, _cblank, languages, suffixes_of

PROGRAM = "cblank"
FAILURE, USAGE = 1, 2
CHUNK = 1 << 16

HELP = f"""\
Usage: python -m {PROGRAM} [OPTION]... [FILE]...
Blank the comments of C99 and C++ source, block and line comments alike,
or of Go, CSS, JSON5, protobuf, Python, JavaScript or TypeScript, keeping
every byte in place: each byte of a comment becomes a space, but for
bytes below 0x20, which are copied.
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
                        each FILE is read as the language of its suffix
                        (see --list-languages) or of its #! line, and
                        standard input as c
      --list-languages  list the languages and their suffixes, and exit
      --engine=ENGINE   compiled (the default: the rows' compiled form, made
                        from them by the interpreter) or interpreter (the
                        rows read as text for every byte); the same bytes
  -v, --verbose         name on standard error each input's language and
                        the engine that reads it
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
                "engine=", "verbose", "output=", "help", "version"]
ENGINES = ("compiled", "interpreter")
KINDS = ("code", "comments", "strings")


# The engine that reads each input, and whether each is named as it is read.
SETTINGS = {"engine": "compiled", "verbose": False}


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
        options, files = getopt.gnu_getopt(args, "hl:o:v", LONG_OPTIONS)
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
        else:
            named = ((kinds_named(value), f"--keep={value}") if option == "--keep" else
                     (frozenset(["comments"]), "--comments-only") if option == "--comments-only"
                     else (frozenset(["code"]), "--blank-literals"))
            if view is not None and view[0] != named[0]:
                raise Usage(f"{view[1]} and {named[1]} cannot be given together; "
                            f"try '{PROGRAM} --help'")
            view = named
    keep = ",".join(k for k in KINDS if k in view[0]) if view else "code,strings"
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
            sys.stdout.write(f"{name:<12}{' '.join(suffixes_of(name))}\n")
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
