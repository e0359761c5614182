#!/usr/bin/env python3
"""Blanks a tree of source files, or a list of (name, text) records, on a
Dask cluster, with cblank.blank in the workers: for a corpus that outgrows
one machine, such as a training set for a code model or the history of a
large repository.

    examples/dask_blank.py SOURCE OUTPUT [--keep KINDS] [--workers N]
                                         [--scheduler ADDRESS]

Every file below SOURCE whose name ends in one of --suffixes (by default
every suffix of cblank's languages), or that has no suffix and a "#!" line
naming a language cblank reads (python, node), is blanked and written at the
same path below OUTPUT. Without --scheduler it starts a local
cluster of N worker processes, one thread each; with it, it uses the cluster
at ADDRESS, whose workers must have the cblank module (pip install it there
as here). A file that cannot be blanked (a NUL byte, UTF-16 text) is named on
standard error and not written, and the exit status is then 1.

Each file is read as the language of its name, or else of its "#!" line
(cblank.language_of: Go for .go, Python for .py or "#!/usr/bin/env python3",
and so on; C for the rest), and one of a kind of file that cblank does not read
(a Markdown file, a Perl script) is not blanked. It prints how many files it
blanked, and how fast. Run it with the Python that has the cblank module
(the virtual environment pip installed it into).

From Python, blank_records(client, records, keep) takes (name, text)
records, bytes or str, and returns a list of (name, blanked, error) in the
records' order: blanked is the text blanked in the language of its name or
its "#!" line (of
the text's type), and error None; or blanked None and error the reason,
where the text could not be blanked.
"""
import argparse
import sys
import time
from pathlib import Path

import cblank

# Why a file that names a kind of file cblank does not read (notes.md, a
# "#!/bin/sh" script) is not blanked: read as C, it would be damaged.
NOT_READ = "a kind of file that cblank does not read"

# Every suffix of every language, from cblank's table of languages.
SUFFIXES = ",".join(suffix for language in cblank.languages for suffix in cblank.suffixes_of(language))


def blank_batch(batch, keep):
    """Runs in a worker: each record blanked, or the reason it was not."""
    out = []
    for name, text in batch:
        try:
            language = cblank.language_of(name, text=text[:256])
            if language is None:
                out.append((name, None, NOT_READ))
                continue
            out.append((name, cblank.blank(text, keep=keep, language=language), None))
        except ValueError as error:
            out.append((name, None, str(error)))
    return out


def blank_file_batch(paths, source, output, keep):
    """Runs in a worker: each file read, blanked and written; returns the
    bytes it read and the files it could not blank, with why."""
    done, failed = 0, []
    for path in paths:
        text = Path(path).read_bytes()
        language = cblank.language_of(path, text=text[:256])
        if language is None:
            failed.append((path, NOT_READ))
            continue
        try:
            blanked = cblank.blank(text, keep=keep, language=language)
        except ValueError as error:
            failed.append((path, str(error)))
            continue
        target = Path(output) / Path(path).relative_to(source)
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(blanked)
        done += len(text)
    return done, failed


def batches(items, size):
    return [items[i:i + size] for i in range(0, len(items), size)]


def blank_records(client, records, keep="code,strings", batch_size=256):
    """Blanks (name, text) records on the cluster of `client`, in batches;
    returns (name, blanked, error) for each, in order, error None where the
    text was blanked."""
    futures = client.map(blank_batch, batches(list(records), batch_size), keep=keep)
    return [record for batch in client.gather(futures) for record in batch]


def taken(path, suffixes):
    """Whether a file is one to blank: its name ends in one of `suffixes`
    (in any case), or it has no suffix and a "#!" line that names a language."""
    if path.name.lower().endswith(suffixes):
        return True
    if path.suffix:
        return False
    try:
        with open(path, "rb") as f:
            return cblank.language_of(None, text=f.read(256)) not in ("c", None)
    except OSError:
        return True  # read in the worker, which names the failure


def blank_tree(client, source, output, keep="code,strings", suffixes=SUFFIXES, batch_size=256):
    """Blanks the files below `source` into `output` on the cluster; returns
    the number of files, the bytes read, and the files that failed."""
    wanted = tuple(suffix.lower() for suffix in suffixes.split(","))
    paths = sorted(str(p) for p in Path(source).rglob("*") if p.is_file() and taken(p, wanted))
    futures = client.map(blank_file_batch, batches(paths, batch_size), source=str(source),
                         output=str(output), keep=keep)
    read, failed = 0, []
    for done, failures in client.gather(futures):
        read += done
        failed += failures
    return len(paths), read, failed


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--keep", default="code,strings", help="the kinds kept (code,strings)")
    parser.add_argument("--workers", type=int, default=2, help="local worker processes (2)")
    parser.add_argument("--scheduler", help="the address of a running cluster's scheduler")
    parser.add_argument("--suffixes", default=SUFFIXES, help=f"the files taken ({SUFFIXES})")
    args = parser.parse_args()
    try:
        cblank.Blanker(keep=args.keep)  # a bad --keep is a usage error here, not in every worker
    except (ValueError, TypeError) as error:
        parser.error(f"--keep: {error}")
    if not args.source.is_dir():
        print(f"dask_blank.py: {args.source}: no such folder", file=sys.stderr)
        return 1

    from distributed import Client, LocalCluster

    if args.scheduler:
        client = Client(args.scheduler)
    else:
        cluster = LocalCluster(n_workers=args.workers, threads_per_worker=1, processes=True,
                               dashboard_address=None)
        client = Client(cluster)
    with client:
        start = time.perf_counter()
        files, read, failed = blank_tree(client, args.source, args.output, args.keep, args.suffixes)
        seconds = time.perf_counter() - start
    for path, why in failed:
        print(f"dask_blank.py: {path}: {why}", file=sys.stderr)
    print(f"{files - len(failed)} files, {read / 1e6:.1f} MB, in {seconds:.2f} s: "
          f"{files / seconds:.0f} files/s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
