// The comment-blanking machine: its rows, and the interpreter that steps it.
//
// The interpreter knows nothing of C. It reads the row of the current state
// for every byte, performs the first entry whose key matches, and yields the
// next state; the rows alone make the machine a comment blanker.
#pragma once

#include "byte_io.h"
#include "row_notation.h"

#include <bit>
#include <cstddef>

#if defined(__SSE2__) && !defined(CBLANK_PLAIN_SCAN)
#include <emmintrin.h>
#define CBLANK_SIXTEEN_AT_A_TIME 1
#endif

// The interpreter may read a row sixteen bytes at a time, so a row sits at the
// start of a block of this many bytes, aligned to it and padded with NULs.
inline constexpr std::size_t row_block = 64;

// A program is its table: the row of each state, in the row notation, with
// state 0 the state at start, and what each state has read but not yet
// written, the bytes owed to the output when the input ends in that state.
// Each program links one table (state_rows.cpp for cblank, state_rows_c99.cpp
// for cblank99); nothing here knows which, or how many rows it has.
alignas(row_block) extern const char state_rows[][row_block];
extern const char *const held_bytes[];

// Whether an entry begins at `at`: one does at the row's start and after each
// digit, once the spaces that separate entries are passed.
inline bool begins_entry(const char *row, const char *at) {
  while (at != row && at[-1] == ' ') --at;
  return at == row || row_notation::is_digit(row_notation::row_char(at - 1));
}

// The key of the first entry of `row` that matches `byte`. The row must be
// well formed, as row_is_well_formed says, and sit in a row block: the scan
// relies on its "." entry to stop.
inline const char *find_entry(const char *row, int byte) {
#ifdef CBLANK_SIXTEEN_AT_A_TIME
  // Every character equal to the byte read or to "." is a candidate, sixteen
  // compared at once; the first that begins an entry is the key. A space read,
  // or a byte of 0x80 and above, matches no key but ".".
  const char key = static_cast<char>(byte < 0x80 && byte != ' ' ? byte : '.');
  const __m128i keys = _mm_set1_epi8(key);
  const __m128i dots = _mm_set1_epi8('.');
  for (const char *chunk = row;; chunk += 16) {
    const __m128i text = _mm_load_si128(reinterpret_cast<const __m128i *>(chunk));
    auto hits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(text, keys), _mm_cmpeq_epi8(text, dots))));
    for (; hits != 0; hits &= hits - 1) {
      const char *at = chunk + std::countr_zero(hits);
      if (begins_entry(row, at)) return at;
    }
  }
#else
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
#endif
}

// Performs the entry whose key is at `at`, the key included, and yields its
// next-state digit.
inline int run_entry(const char *at, int byte) {
  for (;; ++at) {
    const int c = row_notation::row_char(at);
    if (c >= '{') // "{", "|", and above "|" the writers of "/"
      put_byte(c == '{' ? (byte < 0x20 ? byte : ' ') : c == '|' ? byte : '/');
    else if (row_notation::is_digit(c))
      return c - '0';
  }
}

// One step of the machine: writes what the matching entry of `row` calls for
// and yields the next state. `byte` is 1 to 255.
inline int filter_byte(const char *row, int byte) {
  return run_entry(find_entry(row, byte), byte);
}
