// The read loop on the compiled form of a table: an input a block at a
// time through the library's blanker, to standard output. Its bytes are
// the interpreter's (filter_stream.h), on every input.
#pragma once

#include <cstdio>

struct language;

// Runs the compiled form of `l`'s table for `kinds` over `in`, from state
// `state`, until the end of the input, a NUL byte or a failed write, then
// writes what the last state still holds. Returns 0 after a NUL byte, and
// -1 otherwise, as filter_stream does, and sets filter_bytes_read the same;
// the streams' error flags tell a failed run from a complete one. Without
// memory for the form, it runs the interpreter.
int compiled_stream(std::FILE *in, const language &l, unsigned kinds, int state);
