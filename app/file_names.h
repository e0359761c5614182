// File names as cblank99 takes them. On POSIX a name is bytes, passed on as
// it stands, and the shell has expanded its wildcards. On Windows the
// command line is read in wide characters and made UTF-8, so that a name
// outside the ANSI code page reaches the program whole; a name is made wide
// again to open its file; and a FILE that holds "*" or "?", which neither
// cmd.exe nor PowerShell expands, is expanded here, as Windows programs do.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <cwctype>
#include <windows.h>
#endif

[[noreturn]] inline void out_of_memory() {
  (void)std::fputs("cblank99: out of memory\n", stderr);
  std::exit(1);
}

// Memory for names, which live to the end of the program.
inline void *name_memory(std::size_t size) {
  void *memory = std::malloc(size);
  if (memory == nullptr) out_of_memory();
  return memory;
}

// An input to read: a file, "-" for standard input, or a pattern that
// matched no file.
struct input_name {
  const char *name;
  bool unmatched;
};

// A list of inputs that grows as it is filled.
struct input_list {
  input_name *names = nullptr;
  int count = 0;
  int room = 0;
};

inline void add_input(input_list &list, input_name name) {
  if (list.count == list.room) {
    list.room = list.room == 0 ? 8 : list.room * 2;
    list.names = static_cast<input_name *>(std::realloc(
        static_cast<void *>(list.names), sizeof(input_name) * static_cast<std::size_t>(list.room)));
    if (list.names == nullptr) out_of_memory();
  }
  list.names[list.count++] = name;
}

#ifdef _WIN32
inline char *utf8_of(const wchar_t *wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  auto *text = static_cast<char *>(name_memory(static_cast<std::size_t>(size > 0 ? size : 1)));
  if (size <= 0 || WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, size, nullptr, nullptr) <= 0)
    *text = '\0';
  return text;
}

inline wchar_t *wide_of(const char *text) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  auto *wide = static_cast<wchar_t *>(
      name_memory(sizeof(wchar_t) * static_cast<std::size_t>(size > 0 ? size : 1)));
  if (size <= 0 || MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, size) <= 0) *wide = L'\0';
  return wide;
}

inline std::FILE *open_input(const char *name) {
  wchar_t *const wide = wide_of(name);
  std::FILE *const file = _wfopen(wide, L"rb");
  std::free(wide);
  return file;
}

// Standard output, in binary mode, on `name`.
inline bool open_output_file(const char *name) {
  wchar_t *const wide = wide_of(name);
  const bool opened = _wfreopen(wide, L"wb", stdout) != nullptr;
  std::free(wide);
  return opened;
}

// Whether `name` matches `pattern`: "*" any run of characters, "?" any one,
// and letters in either case, as Windows compares names.
inline bool name_matches(const wchar_t *pattern, const wchar_t *name) {
  const wchar_t *star = nullptr, *after_star = nullptr;
  while (*name != L'\0') {
    if (*pattern == L'*') {
      star = pattern++;
      after_star = name;
    } else if (*pattern == L'?' || std::towlower(*pattern) == std::towlower(*name)) {
      ++pattern;
      ++name;
    } else if (star != nullptr) {
      pattern = star + 1;
      name = ++after_star;
    } else {
      return false;
    }
  }
  while (*pattern == L'*') ++pattern;
  return *pattern == L'\0';
}

inline int by_name(const void *a, const void *b) {
  return std::strcmp(static_cast<const input_name *>(a)->name,
                     static_cast<const input_name *>(b)->name);
}

// Adds to `list` the files in the folder of `pattern` whose names match its
// last part, sorted by name.
inline void add_matches(const char *pattern, input_list &list) {
  const char *last = pattern;
  for (const char *at = pattern; *at != '\0'; ++at)
    if (*at == '\\' || *at == '/' || *at == ':') last = at + 1;
  const std::size_t folder_length = static_cast<std::size_t>(last - pattern);
  char *const every = static_cast<char *>(name_memory(folder_length + 2));
  std::memcpy(every, pattern, folder_length);
  std::memcpy(every + folder_length, "*", 2);
  wchar_t *const wide_every = wide_of(every);
  wchar_t *const wide_last = wide_of(last);
  std::free(every);
  const int first = list.count;
  WIN32_FIND_DATAW found;
  const HANDLE search =
      FindFirstFileExW(wide_every, FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
          !name_matches(wide_last, found.cFileName))
        continue;
      char *const name = utf8_of(found.cFileName);
      const std::size_t name_length = std::strlen(name);
      char *const path = static_cast<char *>(name_memory(folder_length + name_length + 1));
      std::memcpy(path, pattern, folder_length);
      std::memcpy(path + folder_length, name, name_length + 1);
      std::free(name);
      add_input(list, {path, false});
    } while (FindNextFileW(search, &found) != 0);
    FindClose(search);
  }
  std::free(wide_every);
  std::free(wide_last);
  std::qsort(list.names + first, static_cast<std::size_t>(list.count - first), sizeof(input_name),
             by_name);
}
#else
inline std::FILE *open_input(const char *name) {
  return std::fopen(name, "rb");
}

inline bool open_output_file(const char *name) {
  return std::freopen(name, "wb", stdout) != nullptr;
}
#endif

// The inputs that `args`, the FILE arguments, name, in order; on Windows
// each pattern gives way to the files it matches, or stands marked as one
// that matched none.
inline input_list input_names(char **args, int arg_count) {
  input_list list;
  for (int i = 0; i < arg_count; ++i) {
#ifdef _WIN32
    if (std::strpbrk(args[i], "*?") != nullptr) {
      const int before = list.count;
      add_matches(args[i], list);
      if (list.count == before) add_input(list, {args[i], true});
      continue;
    }
#endif
    add_input(list, {args[i], false});
  }
  return list;
}
