// One-line diagnostics on standard error: the program, what failed, and why.
#pragma once

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

// Writes one line, as printf makes it of `format` and `values`. A name in it
// is UTF-8; a Windows console, which would show those bytes in its own code
// page, is given the line in wide characters.
// What standard output holds is written first, so that a message stands
// after the output of the files before it, as it does with cat; but not
// once a write has failed, which would only fail again.
template <class... value_types> void diagnose(const char *format, value_types... values) {
  if (!std::ferror(stdout)) (void)std::fflush(stdout);
  char line[4096];
  const int length = std::snprintf(line, sizeof line, format, values...);
  if (length < 0) return;
  if (static_cast<std::size_t>(length) >= sizeof line) line[sizeof line - 2] = '\n';
#ifdef _WIN32
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(error, &mode) != 0) {
    wchar_t wide[sizeof line];
    const int count = MultiByteToWideChar(CP_UTF8, 0, line, -1, wide, sizeof line);
    DWORD written = 0;
    if (count > 1 && WriteConsoleW(error, wide, static_cast<DWORD>(count - 1), &written, nullptr))
      return;
  }
#endif
  // A diagnostic that cannot be written has nowhere else to go. Written at
  // once: the Windows C runtime buffers standard error where it is no
  // console.
  (void)std::fputs(line, stderr);
  (void)std::fflush(stderr);
}

// Returns 1, the status of a failure.
inline int report(const char *program, const char *what, int error) {
  diagnose("%s: %s: %s\n", program, what, std::strerror(error));
  return 1;
}
