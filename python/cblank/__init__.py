"""Blank the comments of C, C++ and JSON with comments, keeping every
byte's place: cblank99's blanking, in this process.

    >>> import cblank
    >>> cblank.blank("int a; /* one */ // two\\n")
    'int a;                 \\n'
    >>> cblank.blank(b'f("/*"); /* x */', keep="comments")
    b'         /* x */'

blank() takes a whole text, Blanker a text of any size in chunks. Each view
keeps some kinds of text, code, comments and strings (what stands between a
literal's quotes), and writes every other character as a space, but for
control characters, which are kept.
"""
from ._cblank import Blanker, blank

__all__ = ["Blanker", "blank"]
__version__ = "2.4.0"
