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

// Python: "#" comments to the line feed or CR, as tokenize ends them, a
// lone CR too; strings of one quote, which a line
// feed ends, or of three, which run on across lines; a backslash protects
// the byte after it in any string, and a backslash and CR LF together.
inline std::vector<unsigned> python_kinds(std::string_view text) {
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    if (c == '#') {
      for (; i < n && text[i] != '\n' && text[i] != '\r'; ++i) kinds[i] = kind_comments;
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
// the start, a script's "#!" line, each line comment ended by a line feed
// or a CR; strings of either quote, which a line feed or CR ends and a
// backslash continues; templates across lines, whose ${...} is their text,
// with its braces counted to a depth of 2 and a template inside it followed
// (that one's own ${...} to its first "}"); and regular expressions, where
// a "/" does not divide: at the start and after an operator or punctuator
// ("(", ",", "=", ":", "[", "!", "&", "?", ";", "{", "}", "|", "^", "~",
// "+", "-", "*", "%" or ">") or a keyword that ends no operand, until an
// operand says otherwise: a name or a number (a run of letters, digits,
// "_", "$", bytes of 0x80 and up, or any other byte), ")", "]", a literal,
// or a "/" that divides. A keyword counts only where it begins after an
// operator, or after ")" or "]" with nothing but spaces, bytes below 0x20
// and comments between. Spaces, bytes below 0x20, "." and "<", and comments, leave that
// as it was.
inline std::vector<unsigned> javascript_kinds(std::string_view text) {
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto is_line_end = [](char c) { return c == '\n' || c == '\r'; };
  auto line_comment = [&](std::size_t &i) {
    for (; i < n && !is_line_end(text[i]); ++i) kinds[i] = kind_comments;
  };
  const std::string_view opens_regex = "(,=:[!&?;{}|^~+-*%>";
  // A byte below 0x20 too: blanking copies them, and leaves spaces.
  auto leaves_it = [](char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == '.' || c == '<';
  };
  auto is_operand = [&](char c) {
    return opens_regex.find(c) == std::string_view::npos && !leaves_it(c) && c != '/' &&
           c != '\'' && c != '"' && c != '`' && c != ')' && c != ']';
  };
  static constexpr std::string_view keywords[] = {"return", "typeof", "instanceof", "in",    "of",
                                                  "new",    "delete", "void",       "throw", "case",
                                                  "do",     "else",   "yield",      "await"};
  // A template from its opening backquote at `i`: the index past its end.
  auto template_end = [&](std::size_t i) {
    kinds[i++] = kind_code;
    auto escape = [&] {
      kinds[i++] = kind_strings;
      if (i < n) kinds[i++] = kind_strings;
    };
    while (i < n) {
      const char t = text[i];
      if (t == '`') return i + 1;
      if (t == '\\') {
        escape();
        continue;
      }
      kinds[i++] = kind_strings;
      if (t != '$' || i >= n || text[i] != '{') continue;
      kinds[i++] = kind_strings;
      for (int depth = 0; i < n;) { // the ${...}
        const char e = text[i];
        kinds[i++] = kind_strings;
        if (e == '}' && depth-- == 0) break;
        if (e == '{') depth = depth < 2 ? depth + 1 : 2;

        if (e == '`') { // a template inside it
          while (i < n && text[i] != '`') {
            const char u = text[i];
            if (u == '\\') {
              escape();
              continue;
            }
            kinds[i++] = kind_strings;
            if (u == '$' && i < n && text[i] == '{')
              while (i < n && (kinds[i] = kind_strings, text[i++] != '}')) {
              }
          }
          if (i < n) kinds[i++] = kind_strings;
        }
      }
    }
    return n;
  };
  bool regex_may_come = true;
  bool after_close = false; // just after ")" or "]", where a keyword may begin a name
  std::size_t i = 0;
  if (n > 0 && text[0] == '#') line_comment(i); // a script's "#!" line, and any line that begins so
  for (; i < n;) {
    const char c = text[i];
    const char next = i + 1 < n ? text[i + 1] : '\0';
    if (c == '\'' || c == '"' || c == '`' || (c == '/' && next != '*' && next != '/'))
      after_close = false;
    if (c == '/' && next == '*') {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string_view::npos ? n : end + 2;
      for (; i < stop; ++i) kinds[i] = kind_comments;
      continue;
    }
    if (c == '/' && next == '/') {
      line_comment(i);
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
    if (c == '`') {
      i = template_end(i);
      regex_may_come = false;
      continue;
    }
    if (c == '\'' || c == '"') {
      ++i;
      bool closed = false;
      while (i < n) {
        const char s = text[i];
        if (s == '\\') {
          kinds[i++] = kind_strings;
          if (i < n) {
            const bool cr = text[i] == '\r';
            kinds[i++] = kind_strings;
            if (cr && i < n && text[i] == '\n') kinds[i++] = kind_strings;
          }
          continue;
        }
        if (s == c) {
          ++i;
          closed = true;
          break;
        }
        if (is_line_end(s)) break; // the line end is code
        kinds[i++] = kind_strings;
      }
      regex_may_come = !closed;
      continue;
    }
    if (is_operand(c)) { // a name or a number, as far as it goes
      const std::size_t start = i;
      while (i < n && is_operand(text[i])) ++i;
      const std::string_view word = text.substr(start, i - start);
      regex_may_come = (regex_may_come || after_close) &&
                       std::ranges::find(keywords, word) != std::end(keywords);
      after_close = false;
      continue;
    }
    // An operand after which a keyword may yet begin a name, across spaces,
    // bytes below 0x20 and comments, and nothing else.
    const bool closes = c == ')' || c == ']';
    if (closes) regex_may_come = false;
    if (closes || static_cast<unsigned char>(c) > ' ') after_close = closes;
    if (opens_regex.find(c) != std::string_view::npos) regex_may_come = true;
    ++i;
  }
  return kinds;
}
