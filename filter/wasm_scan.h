// The scan of WebAssembly's 128-bit SIMD: the row read sixteen characters
// at a time, as the SSE2 scan reads it on x86, with the same masks.
#pragma once

#include "filter.h"
#include "row_masks.h"

#ifdef __wasm_simd128__
#include <wasm_simd128.h>

inline std::uint64_t bits(v128_t lanes) {
  return static_cast<std::uint16_t>(wasm_i8x16_bitmask(lanes));
}

// The masks of the sixteen characters at `at`. As in the SSE2 scan, the
// byte read matches no space and no character of 0x80 and above; "0" to
// "9", moved to the top of the signed bytes, are found by one compare.
inline row_masks masks_simd128(const char *at, char byte) {
  const v128_t text = wasm_v128_load(at);
  const v128_t spaces = wasm_i8x16_eq(text, wasm_i8x16_splat(' '));
  const v128_t matches =
      wasm_v128_andnot(wasm_i8x16_eq(text, wasm_i8x16_splat(byte)), wasm_v128_or(text, spaces));
  const v128_t dots = wasm_i8x16_eq(text, wasm_i8x16_splat('.'));
  const v128_t shifted = wasm_i8x16_add(text, wasm_i8x16_splat(0x7F - '9'));
  return {
      bits(wasm_v128_or(matches, dots)),
      bits(dots),
      bits(spaces),
      bits(wasm_i8x16_gt(shifted, wasm_i8x16_splat(0x7F - '9' + '0' - 1))),
  };
}

inline const char *find_entry_simd128(const char *row, int byte) {
  return find_entry_by_chunks<16, masks_simd128, find_entry>(row, byte);
}

// The third edition's masks of the sixteen characters at `at`.
inline row_masks_third masks_simd128_third(const char *at, char byte) {
  const v128_t text = wasm_v128_load(at);
  return {masks_simd128(at, byte),
          bits(wasm_i8x16_eq(text, wasm_i8x16_splat(row_notation::key_escape))),
          bits(wasm_i8x16_eq(text, wasm_i8x16_splat(byte)))};
}

inline const char *find_entry_simd128_third(const char *row, int byte) {
  return find_entry_by_chunks_third<16, masks_simd128_third, find_entry_third>(row, byte);
}

template <notation_edition edition = notation_edition::first, class Out = std::FILE *>
inline int filter_byte_simd128(const char *row, int byte, Out out = standard_output) {
  if constexpr (edition == notation_edition::third)
    return take_up_entry<edition>(find_entry_simd128_third(row, byte), byte, out);
  else
    return take_up_entry<edition>(find_entry_simd128(row, byte), byte, out);
}
#endif
