// Models of Java, C#, Kotlin, Rust, Swift, Scala and Dart, written as scanners over the text
// from each language's lexical rules, and not from the rows: each gives every
// byte its kind of text, for classified_view (scanner_models.h). A byte that
// a language's table writes as code and as a literal's contents alike, where
// the rows cannot tell which it is until later, has both kinds here too, and
// each such place is a documented limit. Nothing here may use the
// interpreter or read the rows.
#pragma once

#include "blanked.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace brace_models {

inline constexpr unsigned either = kind_code | kind_strings;

// A literal's text in which a backslash escapes nothing, a raw string's, or
// whose backslashes no view that keeps code keeps, a template hole's, which
// such a view blanks whole: the string's, but a backslash in it is blanked
// wherever strings are.
inline constexpr unsigned unescaped_text = kind_strings | 0x100;

inline void mark_hole(std::vector<unsigned> &kinds, std::size_t from, std::size_t to) {
  std::fill(kinds.begin() + static_cast<std::ptrdiff_t>(from),
            kinds.begin() + static_cast<std::ptrdiff_t>(to), unescaped_text);
}

inline bool is_line_end(char c) {
  return c == '\n' || c == '\r';
}

// A line comment from `i`, to a line feed or CR, or a line feed alone where
// `lf_only`.
inline void line_comment(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i,
                         bool lf_only = false) {
  for (; i < text.size() && text[i] != '\n' && (lf_only || text[i] != '\r'); ++i)
    kinds[i] = kind_comments;
}

// A block comment from its "/*" at `i`, to its "*/": where `deepest` is more
// than 1, a "/*" inside one opens one more, counted to that depth.
inline void block_comment(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i,
                          int deepest) {
  const std::size_t n = text.size();
  kinds[i] = kinds[i + 1] = kind_comments;
  i += 2;
  for (int depth = 1; i < n;) {
    if (text[i] == '*' && i + 1 < n && text[i + 1] == '/') {
      kinds[i] = kinds[i + 1] = kind_comments;
      i += 2;
      if (--depth == 0) return;
    } else if (deepest > 1 && text[i] == '/' && i + 1 < n && text[i + 1] == '*') {
      kinds[i] = kinds[i + 1] = kind_comments;
      i += 2;
      depth = std::min(depth + 1, deepest);
    } else {
      kinds[i++] = kind_comments;
    }
  }
}

// A quoted literal's contents from `i`, just past its opening quote, to the
// quote `q`: a backslash protects the byte after it, and a line feed or CR
// ends the literal unless `lines` (then even right after a backslash).
inline void quoted(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i, char q,
                   bool lines) {
  const std::size_t n = text.size();
  while (i < n) {
    const char c = text[i];
    if (c == q) {
      ++i;
      return;
    }
    if (!lines && is_line_end(c)) return; // the line end is code
    kinds[i++] = kind_strings;
    if (c == '\\' && i < n && (lines || !is_line_end(text[i]))) kinds[i++] = kind_strings;
  }
}

// A template's hole from `i`, just past its opening bracket (`open`), to
// its closing one (`close`): the string's text, the brackets inside it
// counted `deepest` deep (past which they are not counted), and a string
// inside it, opened by one of `quotes`, followed to its closing quote. In a
// string of one quote, a line end ends them all (unless `lines`), as it
// ends that string once the view that keeps code has blanked them.
inline void hole(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i, bool lines,
                 int deepest, char open = '{', char close = '}', std::string_view quotes = "\"") {
  const std::size_t n = text.size();
  const std::size_t start = i;
  for (int depth = 0; i < n && (lines || !is_line_end(text[i]));) {
    const char c = text[i];
    kinds[i++] = kind_strings;
    if (c == close && depth-- == 0) break;
    if (c == open) depth = std::min(depth + 1, deepest);
    if (quotes.find(c) == std::string_view::npos) continue;
    quoted(text, kinds, i, c, lines);
    if (text[i - 1] == c) kinds[i - 1] = kind_strings; // its closing quote
  }
  mark_hole(kinds, start, i);
}

} // namespace brace_models

