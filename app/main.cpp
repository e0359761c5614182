// cblank and cblank99: blank the comments of C source, keeping every byte's
// place. Which comments is the business of the table of rows linked in.
#include "filter_stream.h"

#include "byte_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

static int report(const char *what, int error) {
  // A diagnostic that cannot be written has nowhere else to go.
  (void)std::fprintf(stderr, CBLANK_PROGRAM ": %s: %s\n", what, std::strerror(error));
  return 1;
}

int main() {
  use_large_buffers();
  int status = filter_stream();
  const int error = errno;
  if (std::ferror(stdout)) return report("write error", error);
  if (std::ferror(stdin)) status = report("read error", error);
  if (std::fflush(stdout) != 0 || std::fclose(stdout) != 0) return report("write error", errno);
  return status;
}
