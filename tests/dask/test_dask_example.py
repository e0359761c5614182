"""examples/dask_blank.py on a local cluster: what it writes is cblank99's,
what it cannot blank is named and makes its status 1, its count is of the
files it blanked, and its errors of use are errors. It needs the cblank
module and Dask's distributed in the Python that runs it; CBLANK99 names the
command line to compare with."""
import importlib.util
import os
import shutil
import subprocess
import sys
from pathlib import Path

import distributed
import pytest

TREE = Path(__file__).resolve().parents[2]
EXAMPLE = TREE / "examples" / "dask_blank.py"
CBLANK99 = os.environ.get("CBLANK99") or str(TREE / "build" / "release" / "cblank99")


def run_example(*args):
    return subprocess.run([sys.executable, str(EXAMPLE), *map(str, args)], capture_output=True, text=True)


def cblank99(path, keep="code,strings"):
    return subprocess.run([CBLANK99, f"--keep={keep}", str(path)], capture_output=True, check=True).stdout


@pytest.fixture
def tree(tmp_path):
    source = tmp_path / "in"
    (source / "sub").mkdir(parents=True)
    for name in ["examples/sample.c", "tests/fixtures/settings.jsonc", "tests/judges/go_spans.go",
                 "examples/dask_blank.py"]:
        shutil.copy(TREE / name, source)
    for name in (TREE / "filter").glob("*.h"):
        shutil.copy(name, source / "sub")
    (source / "notes.txt").write_text("not a suffix it takes /* x */\n")
    # Scripts: one by its "#!" line, one of a language it does not read.
    (source / "sub" / "tool").write_text("#!/usr/bin/env python3\ns += x // 2  # half /* a */\n")
    (source / "sub" / "run").write_text("#!/usr/bin/perl\nprint 1 /* x */\n")
    (source / "w.PYW").write_text("x = 1  # note\n")
    return source


SKIPPED = {"notes.txt", "run"}


@pytest.mark.parametrize("keep", ["code,strings", "comments"])
def test_a_tree_is_blanked_as_cblank99_blanks_each_file(tree, tmp_path, keep):
    result = run_example(tree, tmp_path / "out", "--workers", "2", "--keep", keep)
    assert result.returncode == 0, result.stderr
    files = [p for p in tree.rglob("*") if p.is_file() and p.name not in SKIPPED]
    assert result.stdout.startswith(f"{len(files)} files, ")
    for path in files:
        assert (tmp_path / "out" / path.relative_to(tree)).read_bytes() == cblank99(path, keep), path
    assert not (tmp_path / "out" / "notes.txt").exists()
    assert not (tmp_path / "out" / "sub" / "run").exists()
    if keep == "code,strings":  # read as Python: its "//" is code
        assert (tmp_path / "out" / "sub" / "tool").read_text().endswith("\ns += x // 2" + " " * 16 + "\n")


def test_a_file_it_cannot_blank_is_named_and_the_status_is_1(tree, tmp_path):
    (tree / "sub" / "nul.c").write_bytes(b"a /* b */\0c")
    (tree / "utf16.h").write_bytes(b"\xff\xfe/\0*\0")
    result = run_example(tree, tmp_path / "out", "--workers", "1")
    assert result.returncode == 1
    assert "nul.c: a NUL byte at offset 9;" in result.stderr
    assert "utf16.h: UTF-16 text" in result.stderr
    assert not (tmp_path / "out" / "sub" / "nul.c").exists()
    blanked = [p for p in tree.rglob("*") if p.is_file() and p.name not in SKIPPED]
    assert result.stdout.startswith(f"{len(blanked) - 2} files, ")


@pytest.mark.parametrize("args,status,words", [
    (["--keep", "prose", "in", "out"], 2, "--keep: unknown kind of text 'prose'"),
    (["no-such-folder", "out"], 1, "no-such-folder: no such folder"),
    (["in"], 2, "the following arguments are required: output"),
])
def test_errors_of_use(args, status, words):
    result = run_example(*args)
    assert result.returncode == status and words in result.stderr and "Traceback" not in result.stderr


def test_help_is_whole():
    result = run_example("--help")
    assert result.returncode == 0
    assert "blank_records(client, records, keep)" in result.stdout and "--scheduler" in result.stdout


def test_blank_records_keeps_what_it_is_told_in_order():
    found = importlib.util.spec_from_file_location("dask_blank", EXAMPLE)
    example = importlib.util.module_from_spec(found)
    found.loader.exec_module(example)
    import cblank

    records = [("a.c", b"int a; /* one */ // two\n"), ("b.go", "s := `/* raw */` // c"),
               ("c.py", "x = 1  # note\n"), ("d.c", b"a\0b"),
               ("script", b"#!/usr/bin/env python3\ns += x // 2  # half\n")] * 3
    with distributed.Client(processes=False, dashboard_address=None) as client:
        out = example.blank_records(client, records, keep="comments", batch_size=2)
    assert [name for name, _, _ in out] == [name for name, _ in records]
    for (name, text), (_, blanked, error) in zip(records, out):
        if name == "d.c":
            assert blanked is None and "NUL byte at offset 1" in error
        else:
            assert error is None
            assert blanked == cblank.blank(text, keep="comments", language=cblank.language_of(name, text))
    assert out[4][1] == b"#!/usr/bin/env python3\n             # half\n"  # read as Python
