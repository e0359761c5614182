// Runs a table over memory by a chosen edition of the notation and scan:
// the interpreter's own steps, with no read loop around them, so that one
// test program can hold both editions.
#pragma once

#include "filter.h"
#include "scan_path.h"
#include "state_move.h"
#include "vector_scans.h"

#include <string>
#include <string_view>

template <notation_edition edition>
int step_in_memory(scan_path scan, const char *row, int byte, char **out) {
#ifdef CBLANK_VECTOR_SCANS
  if (scan == scan_path::avx2) return filter_byte_avx2<edition>(row, byte, out);
  if (scan == scan_path::sse2) return filter_byte_sse2<edition>(row, byte, out);
#endif
  (void)scan;
  return filter_byte<edition>(row, byte, out);
}

struct memory_run {
  std::string output;
  std::string states; // the state after each byte, one character each
};

// Up to a NUL byte, then what the last state holds.
template <notation_edition edition>
memory_run run_in_memory(const state_table &table, std::string_view input, scan_path scan) {
  std::string output(input.size() * 16 + 16, '\0'); // a step writes at most a few bytes
  char *at = output.data();
  memory_run run;
  int state = 0;
  for (const char c : input) {
    const int byte = static_cast<unsigned char>(c);
    if (byte == 0) break;
    state = step_in_memory<edition>(scan, table.rows[state], byte, &at);
    run.states.push_back(static_cast<char>(state));
  }
  output.resize(static_cast<std::size_t>(at - output.data()));
  run.output = output + table.held[state];
  return run;
}
