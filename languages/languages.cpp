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

// Whether `suffix`, of `length` characters, is the word at `list`, one of
// its words separated by spaces, without regard to ASCII case.
bool lists(const char *list, const char *suffix, std::size_t length) {
  for (const char *word = list; *word != '\0';) {
    const std::size_t size = std::strcspn(word, " ");
    bool same = size == length;
    for (std::size_t i = 0; same && i < length; ++i) same = lower(word[i]) == lower(suffix[i]);
    if (same) return true;
    word += size;
    while (*word == ' ') ++word;
  }
  return false;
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

const language *language_of_suffix(const char *file_name) {
  // The last part of the name, after a "/" or, as Windows writes them, a "\".
  const char *base = file_name;
  for (const char *at = file_name; *at != '\0'; ++at)
    if (*at == '/' || *at == '\\') base = at + 1;
  // Its suffix, from its last ".", which a name such as ".go" has none of.
  const char *const dot = std::strrchr(base, '.');
  if (dot != nullptr && dot != base) {
    const std::size_t length = std::strlen(dot);
    const language *const found =
        std::find_if(std::begin(languages), std::end(languages),
                     [&](const language &l) { return lists(l.suffixes, dot, length); });
    if (found != std::end(languages)) return found;
  }
  return nullptr;
}

const language &language_of_file(const char *file_name) {
  const language *const found = language_of_suffix(file_name);
  return found != nullptr ? *found : languages[0];
}

const language *language_of_first_line(const char *bytes, std::size_t length) {
  const std::string_view first(bytes, std::min(length, first_line_max));
  if (!first.starts_with("#!")) return nullptr;
  const std::string_view line = first.substr(0, first.find('\n'));
  const language *const found =
      std::find_if(std::begin(languages), std::end(languages), [&](const language &l) {
        return l.interpreter != nullptr && line.find(l.interpreter) != std::string_view::npos;
      });
  return found != std::end(languages) ? found : nullptr;
}