// Java: "//" to a line feed or CR, "/* */" that do not nest, strings and
// character literals that a line end closes, and text blocks from '"""' to
// the first '"""' that no backslash protects.
inline std::vector<unsigned> java_kinds(std::string_view text) {
  using namespace brace_models;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("//")) {
      line_comment(text, kinds, i);
    } else if (rest.starts_with("/*")) {
      block_comment(text, kinds, i, 1);
    } else if (rest.starts_with("\"\"\"")) {
      for (i += 3; i < n && !text.substr(i).starts_with("\"\"\"");) {
        kinds[i++] = kind_strings;
        if (text[i - 1] == '\\' && i < n) kinds[i++] = kind_strings;
      }
      i = std::min(n, i + 3);
    } else if (rest[0] == '"' || rest[0] == '\'') {
      ++i;
      quoted(text, kinds, i, rest[0], false);
    } else {
      ++i;
    }
  }
  return kinds;
}

// Kotlin's "${...}" from `i`, just past its "{", to its "}": its braces
// counted to a depth of 2.
inline void kotlin_template(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i,
                            bool lines) {
  brace_models::hole(text, kinds, i, lines, 1);
}

// Kotlin: a "#" at the first byte opens a line comment, the "#!" line of a
// script; "//" to a line feed or CR; "/* */" that nest, counted to a depth
// of 3; strings that a line end closes, with escapes; raw strings from
// '"""' to a run of three quotes or more, all of that run code; in either,
// "${" opens a template; character literals as Java's.
inline std::vector<unsigned> kotlin_kinds(std::string_view text) {
  using namespace brace_models;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  std::size_t i = 0;
  if (n > 0 && text[0] == '#') line_comment(text, kinds, i);
  while (i < n) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("//")) {
      line_comment(text, kinds, i);
    } else if (rest.starts_with("/*")) {
      block_comment(text, kinds, i, 3);
    } else if (rest.starts_with("\"\"\"")) {
      for (i += 3; i < n;) {
        if (text[i] == '"') {
          std::size_t run = 0;
          while (at(i + run) == '"') ++run;
          if (run >= 3) {
            i += run;
            break;
          }
          for (; run > 0; --run) kinds[i++] = unescaped_text;
          continue;
        }
        kinds[i++] = unescaped_text;
        if (text[i - 1] == '$' && at(i) == '{') {
          kinds[i++] = kind_strings;
          kotlin_template(text, kinds, i, true);
        }
      }
    } else if (rest[0] == '"') {
      for (++i; i < n && text[i] != '"' && !is_line_end(text[i]);) {
        const char c = text[i];
        kinds[i++] = kind_strings;
        if (c == '\\' && i < n && !is_line_end(text[i])) {
          kinds[i++] = kind_strings;
        } else if (c == '$' && at(i) == '{') {
          kinds[i++] = kind_strings;
          kotlin_template(text, kinds, i, false);
        }
      }
      if (i < n && text[i] == '"') ++i;
    } else if (rest[0] == '\'') {
      ++i;
      quoted(text, kinds, i, '\'', false);
    } else {
      ++i;
    }
  }
  return kinds;
}

// Whether a literal's prefix may begin after the byte `c`: a space, a line
// end or ASCII punctuation ends a name, and any other byte goes on with one
// (a letter, a digit, "_", a byte beyond ASCII; here a byte below 0x20,
// "`" and DEL too, which no Rust program holds there).
inline bool rust_name_ends(char c) {
  return std::string_view(" \t\n\r()[]{},;:=!<>|&+-*%^~.#?@$/\"'").find(c) !=
         std::string_view::npos;
}

