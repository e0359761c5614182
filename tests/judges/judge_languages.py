#!/usr/bin/env python3
"""cblank99's further languages judged by each language's own scanner or
parser, on real files that no one here wrote.

    judge_languages.py LANGUAGE CBLANK99 [--helper PROGRAM] FILE...
    judge_languages.py LANGUAGE CBLANK99 [--helper PROGRAM] - < NAMES

Each file is given to cblank99 with --language, under a name of no
suffix, so that the option alone chooses how it is read.

go        Go's go/scanner (through the helper go_spans.go, built by the
          caller): every view must keep exactly the bytes of its kinds, the
          scanner's comment tokens being comments and what stands between
          the delimiters of its string, rune and raw-string tokens strings.
css       tinycss2: the comments view must be exactly its comment tokens,
          and the default view must give its tokens of the file, comments
          left out, with none left.
json5     the json5 module: the default view, and the file with the comments
          view's bytes blanked, must parse to the value of the file.
protobuf  protoc: the default view, and the file with the comments view's
          bytes blanked, must give the descriptors of the file.
javascript TypeScript's parser and scanner (through the helper
          javascript_spans.js, run by node): every view must keep exactly
          the bytes of its kinds, its comments being comments and what
          stands between the delimiters of its strings, templates and
          regular expressions strings; each file that differs is counted by
          the documented limit it shows, and only one that shows none fails.
java      javac's own scanner (through the helper java_spans.java, run by
          java): every view must keep exactly the bytes of its kinds, what
          stands between its tokens but blanks being comments and what
          stands between the delimiters of its string, text block and
          character literals strings. A file it finds an error in is not
          judged.
rust      rustc's own lexer (through the procedural macro rust_spans.rs,
          built by the caller and given as the helper): the default and
          comments views must keep exactly the bytes of their kinds, what
          stands between its tokens but blanks, and its doc comments, being
          comments. A file it cannot read is not judged.
csharp    tree-sitter's C# grammar (through the helper tree_sitter_spans.mjs,
          run by node; --helper gives web-tree-sitter's folder and the
          grammar's .wasm, joined by a comma): the default and comments
          views must keep exactly the bytes of their kinds, its comment
          nodes being comments. A file in which it finds an error is not
          judged.
swift, scala, dart, shell, toml, lua
          tree-sitter's grammars of each, as for csharp (and, for toml,
          tomllib: the default view must give the file's values; for lua,
          luac5.4: it must compile to the file's listing); a place where the
          grammar misreads the language, as its compiler shows, is counted
          apart by its cause (GRAMMAR_FAULTS), and fails nothing.
xml       expat (Python's xml.parsers.expat): the default and comments
          views must keep exactly the bytes of its comments, the default
          view give its elements and attributes, and the code view the same
          elements with every attribute's value blank.
html      Python's html.parser: the default and comments views must keep
          exactly the bytes of the comments it finds.
sql       sqlparse's lexer: the default and comments views must keep
          exactly the bytes of the comments it finds; a place where it reads
          another dialect than PostgreSQL's is counted apart by its cause
          (GRAMMAR_FAULTS).
cmake     cmake-format's lexer: every view must keep exactly the bytes of
          the comments and of the quoted and bracket arguments' interiors
          that it finds.
make      GNU make itself: the file and its default view, each "#" of code
          in it marked, must give make the same database (judge_make).
yaml      tree-sitter's YAML grammar (as for swift, above), and PyYAML: the
          default view of each file that PyYAML reads must give the same
          events as the file (judge_yaml).
dockerfile the parser of the Dockerfile language server (npm's
          dockerfile-ast, through the helper dockerfile_spans.js, run by
          node; --helper gives the folder that holds its packages): the
          default and comments views must keep exactly the bytes of their
          kinds, its comments and parser directives being comments and its
          heredocs' texts strings.
kotlin    the Kotlin compiler's own lexer (Debian's kotlin, through the
          helper kotlin_spans.java, run by java): the default and comments
          views must keep exactly the bytes of their kinds, its comment
          tokens being comments. A file in which it meets a character it
          cannot read is not judged.
php       PHP's own tokenizer (token_get_all, through the helper
          php_spans.php, run by php): the default and comments views must
          keep exactly the bytes of their kinds, its comment tokens being
          comments.
python    Python's own tokenize: every view must keep exactly the bytes of
          its kinds, its comment tokens being comments and what stands
          between the quotes of its string tokens strings. A file it cannot
          read (Python 2, or a test of errors) is not judged.

In the views that keep code and blank strings, a literal's backslashes
are kept, as the tables of Python and JavaScript keep them, and Go's do not.

Prints the files judged and the differences, with the first few; exits 1
when any file differs.
"""
import json
import re
import os
import subprocess
import sys
import tempfile


def blank(byte):
    return byte if byte < 0x20 else 0x20


# Each file is given to cblank99 under a name of no suffix, a link to it in
# a folder of the judge's own, so that only --language can choose its
# language: a cblank99 that ignored it would read every file as C.
_links = {}


def linked(files):
    if not _links:
        folder = tempfile.mkdtemp(prefix="judge_")
        _links["folder"] = folder
    for f in files:
        if f not in _links:
            link = os.path.join(_links["folder"], f"f{len(_links)}")
            os.symlink(os.path.abspath(f), link)
            _links[f] = link
    return [_links[f] for f in files]


def run_views(cblank99, language, files, keep):
    """cblank99's view `keep` of each file, read as `language`."""
    outputs = []
    for start in range(0, len(files), 200):
        batch = files[start : start + 200]
        names = linked(batch)
        sizes = [os.path.getsize(f) for f in batch]
        run = subprocess.run(
            [cblank99, "--language=" + language, "--keep=" + keep, "--", *names],
            capture_output=True,
            check=False,
        )
        if run.returncode != 0 or len(run.stdout) != sum(sizes):
            # A NUL byte or an unreadable file cuts its output short: one at a time.
            for name in names:
                one = subprocess.run(
                    [cblank99, "--language=" + language, "--keep=" + keep, "--", name],
                    capture_output=True,
                    check=False,
                )
                outputs.append(one.stdout if one.returncode == 0 else None)
            continue
        at = 0
        for size in sizes:
            outputs.append(run.stdout[at : at + size])
            at += size
    return outputs


