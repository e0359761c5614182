// Models of the languages whose tables need the notation's second edition,
// written as scanners over the text from each language's lexical rules, and
// not from the rows: each gives every byte its kind of text, and a view
// keeps the bytes of its kinds and blanks the rest. Nothing here may use
// the interpreter or read the rows.
#pragma once

#include "blanked.h"

#include <string_view>
#include <vector>

// The bytes before the first NUL byte, and the run's status.
inline std::string_view up_to_nul(std::string_view input, int &status) {
  const std::size_t nul = input.find('\0');
  status = nul == std::string_view::npos ? 255 : 0;
  return input.substr(0, nul);
}

// Python: "#" comments to the line feed; strings of one quote, which a line
// feed ends, or of three, which run on across lines; a backslash protects
// the byte after it in any string, and a backslash and CR LF together.
inline std::vector<unsigned> python_kinds(std::string_view text) {
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    if (c == '#') {
      for (; i < n && text[i] != '\n'; ++i) kinds[i] = kind_comments;
      continue;
    }
    if (c != '\'' && c != '"') {
      ++i;
      continue;
    }
    const bool triple = at(i + 1) == c && at(i + 2) == c;
    if (!triple && at(i + 1) == c) { // an empty string
      i += 2;
      continue;
    }
    i += triple ? 3 : 1; // the quotes are code
    while (i < n) {
      if (text[i] == '\\') {
        kinds[i++] = kind_strings;
        if (i < n) {
          const bool cr = text[i] == '\r';
          kinds[i++] = kind_strings;
          if (cr && !triple && i < n && text[i] == '\n') kinds[i++] = kind_strings;
        }
        continue;
      }
      if (triple ? text[i] == c && at(i + 1) == c && at(i + 2) == c : text[i] == c) {
        i += triple ? 3 : 1;
        break;
      }
      if (!triple && text[i] == '\n') { // ends the string; it is code
        ++i;
        break;
      }
      kinds[i++] = kind_strings;
    }
  }
  return kinds;
}

// The view that keeps `keep` of what `classify` makes of the input. A
// backslash in a string stays wherever code does, so that a string that a
// backslash continues stays one string.
template <std::vector<unsigned> (*classify)(std::string_view), unsigned keep>
blanked classified_view(std::string_view input) {
  blanked run;
  const std::string_view text = up_to_nul(input, run.status);
  run.kinds = classify(text);
  run.read = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int byte = static_cast<unsigned char>(text[i]);
    const bool kept = (keep & run.kinds[i]) != 0 ||
                      (byte == '\\' && run.kinds[i] == kind_strings && (keep & kind_code) != 0);
    run.output.push_back(static_cast<char>(kept ? byte : blank_of(byte)));
  }
  return run;
}

// JavaScript and TypeScript: "//" and block comments, and a "#" line at
// the start, a script's "#!" line; strings of either
// quote, which a line feed or CR ends and a backslash continues; templates
// across lines; and regular expressions, where a "/" does not divide: at
// the start and after "(", ",", "=", ":", "[", "!", "&", "?" or ";", until a
// name (a letter, "_" or "$"), ")", "]", a literal or a "/" that divides
// says otherwise. Every other byte, a comment too, leaves that as it was.
inline std::vector<unsigned> javascript_kinds(std::string_view text) {
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto is_line_end = [](char c) { return c == '\n' || c == '\r'; };
  auto is_name = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
  };
  const std::string_view opens_regex = "(,=:[!&?;";
  bool regex_may_come = true;
  std::size_t i = 0;
  if (n > 0 && text[0] == '#') // a script's "#!" line, and any line that begins so
    for (; i < n && !is_line_end(text[i]); ++i) kinds[i] = kind_comments;
  for (; i < n;) {
    const char c = text[i];
    const char next = i + 1 < n ? text[i + 1] : '\0';
    if (c == '/' && next == '*') {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string_view::npos ? n : end + 2;
      for (; i < stop; ++i) kinds[i] = kind_comments;
      continue;
    }
    if (c == '/' && next == '/') {
      for (; i < n && !is_line_end(text[i]); ++i) kinds[i] = kind_comments;
      continue;
    }
    if (c == '/' && regex_may_come) {
      ++i; // the opening "/" is code
      bool in_class = false, closed = false;
      while (i < n && !is_line_end(text[i])) {
        const char r = text[i];
        if (r == '\\') {
          kinds[i++] = kind_strings;
          if (i < n && !is_line_end(text[i])) kinds[i++] = kind_strings;
          continue;
        }
        if (r == '/' && !in_class) {
          ++i;
          closed = true;
          break;
        }
        in_class = r == '[' || (in_class && r != ']');
        kinds[i++] = kind_strings;
      }
      regex_may_come = !closed; // an unclosed one ends at its line's end
      continue;
    }
    if (c == '/') { // divides: an operand comes next
      ++i;
      regex_may_come = false;
      continue;
    }
    if (c == '\'' || c == '"' || c == '`') {
      ++i;
      bool closed = false;
      while (i < n) {
        const char s = text[i];
        if (s == '\\') {
          kinds[i++] = kind_strings;
          if (i < n) {
            const bool cr = text[i] == '\r';
            kinds[i++] = kind_strings;
            if (cr && c != '`' && i < n && text[i] == '\n') kinds[i++] = kind_strings;
          }
          continue;
        }
        if (s == c) {
          ++i;
          closed = true;
          break;
        }
        if (c != '`' && is_line_end(s)) break; // the line end is code
        kinds[i++] = kind_strings;
      }
      regex_may_come = !closed;
      continue;
    }
    if (is_name(c) || c == ')' || c == ']')
      regex_may_come = false;
    else if (opens_regex.find(c) != std::string_view::npos)
      regex_may_come = true;
    ++i;
  }
  return kinds;
}
