// The vector scans: one step of the machine with the row read many
// characters at once, its masks made from the row's text for every byte.
// x86 only; the plain scan of filter.h serves every other processor.
#pragma once

#include "row_masks.h"

#ifdef __SSE2__
#define CBLANK_VECTOR_SCANS 1
#include <immintrin.h>

// A character repeated for a whole load. Defined out of the compiler's sight,
// so that compares take them from memory rather than build them anew in
// registers at every step.
struct alignas(32) repeated_char {
  char bytes[32];
};
extern const repeated_char repeated_dot, repeated_space, repeated_z, repeated_pipe, repeated_brace;

// Added to a character, with wrap-around, this moves "0" to "9" to the top of
// the signed bytes, 0x76 to 0x7F, and every other character below them: one
// signed compare then finds the digits.
extern const repeated_char digit_shift, below_shifted_digits;

inline std::uint64_t bits(__m128i lanes) {
  return static_cast<unsigned>(_mm_movemask_epi8(lanes));
}

inline __m128i load16(const char *at) {
  return _mm_load_si128(reinterpret_cast<const __m128i *>(at));
}

// Thirty-two characters at `at`, as two loads of sixteen. Compares are
// signed, so that characters of 0x80 and above are neither digits nor actions.
inline row_masks masks_sse2(const char *at, char key) {
  const __m128i wanted = _mm_set1_epi8(key);
  row_masks m{};
  for (int half = 0; half < 32; half += 16) {
    const __m128i text = load16(at + half);
    m.keys |= bits(_mm_or_si128(_mm_cmpeq_epi8(text, wanted),
                                _mm_cmpeq_epi8(text, load16(repeated_dot.bytes))))
              << half;
    m.spaces |= bits(_mm_cmpeq_epi8(text, load16(repeated_space.bytes))) << half;
    m.digits |= bits(_mm_cmpgt_epi8(_mm_add_epi8(text, load16(digit_shift.bytes)),
                                    load16(below_shifted_digits.bytes)))
                << half;
    m.actions |= bits(_mm_cmpgt_epi8(text, load16(repeated_z.bytes))) << half;
    m.pipes |= bits(_mm_cmpeq_epi8(text, load16(repeated_pipe.bytes))) << half;
    m.braces |= bits(_mm_cmpeq_epi8(text, load16(repeated_brace.bytes))) << half;
  }
  return m;
}

#define CBLANK_AVX2 "avx2,bmi,bmi2"

[[gnu::target(CBLANK_AVX2)]] inline std::uint64_t bits(__m256i lanes) {
  return static_cast<unsigned>(_mm256_movemask_epi8(lanes));
}

[[gnu::target(CBLANK_AVX2)]] inline __m256i load32(const char *at) {
  return _mm256_load_si256(reinterpret_cast<const __m256i *>(at));
}

// The same in one load, which covers every built-in row up to the end of its
// "." entry but cblank's row 1.
[[gnu::target(CBLANK_AVX2)]] inline row_masks masks_avx2(const char *at, char key) {
  const __m256i text = load32(at);
  return {
      bits(_mm256_or_si256(_mm256_cmpeq_epi8(text, _mm256_set1_epi8(key)),
                           _mm256_cmpeq_epi8(text, load32(repeated_dot.bytes)))),
      bits(_mm256_cmpeq_epi8(text, load32(repeated_space.bytes))),
      bits(_mm256_cmpgt_epi8(_mm256_add_epi8(text, load32(digit_shift.bytes)),
                             load32(below_shifted_digits.bytes))),
      bits(_mm256_cmpgt_epi8(text, load32(repeated_z.bytes))),
      bits(_mm256_cmpeq_epi8(text, load32(repeated_pipe.bytes))),
      bits(_mm256_cmpeq_epi8(text, load32(repeated_brace.bytes))),
  };
}

// One step, the row read thirty-two characters at a time with SSE2.
inline int filter_byte_sse2(const char *row, int byte) {
  return step_by_chunks<32, masks_sse2>(row, byte);
}

// The same with AVX2, for a processor that has it.
[[gnu::target(CBLANK_AVX2), gnu::flatten]] inline int filter_byte_avx2(const char *row, int byte) {
  return step_by_chunks<32, masks_avx2>(row, byte);
}
#endif
