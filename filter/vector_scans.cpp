/*
 * Fills at compile time the 32-byte constants that the vector compares load.
 */
#include "vector_scans.h"

#include <algorithm>
#include <iterator>

#ifdef CBLANK_VECTOR_SCANS
namespace {
constexpr repeated_char repeat(int c) {
  repeated_char r{};
  std::fill(std::begin(r.bytes), std::end(r.bytes), static_cast<char>(c));
  return r;
}
} // namespace

constexpr repeated_char repeated_dot = repeat('.'), repeated_space = repeat(' ');
// 0x46 and 0x75: "/" becomes 0x75, not greater; ":" wraps to 0x80, negative.
constexpr repeated_char digit_shift = repeat(0x7F - '9'),
                        below_shifted_digits = repeat(0x7F - '9' + '0' - 1);
#endif
