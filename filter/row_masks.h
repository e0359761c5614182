// Finding an entry from bit masks of a row's characters, which a vector scan
// makes from the row's text for each byte: bit i of a mask stands for
// character i of the row. Portable; making the masks is the vector part.
#pragma once

#include <bit>
#include <cstdint>

struct row_masks {
  // "." or the byte read, which matches no space and no character of 0x80
  // and above, as the plain scan's keys match none
  std::uint64_t keys;
  std::uint64_t dots;   // "."
  std::uint64_t spaces; // " "
  std::uint64_t digits; // "0" to "9"
};

// The characters at which an entry may begin: the row's first and the first
// after each digit, once the spaces before them are passed. They come from
// adding the places after digits to the spaces: one that is a space starts a
// carry through its run of spaces, which clears them and sets the bit after
// the run, so nothing walks back; one that is not a space stays set. Spaces
// left in are never keys.
constexpr std::uint64_t entry_starts(const row_masks &m) {
  return m.spaces + (m.digits << 1 | 1);
}

// Where run_entry may take up an entry that matches: at each entry start
// whose key is the byte read, and after each whose key is ".", which
// neither acts nor names a state, so the walk need not read it. Adding the
// "." starts to the key starts moves each of them on by one: the character
// after a "." begins no entry, so the carry stops there, and the first bit
// is the first matching entry's.
constexpr std::uint64_t entry_walks(const row_masks &m) {
  const std::uint64_t starts = entry_starts(m);
  return (m.keys & starts) + (m.dots & starts);
}

// The characters that one set of masks covers.
inline constexpr int mask_width = 64;

// Where run_entry takes up the first entry of `row` that matches `byte`,
// reading the row `chunk` characters at a time through `masks_of` until one
// is found. The masks of the characters read so far place every entry start
// among them exactly, so the first is the one the plain scan finds. A row
// whose entry lies past what the masks cover is scanned by `plain_find`.
template <int chunk, row_masks (*masks_of)(const char *, char), auto plain_find>
inline const char *find_entry_by_chunks(const char *row, int byte) {
  const char wanted = static_cast<char>(byte);
  row_masks m = masks_of(row, wanted);
  for (int read = chunk;; read += chunk) {
    const std::uint64_t walks = entry_walks(m);
    if (walks != 0) [[likely]]
      return row + std::countr_zero(walks);
    if (read == mask_width) [[unlikely]]
      return plain_find(row, byte);
    const row_masks more = masks_of(row + read, wanted);
    m.keys |= more.keys << read;
    m.dots |= more.dots << read;
    m.spaces |= more.spaces << read;
    m.digits |= more.digits << read;
  }
}

// The third edition's masks: the plain ones, and beside them the "~" of the
// row and every character equal to the byte read, spaces and characters of
// 0x80 and above among them, which an escaped key may be.
struct row_masks_third {
  row_masks plain;
  std::uint64_t escapes; // "~"
  std::uint64_t equal;   // the byte read, whatever it is
};

// The third edition's walks, where an escape takes its entry's key. In a
// well-formed row each "~" stands where a key does, as an escape, or just
// after one, as the key it makes: so the first "~" of each run escapes the
// byte after it, which is then no digit or space for the entries. Where one
// such "~" does not stand at an entry's start, the row holds a "~" in some
// other place, and the plain scan must read it: `plain` is then set. An
// escaped key's walk is its "~", where run_entry_third knows it; a "~" key
// otherwise is an escape too, so it is no key of its own.
constexpr std::uint64_t entry_walks_third(const row_masks_third &t, bool &plain) {
  const std::uint64_t escapes = t.escapes & ~(t.escapes << 1);
  const std::uint64_t escaped = escapes << 1;
  row_masks m = t.plain;
  m.digits &= ~escaped;
  m.spaces &= ~escaped;
  const std::uint64_t starts = entry_starts(m);
  plain = (escapes & ~starts) != 0;
  const std::uint64_t keys = m.keys & ~t.escapes & starts;
  return (keys + (m.dots & starts)) | ((t.equal & escaped) >> 1 & starts);
}

// find_entry_by_chunks by the third edition.
template <int chunk, row_masks_third (*masks_of)(const char *, char), auto plain_find>
inline const char *find_entry_by_chunks_third(const char *row, int byte) {
  const char wanted = static_cast<char>(byte);
  row_masks_third m = masks_of(row, wanted);
  for (int read = chunk;; read += chunk) {
    bool plain = false;
    const std::uint64_t walks = entry_walks_third(m, plain);
    if (walks != 0 && !plain) [[likely]]
      return row + std::countr_zero(walks);
    if (read == mask_width || plain) [[unlikely]]
      return plain_find(row, byte);
    const row_masks_third more = masks_of(row + read, wanted);
    m.plain.keys |= more.plain.keys << read;
    m.plain.dots |= more.plain.dots << read;
    m.plain.spaces |= more.plain.spaces << read;
    m.plain.digits |= more.plain.digits << read;
    m.escapes |= more.escapes << read;
    m.equal |= more.equal << read;
  }
}