// Rust: "//" to a line feed, a CR alone being the comment's; "/* */" that
// nest, counted to a depth of 3; strings, byte and C strings that run
// across lines, a backslash protecting the byte after it; raw strings
// r"...", r#"..."# up to six "#", br and cr, opened only where a name may
// begin, in which a '"' and the "#" that follow it are either; and after a
// "'", a character literal or a lifetime: an escape opens a literal to its
// "'" or a line feed, and else the byte after the "'", with the rest of a
// name it begins, is either, and a "'" right after them closes a literal.
inline std::vector<unsigned> rust_kinds(std::string_view text) {
  using namespace brace_models;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  bool may_prefix = true; // no byte of a name just before
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("//")) {
      line_comment(text, kinds, i, true);
      may_prefix = true;
      continue;
    }
    if (rest.starts_with("/*")) {
      block_comment(text, kinds, i, 3);
      may_prefix = true;
      continue;
    }
    // A raw string: "r", "br" or "cr", up to six "#", and a '"'.
    std::size_t p = i;
    if ((c == 'b' || c == 'c') && at(i + 1) == 'r')
      p += 2;
    else if (c == 'r')
      p += 1;
    std::size_t hashes = 0;
    while (p > i && at(p + hashes) == '#') ++hashes;
    if (may_prefix && p > i && hashes <= 6 && at(p + hashes) == '"') {
      i = p + hashes + 1;
      while (i < n) {
        if (text[i] != '"') {
          kinds[i++] = unescaped_text;
          continue;
        }
        kinds[i++] = hashes > 0 ? either : kind_code;
        std::size_t closing = 0;
        while (closing < hashes && at(i) == '#') kinds[i++] = either, ++closing;
        if (closing == hashes) break;
      }
      may_prefix = true;
      continue;
    }
    if (may_prefix && p > i && hashes > 0) { // a raw name, r#match: its "#" are of the name
      i = p + std::min<std::size_t>(hashes, 6);
      may_prefix = false;
      continue;
    }
    if (c == '"') {
      ++i;
      quoted(text, kinds, i, '"', true);
      may_prefix = true;
      continue;
    }
    if (c == '\'') {
      ++i;
      if (at(i) == '\\') { // the escape protects one byte, then to the "'"
        kinds[i++] = kind_strings;
        if (i < n) kinds[i++] = kind_strings;
        while (i < n && text[i] != '\'' && text[i] != '\n') kinds[i++] = kind_strings;
        if (at(i) == '\'') ++i;
        may_prefix = true;
      } else if (i < n) {
        // The byte after the "'", and the name it begins: a lifetime's, or
        // a character's bytes, beyond ASCII.
        const bool name = !rust_name_ends(text[i]);
        kinds[i++] = either;
        while (name && i < n && !rust_name_ends(text[i])) kinds[i++] = either;
        may_prefix = !name;
        if (at(i) == '\'') {
          ++i;
          may_prefix = true;
        }
      }
      continue;
    }
    may_prefix = rust_name_ends(c);
    ++i;
  }
  return kinds;
}

// C#'s hole of an interpolated string, verbatim or not, from its "{" at
// `i`: "{{" is a brace; "{" opens a hole, to its first "}".
inline void csharp_hole(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i,
                        bool lines) {
  kinds[i++] = kind_strings; // its "{"
  if (i < text.size() && text[i] == '{')
    kinds[i++] = kind_strings;
  else
    brace_models::hole(text, kinds, i, lines, 0);
}

