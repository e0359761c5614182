#!/usr/bin/env python3
"""The blankers of Python comments one would write instead: on Pygments'
Python lexer, and on Python's own tokenize. Each comment becomes spaces; the
text is read as Latin-1, one character a byte, so that the output keeps the
input's bytes (tokenize reads the bytes, and its columns are mapped back)."""
import io
import sys
import tokenize

from pygments.lexers.python import PythonLexer
from pygments.token import Comment

LEXER = PythonLexer(stripnl=False, ensurenl=False)


def blank_with_pygments(text):
    out = []
    for _, kind, value in LEXER.get_tokens_unprocessed(text.decode('latin-1')):
        out.append(' ' * len(value) if kind in Comment and kind is not Comment.Hashbang else value)
    return ''.join(out).encode('latin-1')


def blank_with_tokenize(text):
    lines = text.splitlines(keepends=True)
    out = [bytearray(line) for line in lines]
    encoding = tokenize.detect_encoding(io.BytesIO(text).readline)[0].replace('-sig', '')
    for token in tokenize.tokenize(io.BytesIO(text).readline):
        if token.type == tokenize.COMMENT:
            (row, col), (_, end) = token.start, token.end
            line = lines[row - 1].decode(encoding, 'surrogateescape')
            start = len(line[:col].encode(encoding, 'surrogateescape'))
            stop = len(line[:end].encode(encoding, 'surrogateescape'))
            out[row - 1][start:stop] = b' ' * (stop - start)
    return b''.join(out)


if __name__ == '__main__':
    blank = blank_with_tokenize if sys.argv[1:] == ['tokenize'] else blank_with_pygments
    sys.stdout.buffer.write(blank(sys.stdin.buffer.read()))
