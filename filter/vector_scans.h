// The vector scans: the scan phase with the row's text compared many
// characters at once, for every byte; the action phase stays run_entry's.
// x86 only; the plain scan of filter.h serves every other processor.
#pragma once

#include "filter.h"
#include "row_masks.h"

#ifdef __SSE2__
#define CBLANK_VECTOR_SCANS 1
#include <immintrin.h>

// A character repeated for a whole load. Defined out of the compiler's sight,
// so that the compares take them from memory rather than build them anew in
// registers at every step.
struct alignas(32) repeated_char {
  char bytes[32];
};
extern const repeated_char repeated_dot, repeated_space;

// Added to a character, with wrap-around, this moves "0" to "9" to the top of
// the signed bytes, 0x76 to 0x7F, and every other character below them: one
// signed compare then finds the digits, and never a character of 0x80 and
// above.
extern const repeated_char digit_shift, below_shifted_digits;

inline std::uint64_t bits(__m128i lanes) {
  return static_cast<unsigned>(_mm_movemask_epi8(lanes));
}

inline __m128i load16(const char *at) {
  return _mm_load_si128(reinterpret_cast<const __m128i *>(at));
}

// The masks of the sixteen characters at `at`. The byte read matches no
// space, and no character of 0x80 and above: the sign bit of the text
// clears the match.
inline row_masks masks_sse2(const char *at, char byte) {
  const __m128i text = load16(at);
  const __m128i spaces = _mm_cmpeq_epi8(text, load16(repeated_space.bytes));
  const __m128i matches =
      _mm_andnot_si128(_mm_or_si128(text, spaces), _mm_cmpeq_epi8(text, _mm_set1_epi8(byte)));
  const __m128i dots = _mm_cmpeq_epi8(text, load16(repeated_dot.bytes));
  return {
      bits(_mm_or_si128(matches, dots)),
      bits(dots),
      bits(spaces),
      bits(_mm_cmpgt_epi8(_mm_add_epi8(text, load16(digit_shift.bytes)),
                          load16(below_shifted_digits.bytes))),
  };
}

// SSE2: the row read sixteen characters at a time, up to sixty-four; most
// rows show their "." entry in the first sixteen.
inline const char *find_entry_sse2(const char *row, int byte) {
  return find_entry_by_chunks<16, masks_sse2, find_entry>(row, byte);
}

#define CBLANK_AVX2 "avx2,bmi"

[[gnu::target(CBLANK_AVX2)]] inline std::uint64_t bits(__m256i lanes) {
  return static_cast<unsigned>(_mm256_movemask_epi8(lanes));
}

[[gnu::target(CBLANK_AVX2)]] inline __m256i load32(const char *at) {
  return _mm256_load_si256(reinterpret_cast<const __m256i *>(at));
}

// The masks of the thirty-two characters at `at`, as masks_sse2 makes them.
[[gnu::target(CBLANK_AVX2)]] inline row_masks masks_avx2(const char *at, char byte) {
  const __m256i text = load32(at);
  const __m256i spaces = _mm256_cmpeq_epi8(text, load32(repeated_space.bytes));
  const __m256i matches = _mm256_andnot_si256(_mm256_or_si256(text, spaces),
                                              _mm256_cmpeq_epi8(text, _mm256_set1_epi8(byte)));
  const __m256i dots = _mm256_cmpeq_epi8(text, load32(repeated_dot.bytes));
  return {
      bits(_mm256_or_si256(matches, dots)),
      bits(dots),
      bits(spaces),
      bits(_mm256_cmpgt_epi8(_mm256_add_epi8(text, load32(digit_shift.bytes)),
                             load32(below_shifted_digits.bytes))),
  };
}

// The third edition's masks of the sixteen characters at `at`.
inline row_masks_third masks_sse2_third(const char *at, char byte) {
  const __m128i text = load16(at);
  return {masks_sse2(at, byte), bits(_mm_cmpeq_epi8(text, _mm_set1_epi8(row_notation::key_escape))),
          bits(_mm_cmpeq_epi8(text, _mm_set1_epi8(byte)))};
}

inline const char *find_entry_sse2_third(const char *row, int byte) {
  return find_entry_by_chunks_third<16, masks_sse2_third, find_entry_third>(row, byte);
}

// One step of the machine through each vector scan.
template <notation_edition edition = notation_edition::first, class Out = std::FILE *>
inline int filter_byte_sse2(const char *row, int byte, Out out = standard_output) {
  if constexpr (edition == notation_edition::third)
    return take_up_entry<edition>(find_entry_sse2_third(row, byte), byte, out);
  else
    return take_up_entry<edition>(find_entry_sse2(row, byte), byte, out);
}

// AVX2: the row read thirty-two characters at a time, which show every
// built-in row's matching entry at once; a row whose entry lies further on
// takes the plain step. Only for a processor that has AVX2.
[[gnu::target(CBLANK_AVX2)]] inline row_masks_third masks_avx2_third(const char *at, char byte) {
  const __m256i text = load32(at);
  return {masks_avx2(at, byte),
          bits(_mm256_cmpeq_epi8(text, _mm256_set1_epi8(row_notation::key_escape))),
          bits(_mm256_cmpeq_epi8(text, _mm256_set1_epi8(byte)))};
}

template <notation_edition edition = notation_edition::first, class Out = std::FILE *>
[[gnu::target(CBLANK_AVX2), gnu::flatten]] inline int filter_byte_avx2(const char *row, int byte,
                                                                       Out out = standard_output) {
  if constexpr (edition == notation_edition::third) {
    bool plain = false;
    const std::uint64_t walks =
        entry_walks_third(masks_avx2_third(row, static_cast<char>(byte)), plain);
    if (walks == 0 || plain) [[unlikely]]
      return filter_byte<edition>(row, byte, out);
    return take_up_entry<edition>(row + std::countr_zero(walks), byte, out);
  }
  const row_masks m = masks_avx2(row, static_cast<char>(byte));
  const std::uint64_t walks = entry_walks(m);
  if (walks == 0) [[unlikely]]
    return filter_byte<edition>(row, byte, out);
  return take_up_entry<edition>(row + std::countr_zero(walks), byte, out);
}
#endif
