// The read loop: an input through the machine to standard output.
#pragma once

#include "filter.h"
#include "scan_path.h"

#include <cstdint>
#include <cstdio>

// The edition of the row notation the loop reads its rows by, as its build
// chose (CBLANK_NOTATION_EDITION): cblank's the first, cblank99's the third.
inline constexpr notation_edition stream_edition{CBLANK_NOTATION_EDITION};

// The current state; the only value carried from one byte to the next.
extern int filter_state;

// The table the loop runs: the one the program links, unless its front end
// chose another when it started.
extern state_table filter_table;

// How the loop finds entries: the widest scan the processor has, set when the
// program starts. Tests set it to try each.
extern scan_path filter_scan;

// The bytes the last run read before the end of its input or a NUL byte, the
// NUL byte not counted (after a failed write, it is not kept).
extern std::uintmax_t filter_bytes_read;

// Runs the machine from `filter_state` over `in` until the end of the input,
// a NUL byte or a failed write, then writes the bytes the last state still
// holds. Returns 0 after a NUL byte, and -1 otherwise; the streams' error
// flags tell a failed run from a complete one.
int filter_stream(std::FILE *in);
int filter_stream();
