"""The Python module against the command line: the same bytes for every
view, a str's offsets in code points, every error, chunks of any size, and
threads. CBLANK99 names the command line to compare with; without it, the
first of build/release/cblank99 and build/test/cblank99 in this tree, then
cblank99 on PATH. The module is whichever `import cblank` finds."""
import ast
import doctest
import inspect
import os
import pydoc
import random
import re
import shutil
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import pytest

import cblank

VIEWS = ["code,strings", "comments", "code", "strings", "comments,strings", "code,comments",
         "code,comments,strings"]


def command_line():
    tree = Path(__file__).resolve().parents[2]
    built = [tree / "build" / preset / "cblank99" for preset in ("release", "test")]
    program = os.environ.get("CBLANK99") or next((str(p) for p in built if p.exists()), None) \
        or shutil.which("cblank99")
    if not program:
        pytest.fail("no cblank99 to compare with: build it, or set CBLANK99")
    return program


def run_command_line(args, data=b""):
    return subprocess.run([command_line(), *args], input=data, capture_output=True)


def random_text(rng, size):
    # The bytes the rows react to, weighted so that comments and literals open
    # and close often; no NUL byte, which the tests of errors take.
    groups = [(120, b"/"), (100, b"*"), (50, b"'"), (50, b'"'), (50, b"\\"), (40, b"\n"),
              (15, b"\r"), (15, b"\t"), (10, bytes(range(1, 32))), (20, bytes(range(0x80, 0x100))),
              (80, b"abcxyz_;(){}=+-"), (40, b" "), (20, b"|{}~.0123456789")]
    weights = [w for w, _ in groups]
    picks = rng.choices([g for _, g in groups], weights, k=size)
    return bytes(rng.choice(g) for g in picks)


@pytest.fixture(scope="module")
def random_texts():
    rng = random.Random(20261225)
    texts = [random_text(rng, rng.randrange(0, 300)) for _ in range(400)]
    # A first byte of FF or FE that begins no UTF-16 mark is blanked as any other.
    return [t for t in texts if t[:2] not in (b"\xff\xfe", b"\xfe\xff")]


HAND_TEXTS = [b"a/*b*/c", b"x//y\nz", b'"/*"/*c*/', b"'/*'//c", b"a/", b"/", b"", b"/'/*'*/",
              b"//a\\\nb\nc", b'"a\\"b" /**/ x', b"/*\xc3\xa9*/\xc3\xa9", b"\xff/*x*/"]


@pytest.mark.parametrize("keep", VIEWS)
def test_bytes_are_the_command_lines(keep, random_texts, tmp_path):
    texts = HAND_TEXTS + random_texts
    # One run over every text as a file of its own, each blanked from the start.
    names = []
    for i, text in enumerate(texts):
        names.append(tmp_path / f"{i}.c")
        names[-1].write_bytes(text)
    result = run_command_line([f"--keep={keep}", *map(str, names)])
    assert result.returncode == 0, result.stderr
    expected, at = [], 0
    for text in texts:
        expected.append(result.stdout[at:at + len(text)])
        at += len(text)
    assert at == len(result.stdout)
    for text, out in zip(texts, expected):
        assert cblank.blank(text, keep=keep) == out, text
        assert cblank.blank(text, keep=keep.split(",")) == out, text


@pytest.mark.parametrize("keep", VIEWS)
def test_a_large_text_is_the_command_lines(keep):
    text = random_text(random.Random(7), 1 << 20)  # past the size that releases the GIL
    assert cblank.blank(text, keep=keep) == run_command_line([f"--keep={keep}"], text).stdout


# Each character blanked is one space, whatever its length in UTF-8.
STR_CASES = [
    ("/* é */x", "       x"),
    ("/* 日本 */y = 1;", "        y = 1;"),
    ("/* 😀 */z", "       z"),
    ("a // 😀😀\nb", "a      \nb"),
    ('"日本/*😀*/" /* é */ é', '"日本/*😀*/"         é'),
    ("/*😀*/😀/😀", "     😀/😀"),
    ("é/😀", "é/😀"),
]


