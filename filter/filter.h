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
#include <cstdint>

// A vector scan reads a row a block at a time, so a row sits at the start of
// a block of this many bytes, aligned to it and padded with NULs; the build
// checks that every row of every table fits.
inline constexpr std::size_t row_block = 256;

// A program is its table: the row of each state, in the row notation, with
// state 0 the state at start, and what each state has read but not yet
// written, the bytes owed to the output when the input ends in that state.
// cblank links its table (state_rows.cpp), and cblank99 the languages' (each
// a file of languages/); nothing here knows which, or how many rows it has.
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

// The key of the first entry of `row` that matches `byte`, read by the third
// edition: as find_entry reads it, but a "~" where a key stands makes the
// byte after it the key, which then matches only the byte equal to it, and
// the entry goes on after that byte.
inline const char *find_entry_third(const char *row, int byte) {
  using row_notation::is_digit;
  using row_notation::row_char;
  for (;;) {
    const int c = row_char(row);
    if (c == ' ') {
      ++row;
      continue;
    }
    if (c == row_notation::key_escape) {
      if (static_cast<unsigned char>(row[1]) == byte) return row;
      row += 2;
    } else if (c == '.' || c == byte) {
      return row;
    }
    while (!is_digit(row_char(row))) ++row;
    ++row;
  }
}

// The plain scan of `edition`.
template <notation_edition edition> inline const char *find_entry_by(const char *row, int byte) {
  if constexpr (edition == notation_edition::third)
    return find_entry_third(row, byte);
  else
    return find_entry(row, byte);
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

// Performs by the second edition what an entry holds after its key, from
// `at` to its digit, and yields its next state.
template <class Out> inline int run_actions_second(const char *at, int byte, Out out) {
  using row_notation::is_digit;
  using row_notation::row_char;
  for (int tens = 0;; ++at) {
    const int c = row_char(at);
    if (c >= '{')
      put_byte(action_output(c, byte), out);
    else if (is_digit(c))
      return tens + c - '0';
    else if (c == row_notation::tens_char)
      tens += 10;
    else if (c == row_notation::late_byte)
      put_byte(static_cast<unsigned char>(*++at), out);
  }
}

// Performs by the second edition the entry that run_entry would take up at
// `at`, and yields its next state. The key is read as the first edition
// reads it; after it, each "^" adds ten to the state the digit names, and
// "&" writes the character that follows it, which is then read as nothing
// else. The entries that run_entry reads straight through are taken as it
// takes them: an action and its digit, or an action, one character of
// filler or a "^", and the digit ("&" there is followed by no digit, in a
// well-formed row).
template <class Out = std::FILE *>
inline int run_entry_second(const char *at, int byte, Out out = standard_output) {
  using row_notation::is_digit;
  using row_notation::row_char;
  const int first = row_char(at);
  const int second = row_char(at + 1);
  if (first >= '{') [[likely]] {
    if (is_digit(second)) [[likely]] {
      put_byte(action_output(first, byte), out);
      return second - '0';
    }
    const int third = row_char(at + 2);
    if (second < '{' && is_digit(third)) {
      put_byte(action_output(first, byte), out);
      return third - '0' + (second == row_notation::tens_char ? 10 : 0);
    }
  }
  // `at` is a key, or the character after a "." key: entries end at digits,
  // so none starts after a ".". A key is read as the first edition reads it.
  // A row's first character is the first of its block (row_block). The
  // empty asm has what follows read the row anew, so that the characters
  // the straight path read need not be kept for it.
  __asm__("" : "+r"(at));
  if (reinterpret_cast<std::uintptr_t>(at) % row_block == 0 || row_char(at - 1) != '.') {
    const int key = row_char(at);
    if (is_digit(key)) return key - '0'; // a digit key is an entry of its own
    if (key >= '{') put_byte(action_output(key, byte), out);
    ++at;
  }
  return run_actions_second(at, byte, out);
}

// Performs by the third edition the entry that a scan takes up at `at`: an
// escaped key's entry from the byte after its key, and any other as the
// second edition performs it. A "~" is an escape where a key stands, which
// is not just after a "." key: in a well-formed row no "~" stands elsewhere,
// and every scan falls back on the plain one where one does.
template <class Out = std::FILE *>
inline int run_entry_third(const char *at, int byte, Out out = standard_output) {
  if (row_notation::row_char(at) == row_notation::key_escape &&
      (reinterpret_cast<std::uintptr_t>(at) % row_block == 0 ||
       row_notation::row_char(at - 1) != '.')) [[unlikely]]
    return run_actions_second(at + 2, byte, out);
  return run_entry_second(at, byte, out);
}

// Performs, by `edition`, the entry that a scan found.
template <notation_edition edition, class Out>
inline int take_up_entry(const char *at, int byte, Out out) {
  if constexpr (edition == notation_edition::third)
    return run_entry_third(at, byte, out);
  else if constexpr (edition == notation_edition::second)
    return run_entry_second(at, byte, out);
  else
    return run_entry(at, byte, out);
}

// One step of the machine: writes what the matching entry of `row` calls for
// and yields the next state. `byte` is 1 to 255.
template <notation_edition edition = notation_edition::first, class Out = std::FILE *>
inline int filter_byte(const char *row, int byte, Out out = standard_output) {
  const char *const key = find_entry_by<edition>(row, byte);
  // A "." key is filler, so the entry is taken up after it, where most of
  // them have their action character.
  return take_up_entry<edition>(key + (row_notation::row_char(key) == '.'), byte, out);
}
