// The comment-blanking machine: its rows, and the interpreter that steps it.
//
// The interpreter knows nothing of C. It reads the row of the current state
// for every byte, performs the first entry whose key matches, and yields the
// next state; the rows alone make the machine a comment blanker. This is the
// plain scan, a character at a time, which runs on every processor; the
// vector scans (vector_scans.h) read the same rows faster where they can.
#pragma once

#include "byte_io.h"
#include "row_notation.h"

#include <cstddef>

// A vector scan reads a row a block at a time, so a row sits at the start of
// a block of this many bytes, aligned to it and padded with NULs. The longest
// row, cblank99's held "/" in the comments view, has an entry for each
// control byte.
inline constexpr std::size_t row_block = 256;

// A program is its table: the row of each state, in the row notation, with
// state 0 the state at start, and what each state has read but not yet
// written, the bytes owed to the output when the input ends in that state.
// Each program links one table (state_rows.cpp for cblank, state_rows_c99.cpp
// for cblank99); nothing here knows which, or how many rows it has.
alignas(row_block) extern const char state_rows[][row_block];
extern const char *const held_bytes[];

// A table as the read loop takes it: the rows, and the bytes each state owes.
struct state_table {
  const char (*rows)[row_block];
  const char *const *held;
};

// The key of the first entry of `row` that matches `byte`. The row must be
// well formed, as row_is_well_formed says: the scan relies on its "." entry
// to stop.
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

// The byte that the action character `c` writes for `byte`.
constexpr int action_output(int c, int byte) {
  return c == '|' ? byte : c == '{' ? (byte < 0x20 ? byte : ' ') : '/';
}

// Performs the entry whose key is at `at`, the key included, and yields its
// next-state digit. It writes to `out`: a stream, or the place in memory of
// the next byte (byte_io.h). Most steps take up an entry at an action character
// followed by its digit, or by one character of filler and then the digit;
// those two are read straight through, as a branch the processor predicts,
// and every other entry a character at a time.
template <class Out = std::FILE *>
inline int run_entry(const char *at, int byte, Out out = standard_output) {
  using row_notation::is_digit;
  using row_notation::row_char;
  const int first = row_char(at);
  const int second = row_char(at + 1);
  if (first >= '{') [[likely]] {
    if (is_digit(second)) [[likely]] {
      put_byte(action_output(first, byte), out);
      return second - '0';
    }
    // The second is no digit, so the entry's digit lies further on.
    const int third = row_char(at + 2);
    if (second < '{' && is_digit(third)) {
      put_byte(action_output(first, byte), out);
      return third - '0';
    }
  }
  for (;; ++at) {
    const int c = row_char(at);
    if (c >= '{') // "{", "|", and above "|" the writers of "/"
      put_byte(action_output(c, byte), out);
    else if (is_digit(c))
      return c - '0';
  }
}

// One step of the machine: writes what the matching entry of `row` calls for
// and yields the next state. `byte` is 1 to 255.
template <class Out = std::FILE *>
inline int filter_byte(const char *row, int byte, Out out = standard_output) {
  const char *const key = find_entry(row, byte);
  // A "." key is filler, so the entry is taken up after it, where most of
  // them have their action character.
  return run_entry(key + (row_notation::row_char(key) == '.'), byte, out);
}