@pytest.mark.parametrize("text,expected", STR_CASES)
def test_str_keeps_its_offsets_in_code_points(text, expected):
    out = cblank.blank(text)
    assert out == expected
    assert len(out) == len(text)
    assert [line.__len__() for line in out.split("\n")] == [len(line) for line in text.split("\n")]


def test_str_gives_the_bytes_characters_where_they_are_kept(random_texts):
    # Where a character's bytes come out as they went in, the character is
    # kept; where they were blanked, it is one space.
    # With a character at each end of each UTF-8 length.
    words = ["é", "日本", "😀", "\ud800", "/*", "*/", "//", '"', "'", "\n", "x", " ", "\x7f",
             "\x80", "\u07ff", "\u0800", "\uffff", "\U00010000", "\U0010ffff"]
    # And texts of characters below U+0100 alone, which Python holds a byte each.
    latin1 = [w for w in words if max(w) < "\u0100"] + ["\xff", "\xa0"]
    rng = random.Random(3)
    for n in range(600):
        text = "".join(rng.choice(latin1 if n % 2 else words) for _ in range(rng.randrange(40)))
        for keep in VIEWS:
            out = cblank.blank(text, keep=keep)
            assert len(out) == len(text)
            blanked = cblank.blank(text.encode("utf-8", "surrogatepass"), keep=keep)
            at = 0
            for c, o in zip(text, out):
                n = len(c.encode("utf-8", "surrogatepass"))
                kept = blanked[at:at + n] == c.encode("utf-8", "surrogatepass")
                assert o == (c if kept else " " if n > 1 else blanked[at:at + 1].decode("latin-1")), \
                    (text, keep)
                at += n


def str_from_bytes(text, keep):
    """What blank(text) must give, from blank on its UTF-8: each character
    whose bytes came out as they went in is kept, each other a space, and an
    ASCII one is the byte written."""
    blanked = cblank.blank(text.encode("utf-8", "surrogatepass"), keep=keep)
    out, at = [], 0
    for c in text:
        n = len(c.encode("utf-8", "surrogatepass"))
        kept = blanked[at:at + n] == c.encode("utf-8", "surrogatepass")
        out.append(c if kept else " " if n > 1 else blanked[at:at + 1].decode("latin-1"))
        at += n
    return "".join(out)


@pytest.mark.parametrize("wide", ["\u65e5", "\U0001f600"])
def test_str_held_across_the_blocks_it_is_read_in(wide):
    # A str beyond one byte a character is read 8,192 characters at a time:
    # a "/" held at each place about a block's end, before a comment, a
    # division and a character beyond ASCII, in every view.
    for end in (1 << 13, 2 << 13):
        for at in range(end - 3, end + 3):
            for after in ("*" + wide + "*/x", " y", wide + "z"):
                text = wide + "a" * (at - 1) + "/" + after
                for keep in VIEWS:
                    assert cblank.blank(text, keep=keep) == str_from_bytes(text, keep), (at, after, keep)


def test_str_of_every_size_and_form():
    assert cblank.blank("") == ""
    assert cblank.blank("/") == "/"
    assert cblank.blank("x") == "x"
    assert cblank.blank("/*") == "  "
    assert cblank.blank("\xe9/**/") == "\xe9    "  # one byte a character, beyond ASCII
    out = cblank.blank("/*\xe9*/ab")
    assert out == "     ab" and out.isascii()  # in its smallest form, as Python compares strings
    out = cblank.blank("\x7f/*\xe9*/")
    assert out == "\x7f     " and out.isascii()


@pytest.mark.parametrize("largest", ["\x7f", "\x80", "\xff", "\u0100", "\uffff",
                                     "\U00010000", "\U0010ffff"])
@pytest.mark.parametrize("wider", ["", "\xe9", "\u0101", "\U0001f600"])
def test_a_str_comes_back_in_the_form_of_its_largest_character(largest, wider):
    # Each form's boundary characters as the largest kept, with a wider one
    # blanked in a comment or not there at all; beside them a blanked one.
    text = largest + "a/*" + wider + "*/" + largest
    expected = largest + "a" + " " * (4 + len(wider)) + largest
    out = cblank.blank(text)
    assert out == expected and [ord(c) for c in out] == [ord(c) for c in expected]
    assert max(out) == largest and out.isascii() == largest.isascii()
    assert sys.getsizeof(out) == sys.getsizeof(expected)  # the same, smallest form