// C#: "//" to a line feed or CR, either of which ends a line; "/* */" that
// do not nest; a "#" first on its line but for spaces, bytes below 0x20
// and block comments opens a directive line, code in which
// "//" opens a comment and a quote opens nothing; strings and character
// literals that a line end closes; raw strings of three quotes, to the first
// three, and of four or more, taken as four, whose quotes are either;
// verbatim strings @"..." in which '""' is a quote; interpolated strings
// $"...", $@"..." and @$"..." with holes; a "$" run before '"""' opens a
// raw string, its holes its text.
inline std::vector<unsigned> csharp_kinds(std::string_view text) {
  using namespace brace_models;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  // A verbatim string's contents from `i`, past its '"', with holes or not.
  auto verbatim = [&](std::size_t &i, bool holes) {
    while (i < n) {
      if (text[i] == '"' && at(i + 1) == '"') {
        kinds[i] = kinds[i + 1] = unescaped_text;
        i += 2;
      } else if (text[i] == '"') {
        ++i;
        return;
      } else if (holes && text[i] == '{') {
        csharp_hole(text, kinds, i, true);
      } else {
        kinds[i++] = unescaped_text;
      }
    }
  };
  // A string from its first '"' at `i`: raw, empty or of one quote.
  auto string = [&](std::size_t &i, bool holes) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("\"\"\"\"")) {
      i += 4;
      for (int quotes = 0; i < n && quotes < 4;) {
        quotes = text[i] == '"' ? quotes + 1 : 0;
        kinds[i++] = quotes > 0 ? either : unescaped_text;
      }
    } else if (rest.starts_with("\"\"\"")) {
      for (i += 3; i < n && !text.substr(i).starts_with("\"\"\"");) kinds[i++] = unescaped_text;
      i = std::min(n, i + 3);
    } else if (rest.starts_with("\"\"")) {
      i += 2;
    } else {
      for (++i; i < n && text[i] != '"' && !is_line_end(text[i]);) {
        if (holes && text[i] == '{') {
          csharp_hole(text, kinds, i, false);
          continue;
        }
        kinds[i++] = kind_strings;
        if (text[i - 1] == '\\' && i < n && !is_line_end(text[i])) kinds[i++] = kind_strings;
      }
      if (at(i) == '"') ++i;
    }
  };
  bool line_start = true; // nothing but blanks and block comments since a line end
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    const std::string_view rest = text.substr(i);
    // A blank: a byte below 0x20 too, which blanking copies.
    if (c == ' ' || (c > 0 && c < 0x20)) {
      line_start = is_line_end(c) || line_start;
      ++i;
      continue;
    }
    if (rest.starts_with("/*")) { // the line's start goes on past it, or begins in it
      const std::size_t start = i;
      block_comment(text, kinds, i, 1);
      const std::string_view comment = text.substr(start, i - start);
      line_start = line_start || comment.find_first_of("\r\n") != std::string_view::npos;
      continue;
    }
    const bool directive = line_start && c == '#';
    line_start = false;
    if (directive) {
      while (i < n && !is_line_end(text[i]) && !text.substr(i).starts_with("//")) ++i;
    } else if (rest.starts_with("//")) {
      line_comment(text, kinds, i);
    } else if (c == '"') {
      string(i, false);
    } else if (c == '\'') {
      ++i;
      quoted(text, kinds, i, '\'', false);
    } else if (rest.starts_with("@\"")) {
      i += 2;
      verbatim(i, false);
    } else if (rest.starts_with("@$\"")) {
      i += 3;
      verbatim(i, true);
    } else if (c == '$') {
      while (at(i) == '$') ++i;
      if (text.substr(i).starts_with("@\"")) {
        i += 2;
        verbatim(i, true);
      } else if (at(i) == '"') {
        string(i, true);
      }
    } else {
      ++i;
    }
  }
  return kinds;
}

// Whether a name ends after the byte `c` in Scala, so that a quote after it
// opens a string and not an interpolated one: a space, a line end or ASCII
// punctuation but "_" and "$" ends a name, and any other byte goes on with
// one (a letter, a digit, "_", "$", a byte beyond ASCII; here a byte below
// 0x20 and DEL too, which no Scala program holds there).
inline bool scala_name_ends(char c) {
  return std::string_view(" \t\n\r()[]{},;:=!<>|&+-*%^~.#?@\\/\"'`").find(c) !=
         std::string_view::npos;
}

