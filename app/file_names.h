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
#include <cerrno>
#include <cwchar>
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

// The C runtime reports a folder opened as a file as "Permission denied";
// it is said to be a folder instead, as POSIX systems say.
inline void name_a_folder(const wchar_t *wide) {
  const DWORD attributes = GetFileAttributesW(wide);
  if (errno == EACCES && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    errno = EISDIR;
}

inline std::FILE *open_input(const char *name) {
  wchar_t *const wide = wide_of(name);
  std::FILE *const file = _wfopen(wide, L"rb");
  if (file == nullptr) name_a_folder(wide);
  std::free(wide);
  return file;
}

// Standard output, in binary mode, on `name`.
inline bool open_output_file(const char *name) {
  wchar_t *const wide = wide_of(name);
  const bool opened = _wfreopen(wide, L"wb", stdout) != nullptr;
  if (!opened) name_a_folder(wide);
  std::free(wide);
  return opened;
}

// Whether two characters of names are one letter in either case, as the
// file system compares them: beyond ASCII too, where the C runtime's
// towlower folds only A to Z.
inline bool same_letter(wchar_t a, wchar_t b) {
  return a == b || CompareStringOrdinal(&a, 1, &b, 1, TRUE) == CSTR_EQUAL;
}

// Whether `name` matches `pattern`: "*" any run of characters, "?" any one,
// and letters in either case, as Windows compares names.
inline bool name_matches(const wchar_t *pattern, const wchar_t *name) {
  const wchar_t *star = nullptr, *after_star = nullptr;
  while (*name != L'\0') {
    if (*pattern == L'*') {
      star = pattern++;
      after_star = name;
    } else if (*pattern == L'?' || same_letter(*pattern, *name)) {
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

// The order in which dir /on lists names: the user's collation, letters in
// either case together; names that it holds equal, by their characters.
inline int by_name(const void *a, const void *b) {
  const wchar_t *const first = *static_cast<const wchar_t *const *>(a);
  const wchar_t *const second = *static_cast<const wchar_t *const *>(b);
  const int order = lstrcmpiW(first, second);
  return order != 0 ? order : std::wcscmp(first, second);
}

// Adds to `list` the files in the folder of `pattern` whose names match its
// last part, in the order of their names.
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
  wchar_t **names = nullptr;
  std::size_t count = 0;
  WIN32_FIND_DATAW found;
  const HANDLE search =
      FindFirstFileExW(wide_every, FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search != INVALID_HANDLE_VALUE) {
    std::size_t room = 0;
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
          !name_matches(wide_last, found.cFileName))
        continue;
      if (count == room) {
        room = room == 0 ? 8 : room * 2;
        names = static_cast<wchar_t **>(
            std::realloc(static_cast<void *>(names), sizeof(wchar_t *) * room));
        if (names == nullptr) out_of_memory();
      }
      const std::size_t size = sizeof(wchar_t) * (std::wcslen(found.cFileName) + 1);
      names[count] = static_cast<wchar_t *>(name_memory(size));
      std::memcpy(names[count++], found.cFileName, size);
    } while (FindNextFileW(search, &found) != 0);
    FindClose(search);
  }
  std::free(wide_every);
  std::free(wide_last);
  if (count > 0) std::qsort(static_cast<void *>(names), count, sizeof(wchar_t *), by_name);
  for (std::size_t i = 0; i < count; ++i) {
    char *const name = utf8_of(names[i]);
    std::free(names[i]);
    const std::size_t name_length = std::strlen(name);
    char *const path = static_cast<char *>(name_memory(folder_length + name_length + 1));
    std::memcpy(path, pattern, folder_length);
    std::memcpy(path + folder_length, name, name_length + 1);
    std::free(name);
    add_input(list, {path, false});
  }
  std::free(static_cast<void *>(names));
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
