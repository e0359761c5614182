// The runs of the compiled form, a vector at a time: from `in`, the bytes of
// a state's run up to its first stop, written to `out` as the run writes
// them. Each reads whole vectors, and the byte after each, within `size`,
// writes whole vectors, and returns how many bytes it took; the caller
// takes the stop, and what is left when no more than a vector's bytes
// remain, a byte at a time through the steps. Every vector is written
// whole, up to where the bytes it took end: the caller's room holds it.
//
// A pair byte whose follow comes next is a stop; one whose follow does not
// is passed with it. A run may end between the two, where the vector does:
// the state's step of the byte after then writes what the pair's state
// would, and goes where it would, as it does for a pair byte that repeats.
#pragma once

#include "compiled_form.h"

#include <cstddef>

#if defined(__SSE2__)
#include <immintrin.h>

inline std::size_t run_sse2(const compiled_state &cs, const unsigned char *in, std::size_t size,
                            char *out) {
  const int stops = cs.stop_count;
  __m128i stop[run_stops_max];
  for (int k = 0; k < stops; ++k) stop[k] = _mm_set1_epi8(static_cast<char>(cs.stops[k]));
  const bool blank = cs.run == run_kind::blank;
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i top_control = _mm_set1_epi8(0x1F);
  const int follows = cs.follow_count;
  const __m128i pair = _mm_set1_epi8(static_cast<char>(cs.pair));
  __m128i follow[run_stops_max];
  for (int k = 0; k < follows; ++k) follow[k] = _mm_set1_epi8(static_cast<char>(cs.follows[k]));
  std::size_t i = 0;
  for (; i + 16 < size; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
    __m128i hit = _mm_cmpeq_epi8(v, stop[0]);
    for (int k = 1; k < stops; ++k) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, stop[k]));
    if (follows > 0) {
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i + 1));
      __m128i followed = _mm_cmpeq_epi8(next, follow[0]);
      for (int k = 1; k < follows; ++k)
        followed = _mm_or_si128(followed, _mm_cmpeq_epi8(next, follow[k]));
      hit = _mm_or_si128(hit, _mm_and_si128(followed, _mm_cmpeq_epi8(v, pair)));
    }
    __m128i written = v;
    if (blank) {
      const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, top_control), v);
      written = _mm_or_si128(_mm_and_si128(control, v), _mm_andnot_si128(control, space));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), written);
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
  return i;
}

// A set's table of halves, in both lanes.
[[gnu::target("avx2")]] inline __m256i halves_avx2(const unsigned char (&half)[16]) {
  return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i *>(half)));
}

// Bits set where a byte of `v` is one of the set whose halves are `low` and `high`.
[[gnu::target("avx2")]] inline __m256i in_set_avx2(__m256i v, __m256i low, __m256i high) {
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i lows = _mm256_and_si256(v, nibble);
  const __m256i highs = _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble);
  return _mm256_and_si256(_mm256_shuffle_epi8(low, lows), _mm256_shuffle_epi8(high, highs));
}

[[gnu::target("avx2,bmi")]] inline std::size_t
run_avx2(const compiled_state &cs, const unsigned char *in, std::size_t size, char *out) {
  const __m256i stop_low = halves_avx2(cs.stop_halves[0]);
  const __m256i stop_high = halves_avx2(cs.stop_halves[1]);
  const __m256i follow_low = halves_avx2(cs.follow_halves[0]);
  const __m256i follow_high = halves_avx2(cs.follow_halves[1]);
  // No pair is byte 0, which is a stop anyway.
  const __m256i pair = _mm256_set1_epi8(static_cast<char>(cs.pair));
  const bool blank = cs.run == run_kind::blank;
  const __m256i space = _mm256_set1_epi8(' ');
  const __m256i top_control = _mm256_set1_epi8(0x1F);
  std::size_t i = 0;
  for (; i + 32 < size; i += 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + i));
    const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + i + 1));
    const __m256i paired =
        _mm256_and_si256(_mm256_cmpeq_epi8(v, pair), in_set_avx2(next, follow_low, follow_high));
    const __m256i hit = _mm256_or_si256(in_set_avx2(v, stop_low, stop_high), paired);
    __m256i written = v;
    if (blank) {
      const __m256i control = _mm256_cmpeq_epi8(_mm256_min_epu8(v, top_control), v);
      written = _mm256_blendv_epi8(space, v, control);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), written);
    // A bit for each byte that no stop nor followed pair is.
    const auto passed =
        static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(hit, _mm256_setzero_si256())));
    if (passed != 0xFFFFFFFFU) return i + _tzcnt_u32(~passed);
  }
  return i;
}
#endif

#ifdef __wasm_simd128__
#include <wasm_simd128.h>

inline std::size_t run_simd128(const compiled_state &cs, const unsigned char *in, std::size_t size,
                               char *out) {
  const int stops = cs.stop_count;
  v128_t stop[run_stops_max];
  for (int k = 0; k < stops; ++k) stop[k] = wasm_i8x16_splat(static_cast<char>(cs.stops[k]));
  const bool blank = cs.run == run_kind::blank;
  const v128_t space = wasm_i8x16_splat(' ');
  const v128_t top_control = wasm_i8x16_splat(0x1F);
  const int follows = cs.follow_count;
  const v128_t pair = wasm_i8x16_splat(static_cast<char>(cs.pair));
  v128_t follow[run_stops_max];
  for (int k = 0; k < follows; ++k) follow[k] = wasm_i8x16_splat(static_cast<char>(cs.follows[k]));
  std::size_t i = 0;
  for (; i + 16 < size; i += 16) {
    const v128_t v = wasm_v128_load(in + i);
    v128_t hit = wasm_i8x16_eq(v, stop[0]);
    for (int k = 1; k < stops; ++k) hit = wasm_v128_or(hit, wasm_i8x16_eq(v, stop[k]));
    if (follows > 0) {
      const v128_t next = wasm_v128_load(in + i + 1);
      v128_t followed = wasm_i8x16_eq(next, follow[0]);
      for (int k = 1; k < follows; ++k)
        followed = wasm_v128_or(followed, wasm_i8x16_eq(next, follow[k]));
      hit = wasm_v128_or(hit, wasm_v128_and(followed, wasm_i8x16_eq(v, pair)));
    }
    v128_t written = v;
    if (blank) written = wasm_v128_bitselect(v, space, wasm_u8x16_le(v, top_control));
    wasm_v128_store(out + i, written);
    const auto mask = static_cast<unsigned>(wasm_i8x16_bitmask(hit));
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
  return i;
}
#endif
