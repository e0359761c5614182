#!/usr/bin/env python3
"""The Python one would write instead of cblank: one `re` pass over the whole
input that skips string and character literals and blanks block comments,
keeping their line feeds so that lines stay where they were."""
import re
import sys

TOKEN = re.compile(rb'("(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\')|(/\*.*?\*/)', re.S)
NOT_LINE_FEED = re.compile(rb'[^\n]')


def blank(match):
    if match.group(1) is not None:
        return match.group(1)
    return NOT_LINE_FEED.sub(b' ', match.group(2))


def blank_text(text):
    return TOKEN.sub(blank, text)


if __name__ == '__main__':
    sys.stdout.buffer.write(blank_text(sys.stdin.buffer.read()))
