// The blanker behind the C interface: a table, the state of one text, and
// the loop that runs the machine over memory.
#pragma once

#include "cblank.h"
#include "compiled_form.h"
#include "filter.h"
#include "scan_path.h"

#include <cstddef>

struct language;

struct cblank {
  state_table table;
  const compiled_state *compiled; // the table's compiled form; null where the rows are read
  scan_path scan;                 // the widest vectors it uses, and its loop for them
  std::size_t (*run)(cblank &b, const unsigned char *in, std::size_t size, char *out);
  int state;            // 0 at a text's start
  long long read;       // the bytes of the text fed so far, up to a NUL byte
  long long nul_offset; // -1 until a NUL byte ends the text
  bool finished;        // the next feed begins a new text
};

// The widest scan the processor has, up to the build's cap; asked of the
// processor on first use, by whichever thread comes first.
scan_path library_scan();

// Makes `b` run on vectors of `scan`, which the processor must have: for
// the tests, which try every scan, of the rows or of their compiled form.
void use_scan(cblank *b, scan_path scan);

// The compiled form of the table that `language` has for `keep`, made on
// first use by any thread and kept; null without memory for it.
const compiled_state *compiled_form(const language &language, unsigned keep);