VIEWS = ["code,strings", "comments", "code", "strings", "comments,strings", "code,comments",
         "code,comments,strings"]
BLANKED = bytes(b if b < 0x20 else 0x20 for b in range(256))
# The views each judge reads: every view where the scanner gives each byte's
# kind, the default and comments views where it gives a parse.
JUDGED_VIEWS = {"go": VIEWS, "python": VIEWS, "javascript": VIEWS, "java": VIEWS, "rust": VIEWS[:2],
                "csharp": VIEWS[:2], "kotlin": VIEWS[:2], "php": VIEWS[:2], "css": VIEWS[:2],
                "swift": VIEWS[:2], "scala": VIEWS[:2], "dart": VIEWS[:2], "shell": VIEWS[:2],
                "toml": VIEWS[:2], "lua": VIEWS[:2], "xml": VIEWS[:2], "cmake": VIEWS, "make": VIEWS[:1],
                "html": VIEWS[:2], "sql": VIEWS[:2], "dockerfile": VIEWS[:2], "yaml": VIEWS[:2],
                "json5": VIEWS[:2], "protobuf": VIEWS[:2]}


def all_views(cblank99, language, files):
    """Every view of each file: for each file, a dict of view to bytes or None."""
    runs = {keep: run_views(cblank99, language, files, keep) for keep in VIEWS}
    return [{keep: runs[keep][i] for keep in VIEWS} for i in range(len(files))]


def every_view_expected(src, comments, strings, backslashes, raw=()):
    """Each view as a scanner's comments and literals' interiors make it:
    the bytes of the kinds it keeps, each other blanked; where `backslashes`,
    a view that keeps code and blanks strings keeps a literal's backslashes,
    but for those of the `raw` literals' interiors, which have no escapes."""
    comments = [tuple(span) for span in comments]
    escaped = [tuple(span) for span in strings]
    strings = escaped + [tuple(span) for span in raw]
    codes, at = [], 0
    for start, end in sorted(comments + strings):
        if start > at:
            codes.append((at, start))
        at = max(at, end)
    codes.append((at, len(src)))
    blanked = src.translate(BLANKED)
    expected = {}
    for keep in VIEWS:
        out = bytearray(blanked)
        words = keep.split(",")
        for kind, spans in (("code", codes), ("comments", comments), ("strings", strings)):
            if kind in words:
                for start, end in spans:
                    out[start:end] = src[start:end]
        if backslashes and "code" in words and "strings" not in words:
            for start, end in escaped:
                at = src.find(b"\\", start, end)
                while at >= 0:
                    out[at] = 0x5C
                    at = src.find(b"\\", at + 1, end)
        expected[keep] = bytes(out)
    return expected


def first_view_difference(views, expected, keeps=VIEWS):
    """The view and byte at which cblank99 first parts from the scanner's
    reading, over the views `keeps`; None where none does."""
    first = None
    for keep in keeps:
        if views[keep] != expected[keep]:
            at = first_difference(views[keep], expected[keep])
            if first is None or at < first[1]:
                first = (keep, at)
    return first


def expected_view(src, kept_spans):
    """The file with every byte outside `kept_spans` blanked."""
    out = bytearray(blank(b) for b in src)
    for start, end in kept_spans:
        out[start:end] = src[start:end]
    return bytes(out)


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


def helper_records(command, files, batch=200):
    """What the helper `command` prints of the files, a line of JSON each,
    run on `batch` of them at a time: {file: record}."""
    records = {}
    for start in range(0, len(files), batch):
        run = subprocess.run([*command, *files[start : start + batch]], capture_output=True, check=True)
        for line in run.stdout.decode().splitlines():
            record = json.loads(line)
            records[record["file"]] = record
    return records


def judge_go(cblank99, files, helper):
    spans = helper_records([helper], files)
    differences = []
    for f, views in zip(files, all_views(cblank99, "go", files)):
        src = open(f, "rb").read()
        record = spans[f]
        interiors = []
        for start, end in record["strings"]:
            closed = end - start >= 2 and src[end - 1] == src[start]
            interiors.append((start + 1, end - 1 if closed else end))
        first = first_view_difference(views, every_view_expected(src, record["comments"], interiors,
                                                                 backslashes=False))
        if first is not None:
            name, at = first
            differences.append(f"{f}: {name} view, byte {at}: {src[max(0, at - 20) : at + 20]!r}")
    return differences


def css_offsets(text):
    """CSS's preprocessing (CR LF, CR and FF made LF), with the byte offset in
    the UTF-8 file of each character it leaves, and of the end."""
    chars, offsets = [], []
    at = 0
    i = 0
    while i < len(text):
        c = text[i]
        size = len(c.encode("utf-8", "surrogatepass"))
        if c == "\r" and i + 1 < len(text) and text[i + 1] == "\n":
            chars.append("\n")
            offsets.append(at)
            at += 2
            i += 2
            continue
        chars.append("\n" if c in "\r\f" else c)
        offsets.append(at)
        at += size
        i += 1
    offsets.append(at)
    return "".join(chars), offsets


def css_tokens(nodes, found):
    for node in nodes:
        found.append(node)
        for inner in (getattr(node, "content", None), getattr(node, "arguments", None)):
            if inner:
                css_tokens(inner, found)
    return found


def css_shape(nodes):
    """The file's tokens in order, whitespace left out: each as tinycss2
    serializes it, and a block or function by its type and name alone."""
    import tinycss2

    return [
        (n.type, getattr(n, "name", None)) if n.type.endswith("block") or n.type == "function"
        else tinycss2.serialize([n])
        for n in css_tokens(nodes, [])
        if n.type != "whitespace"
    ]


