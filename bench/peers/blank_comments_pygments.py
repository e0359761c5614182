#!/usr/bin/env python3
"""The blanker one would write on Pygments' C lexer: every token the lexer
calls a comment becomes spaces, its line feeds kept. The text is read as
Latin-1, one character a byte, so that the output keeps the input's bytes."""
import sys

from pygments.lexers.c_cpp import CLexer
from pygments.token import Comment

LEXER = CLexer(stripnl=False, ensurenl=False)


def blank_text(text):
    source = text.decode('latin-1')
    out = []
    for _, kind, value in LEXER.get_tokens_unprocessed(source):
        if kind in Comment:
            out.append(''.join(c if c in '\n\r\t' else ' ' for c in value))
        else:
            out.append(value)
    return ''.join(out).encode('latin-1')


if __name__ == '__main__':
    sys.stdout.buffer.write(blank_text(sys.stdin.buffer.read()))
