// The byte I/O takes the unlocked calls of the C libraries that have them; a
// check in CMake that failed to find them would leave the locking calls in
// the loop, slower and silent.
#include "byte_io.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

constexpr std::string_view unlocked_calls_found() {
#if defined(CBLANK_HAVE_GETC_UNLOCKED) && defined(CBLANK_HAVE_PUTC_UNLOCKED) &&                    \
    defined(CBLANK_HAVE_FERROR_UNLOCKED)
  return "POSIX";
#elif defined(CBLANK_HAVE_GETC_NOLOCK) && defined(CBLANK_HAVE_PUTC_NOLOCK)
  return "Windows";
#else
  return "none";
#endif
}

TEST(byte_io, takes_the_unlocked_calls_the_library_has) {
#if defined(__GLIBC__)
  EXPECT_EQ(unlocked_calls_found(), "POSIX");
#elif defined(_WIN32)
  EXPECT_EQ(unlocked_calls_found(), "Windows");
#else
  GTEST_SKIP() << "no C library known to this test; found: " << unlocked_calls_found();
#endif
}

} // namespace
