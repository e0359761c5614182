#include "languages.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

const language *language_named(const char *name) {
  for (const language &l : languages)
    if (std::strcmp(l.name, name) == 0) return &l;
  return nullptr;
}

namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `word`, of `length` characters, is a word of `list`, its words
// separated by spaces, without regard to ASCII case; where `patterns`, a
// word of the list that ends in "*" also names each longer word that
// begins with its other characters.
bool lists(const char *list, const char *word, std::size_t length, bool patterns = false) {
  for (const char *at = list; *at != '\0';) {
    const std::size_t size = std::strcspn(at, " ");
    const bool pattern = patterns && size > 1 && at[size - 1] == '*';
    const std::size_t compared = pattern ? size - 1 : size;
    bool same = pattern ? length > compared : length == compared;
    for (std::size_t i = 0; same && i < compared; ++i) same = lower(at[i]) == lower(word[i]);
    if (same) return true;
    at += size;
    while (*at == ' ') ++at;
  }
  return false;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

} // namespace

const language *language_called(const char *name) {
  const std::size_t length = std::strlen(name);
  const language *const found =
      std::find_if(std::begin(languages), std::end(languages), [&](const language &l) {
        return lists(l.name, name, length) || lists(l.aliases, name, length);
      });
  return found != std::end(languages) ? found : nullptr;
}

namespace {

// The last part of a file's name, after a "/" or, as Windows writes them, a
// "\\"; and its suffix, from its last ".", which a name such as ".go" has
// none of (empty then).
struct name_parts {
  std::string_view base, suffix;
};

name_parts parts_of(const char *file_name) {
  const char *base = file_name;
  for (const char *at = file_name; *at != '\0'; ++at)
    if (*at == '/' || *at == '\\') base = at + 1;
  const char *const dot = std::strrchr(base, '.');
  return {base, dot != nullptr && dot != base ? std::string_view(dot) : std::string_view()};
}

// The entry of `list` that the name names: by its whole last part, and
// else by its suffix.
template <class entry, std::size_t count>
const entry *named_by(const entry (&list)[count], const char *file_name) {
  const name_parts name = parts_of(file_name);
  const entry *const end = std::end(list);
  const entry *found = std::find_if(std::begin(list), end, [&name](const entry &e) {
    return lists(e.file_names, name.base.data(), name.base.size(), true);
  });
  if (found == end && !name.suffix.empty())
    found = std::find_if(std::begin(list), end, [&name](const entry &e) {
      return lists(e.suffixes, name.suffix.data(), name.suffix.size());
    });
  return found == end ? nullptr : found;
}

// The program that a "#!" first line runs, by its last part, without a
// version: the program itself, or the first word after "env" that is no
// option and sets no variable. Empty where the bytes begin no "#!" line.
std::string_view interpreter_of(const char *bytes, std::size_t length) {
  std::string_view line(bytes, std::min(length, first_line_max));
  if (!line.starts_with("#!")) return {};
  line = line.substr(2, line.find('\n') - 2);
  const auto next_word = [&line] {
    const std::size_t start = std::min(line.find_first_not_of(" \t\r"), line.size());
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    const std::string_view word = line.substr(start, end - start);
    line.remove_prefix(end);
    return word;
  };
  const auto last_part = [](std::string_view word) { return word.substr(word.rfind('/') + 1); };
  std::string_view program = last_part(next_word());
  if (program == "env") do
      program = next_word();
    while (!program.empty() && (program[0] == '-' || program.find('=') != std::string_view::npos));
  program = last_part(program);
  while (!program.empty() && (is_digit(program.back()) || program.back() == '.'))
    program.remove_suffix(1);
  return program;
}

template <class entry, std::size_t count>
const entry *run_by(const entry (&list)[count], const char *bytes, std::size_t length) {
  const std::string_view program = interpreter_of(bytes, length);
  if (program.empty()) return nullptr;
  const entry *const found =
      std::find_if(std::begin(list), std::end(list), [program](const entry &e) {
        return lists(e.interpreters, program.data(), program.size());
      });
  return found == std::end(list) ? nullptr : found;
}

} // namespace

const language *language_of_name(const char *file_name) {
  return named_by(languages, file_name);
}

const unread_language *unread_language_of_name(const char *file_name) {
  return named_by(unread_languages, file_name);
}

const language *language_of_first_line(const char *bytes, std::size_t length) {
  return run_by(languages, bytes, length);
}

const unread_language *unread_language_of_first_line(const char *bytes, std::size_t length) {
  return run_by(unread_languages, bytes, length);
}
