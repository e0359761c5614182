// The comment-blanking machine: its rows, and the interpreter that steps it.
//
// The interpreter knows nothing of C. It reads the row of the current state
// for every byte, performs the first entry whose key matches, and yields the
// next state; the rows alone make the machine a comment blanker.
#pragma once

#include "byte_io.h"
#include "row_notation.h"

inline constexpr int state_count = 8;

// The row of each state, in the row notation; state 0 is the state at start.
extern const char *const state_rows[state_count];

// What each state has read but not yet written: the bytes owed to the output
// when the input ends in that state.
extern const char *const held_bytes[state_count];

// The key of the first entry of `row` that matches `byte`. The row must be
// well formed: the scan relies on its "." entry to stop.
inline const char *find_entry(const char *row, int byte) {
  using row_notation::is_digit;
  using row_notation::row_char;
  for (;;) {
    const int c = row_char(row);
    if (c == ' ') {
      ++row;
      continue;
    }
    if (c == '.' || c == byte) return row;
    while (!is_digit(row_char(row))) ++row;
    ++row;
  }
}

// Performs the entry whose key is at `at`, the key included, and yields its
// next-state digit.
inline int run_entry(const char *at, int byte) {
  for (;; ++at) {
    const int c = row_notation::row_char(at);
    if (row_notation::is_digit(c)) return c - '0';
    if (c == '|')
      put_byte(byte);
    else if (c > '|')
      put_byte('/');
    else if (c == '{')
      put_byte(byte < 0x20 ? byte : ' ');
  }
}

// One step of the machine: writes what the matching entry of `row` calls for
// and yields the next state. `byte` is 1 to 255.
inline int filter_byte(const char *row, int byte) {
  return run_entry(find_entry(row, byte), byte);
}