@pytest.mark.parametrize("keep,error", [
    ("prose", ValueError), ("", ValueError), ("code,", ValueError), (",code", ValueError),
    ("code,,strings", ValueError), ("Code", ValueError), ("code strings", ValueError),
    ([], ValueError), (["code", "prose"], ValueError), (["code,strings"], ValueError),
    (5, TypeError), ([b"code"], TypeError), (None, TypeError), (b"code", TypeError),
])
def test_a_bad_keep_is_an_error(keep, error):
    with pytest.raises(error):
        cblank.blank("a", keep=keep)
    with pytest.raises(error):
        cblank.Blanker(keep=keep)


@pytest.mark.parametrize("text", [5, None, ["a"], memoryview(b"abcd")[::2],
                                  memoryview(b"abcd").cast("H")])
def test_any_other_type_is_a_type_error(text):
    with pytest.raises(TypeError):
        cblank.blank(text)
    with pytest.raises(TypeError):
        cblank.Blanker().feed(text)


@pytest.mark.parametrize("kind", [bytes, bytearray, memoryview,
                                  lambda t: memoryview(bytearray(t)).cast("b"),
                                  lambda t: __import__("array").array("B", t)])
def test_any_bytes_like_object_gives_the_bytes_of_bytes(kind):
    text = b'a /* b */ "/*" // c\n/'
    expected = cblank.blank(text)
    assert cblank.blank(kind(b"a /* b */")) == b"a        "
    assert type(cblank.blank(kind(text))) is bytes and cblank.blank(kind(text)) == expected
    b = cblank.Blanker()
    assert b.feed(kind(text[:11])) + b.feed(kind(text[11:])) + b.finish() == expected
    large = bytearray(b"x /* y */ " * 10000)  # past the size at which the GIL is released
    assert cblank.blank(large) == cblank.blank(bytes(large))


@pytest.mark.parametrize("text,offset", [
    (b"\0", 0), (b"ab\0c", 2), (b"a/\0*b*/", 2), ("\0", 0), ("é日\0x", 2), ("😀/*😀*/\0", 6),
    ("\u07ff\u0800\uffff\U00010000\0", 4),
])
def test_a_nul_byte_is_a_blank_error_naming_its_offset(text, offset):
    with pytest.raises(cblank.BlankError, match=f"a NUL byte at offset {offset};") as raised:
        cblank.blank(text)
    assert raised.value.offset == offset and isinstance(raised.value, ValueError)
    if isinstance(text, bytes):
        result = run_command_line([], text)
        assert f"a NUL byte at offset {offset};".encode() in result.stderr


def test_a_blanker_gives_the_text_before_a_nul_byte_and_then_raises():
    b = cblank.Blanker()
    assert b.feed(b"a /* x */ b") == b"a         b"
    assert b.feed(b" c\0d") == b" c"
    with pytest.raises(cblank.BlankError, match="offset 13;") as raised:
        b.feed(b"more")
    assert raised.value.offset == 13
    with pytest.raises(cblank.BlankError, match="offset 13;"):
        b.feed(b"more")  # the text is past its end: a feed never takes it
    assert b.finish() == b""  # raised once: finish makes the Blanker new, quietly
    assert b.feed(b"a/") == b"a" and b.finish() == b"/"
    # Where finish is the next call, it raises, and then the Blanker is new.
    assert b.feed(b"x/\0") == b"x/"
    with pytest.raises(cblank.BlankError, match="offset 2;"):
        b.finish()
    assert b.finish() == b"" and b.feed(b"/**/a") == b"    a"


