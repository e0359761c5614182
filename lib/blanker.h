// The blanker behind the C interface: a table, the state of one text, and
// the loop that runs the machine over memory.
#pragma once

#include "cblank.h"
#include "filter.h"
#include "scan_path.h"

#include <cstddef>

struct cblank {
  state_table table;
  scan_path scan; // how it finds its entries, and its loop for that
  std::size_t (*run)(cblank &b, const unsigned char *in, std::size_t size, char *out);
  int state;            // 0 at a text's start
  long long read;       // the bytes of the text fed so far, up to a NUL byte
  long long nul_offset; // -1 until a NUL byte ends the text
  bool finished;        // the next feed begins a new text
};

// The widest scan the processor has, up to the build's cap; asked of the
// processor on first use, by whichever thread comes first.
scan_path library_scan();

// Makes `b` find its entries by `scan`, which the processor must have: for
// the tests, which try every scan.
void use_scan(cblank *b, scan_path scan);
