"""python -m cblank against cblank99: the same output and status for the
same arguments, on files of every language, standard input and failures,
and the same messages but for the program's name."""
import os
import subprocess
import sys

import pytest

from test_cblank import VIEWS
from test_cblank import command_line as named_command_line


def command_line():
    return os.path.abspath(named_command_line())

FILES = {
    "a.c": b'int a; /* one */ // two\nchar *s = "/* kept */";\n',
    "b.py": b"x = 1  /* a */  # b\ns = '''# no\n''' # yes\n",
    "c.go": b"s := `/* raw */` // c\n",
    "d.js": b"x = a / b // c\ny = /[/*]/ /* d */\n",
    "tool": b"#!/usr/bin/env python3\nx = 1 # c /* d */\n",
    "node": b"#!node\nx = `/*a*/` // b\n",
    "other": b"#!/usr/bin/perl\nx /* a */ # b\n",
    "fetch.sh": b"curl http://x/a#b # fetch\n",
    "with nul.c": b"a/\0b /* c */",
    "utf16.c": b"\xff\xfe/\0*\0",
    "held.c": b"x /",
    "empty.c": b"",
    "star.css": b"a{b:url(//x)} /*c*/",
    "notes.md": b"# Notes /* a */ x\n",
}


@pytest.fixture(scope="module")
def tree(tmp_path_factory):
    root = tmp_path_factory.mktemp("command")
    for name, text in FILES.items():
        (root / name).write_bytes(text)
    (root / "folder").mkdir()
    (root / "folder" / "sub").mkdir()
    (root / "folder" / ".git").mkdir()
    (root / "folder" / "sub" / "m.go").write_bytes(b"s := `/*x*/` // c\n")
    (root / "folder" / ".git" / "HEAD.c").write_bytes(b"/* not read */")
    (root / "folder" / "readme").write_bytes(b"no language /* x */\n")
    return root


def run_both(args, cwd, data=b""):
    python = subprocess.run([sys.executable, "-m", "cblank", *args], input=data, cwd=cwd,
                            capture_output=True, env=dict(os.environ))
    native = subprocess.run([command_line(), *args], input=data, cwd=cwd, capture_output=True)
    return python, native


ARGS = [[name] for name in FILES] + [
    [f"--keep={keep}", *FILES] for keep in VIEWS] + [
    ["--comments-only", "a.c"], ["--blank-literals", "b.py"], ["-l", "py", "tool", "a.c"],
    ["--language=Go", "c.go", "-", "a.c"], ["-lJS", "d.js"], ["-l", "go", "-l", "golang", "c.go"],
    ["missing", "a.c"], ["folder", "a.c"], ["with nul.c", "a.c"], ["--", "-"],
    ["--list-languages"], ["--kee=comments", "a.c"], ["-l", "c", "notes.md"], ["-r", "notes.md", "a.c"],
    # Usage errors
    ["--keep=prose", "a.c"], ["--keep=", "a.c"], ["--keep=code", "--comments-only"],
    ["-l", "cobol"], ["-l", "go", "-l", "py"], ["-l"], ["-o"], ["--bogus"], ["-x"],
    ["--help=1"], ["--comments-only=1"], ["--engine=diesel", "a.c"], ["--engine"],
    # Each engine, and each input named with its language and engine.
    ["--engine=interpreter", *FILES], ["--engine=compiled", "b.py"], ["-v", "tool", "a.c", "-"],
    ["--verbose", "--engine=interpreter", "-l", "js", "a.c"],
    # Folders: walked, in order, each file in its language or skipped.
    ["-r", "."], ["-r", "-v", "-j2", "."], ["-r", "-j1", "folder", "a.c"], ["-d", "out", "folder"],
    ["-r", "-v", "-d", "out", "--keep=comments", "."], ["-j0", "-r", "."], ["-d", "o", "-o", "p"],
]


@pytest.mark.parametrize("args", ARGS, ids=" ".join)
def test_the_module_is_the_command_line(args, tree):
    python, native = run_both(args, tree, data=b"x /* in */ # y\n")
    assert python.returncode == native.returncode, python.stderr
    assert python.stdout == native.stdout
    assert python.stderr == native.stderr.replace(b"cblank99", b"cblank")


def test_the_output_file_is_written_and_never_an_input(tree):
    for program in ([sys.executable, "-m", "cblank"], [command_line()]):
        out = tree / "out.txt"
        run = subprocess.run([*program, "-o", "out.txt", "a.c", "tool"], cwd=tree)
        assert run.returncode == 0
        assert out.read_bytes() == subprocess.run([command_line(), "a.c", "tool"], cwd=tree,
                                                  capture_output=True).stdout
        kept = (tree / "a.c").read_bytes()
        run = subprocess.run([*program, "-o", "a.c", "a.c"], cwd=tree, capture_output=True)
        assert run.returncode == 1 and b"a.c: is also the output; nothing was written" in run.stderr
        assert (tree / "a.c").read_bytes() == kept
        run = subprocess.run([*program, "-o", "no/such/dir", "a.c"], cwd=tree, capture_output=True)
        assert run.returncode == 1 and b"no/such/dir: No such file or directory" in run.stderr


def test_help_and_version_name_the_module():
    run = subprocess.run([sys.executable, "-m", "cblank", "--help"], capture_output=True)
    assert run.returncode == 0 and run.stdout.startswith(b"Usage: python -m cblank [OPTION]")
    native = subprocess.run([command_line(), "--help"], capture_output=True).stdout
    # The options' lines are cblank99's.
    assert native[native.index(b"      --keep"):native.index(b"Give --")] == \
        run.stdout[run.stdout.index(b"      --keep"):run.stdout.index(b"Give --")]
    version = subprocess.run([sys.executable, "-m", "cblank", "--version"], capture_output=True)
    import cblank
    assert version.stdout == f"cblank {cblank.__version__}\n".encode()


@pytest.mark.skipif(not os.path.exists("/dev/full"), reason="no /dev/full here")
def test_a_failed_write_is_named_and_the_status_is_1(tree):
    for args in (["a.c"], ["-o", "/dev/full", "a.c"]):
        with open("/dev/full", "wb") as full:
            python = subprocess.run([sys.executable, "-m", "cblank", *args], cwd=tree, stdout=full,
                                    stderr=subprocess.PIPE)
            native = subprocess.run([command_line(), *args], cwd=tree, stdout=full,
                                    stderr=subprocess.PIPE)
        assert python.returncode == native.returncode == 1
        assert python.stderr == native.stderr.replace(b"cblank99", b"cblank")
