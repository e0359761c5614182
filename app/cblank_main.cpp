// cblank: blank the block comments of C source on standard input, keeping
// every byte's place. It takes no options; its arguments are ignored. The
// exit status is what ended the loop: 255 (the loop's -1) at the end of the
// input, 0 at a NUL byte, and 1 when a read or a write failed.
#include "byte_io.h"
#include "diagnostics.h"
#include "filter_stream.h"

#include <cerrno>
#include <cstdio>

int main() {
  use_large_buffers();
  int status = filter_stream();
  const int error = errno;
  if (std::ferror(stdout)) return report("cblank", "write error", error);
  if (std::ferror(stdin)) status = report("cblank", "read error", error);
  if (std::fflush(stdout) != 0 || std::fclose(stdout) != 0)
    return report("cblank", "write error", errno);
  // The loop's -1 is 255 where the status has 8 bits, as on POSIX; Windows
  // keeps all 32, and would give -1.
  return status & 0xFF;
}
