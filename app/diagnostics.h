// One-line diagnostics on standard error: the program, what failed, and why.
#pragma once

#include <cstdio>
#include <cstring>

// Returns 1, the status of a failure.
inline int report(const char *program, const char *what, int error) {
  // A diagnostic that cannot be written has nowhere else to go.
  (void)std::fprintf(stderr, "%s: %s: %s\n", program, what, std::strerror(error));
  return 1;
}