def judge_css(cblank99, files, _helper):
    import tinycss2

    comments = run_views(cblank99, "css", files, "comments")
    defaults = run_views(cblank99, "css", files, "code,strings")
    differences = []
    for f, comments_view, default_view in zip(files, comments, defaults):
        src = open(f, "rb").read()
        try:
            text = src.decode("utf-8")
        except UnicodeDecodeError:
            differences.append(f"{f}: not UTF-8, not judged")
            continue
        chars, offsets = css_offsets(text)
        line_starts = [0] + [i + 1 for i, c in enumerate(chars) if c == "\n"]
        nodes = tinycss2.parse_component_value_list(text, skip_comments=False)
        kept = []
        for node in css_tokens(nodes, []):
            if node.type != "comment":
                continue
            start = line_starts[node.source_line - 1] + node.source_column - 1
            stop = start + 2 + len(node.value)
            stop = stop + 2 if chars.startswith("*/", stop) else len(chars)
            kept.append((offsets[start], offsets[stop]))
        expected = expected_view(src, kept)
        if comments_view != expected:
            at = first_difference(comments_view or b"", expected)
            differences.append(f"{f}: comments view, byte {at}: {src[max(0, at - 20) : at + 20]!r}")
        blanked = tinycss2.parse_component_value_list(default_view.decode("utf-8"), skip_comments=False)
        if css_shape(blanked) != css_shape(tinycss2.parse_component_value_list(text, skip_comments=True)):
            differences.append(f"{f}: the default view's tokens are not the file's")
    return differences


def overlaid(src, comments_view):
    """The file with each byte that the comments view keeps blanked."""
    return bytes(blank(s) if c == s and c > 0x20 else s for s, c in zip(src, comments_view))


def judge_json5(cblank99, files, _helper):
    import json5

    comments = run_views(cblank99, "json5", files, "comments")
    defaults = run_views(cblank99, "json5", files, "code,strings")
    differences = []
    for f, comments_view, default_view in zip(files, comments, defaults):
        src = open(f, "rb").read()
        try:
            value = json5.loads(src.decode("utf-8-sig"))
        except Exception:  # not JSON5 at all: nothing to judge by
            differences.append(f"{f}: json5 does not parse it, not judged")
            continue
        for name, text in (("default view", default_view), ("file less its comments", overlaid(src, comments_view))):
            try:
                same = json5.loads(text.decode("utf-8-sig")) == value
            except Exception as error:
                same = False
                name += f" ({error})"
            if not same:
                differences.append(f"{f}: the {name} parses to another value")
    return differences


def judge_protobuf(cblank99, files, _helper):
    comments = run_views(cblank99, "protobuf", files, "comments")
    defaults = run_views(cblank99, "protobuf", files, "code,strings")
    differences = []
    with tempfile.TemporaryDirectory() as work:
        def descriptors(path, text):
            folder = tempfile.mkdtemp(dir=work)
            copy = os.path.join(folder, os.path.basename(path))
            with open(copy, "wb") as out:
                out.write(text)
            result = os.path.join(folder, "descriptors")
            run = subprocess.run(
                ["protoc", "-I" + folder, "-I" + os.path.dirname(path), "-I/usr/include",
                 "--descriptor_set_out=" + result, copy],
                capture_output=True,
                check=False,
            )
            return open(result, "rb").read() if run.returncode == 0 else None

        for f, comments_view, default_view in zip(files, comments, defaults):
            src = open(f, "rb").read()
            original = descriptors(f, src)
            if original is None:
                differences.append(f"{f}: protoc does not compile it, not judged")
                continue
            for name, text in (("default view", default_view), ("file less its comments", overlaid(src, comments_view))):
                if descriptors(f, text) != original:
                    differences.append(f"{f}: the {name} gives other descriptors")
    return differences


def python_spans(src):
    """The comment tokens' spans and the string tokens' interiors, as byte
    offsets in `src`, by tokenize; None if it cannot read the file."""
    import io
    import tokenize

    try:
        encoding, _ = tokenize.detect_encoding(io.BytesIO(src).readline)
        tokens = list(tokenize.tokenize(io.BytesIO(src).readline))
    except (SyntaxError, tokenize.TokenError, UnicodeDecodeError, LookupError):
        return None
    encoding = encoding.replace("-sig", "")
    lines = src.splitlines(keepends=True)
    starts = [0]
    for line in lines:
        starts.append(starts[-1] + len(line))
    bom = 3 if src.startswith(b"\xef\xbb\xbf") else 0

    def offset(row, col):
        if row > len(lines):
            return len(src)
        skip = bom if row == 1 else 0
        text = lines[row - 1][skip:].decode(encoding, "surrogateescape")
        return starts[row - 1] + skip + len(text[:col].encode(encoding, "surrogateescape"))

    comments, strings = [], []
    for token in tokens:
        if token.type == tokenize.COMMENT:
            comments.append((offset(*token.start), offset(*token.end)))
        elif token.type == tokenize.STRING:
            start, end = offset(*token.start), offset(*token.end)
            text = src[start:end]
            quote = min(i for i in (text.find(b"'"), text.find(b'"')) if i >= 0)
            width = 3 if text[quote : quote + 3] in (b"'" * 3, b'"' * 3) else 1
            strings.append((start + quote + width, end - width))
    return comments, strings


def judge_python(cblank99, files, _helper):
    reports = []
    for f, views in zip(files, all_views(cblank99, "python", files)):
        src = open(f, "rb").read()
        spans = python_spans(src)
        failed = any(view is None for view in views.values())
        if spans is None or (b"\0" in src and failed):
            reports.append(f"{f}: not judged")
            continue
        if failed:
            reports.append(f"{f}: cblank99 failed on it")
            continue
        first = first_view_difference(views, every_view_expected(src, *spans, backslashes=True))
        if first is not None:
            name, at = first
            reports.append(f"{f}: {name} view, byte {at}: {src[max(0, at - 30) : at + 30]!r}")
    return reports


def utf16_offsets(src):
    """The byte offset in `src`, UTF-8, of each UTF-16 code unit of its
    text, and of its end; None where it is not UTF-8."""
    try:
        text = src.decode("utf-8")
    except UnicodeDecodeError:
        return None
    offsets, at = [], 0
    for c in text:
        size = len(c.encode("utf-8"))
        offsets.extend([at] * (2 if ord(c) > 0xFFFF else 1))
        at += size
    offsets.append(at)
    return offsets


