// The read loop: standard input through the machine to standard output.
#pragma once

#include "scan_path.h"

// The current state; the only value carried from one byte to the next.
extern int filter_state;

// How the loop finds entries: the widest scan the processor has, set when the
// program starts. Tests set it to try each.
extern scan_path filter_scan;

// Runs the machine from `filter_state` until the end of the input, a NUL byte
// or a failed write, then writes the bytes the last state still holds.
// Returns 0 after a NUL byte, and -1 otherwise; the streams' error flags tell
// a failed run from a complete one.
int filter_stream();
