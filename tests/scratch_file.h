// A file of a test's own, open for reading and writing in binary mode, and
// gone once closed or once the process ends.
//
// On Windows this is not tmpfile(): the C runtime names its files from the
// clock, and of two test programs that wine starts at once, one can be given
// a name the other holds, and then no file at all. A name from the process
// and a count is unique, and opening it exclusively proves it.
#pragma once

#include <cstdio>

#ifdef _WIN32
#include <atomic>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>
#include <windows.h>

inline std::FILE *scratch_file() {
  static std::atomic<unsigned> count = 0;
  char folder[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length > MAX_PATH) return nullptr;
  for (int tries = 0; tries < 100; ++tries) {
    const std::string name = std::string(folder) + "cblank-test-" +
                             std::to_string(GetCurrentProcessId()) + "-" + std::to_string(count++);
    const int fd =
        _open(name.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY | _O_NOINHERIT,
              _S_IREAD | _S_IWRITE);
    if (fd >= 0) return _fdopen(fd, "w+b");
  }
  return nullptr;
}
#else
inline std::FILE *scratch_file() {
  return std::tmpfile();
}
#endif