@pytest.mark.parametrize("keep", VIEWS)
def test_a_nul_byte_at_every_offset_of_a_chunk_keeps_the_bytes_before_it(keep):
    # What feed returns up to the NUL byte is what the command line writes.
    base = b"x = '/'; /* c */ a/ \"s\" //d\n/"
    for cut in range(len(base) + 1):
        text = base[:cut] + b"\0" + base[cut:]
        expected = run_command_line([f"--keep={keep}"], text).stdout
        for first in sorted({0, cut // 2, cut}):
            b = cblank.Blanker(keep=keep)
            got = b.feed(text[:first]) + b.feed(text[first:])
            assert got == expected, (text, first)
            with pytest.raises(cblank.BlankError) as raised:
                b.finish()
            assert raised.value.offset == cut


UTF16 = "UTF-16 text, which is not read; save it as UTF-8"


@pytest.mark.parametrize("text", [b"\xff\xfe", b"\xfe\xff/\0*\0", b"\xff\xfea\0"])
def test_a_utf16_mark_is_a_value_error_as_the_command_line_words_it(text):
    with pytest.raises(ValueError, match=UTF16):
        cblank.blank(text)
    assert UTF16.encode() in run_command_line([], text).stderr
    b = cblank.Blanker()
    with pytest.raises(ValueError, match=UTF16):
        b.feed(text[:1])
        b.feed(text[1:])
    with pytest.raises(ValueError, match=UTF16):
        b.feed(b"more")  # the text stays refused until its end
    assert b.finish() == b""
    assert b.feed(b"a/") == b"a" and b.finish() == b"/"


@pytest.mark.parametrize("chunks", [
    [b"\xff", b"\xfe"], [b"\xff", b"", b"\xfe"], [b"\xfe", b"", b"", b"\xffa"],
])
def test_a_utf16_mark_is_seen_across_chunks_and_in_each_new_text(chunks):
    b = cblank.Blanker()
    for first_text in [b"ab", b"\0", b"\xff"]:
        try:
            b.feed(first_text)
            b.finish()
        except cblank.BlankError:
            pass
        with pytest.raises(cblank.BlankError, match=UTF16):
            for chunk in chunks:
                b.feed(chunk)
        assert b.finish() == b""


def test_a_blanker_never_initialised_is_a_runtime_error():
    b = cblank.Blanker.__new__(cblank.Blanker)
    for call in [lambda: b.feed(b"a"), b.finish]:
        with pytest.raises(RuntimeError, match="__init__ was not called"):
            call()


def feed_in_chunks(blanker, text, sizes):
    out, at = [], 0
    for size in sizes:
        out.append(blanker.feed(text[at:at + size]))
        at += size
    out.append(blanker.feed(text[at:]))
    out.append(blanker.finish())
    return b"".join(out)


@pytest.mark.parametrize("keep", VIEWS)
def test_blanker_gives_one_calls_bytes_at_every_split(keep):
    b = cblank.Blanker(keep=keep)
    for text in HAND_TEXTS + [b"\xff", b"\xfe", b"\xff\xff/", b"s/", b"/**//"]:
        whole = cblank.blank(text, keep=keep)
        for cut in range(len(text) + 1):
            for second in range(cut, len(text) + 1):
                assert feed_in_chunks(b, text, [cut, second - cut]) == whole, (text, cut, second)


def test_blanker_in_random_chunks_over_a_large_text():
    rng = random.Random(5)
    text = random_text(rng, 1 << 20)
    for keep in VIEWS:
        sizes = [rng.choice([1, 2, 3, 70, 5000, 100000]) for _ in range(200)]
        assert feed_in_chunks(cblank.Blanker(keep=keep), text, sizes) == cblank.blank(text, keep)


def test_blanker_holds_a_final_slash_until_the_next_byte():
    b = cblank.Blanker()
    assert b.feed(b"a/") == b"a"
    assert b.feed(b"*") == b"  "
    assert b.feed(b"x*/b/") == b"   b"
    assert b.feed(b"x/") == b"/x"
    assert b.finish() == b"/"
    assert b.feed(b"x\0y") == b"x"
    with pytest.raises(ValueError, match="offset 1;"):
        b.finish()


def test_threads_give_the_serial_results():
    rng = random.Random(9)
    texts = [random_text(rng, rng.choice([100, 1 << 17])) for _ in range(64)]
    jobs = [(text, VIEWS[i % len(VIEWS)]) for i, text in enumerate(texts)]
    serial = [cblank.blank(text, keep) for text, keep in jobs]
    with ThreadPoolExecutor(8) as pool:
        assert list(pool.map(lambda job: cblank.blank(*job), jobs)) == serial


def test_the_gil_is_released_while_a_large_text_is_blanked():
    # With the switch interval long, a thread that held the GIL through its
    # blanking would never let the main thread run while it blanked: it only
    # sees `ran` set if the GIL was let go inside blank().
    text = b"x" * (4 << 20)
    ran, seen = threading.Event(), []
    started = threading.Event()

    def worker():
        started.set()
        for _ in range(200):
            cblank.blank(text)
            if ran.is_set():
                seen.append(True)
                return

    interval = sys.getswitchinterval()
    sys.setswitchinterval(100)
    try:
        thread = threading.Thread(target=worker)
        thread.start()
        started.wait()
        ran.set()
        thread.join()
    finally:
        sys.setswitchinterval(interval)
    assert seen == [True]


def test_a_blanker_in_use_by_another_thread_is_refused():
    b = cblank.Blanker()
    text = b"/* x */" * (1 << 20)
    errors = []

    def feed():
        try:
            for _ in range(20):
                b.feed(text)
        except RuntimeError as e:
            errors.append(e)

    threads = [threading.Thread(target=feed) for _ in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    # Whether two feeds met is up to the scheduler; a meeting is refused, not a crash.
    assert all("in use by another thread" in str(e) for e in errors)


@pytest.mark.parametrize("call", ["__init__", "feed", "finish"])
def test_a_blanker_is_not_used_while_another_thread_feeds_it(call):
    # As above, the switch interval keeps the main thread from running but
    # while the feeding thread has let the GIL go, inside feed().
    b = cblank.Blanker()
    text = b"/* x */" * (1 << 20)
    refused, started, stop = [], threading.Event(), threading.Event()
    calls = {"__init__": lambda: b.__init__(keep="code"), "feed": lambda: b.feed(b"a"),
             "finish": b.finish}

    def feed():
        started.set()
        for _ in range(200):
            b.feed(text)
            if stop.is_set():
                return

    interval = sys.getswitchinterval()
    sys.setswitchinterval(100)
    try:
        thread = threading.Thread(target=feed)
        thread.start()
        started.wait()
        try:
            calls[call]()
        except RuntimeError as error:
            refused.append(str(error))
        stop.set()
        thread.join()
    finally:
        sys.setswitchinterval(interval)
    assert refused == ["the Blanker is in use by another thread"]


def test_the_signatures_are_the_real_ones():
    assert str(inspect.signature(cblank.blank)) == \
        "(text, keep='code,strings', language='c', *, engine='compiled')"
    assert str(inspect.signature(cblank.Blanker)) == \
        "(keep='code,strings', language='c', *, engine='compiled')"
    assert str(inspect.signature(cblank.Blanker.feed)) == "(self, data, /)"
    assert str(inspect.signature(cblank.Blanker.finish)) == "(self, /)"
    assert str(inspect.signature(cblank.Blanker.__init__)) == \
        "(self, /, keep='code,strings', language='c', *, engine='compiled')"
    assert str(inspect.signature(cblank.language_of)) == "(path, /, text=None)"
    page = pydoc.plain(pydoc.render_doc(cblank.Blanker))
    assert "__init__(self, /, keep='code,strings', language='c', *, engine='compiled')" in page
    assert "__init__(self, /, *args, **kwargs)" not in page
    # __init__ is the initialiser still: called again, it makes the Blanker anew.
    b = cblank.Blanker()
    b.__init__(keep="comments", language="go")
    assert b.feed(b"s := `/*x*/` /* c */") + b.finish() == b"             /* c */"


def test_the_examples_in_the_docstring():
    assert doctest.testmod(cblank).failed == 0


def test_the_type_hints_name_what_the_module_has():
    stub = Path(cblank.__file__).with_name("__init__.pyi")
    assert stub.exists() and Path(cblank.__file__).with_name("py.typed").exists()
    for name in cblank.__all__:
        assert name in stub.read_text()


LANGUAGE_TEXTS = [b"s := `/* raw */ // x` // c\n", b"r := '/' /* c */", b"a{b:url(//x/y.png)} /*c*/",
                  b"{a: 'x\\\r\n//y', // c\n}", b'm = "a\\\n// c', b"x/*", b"`\n/*", b"/",
                  b"s = '''a\n'' # b''' # c\n", b'"""x""', b"x = a / b // c\ny = /[/*]/ // d"]


@pytest.mark.parametrize("language", ["go", "css", "json5", "protobuf", "python", "javascript",
                                      "typescript", "java", "csharp", "kotlin", "rust", "php",
                                      "swift", "scala", "dart", "shell", "toml", "lua", "xml", "html", "sql", "cmake", "make",
                                      "dockerfile", "yaml"])
@pytest.mark.parametrize("keep", ["code,strings", "comments", "code"])
def test_each_language_is_the_command_lines(language, keep, random_texts):
    rng = random.Random(language)
    # Each language's own delimiters among the random bytes.
    texts = LANGUAGE_TEXTS + [t.replace(b"x", rng.choice([b"`", b"\f", b"'", b"#", b"\"", b"$", b"-", b"[", b"<"])) for t in random_texts[:150]]
    for text in texts:
        result = run_command_line([f"--language={language}", f"--keep={keep}"], text)
        assert result.returncode == 0, result.stderr
        assert cblank.blank(text, keep=keep, language=language) == result.stdout, text
        if text.isascii():
            assert cblank.blank(text.decode(), keep, language) == result.stdout.decode(), text
        blanker = cblank.Blanker(keep=keep, language=language)
        chunks = b"".join(blanker.feed(text[i:i + 3]) for i in range(0, len(text), 3))
        assert chunks + blanker.finish() == result.stdout, text


def test_the_language_is_c_unless_named():
    text = b"s := `/* raw */`"
    assert cblank.blank(text) == cblank.blank(text, language="c") == b"s := `         `"
    assert cblank.blank(text, language="go") == text
    assert cblank.languages == ("c", "go", "css", "json5", "protobuf", "python", "javascript",
                                "typescript", "java", "csharp", "kotlin", "rust", "php", "swift",
                                "scala", "dart", "shell", "toml", "lua", "xml", "html", "sql", "cmake", "make",
                                "dockerfile", "yaml")
    with pytest.raises(ValueError, match="unknown language 'cobol'; the languages are c, go, css, "
                                         "json5, protobuf, python, javascript, typescript, java, "
                                         "csharp, kotlin, rust, php, swift, scala, dart, "
                                         "shell, toml, lua, xml, html, sql, cmake, make, dockerfile, yaml$"):
        cblank.blank(text, language="cobol")
    with pytest.raises(ValueError, match="unknown language"):
        cblank.Blanker(language="Go")
    with pytest.raises(TypeError, match="language must be a str"):
        cblank.blank(text, language=b"go")


@pytest.mark.parametrize("path, language", [
    ("a/b.proto", "protobuf"), ("x.GO", "go"), (Path("s/site.css"), "css"), ("f.json5", "json5"),
    ("a.c", "c"), ("a.json", "c"), ("a.inc", "c"), (".go", "c"), ("dir.go/file", "c"),
    (os.fsdecode(b"caf\xe9.go"), "go"), ("m.py", "python"), ("a.mjs", "javascript"),
    ("a.d.ts", "typescript"), ("c.TSX", "typescript"), ("Main.java", "java"), ("a/B.cs", "csharp"),
    ("s.csx", "csharp"), ("build.gradle.kts", "kotlin"), ("a.kt", "kotlin"), ("lib.rs", "rust"),
    ("index.php", "php"), ("App.swift", "swift"), ("Main.scala", "scala"), ("build.sc", "scala"),
    ("main.dart", "dart"), ("fetch.sh", "shell"), ("Cargo.toml", "toml"), ("a/Cargo.lock", "toml"),
])
def test_language_of_names_a_files_language_by_its_suffix(path, language):
    assert cblank.language_of(path) == language
    assert cblank.language_of(path, text=b"#!/usr/bin/env node\n") == \
        (language if language != "c" or Path(path).suffix.lower() in (".c", ".json") else
         "javascript")


@pytest.mark.parametrize("path, text, language", [
    ("script", b"#!/usr/bin/env python3\n", "python"),
    ("script", "#!/usr/bin/env python3\nx = '\u00e9'", "python"),
    (None, bytearray(b"#!/usr/bin/node\n"), "javascript"),
    (b"tool", memoryview(b"#!node"), "javascript"),
    ("script", b"#python\n/**/x", "c"),
    ("script", b"#!/bin/sh\npython", "shell"),
    ("script", "#!/usr/bin/perl\npython", None),
    ("notes.md", b"#!/usr/bin/env python3\n", None),
    ("a.go", b"#!/usr/bin/env python3\n", "go"),
    ("script", b"", "c"),
    ("script", None, "c"),
    (None, None, "c"),
])
def test_language_of_reads_the_first_line_where_the_name_has_no_suffix(path, text, language):
    assert cblank.language_of(path, text=text) == language
    assert cblank.language_of(path, text) == language


@pytest.mark.parametrize("path", ["notes.md", "Gemfile", "src/a.rb", "a.PL",
                                  Path("logo.png")])
def test_language_of_is_none_for_a_kind_of_file_it_does_not_read(path):
    assert cblank.language_of(path) is None
    assert cblank.language_of(path, text=b"#!/usr/bin/env python3\n") is None


def test_suffixes_of_gives_the_command_lines_list():
    listed = run_command_line(["--list-languages"]).stdout.decode().splitlines()
    assert listed == [f"{l:<12}{' '.join(cblank.suffixes_of(l) + cblank._cblank._file_names_of(l))}"
                      for l in cblank.languages]
    assert cblank.suffixes_of("python") == (".py", ".pyi", ".pyw")
    with pytest.raises(ValueError, match="unknown language"):
        cblank.suffixes_of("py")


@pytest.mark.parametrize("page", ["README.md", "docs/python.md", "python/README.md"])
def test_the_examples_of_the_documents_run_and_show_what_they_give(page, tmp_path, monkeypatch):
    # Each block of Python runs as written, in a folder with the sample; each
    # line whose comment is a literal gives that literal.
    tree = Path(__file__).resolve().parents[2]
    text = (tree / page).read_text(encoding="utf-8")
    blocks = re.findall(r"```python\n(.*?)```", text, flags=re.S)
    assert blocks, page
    (tmp_path / "examples").mkdir()
    shutil.copy(tree / "examples" / "sample.c", tmp_path / "examples")
    monkeypatch.chdir(tmp_path)
    shown = 0
    for block in blocks:
        scope = {}
        exec(block, scope)
        for line in block.splitlines():
            found = re.match(r"(.*\))\s+# (.*)$", line)
            if not found:
                continue
            try:
                literal = ast.literal_eval(found[2])
            except (ValueError, SyntaxError):
                continue  # a comment in words
            assert eval(found[1], scope) == literal, line
            shown += 1
    assert shown > 0, page


@pytest.mark.parametrize("keep", VIEWS)
def test_both_engines_give_the_same_bytes_and_str(keep, random_texts):
    words = ["é", "日本", "😀", "\ud800", "/*", "*/", "//", '"', "'", "\n", "x", " ", "#", "'" * 3,
             "\x80", "\xff", "\U0010ffff"]
    rng = random.Random(8)
    strs = ["".join(rng.choice(words) for _ in range(rng.randrange(60))) for _ in range(200)]
    for language in cblank.languages:
        for text in HAND_TEXTS + random_texts[:100] + strs:
            compiled = cblank.blank(text, keep, language)
            assert cblank.blank(text, keep, language, engine="interpreter") == compiled, text
            assert cblank.blank(text, keep, language, engine="compiled") == compiled, text
        b = cblank.Blanker(keep, language, engine="interpreter")
        text = random_texts[0] * 50
        assert feed_in_chunks(b, text, [17, 100, 3]) == cblank.blank(text, keep, language)


@pytest.mark.parametrize("engine,error", [("Compiled", ValueError), ("", ValueError), (1, TypeError),
                                          (b"compiled", TypeError)])
def test_an_unknown_engine_is_an_error(engine, error):
    with pytest.raises(error):
        cblank.blank("a", engine=engine)
    with pytest.raises(error):
        cblank.Blanker(engine=engine)