def judge_java(cblank99, files, helper):
    java = ["java", "--add-exports", "jdk.compiler/com.sun.tools.javac.parser=ALL-UNNAMED",
            "--add-exports", "jdk.compiler/com.sun.tools.javac.util=ALL-UNNAMED", helper]
    records = helper_records(java, files, 500)
    reports = []
    for f, views in zip(files, all_views(cblank99, "java", files)):
        src = open(f, "rb").read()
        record, offsets = records[f], utf16_offsets(src)
        if record["errors"] or offsets is None:
            reports.append(f"{f}: {'not UTF-8' if offsets is None else 'javac finds an error'}, not judged")
            continue
        if any(view is None for view in views.values()):
            reports.append(f"{f}: cblank99 failed on it")
            continue
        spans = [[(offsets[a], offsets[b]) for a, b in record[k]] for k in ("comments", "strings")]
        first = first_view_difference(views, every_view_expected(src, *spans, backslashes=True))
        if first is not None:
            name, at = first
            reports.append(f"{f}: {name} view, byte {at}: {src[max(0, at - 30) : at + 30]!r}")
    return reports


def gap_comments(src, covered, blanks, nested):
    """The comments in what no token covers, which holds nothing else but
    `blanks`: "//" to a line feed, and block comments, nested or not."""
    comments, i, n = [], 0, len(src)
    while i < n:
        if covered[i] or src[i] in blanks:
            i += 1
        elif src.startswith(b"//", i):
            end = src.find(b"\n", i)
            end = n if end < 0 else end
            comments.append((i, end))
            i = end
        elif src.startswith(b"/*", i):
            start, depth, i = i, 1, i + 2
            while i < n and depth > 0:
                if src.startswith(b"*/", i):
                    depth, i = depth - 1, i + 2
                elif nested and src.startswith(b"/*", i):
                    depth, i = depth + 1, i + 2
                else:
                    i += 1
            comments.append((start, i))
        else:
            return None  # a byte of no token: the lexer and this part
    return comments


def rust_records(files, helper):
    """rustc's tokens of each file: {file: [(kind, start, end)]}, or a
    file missing where rustc cannot read it."""
    records = {}
    with tempfile.TemporaryDirectory() as work:
        def batch(group):
            wrapper = os.path.join(work, "w.rs")
            with open(wrapper, "wb") as out:
                out.write(b"extern crate rust_spans;\n")
                for i, f in enumerate(group):
                    out.write(b"rust_spans::spans! { %d " % i + open(f, "rb").read() + b"\n}\n")
            run = subprocess.run(["rustc", "--edition=2021", "--crate-type=lib", "--emit=metadata",
                                  "--extern", "rust_spans=" + helper, "-o", os.path.join(work, "w.rmeta"),
                                  "--cap-lints=allow", wrapper], capture_output=True, check=False)
            found = {}
            for line in run.stderr.decode("utf-8", "replace").splitlines():
                if line.startswith('{"index":'):
                    record = json.loads(line)
                    found[group[record["index"]]] = record["spans"]
            return found if len(found) == len(group) else None
        for start in range(0, len(files), 100):
            group = files[start : start + 100]
            found = batch(group)
            if found is None:  # one of them rustc cannot read: each alone
                found = {}
                for f in group:
                    found.update(batch([f]) or {})
            records.update(found)
    return records


# Rust's blanks, and the bytes of those beyond ASCII (U+0085, U+200E...).
RUST_BLANKS = b" \t\n\v\f\r" + bytes(range(0x80, 0x100))


def judge_rust(cblank99, files, helper):
    records = rust_records(files, helper)
    reports = []
    for f, views in zip(files, all_views(cblank99, "rust", files)):
        src = open(f, "rb").read()
        if f not in records or b"\0" in src:  # a NUL byte ends what cblank99 reads
            reports.append(f"{f}: {'a NUL byte' if f in records else 'rustc cannot read it'}, not judged")
            continue
        if any(view is None for view in views.values()):
            reports.append(f"{f}: cblank99 failed on it")
            continue
        # rustc's offsets are in the text it reads, each CR LF a line feed.
        # The offset in the file of each of its bytes:
        places = [i for i in range(len(src)) if not src.startswith(b"\r\n", i)] + [len(src)]
        if any(b >= len(places) for _, _, b in records[f]):
            reports.append(f"{f}: rustc's offsets run past the file, not judged")
            continue
        covered = bytearray(len(src))
        docs = []
        for kind, start, end in ((k, places[a], places[b] - (b > a and src[places[b] - 1 : places[b]] == b"\r"))
                                 for k, a, b in records[f]):
            if kind == "l" and src[start : start + 2] in (b"//", b"/*"):
                docs.append((start, end))
            else:
                covered[start:end] = b"\1" * (end - start)
        comments = gap_comments(src, covered, RUST_BLANKS, nested=True)
        if comments is None:
            reports.append(f"{f}: bytes outside rustc's tokens that are no comment, not judged")
            continue
        report_difference(reports, f, src, views, sorted(comments + docs), "rust")
    return reports


def line_before(src, at):
    return src[src.rfind(b"\n", 0, at) + 1 : at]


# Where a grammar itself misreads real code, each shown by the language's
# own compiler: the cause, and whether the first byte `at` at which the views
# part from the grammar is one of its places.
GRAMMAR_FAULTS = {
    "swift": [
        # Swift's compiler reads "#endif // os(macOS)" as a directive and a comment.
        ("tree-sitter-swift reads a `//` comment after `#if`, `#else` or `#endif` as the "
         "directive's", lambda src, at: line_before(src, at).lstrip().startswith(
             (b"#if", b"#else", b"#elseif", b"#endif")) and b"//" in line_before(src, at + 2)),
    ],
    "scala": [
        # scalac ends an operator before "/*": "???/*?*/" is "???" and a comment.
        ("tree-sitter-scala reads `/*` right after an operator's characters as the operator's",
         lambda src, at: src[at : at + 2] == b"/*" and src[at - 1 : at] != b""
         and src[at - 1 : at] in b"!#%&*+-:<=>?@\\^|~"),
        # scalac opens a nested comment at the "/*" of "//*" inside a comment
        # (its own test run/t7300 prints 2 for "/*//*/ val x = 1 */*/ val x = 2").
        ("tree-sitter-scala opens no nested comment at the `/*` of a `//*` inside a comment",
         lambda src, at: b"//*" in line_before(src, at)),
    ],
}
# sqlparse reads MySQL's dialect in part, and PostgreSQL's scripts hold
# psql's commands, which PostgreSQL's documentation describes: each place
# where it reads them apart from PostgreSQL, unless the place is also one of
# the rows' own limit (a tag inside another's quote), counted as that.
GRAMMAR_FAULTS["sql"] = [
    # PostgreSQL's hstore and intarray define the operators "#", "#<#", "#<=#".
    ("sqlparse reads `#`, an operator of PostgreSQL's, as MySQL's comment",
     lambda src, at: src[at : at + 1] == b"#" and not other_tag_inside(src, at)),
    # In E'\\' the two backslashes are one, and the quote after them ends it.
    ("sqlparse reads the second backslash and the quote of `E'\\\\'` as an escaped quote",
     lambda src, at: b"E'\\\\'" in src[:at] and not other_tag_inside(src, at)),
    # psql's "\echo" prints the rest of its line, quotes and all.
    ("sqlparse reads a quote in psql's `\\echo` line as a name's, past the line's end",
     lambda src, at: re.search(rb'(?m)^\\echo [^\n]*"', src[:at]) is not None
     and not other_tag_inside(src, at)),
]
# CMake has no strings in single quotes: `message('a  b')` prints "'ab'".
GRAMMAR_FAULTS["cmake"] = [
    ("cmake-format's lexer reads `'...'` as a quoted argument",
     lambda src, at: src.rfind(b"'", 0, at) > src.rfind(b"\n", 0, at)),
]
grammar_faults_found = {}


