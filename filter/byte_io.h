// One byte in, one byte out, through the standard library's buffered streams.
#pragma once

#include <cstdio>

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

// The program has one thread, so the stream locks buy nothing; POSIX offers
// the unlocked forms wherever it offers threads.
#if defined(_POSIX_THREAD_SAFE_FUNCTIONS) && _POSIX_THREAD_SAFE_FUNCTIONS > 0
inline int get_byte() {
  return getc_unlocked(stdin);
}
inline void put_byte(int byte) {
  putc_unlocked(byte, stdout);
}
inline bool output_failed() {
  return ferror_unlocked(stdout) != 0;
}
#else
inline int get_byte() {
  return std::getc(stdin);
}
inline void put_byte(int byte) {
  std::putc(byte, stdout);
}
inline bool output_failed() {
  return std::ferror(stdout) != 0;
}
#endif