// Scala: "//" to a line feed or CR; "/* */" that nest, counted to a depth
// of 3; strings that a line end closes, with escapes; strings of three
// quotes to a run of three or more, all of that run code; right after a
// name, either is interpolated: "$$" and '$"' are its text and "${" opens a
// hole, its braces counted to a depth of 2, a string in it followed; after a
// "'", a character literal or a symbol, as Rust's literal or lifetime, an
// escape opening a literal that a line end closes; names in backquotes.
inline std::vector<unsigned> scala_kinds(std::string_view text) {
  using namespace brace_models;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  // After a "$" at `i - 1` of an interpolated string: "{" opens a hole,
  // and "$" or '"' are its text.
  auto dollar = [&](std::size_t &i, bool lines) {
    if (at(i) == '{') {
      kinds[i++] = kind_strings;
      hole(text, kinds, i, lines, 1);
    } else if (at(i) == '$' || at(i) == '"') {
      kinds[i++] = unescaped_text;
    }
  };
  bool after_name = false;
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    const std::string_view rest = text.substr(i);
    const bool interpolated = after_name;
    after_name = false;
    if (rest.starts_with("//")) {
      line_comment(text, kinds, i);
    } else if (rest.starts_with("/*")) {
      block_comment(text, kinds, i, 3);
    } else if (rest.starts_with("\"\"\"")) {
      for (i += 3; i < n;) {
        if (text[i] == '"') {
          std::size_t run = 0;
          while (at(i + run) == '"') ++run;
          if (run >= 3) {
            i += run;
            break;
          }
          for (; run > 0; --run) kinds[i++] = unescaped_text;
          continue;
        }
        kinds[i++] = unescaped_text;
        if (interpolated && text[i - 1] == '$') dollar(i, true);
      }
    } else if (c == '"') {
      for (++i; i < n && text[i] != '"' && !is_line_end(text[i]);) {
        const char b = text[i];
        kinds[i++] = kind_strings;
        if (b == '\\' && i < n && !is_line_end(text[i])) {
          kinds[i++] = kind_strings;
        } else if (interpolated && b == '$') {
          kinds[i - 1] = unescaped_text;
          dollar(i, false);
        }
      }
      if (at(i) == '"') ++i;
    } else if (c == '\'') {
      ++i;
      if (at(i) == '\\') { // an escape: a literal, to its "'"
        kinds[i++] = kind_strings;
        if (i < n && !is_line_end(text[i])) kinds[i++] = kind_strings;
        quoted(text, kinds, i, '\'', false);
      } else if (i < n && !is_line_end(text[i])) {
        // The byte after the "'", and the name it begins: a symbol's, or a
        // character's bytes, beyond ASCII.
        const bool name = !scala_name_ends(text[i]);
        kinds[i++] = either;
        while (name && i < n && !scala_name_ends(text[i])) kinds[i++] = either;
        after_name = name;
        if (at(i) == '\'') {
          ++i;
          after_name = false;
        }
      }
    } else if (c == '`') {
      for (++i; i < n && text[i] != '`' && !is_line_end(text[i]);) ++i;
      if (at(i) == '`') ++i;
    } else {
      after_name = !scala_name_ends(c);
      ++i;
    }
  }
  return kinds;
}

// Dart: a "#" at the first byte opens a line comment, the "#!" line of a
// script; "//" to a line feed or CR; "/* */" that nest, counted to a depth
// of 3; strings in either quote, that a line end closes, and of three
// quotes, to the first three, with escapes and "${" opening a hole, its
// braces counted to a depth of 2, a string of either quote in it followed;
// after an "r", raw strings of each kind, with neither.
inline std::vector<unsigned> dart_kinds(std::string_view text) {
  using namespace brace_models;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  std::size_t i = 0;
  if (n > 0 && text[0] == '#') line_comment(text, kinds, i);
  while (i < n) {
    const std::string_view rest = text.substr(i);
    const bool raw = rest[0] == 'r' && (at(i + 1) == '\'' || at(i + 1) == '"');
    const char q = raw ? text[i + 1] : rest[0];
    if (rest.starts_with("//")) {
      line_comment(text, kinds, i);
      continue;
    }
    if (rest.starts_with("/*")) {
      block_comment(text, kinds, i, 3);
      continue;
    }
    if (!raw && q != '\'' && q != '"') {
      ++i;
      continue;
    }
    i += raw ? 2 : 1;
    const std::string three(2, q);
    const bool lines = text.substr(i).starts_with(three);
    if (lines) i += 2;
    while (i < n) {
      const char c = text[i];
      if (lines ? text.substr(i).starts_with(three + q) : c == q) {
        i += lines ? 3 : 1;
        break;
      }
      if (!lines && is_line_end(c)) break; // the line end is code
      if (raw) {
        kinds[i++] = unescaped_text;
        continue;
      }
      kinds[i++] = kind_strings;
      if (c == '\\' && i < n && (lines || !is_line_end(text[i]))) {
        kinds[i++] = kind_strings;
      } else if (c == '$' && at(i) == '{') {
        kinds[i++] = kind_strings;
        hole(text, kinds, i, lines, 1, '{', '}', "'\"");
      }
    }
  }
  return kinds;
}