def open_heredoc(src, at):
    """Whether a heredoc opened before `at` has not reached the line of its
    own name by then (its text holding a line of another name, where the
    rows, which do not remember the name, end it)."""
    import re
    for match in re.finditer(rb"<<-?[ \t]*['\"]?([A-Za-z_][A-Za-z0-9_]*)", src[:at]):
        end = re.compile(rb"^\t*" + re.escape(match[1]) + rb"\r?$", re.M).search(src, match.end())
        if end is None or end.start() > at:
            return True
    return False


# Where the rows part from the oracle by a limit documented in the table of
# languages: the cause, and whether the first byte at which they part is one
# of its places.
DOCUMENTED_LIMITS = {
    "shell": [
        ("a heredoc's text holds a line that is a name alone (another heredoc's), which ends it",
         open_heredoc),
        ("a comment inside the `$(...)` of a string in double quotes, which is the string's text",
         lambda src, at: src.rfind(b'"$(', 0, at) > src.rfind(b')"', 0, at)),
    ],
}
def other_tag_inside(src, at):
    """Whether `at` stands, as PostgreSQL reads the dollar quotes before it,
    in the text of one of a tag that holds another tag's "$tag$" before
    `at`, which closes it in the rows, that do not remember tags."""
    tag, nested = None, False
    for match in re.finditer(rb"\$([A-Za-z_][A-Za-z0-9_]*)?\$", src[:at]):
        if tag is None:
            tag, nested = match[0], False
        elif match[0] == tag:
            tag = None
        elif tag != b"$$":
            nested = True
    return tag is not None and nested


DOCUMENTED_LIMITS["sql"] = [
    ("a dollar quote of a tag holds another tag, which closes it", other_tag_inside),
]


def legacy_quote(src, at):
    """Whether `at` stands in an unquoted argument that holds a quote
    (`-Da="b c"`), which the rows read as opening a quoted one."""
    from cmakelang import lex
    start = 0
    for token in lex.tokenize(src.decode()):
        end = start + len(token.content.encode())
        if start <= at < end:
            return token.type == lex.TokenType.UNQUOTED_LITERAL and '"' in token.content
        start = end
    return False


def high_bracket(src, at):
    """Whether `at` is a "]" or "=" after the opening of a bracket argument
    of level 2 or more, whose closing brackets the rows keep where code or
    strings are."""
    opened = list(re.finditer(rb"\[(=*)\[", src[:at]))
    return src[at : at + 1] in (b"]", b"=") and bool(opened) and len(opened[-1][1]) >= 2


DOCUMENTED_LIMITS["cmake"] = [
    ("a quote inside an unquoted argument, read as opening a quoted one", legacy_quote),
    ("a bracket of level 2 or more, whose `]` and `=` are kept where code or strings are",
     high_bracket),
]
limits_found = {}


def report_difference(reports, f, src, views, comments, language, strings=(), raw=()):
    """Adds to `reports` where the views that the judge of `language` reads
    part from `comments`, the comments' spans, and `strings` and `raw`, the
    literals' interiors, with escapes (whose backslashes code keeps) and
    without; where no literals are given they are not told from code, which
    the default and comments views keep or blank alike. A place where the
    grammar is known to misread the language is counted apart."""
    expected = every_view_expected(src, comments, list(strings), backslashes=True, raw=raw)
    first = first_view_difference(views, expected, JUDGED_VIEWS[language])
    if first is not None:
        name, at = first
        for causes, counted in ((GRAMMAR_FAULTS, grammar_faults_found),
                                (DOCUMENTED_LIMITS, limits_found)):
            for cause, found in causes.get(language, []):
                if found(src, at):
                    counted.setdefault(cause, []).append(f)
                    return
        reports.append(f"{f}: {name} view, byte {at}: {src[max(0, at - 30) : at + 30]!r}")


def judge_tree_sitter(language, cblank99, files, helper):
    runtime, grammar = helper.split(",")
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tree_sitter_spans.mjs")
    return judge_comment_spans(language, cblank99, files, ["node", script, runtime, grammar])


def judge_toml(cblank99, files, helper):
    """tree-sitter's comments, and tomllib: the default view of each file
    that it reads must give the file's values."""
    import tomllib
    reports = judge_tree_sitter("toml", cblank99, files, helper)
    for f, blanked in zip(files, run_views(cblank99, "toml", files, "code,strings")):
        try:
            value = tomllib.loads(open(f, "rb").read().decode())
        except (UnicodeDecodeError, tomllib.TOMLDecodeError):
            continue
        if blanked is None or tomllib.loads(blanked.decode()) != value:
            reports.append(f"{f}: the default view gives other values")
    return reports


