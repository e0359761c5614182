"""Blank the comments of C, C++, JSON with comments and the further
languages of cblank.languages (Go, Python, JavaScript, Rust, SQL, HTML and
more), or their code or strings,
keeping every byte's place: cblank99's blanking, in this process.

    >>> import cblank
    >>> cblank.blank("int a; /* one */ // two\\n")
    'int a;                 \\n'
    >>> cblank.blank(b'f("/*"); /* x */', keep="comments")
    b'         /* x */'
    >>> cblank.blank("s := `/* kept */` // gone", language="go")
    's := `/* kept */`        '
    >>> cblank.language_of("api/service.proto")
    'protobuf'
    >>> cblank.language_of("script", text=b"#!/usr/bin/env python3\\n")
    'python'

blank() takes a whole text, Blanker a text of any size in chunks. Each view
keeps some kinds of text, code, comments and strings (what stands between a
literal's quotes), and writes every other character as a space, but for
control characters, which are kept. language names one of
cblank.languages ("c" by default); language_of() gives a file's by its name
or its "#!" line, and suffixes_of() a language's suffixes.
A NUL byte ends a text, and raises BlankError, whose offset names it:

    >>> b = cblank.Blanker()
    >>> b.feed(b"a /* x */ b"), b.feed(b" c\\0d")
    (b'a         b', b' c')
    >>> b.finish()
    Traceback (most recent call last):
      ...
    cblank.BlankError: a NUL byte at offset 13; the rest was not read
"""
from ._cblank import BlankError, Blanker, blank, language_of, languages, suffixes_of

__all__ = ["BlankError", "Blanker", "blank", "language_of", "languages", "suffixes_of"]
__version__ = "2.12.0"
