#!/usr/bin/env python3
"""Shows that a language's judge can fail: it must fail with a cblank99
that ignores --language (but for the languages whose real files C's table
reads alike in the views judged), and with one that gives another view's
output in the place of any one view that the judge reads, as a wrong row in
that view would.

    judges_fail.py LANGUAGE CBLANK99 [--helper PROGRAM] FILE...

Runs judge_languages.py on the files with each such program in turn, and
exits 1 if any of them passes.
"""
import os
import re
import subprocess
import sys
import tempfile

from judge_languages import JUDGED_VIEWS, VIEWS

HERE = os.path.dirname(os.path.abspath(__file__))
# The languages whose judged views C's table gives alike on real files: the
# default and comments views of CSS without an unquoted url(//...), of
# protobuf, of JSON with comments, of the C# that npm's packages hold,
# whose verbatim and raw strings hold no comment's mark and end in no
# backslash, and of the Dart that Debian's sources and npm's packages hold,
# whose raw strings and strings of three quotes hold none either and whose
# comments do not nest. The models' tests tell them apart.
READ_AS_C_ALIKE = {"css", "json5", "protobuf", "csharp", "dart"}

WRAPPER = """#!/usr/bin/env python3
import os, sys
args = sys.argv[1:]
if {ignore_language!r}:
    args = [a for a in args if not a.startswith("--language=")]
args = [{swap!r}.get(a, a) for a in args]
os.execv({cblank99!r}, [{cblank99!r}, *args])
"""


def wrapper(folder, name, cblank99, ignore_language=False, swap=None):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(WRAPPER.format(cblank99=os.path.abspath(cblank99), ignore_language=ignore_language,
                               swap=swap or {}))
    os.chmod(path, 0o755)
    return path


def main():
    args = sys.argv[1:]
    helper = []
    if len(args) >= 4 and args[2] == "--helper":
        helper = args[2:4]
        del args[2:4]
    if len(args) < 3:
        sys.exit(__doc__)
    language, cblank99, files = args[0], args[1], args[2:]
    folder = tempfile.mkdtemp(prefix="judges_fail_")
    programs = []
    if language in READ_AS_C_ALIKE:
        print(f"{language} judge with one that ignores --language: not tried; in the views it "
              "reads, real files of it read as C read the same")
    else:
        programs.append(("one that ignores --language", wrapper(folder, "ignores", cblank99, True)))
    for i, keep in enumerate(JUDGED_VIEWS[language]):
        other = VIEWS[(VIEWS.index(keep) + 1) % len(VIEWS)]
        programs.append((f"--keep={keep} giving --keep={other}",
                         wrapper(folder, f"view{i}", cblank99,
                                 swap={f"--keep={keep}": f"--keep={other}"})))
    passed = []
    for what, program in programs:
        run = subprocess.run([sys.executable, os.path.join(HERE, "judge_languages.py"), language,
                              program, *helper, *files], capture_output=True, text=True)
        # A judge that failed by finding differences, not by a fault of its own.
        found = re.search(r", ([0-9]+) differences", run.stdout)
        failed = run.returncode == 1 and found is not None and int(found[1]) > 0
        verdict = f"fails, as it must ({found[1]} differences)" if failed else "DOES NOT FAIL"
        print(f"{language} judge with {what}: {verdict}")
        if not failed:
            print(run.stdout + run.stderr)
            passed.append(what)
    sys.exit(1 if passed else 0)


if __name__ == "__main__":
    main()
