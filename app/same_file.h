// Whether two names name one file, as the file system has it: the same
// device and file number, however the names are spelled. False when either
// cannot be found.
#pragma once

#ifdef _WIN32
#include "file_names.h"

#include <windows.h>

inline bool same_file(const char *a, const char *b) {
  BY_HANDLE_FILE_INFORMATION info[2] = {};
  const char *names[2] = {a, b};
  for (int i = 0; i < 2; ++i) {
    // No access asked: only the file's identity is read.
    wchar_t *const wide = wide_of(names[i]);
    const HANDLE file = CreateFileW(wide, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    std::free(wide);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = GetFileInformationByHandle(file, &info[i]) != 0;
    CloseHandle(file);
    if (!known) return false;
  }
  return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
         info[0].nFileIndexHigh == info[1].nFileIndexHigh &&
         info[0].nFileIndexLow == info[1].nFileIndexLow;
}
#else
#include <sys/stat.h>

inline bool same_file(const char *a, const char *b) {
  struct stat first {};
  struct stat second {};
  return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}
#endif
