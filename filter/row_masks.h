// One step of the machine from bit masks of a row's characters, which a
// vector scan makes from the row's text for each byte: bit i of a mask
// stands for character i of the row. Portable; the masks are the vector part.
#pragma once

#include "filter.h"

#include <bit>
#include <cstdint>

struct row_masks {
  std::uint64_t keys;    // "." or the byte read, where that can be a key
  std::uint64_t spaces;  // " "
  std::uint64_t digits;  // "0" to "9"
  std::uint64_t actions; // "{" and above, to DEL
  std::uint64_t pipes;   // "|", which writes the byte read
  std::uint64_t braces;  // "{", which writes it if it is a control byte
};

// The first entry that matches, as the bit of its key and the bit of its
// digit; the digit's bit is 0 when the characters that the masks stand for
// do not reach it.
struct entry_bits {
  std::uint64_t key;
  std::uint64_t digit;
};

inline entry_bits locate_entry(const row_masks &m) {
  // An entry begins at the row's start and after each digit, once the spaces
  // after it are passed: the carry of the add runs through a run of spaces
  // and sets the bit after it.
  const std::uint64_t after_digit = m.digits << 1 | 1;
  const std::uint64_t starts = ((m.spaces + (after_digit & m.spaces)) | after_digit) & ~m.spaces;
  const std::uint64_t found = m.keys & starts;
  const std::uint64_t key = found & -found;
  const std::uint64_t digits = m.digits & -key; // at or after the key
  return {key, digits & -digits};
}

// One step, reading the row `chunk` bytes at a time through `masks_of` until
// the characters read reach the end of the matching entry.
template <int chunk, row_masks (*masks_of)(const char *, char)>
inline int step_by_chunks(const char *row, int byte) {
  // A byte of 0x80 and above matches no key but "."; a space read matches
  // none either, but spaces never begin an entry, so it needs no mapping.
  const char wanted = static_cast<char>(byte < 0x80 ? byte : '.');
  row_masks m = masks_of(row, wanted);
  entry_bits entry = locate_entry(m);
  for (int read = chunk; entry.digit == 0; read += chunk) [[unlikely]] {
      const row_masks more = masks_of(row + read, wanted);
      m.keys |= more.keys << read;
      m.spaces |= more.spaces << read;
      m.digits |= more.digits << read;
      m.actions |= more.actions << read;
      m.pipes |= more.pipes << read;
      m.braces |= more.braces << read;
      entry = locate_entry(m);
    }
  // What each action writes, told by its masks: no character needs reading.
  const int blank = byte < 0x20 ? byte : ' ';
  for (std::uint64_t acts = m.actions & -entry.key & (entry.digit - 1); acts != 0;
       acts &= acts - 1) {
    const std::uint64_t act = acts & -acts;
    put_byte((m.pipes & act) != 0 ? byte : (m.braces & act) != 0 ? blank : '/');
  }
  return row[std::countr_zero(entry.digit)] - '0';
}