def yaml_events(data, block_ends=True):
    """PyYAML's events of a YAML text, each its kind and what it holds but
    its place, or without the blanks and line feeds that end each block
    scalar; None where it cannot read the text."""
    import yaml
    try:
        events = []
        for event in yaml.parse(data.decode(), Loader=yaml.SafeLoader):
            value = getattr(event, "value", None)
            if not block_ends and getattr(event, "style", None) in ("|", ">"):
                value = value.rstrip(" \n")
            events.append((type(event).__name__, value, getattr(event, "style", None),
                           getattr(event, "anchor", None), getattr(event, "tag", None)))
        return events
    except (UnicodeDecodeError, yaml.YAMLError):
        return None


def judge_yaml(cblank99, files, helper):
    """tree-sitter's comments, and PyYAML: the default view of each file
    that it reads must give the file's events. A comment right after a
    block scalar, indented less than its text, is blanked to a line of
    blanks, which the scalar takes as its own where there are more of them
    than its indentation; a file whose events differ only so is counted
    apart."""
    reports = judge_tree_sitter("yaml", cblank99, files, helper)
    for f, blanked in zip(files, run_views(cblank99, "yaml", files, "code,strings")):
        src = open(f, "rb").read()
        events = yaml_events(src)
        if events is None or (blanked is not None and yaml_events(blanked) == events):
            continue
        if blanked is not None and yaml_events(blanked, False) == yaml_events(src, False):
            limits_found.setdefault("a comment blanked after a block scalar is blanks that the scalar takes",
                                    []).append(f)
        else:
            reports.append(f"{f}: the default view gives other events")
    return reports


def luac_listing(data):
    """luac's listing of a chunk, or None where it refuses it."""
    run = subprocess.run(["luac5.4", "-l", "-l", "-p", "-"], input=data, capture_output=True)
    # the addresses of its functions differ from run to run
    return re.sub(rb"0x[0-9a-f]+", b"0x", run.stdout) if run.returncode == 0 else None


def judge_lua(cblank99, files, helper):
    """tree-sitter's comments, and luac: the default view of each file that
    it compiles must give the same listing, line numbers and constants."""
    reports = judge_tree_sitter("lua", cblank99, files, helper)
    compiled = 0
    for f, blanked in zip(files, run_views(cblank99, "lua", files, "code,strings")):
        listing = luac_listing(open(f, "rb").read())
        if listing is None:
            continue
        compiled += 1
        if blanked is None or luac_listing(blanked) != listing:
            reports.append(f"{f}: the default view compiles to another listing")
    print(f"lua: luac5.4 compiled {compiled} files, and refused {len(files) - compiled}")
    return reports


def expat_reading(data):
    """What expat reads in an XML text: its comments' byte spans, and its
    elements, each a name and its attributes in order; None where it finds
    an error."""
    import xml.parsers.expat
    parser = xml.parsers.expat.ParserCreate()
    parser.ordered_attributes = True
    comments, elements = [], []
    def comment(_):
        start = parser.CurrentByteIndex
        comments.append((start, data.index(b"-->", start + 4) + 3))
    parser.CommentHandler = comment
    parser.StartElementHandler = lambda name, attributes: elements.append((name, attributes))
    # a default handler leaves internal entities unexpanded, so that the
    # elements of an entity's value, blanked in the code view, are not read
    parser.DefaultHandler = lambda _: None
    try:
        parser.Parse(data, True)
    except xml.parsers.expat.ExpatError:
        return None
    return comments, elements


def judge_xml(cblank99, files, _helper):
    """expat: the default and comments views must keep exactly the bytes of
    the comments that it finds; the default view must give the same
    elements and attributes, and the code view the same elements with each
    attribute's value blank."""
    reports = []
    for f, views in zip(files, all_views(cblank99, "xml", files)):
        src = open(f, "rb").read()
        reading = expat_reading(src)
        if reading is None or b"\0" in src:
            reports.append(f"{f}: the oracle finds an error, not judged")
            continue
        if any(view is None for view in views.values()):
            reports.append(f"{f}: cblank99 failed on it")
            continue
        comments, elements = reading
        report_difference(reports, f, src, views, comments, "xml")
        kept = expat_reading(views["code,strings"])
        if kept is None or kept[1] != elements:
            reports.append(f"{f}: the default view gives other elements or attributes")
        blanked = expat_reading(views["code"])
        if blanked is None or [(name, attributes[::2]) for name, attributes in blanked[1]] != \
                [(name, attributes[::2]) for name, attributes in elements] or \
                any(value.strip(" ") for _, attributes in blanked[1] for value in attributes[1::2]):
            reports.append(f"{f}: the code view does not blank exactly the attributes' values")
    return reports


def html_comments(data):
    """The byte spans of the comments that Python's html.parser finds in an
    HTML text, each from its "<!--" to its first "-->"; a text that is not
    UTF-8 is read as Latin-1, a character a byte."""
    from html.parser import HTMLParser
    try:
        text, encoding = data.decode(), "utf-8"
    except UnicodeDecodeError:
        text, encoding = data.decode("latin-1"), "latin-1"
    text_lines = text.splitlines(keepends=True)
    lines = [0]
    for line in text_lines:
        lines.append(lines[-1] + len(line.encode(encoding)))
    starts = []

    class Comments(HTMLParser):
        def handle_comment(self, _):
            row, column = self.getpos()
            starts.append(lines[row - 1] + len(text_lines[row - 1][:column].encode(encoding)))

    parser = Comments(convert_charrefs=True)
    parser.feed(text)
    parser.close()
    spans = []
    for start in starts:
        end = data.find(b"-->", start + 4)
        spans.append((start, len(data) if end < 0 else end + 3))
    return spans


def judge_by_spans(language, cblank99, files, comments_of):
    """The views of each file that JUDGED_VIEWS names against the byte spans
    of the comments that `comments_of` finds in its bytes (None where it
    cannot read them), or of the comments and the literals' interiors, where
    it gives both; causes counted apart as report_difference counts them."""
    reports = []
    for f, views in zip(files, all_views(cblank99, language, files)):
        src = open(f, "rb").read()
        comments = comments_of(src)
        if comments is None or b"\0" in src:
            why = "a NUL byte" if b"\0" in src else "not UTF-8"
            reports.append(f"{f}: {why}, not judged")
            continue
        if any(view is None for view in views.values()):
            reports.append(f"{f}: cblank99 failed on it")
            continue
        strings, raw = (), ()
        if isinstance(comments, tuple):
            comments, strings, raw = comments
        report_difference(reports, f, src, views, comments, language, strings, raw)
    return reports