// Swift's "\(...)" from `i`, just past its "(": its parentheses counted to
// a depth of 3.
inline void swift_hole(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i,
                       bool lines) {
  brace_models::hole(text, kinds, i, lines, 2, '(', ')');
}

// Swift: "#!" at the first byte opens a line comment; "//" to a line feed
// or CR; "/* */" that nest, counted to a depth of 3; strings that a line
// end closes and strings of three quotes to the first three, with escapes
// and "\(" opening a hole, its parentheses counted to a depth of 3, a
// string in it followed; raw strings after one "#" or more, taken as two at
// most, which end at a quote (three in one of three quotes) and as many
// "#", and in which only a backslash and as many "#" escape, its quotes and
// "#" written as either.
inline std::vector<unsigned> swift_kinds(std::string_view text) {
  using namespace brace_models;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  // A raw string's contents, from just past its opening quotes.
  auto raw = [&](std::size_t &i, std::size_t hashes, bool lines) {
    const std::size_t closing = lines ? 3 : 1;
    while (i < n) {
      const char c = text[i];
      if (!lines && is_line_end(c)) return;
      if (c == '"') {
        std::size_t run = 0;
        for (; at(i) == '"'; ++run) kinds[i++] = either;
        if (run < closing) continue;
        std::size_t k = 0;
        for (; k < hashes && at(i) == '#'; ++k) kinds[i++] = either;
        if (k == hashes) return;
        continue;
      }
      kinds[i++] = unescaped_text;
      if (c != '\\') continue;
      std::size_t k = 0;
      for (; k < hashes && at(i) == '#'; ++k) kinds[i++] = unescaped_text;
      if (k < hashes) continue;
      if (at(i) == '(') {
        kinds[i++] = unescaped_text;
        swift_hole(text, kinds, i, lines);
      } else if (i < n && (lines || !is_line_end(text[i]))) {
        kinds[i++] = unescaped_text;
      }
    }
  };
  std::size_t i = 0;
  if (text.starts_with("#!")) line_comment(text, kinds, i);
  while (i < n) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("//")) {
      line_comment(text, kinds, i);
    } else if (rest.starts_with("/*")) {
      block_comment(text, kinds, i, 3);
    } else if (rest[0] == '#') {
      std::size_t hashes = 0;
      while (at(i) == '#') ++i, ++hashes;
      if (at(i) != '"') continue;
      ++i;
      const bool lines = text.substr(i).starts_with("\"\"");
      if (lines) kinds[i] = kinds[i + 1] = either, i += 2;
      raw(i, std::min<std::size_t>(hashes, 2), lines);
    } else if (rest[0] == '"') {
      const bool lines = rest.starts_with("\"\"\"");
      i += lines ? 3 : 1;
      while (i < n) {
        const char c = text[i];
        if (lines ? text.substr(i).starts_with("\"\"\"") : c == '"') {
          i += lines ? 3 : 1;
          break;
        }
        if (!lines && is_line_end(c)) break; // the line end is code
        kinds[i++] = kind_strings;
        if (c != '\\' || i == n || (!lines && is_line_end(text[i]))) continue;
        kinds[i++] = kind_strings;
        if (text[i - 1] == '(') {
          kinds[i - 1] = unescaped_text;
          swift_hole(text, kinds, i, lines);
        }
      }
    } else {
      ++i;
    }
  }
  return kinds;
}
