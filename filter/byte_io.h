// One byte in, one byte out, through the standard library's buffered streams.
#pragma once

#include <cstdio>

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

// Larger buffers than the default mean fewer system calls; the loop still
// takes and gives one byte at a time. Output to a terminal stays line by line.
// Call before any input or output.
inline void use_large_buffers() {
  static char input[1 << 16];
  static char output[1 << 16];
  // Should either call fail, that stream keeps the buffer it had.
  (void)std::setvbuf(stdin, input, _IOFBF, sizeof input);
#if __has_include(<unistd.h>)
  const bool terminal = isatty(fileno(stdout)) != 0;
#else
  const bool terminal = false;
#endif
  (void)std::setvbuf(stdout, output, terminal ? _IOLBF : _IOFBF, sizeof output);
}

// The same for a file the program opened itself, one open at a time; a
// buffer of its own, as standard input may still hold bytes it read ahead.
inline void use_large_input_buffer(std::FILE *in) {
  static char buffer[1 << 16];
  (void)std::setvbuf(in, buffer, _IOFBF, sizeof buffer);
}

// The unlocked calls, where CMake found them (see filter/CMakeLists.txt).
#if defined(CBLANK_HAVE_GETC_UNLOCKED)
#define CBLANK_GETC getc_unlocked
#elif defined(CBLANK_HAVE_GETC_NOLOCK)
#define CBLANK_GETC _getc_nolock
#else
#define CBLANK_GETC std::getc
#endif
#if defined(CBLANK_HAVE_PUTC_UNLOCKED)
#define CBLANK_PUTC putc_unlocked
#elif defined(CBLANK_HAVE_PUTC_NOLOCK)
#define CBLANK_PUTC _putc_nolock
#else
#define CBLANK_PUTC std::putc
#endif

// Standard output, taken once: in some C libraries (mingw-w64's) `stdout`
// is a function call, which the loop would make for every byte. The stream
// stays the same FILE for the life of the program, freopen included.
inline std::FILE *const standard_output = stdout;

inline int get_byte(std::FILE *in) {
  return CBLANK_GETC(in);
}
// The read loop passes the stream it took once; a byte stored through the
// stream's buffer could alias the global, which would then be loaded anew
// for every byte.
inline void put_byte(int byte, std::FILE *out = standard_output) {
  (void)CBLANK_PUTC(byte, out); // a failed write is found by output_failed
}
// Into memory: `*out` is where the next byte goes.
inline void put_byte(int byte, char **out) {
  *(*out)++ = static_cast<char>(byte);
}

#ifdef CBLANK_HAVE_FERROR_UNLOCKED
inline bool output_failed(std::FILE *out = standard_output) {
  return ferror_unlocked(out) != 0;
}
#else
inline bool output_failed(std::FILE *out = standard_output) {
  return std::ferror(out) != 0;
}
#endif