def judge_html(cblank99, files, _helper):
    """html.parser: the default and comments views must keep exactly the
    bytes of the comments that it finds."""
    return judge_by_spans("html", cblank99, files, html_comments)


def sqlparse_comments(data):
    """The byte spans of the comments that sqlparse's lexer finds in a SQL
    text; None where it is not UTF-8."""
    import sqlparse
    from sqlparse import tokens
    try:
        text = data.decode()
    except UnicodeDecodeError:
        return None
    spans, at = [], 0
    for kind, value in sqlparse.lexer.tokenize(text):
        end = at + len(value.encode())
        if kind in tokens.Comment:
            # a line comment's token holds its line feed, which the views keep
            spans.append((at, end - 1 if value.endswith("\n") else end))
        at = end
    return spans


def judge_sql(cblank99, files, _helper):
    """sqlparse: the default and comments views must keep exactly the bytes
    of the comments that it finds, but where it reads a dialect other than
    PostgreSQL's (GRAMMAR_FAULTS["sql"])."""
    return judge_by_spans("sql", cblank99, files, sqlparse_comments)


def cmakelang_spans(data):
    """The byte spans of the comments, line and bracket, that cmake-format's
    lexer finds in a CMake text, and of its quoted and bracket arguments'
    interiors; None where it is not UTF-8."""
    from cmakelang import lex
    try:
        text = data.decode()
    except UnicodeDecodeError:
        return None
    comments, strings, raw, at = [], [], [], 0
    for token in lex.tokenize(text):
        value = token.content.encode()
        end = at + len(value)
        if token.type in (lex.TokenType.COMMENT, lex.TokenType.BRACKET_COMMENT):
            comments.append((at, end))
        elif token.type == lex.TokenType.QUOTED_LITERAL:
            strings.append((at + 1, end - 1))
        elif token.type == lex.TokenType.BRACKET_ARGUMENT:
            bracket = value.index(b"[", 1) + 1  # "[", its "=" and "["
            raw.append((at + bracket, end - bracket))
        at = end
    return comments, strings, raw


def judge_cmake(cblank99, files, _helper):
    """cmake-format's lexer: every view must keep exactly the bytes of the
    comments and of the arguments' interiors that it finds."""
    return judge_by_spans("cmake", cblank99, files, cmakelang_spans)


def make_database(text, name, folder):
    """GNU make's database after reading `text` as the makefile `name`
    (run in `folder`, so that what it includes is found), with no recipe run
    and no rule or variable built in: its lines, each run of blanks one
    space, as a comment blanked leaves more of them in a value, and the
    lines that tell the time left out; None where it prints none."""
    with open(name, "wb") as f:
        f.write(text)
    run = subprocess.run(["make", "-p", "-q", "-r", "-R", "--no-print-directory", "-f", name],
                         cwd=folder, capture_output=True, timeout=60,
                         env={"PATH": "/usr/bin:/bin", "LC_ALL": "C"})
    lines = [re.sub(rb"[ \t]+", b" ", line).rstrip() for line in run.stdout.split(b"\n")
             if not line.startswith((b"# Make data base, printed on", b"# Finished Make data base on",
                                     b"#  Last modified"))]
    return lines if any(lines) else None


def judge_make(cblank99, files, _helper):
    """GNU make itself: the makefile and its default view, in which each "#"
    that the rows read as code (and no backslash escapes) is made a byte of
    no meaning to make, must give make the same database, that byte read as
    "#". A comment that the rows miss then shows as the text after a "#"
    that make now reads; code that they blank, as the text lost."""
    reports = []
    folder = tempfile.mkdtemp(prefix="judge_make_")
    name = os.path.join(folder, "Makefile")
    for f, blanked in zip(files, run_views(cblank99, "make", files, "code,strings")):
        src = open(f, "rb").read()
        if blanked is None:
            reports.append(f"{f}: cblank99 failed on it")
            continue
        # Each "#" of code that no backslash escapes marked, but those of a
        # "define"'s text, which "$(eval)" may read as a makefile.
        defined = [range(m.start(), m.end()) for m in
                   re.finditer(rb"(?ms)^[ \t]*define\b.*?^[ \t]*endef\b", src)]
        marked = bytearray(blanked)
        for hash_sign in re.finditer(rb"#", blanked):
            at = hash_sign.start()
            if (at == 0 or src[at - 1] != 0x5C) and not any(at in text for text in defined):
                marked[at] = 0x01
        here = os.path.dirname(os.path.abspath(f))
        expected = make_database(src, name, here)
        got = make_database(bytes(marked), name, here)
        got = got and [line.replace(b"\x01", b"#") for line in got]
        # a makefile that reads the time or the like gives another database each time
        if expected is None or b"\x01" in src or (got != expected and expected != make_database(src, name, here)):
            reports.append(f"{f}: make gives no database, or not the same twice, not judged")
            continue
        if got != expected:
            at = next((i for i, (a, b) in enumerate(zip(got or [], expected)) if a != b), None)
            shown = expected[at] if at is not None else b"(the database's length)"
            reports.append(f"{f}: make reads the default view apart: {shown[:80]!r}")
    return reports


KOTLIN_CLASSES = "/usr/share/java/kotlin-compiler.jar:/usr/share/java/libtrove-intellij.jar"


def judge_php(cblank99, files, helper):
    return judge_comment_spans("php", cblank99, files, ["php", helper])


def judge_kotlin(cblank99, files, helper):
    return judge_comment_spans("kotlin", cblank99, files, ["java", "-cp", KOTLIN_CLASSES, helper])


