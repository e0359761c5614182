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
