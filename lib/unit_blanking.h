// A text of units wider than a byte (a Python str of two or four bytes a
// character, a JavaScript string's UTF-16 units) through a blanker, with no
// UTF-8 between: each unit read as one byte, itself where it is ASCII and
// 0x80 for any other (the rows tell no two bytes from 0x80 up apart, and a
// run of them stays where one leaves it), and written back as itself where
// that byte came out as it went in, and as the byte written otherwise: a
// space, or a byte the machine held. So each unit blanked is one space (two
// for a surrogate pair), and every offset is in units.
#pragma once

#include "cblank.h"

#include <algorithm>
#include <cstddef>

template <class unit> unsigned char stand_in_of(unit c) {
  return static_cast<unsigned char>(std::min<unit>(c, 0x80));
}

template <class unit>
void stand_in(const unit *__restrict text, std::size_t size, unsigned char *__restrict bytes) {
  for (std::size_t i = 0; i < size; ++i) bytes[i] = stand_in_of(text[i]);
}

// Each unit of the result, into `result`, from the bytes the machine wrote
// for the units of `text`; returns the largest.
template <class unit>
unit written_back(const unit *__restrict text, std::size_t size,
                  const unsigned char *__restrict blanked, unit *__restrict result) {
  unit largest = 0;
  // As masks, not a branch, so that the compiler makes vectors of it.
  for (std::size_t i = 0; i < size; ++i) {
    const auto same =
        static_cast<unit>(unit{0} - static_cast<unit>(blanked[i] == stand_in_of(text[i])));
    const auto c = static_cast<unit>((text[i] & same) | (static_cast<unit>(blanked[i]) & ~same));
    result[i] = c;
    largest = std::max(largest, c);
  }
  return largest;
}

#ifdef __wasm_simd128__
#include <wasm_simd128.h>

// UTF-16 units 16 at a time in WebAssembly, where the compiler's own vectors
// of the loops above widen each unit to 32 bits and took twice the feed's time.
inline void stand_in(const char16_t *__restrict text, std::size_t size,
                     unsigned char *__restrict bytes) {
  const v128_t top = wasm_i16x8_splat(0x80);
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    const v128_t low = wasm_u16x8_min(wasm_v128_load(text + i), top);
    const v128_t high = wasm_u16x8_min(wasm_v128_load(text + i + 8), top);
    wasm_v128_store(bytes + i, wasm_u8x16_narrow_i16x8(low, high));
  }
  for (; i < size; ++i) bytes[i] = stand_in_of(text[i]);
}

inline char16_t written_back(const char16_t *__restrict text, std::size_t size,
                             const unsigned char *__restrict blanked, char16_t *__restrict result) {
  const v128_t top = wasm_i16x8_splat(0x80);
  v128_t largest = wasm_i16x8_splat(0);
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    const v128_t out = wasm_v128_load(blanked + i);
    const v128_t bytes[2] = {wasm_u16x8_extend_low_u8x16(out), wasm_u16x8_extend_high_u8x16(out)};
    for (int half = 0; half < 2; ++half) {
      const v128_t units = wasm_v128_load(text + i + 8 * half);
      const v128_t same = wasm_i16x8_eq(bytes[half], wasm_u16x8_min(units, top));
      const v128_t c = wasm_v128_bitselect(units, bytes[half], same);
      wasm_v128_store(result + i + 8 * half, c);
      largest = wasm_u16x8_max(largest, c);
    }
  }
  unsigned short lanes[8];
  wasm_v128_store(lanes, largest);
  char16_t most = 0;
  for (const unsigned short lane : lanes) most = std::max(most, static_cast<char16_t>(lane));
  return std::max(most, written_back<char16_t>(text + i, size - i, blanked + i, result + i));
}
#endif

// The units a block read at once: its stand-in bytes and what the machine
// writes for them stay in the processor's cache.
inline constexpr std::size_t unit_block = 1 << 13;

// The `size` units of `text` through `b`, from its start to the text's end,
// a block at a time, into `result`; returns the largest unit, and sets
// `written` to the units written: `size`, or fewer where a NUL byte ended
// the text (cblank_nul_offset names where).
template <class unit>
unit blank_units_in_blocks(cblank *b, const unit *text, std::size_t size, unit *result,
                           std::size_t &written) {
  unsigned char bytes[unit_block];
  unsigned char blanked[unit_block + CBLANK_HELD_MAX];
  unit largest = 0;
  // The machine writes a byte for each it reads, a held one late: what it
  // wrote so far is the result up to there.
  written = 0;
  for (std::size_t at = 0; at < size; at += unit_block) {
    const std::size_t n = std::min(unit_block, size - at);
    stand_in(text + at, n, bytes);
    const std::size_t w =
        cblank_feed(b, reinterpret_cast<const char *>(bytes), n, reinterpret_cast<char *>(blanked));
    largest = std::max(largest, written_back(text + written, w, blanked, result + written));
    written += w;
    if (cblank_nul_offset(b) >= 0) break; // of this text: the feed began it anew
  }
  const std::size_t w = cblank_finish(b, reinterpret_cast<char *>(blanked));
  largest = std::max(largest, written_back(text + written, w, blanked, result + written));
  written += w;
  return largest;
}
