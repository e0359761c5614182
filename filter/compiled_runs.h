// The runs of the compiled form, a vector at a time: from `in`, the bytes of
// a state's run up to its first stop, written to `out` as the run writes
// them. Each reads and writes whole vectors of `size` at most, and returns
// how many bytes it took; the caller takes the stop, and what is left when
// fewer than a vector's bytes remain, a byte at a time through the steps.
// Every vector is written whole, up to where the bytes it took end: the
// caller's room holds it.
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
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
    __m128i hit = _mm_cmpeq_epi8(v, stop[0]);
    for (int k = 1; k < stops; ++k) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, stop[k]));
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

[[gnu::target("avx2,bmi")]] inline std::size_t
run_avx2(const compiled_state &cs, const unsigned char *in, std::size_t size, char *out) {
  const int stops = cs.stop_count;
  __m256i stop[run_stops_max];
  for (int k = 0; k < stops; ++k) stop[k] = _mm256_set1_epi8(static_cast<char>(cs.stops[k]));
  const bool blank = cs.run == run_kind::blank;
  const __m256i space = _mm256_set1_epi8(' ');
  const __m256i top_control = _mm256_set1_epi8(0x1F);
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + i));
    __m256i hit = _mm256_cmpeq_epi8(v, stop[0]);
    for (int k = 1; k < stops; ++k) hit = _mm256_or_si256(hit, _mm256_cmpeq_epi8(v, stop[k]));
    __m256i written = v;
    if (blank) {
      const __m256i control = _mm256_cmpeq_epi8(_mm256_min_epu8(v, top_control), v);
      written = _mm256_blendv_epi8(space, v, control);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), written);
    const auto mask = static_cast<unsigned>(_mm256_movemask_epi8(hit));
    if (mask != 0) return i + _tzcnt_u32(mask);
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
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    const v128_t v = wasm_v128_load(in + i);
    v128_t hit = wasm_i8x16_eq(v, stop[0]);
    for (int k = 1; k < stops; ++k) hit = wasm_v128_or(hit, wasm_i8x16_eq(v, stop[k]));
    v128_t written = v;
    if (blank) written = wasm_v128_bitselect(v, space, wasm_u8x16_le(v, top_control));
    wasm_v128_store(out + i, written);
    const auto mask = static_cast<unsigned>(wasm_i8x16_bitmask(hit));
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
  return i;
}
#endif