def judge_comment_spans(language, cblank99, files, helper):
    """The default and comments views of each file against the comments that
    the command `helper` finds in it, a line of JSON a file, in UTF-16 code
    units; a file in which it finds an error is not judged."""
    records = helper_records(helper, files)
    reports = []
    for f, views in zip(files, all_views(cblank99, language, files)):
        src = open(f, "rb").read()
        record = records[f]
        # Offsets in bytes where the helper says so, and else in UTF-16 code units.
        offsets = list(range(len(src) + 1)) if record.get("bytes") else utf16_offsets(src)
        if record["errors"] or offsets is None or b"\0" in src:
            why = "not UTF-8" if offsets is None else "the oracle finds an error" if record["errors"] else "a NUL byte"
            reports.append(f"{f}: {why}, not judged")
            continue
        if any(view is None for view in views.values()):
            reports.append(f"{f}: cblank99 failed on it")
            continue
        report_difference(reports, f, src, views, [(offsets[a], offsets[b]) for a, b in record["comments"]],
                          language, raw=[(offsets[a], offsets[b]) for a, b in record.get("raw", [])])
    return reports


KEYWORDS = {b"return", b"typeof", b"case", b"in", b"of", b"void", b"yield", b"await", b"delete",
            b"throw", b"new", b"else", b"do", b"instanceof", b"export", b"default"}


def javascript_cause(src, at, record):
    """Why the views part from TypeScript's reading at byte `at`: one of the
    documented limits, or "other". Where the rows and TypeScript read a "/"
    apart, the cause is what stands before that "/"."""
    if record["jsx"]:
        return "JSX text holding a quote or a comment's mark"
    # Inside a template that holds ${...}, or just past its end.
    for start, end in record["strings"]:
        if (src[start - 1 : start] == b"`" and b"${" in src[start:end] and start <= at
                and not src[end + 1 : at].strip()):
            return ("a template's ${...} holding a brace or backquote inside a literal or comment "
                    "of its own, or a template three deep")
    line = src.rfind(b"\n", 0, at) + 1
    regexes = [r for r in record["regexes"] if line <= r <= at]
    if regexes:  # TypeScript read a regular expression the rows did not
        before = src[: regexes[-1]].rstrip()
    else:  # the rows read one where TypeScript read a division
        inside = bytearray(len(src))
        for start, end in record["strings"] + record["comments"]:
            inside[start - 1 : end + 1] = b"\1" * (end + 1 - max(start - 1, 0))
        slashes = [i for i in range(line, at + 1) if src[i] == 0x2F and not inside[i]]
        if not slashes:
            return "other"
        before = src[: slashes[0]].rstrip()
    if not before:
        return "other"
    last = before[-1:]
    if last.isalpha() or last in b"_$":
        word = before[len(before.rstrip(b"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_$")) :]
        return "a keyword before a regular expression" if word in KEYWORDS else "other"
    if last.isdigit() or last == b".":
        return "a number after an operator, before a division"
    if last in b"{}|":
        return "`{`, `}` or `|` before a `/`"
    if last == b")":
        return "`)` before a regular expression"
    if last == b"!":
        return "TypeScript's non-null `!` before a division"
    if last[0] >= 0x80:
        return "a name not in ASCII before a division"
    return "other"


def judge_dockerfile(cblank99, files, helper):
    """dockerfile-ast: the default and comments views must keep exactly the
    bytes of the comments and directives that it finds."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dockerfile_spans.js")
    return judge_comment_spans("dockerfile", cblank99, files, ["node", script, helper])


def judge_javascript(cblank99, files, helper):
    records = helper_records(["node", helper], files)
    reports, causes = [], {}
    for f, views in zip(files, all_views(cblank99, "javascript", files)):
        record = records[f]
        src = open(f, "rb").read()
        failed = any(view is None for view in views.values())
        if "unreadable" in record or (b"\0" in src and failed):
            reports.append(f"{f}: {record.get('unreadable', 'a NUL byte')}, not judged")
            continue
        if failed:
            reports.append(f"{f}: cblank99 failed on it")
            continue
        # The first byte at which any view parts from TypeScript's reading.
        first = first_view_difference(views, every_view_expected(src, record["comments"],
                                                                 record["strings"],
                                                                 backslashes=True))
        if first is not None:
            name, at = first
            cause = javascript_cause(src, at, record)
            causes.setdefault(cause, []).append(f)
            if cause == "other":
                reports.append(f"{f}: {name} view, byte {at}: {src[max(0, at - 40) : at + 30]!r}")
    for cause, found in sorted(causes.items(), key=lambda c: -len(c[1])):
        print(f"  {len(found)} files: {cause}")
    return reports


def main():
    args = sys.argv[1:]
    helper = None
    if len(args) >= 4 and args[2] == "--helper":
        helper = args[3]
        del args[2:4]
    if len(args) < 2:
        sys.exit(__doc__)
    language, cblank99, files = args[0], args[1], args[2:]
    if files == ["-"]:  # the names one a line on standard input, for more than a command holds
        files = sys.stdin.read().splitlines()
    files = sorted(files)
    judge = {"go": judge_go, "css": judge_css, "json5": judge_json5, "protobuf": judge_protobuf,
             "python": judge_python, "javascript": judge_javascript, "java": judge_java, "rust": judge_rust,
             "csharp": lambda *a: judge_tree_sitter("csharp", *a), "kotlin": judge_kotlin,
             "php": judge_php, "swift": lambda *a: judge_tree_sitter("swift", *a),
             "scala": lambda *a: judge_tree_sitter("scala", *a),
             "dart": lambda *a: judge_tree_sitter("dart", *a),
             "shell": lambda *a: judge_tree_sitter("shell", *a),
             "toml": judge_toml, "lua": judge_lua, "xml": judge_xml,
             "html": judge_html, "sql": judge_sql, "cmake": judge_cmake, "make": judge_make,
             "dockerfile": judge_dockerfile, "yaml": judge_yaml}[language]
    reports = judge(cblank99, files, helper)
    not_judged = [r for r in reports if r.endswith("not judged")]
    differences = [r for r in reports if not r.endswith("not judged")]
    print(f"{language}: {len(files) - len(not_judged)} files judged, {len(not_judged)} not judged, "
          f"{len(differences)} differences")
    for cause, found in sorted(grammar_faults_found.items(), key=lambda c: -len(c[1])):
        print(f"  {len(found)} files differ where the grammar misreads the language: {cause}")
    for cause, found in sorted(limits_found.items(), key=lambda c: -len(c[1])):
        print(f"  {len(found)} files differ by a documented limit: {cause}")
    for report in (differences + not_judged)[:10]:
        print("  " + report)
    sys.exit(1 if differences else 0)


if __name__ == "__main__":
    main()
