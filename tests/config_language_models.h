// Models of TOML, the shell, Lua, SQL, CMake, make, Dockerfiles and YAML, written as scanners over the
// text from each language's own reference, and not from the rows: each gives every
// byte its kind of text, for classified_view (scanner_models.h). Nothing
// here may use the interpreter or read the rows.
#pragma once

#include "brace_language_models.h"

#include <string_view>
#include <vector>

// TOML: "#" to a line feed; basic strings in '"' with escapes and literal
// strings in "'" without, which a line feed closes; and either in three
// quotes, running across lines to a run of three quotes or more, all of that
// run code.
inline std::vector<unsigned> toml_kinds(std::string_view text) {
  using namespace brace_models;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    if (c == '#') {
      for (; i < n && text[i] != '\n'; ++i) kinds[i] = kind_comments;
      continue;
    }
    if (c != '"' && c != '\'') {
      ++i;
      continue;
    }
    const bool basic = c == '"';
    const unsigned contents = basic ? kind_strings : unescaped_text;
    if (text.substr(i).starts_with(std::string(3, c))) {
      for (i += 3; i < n;) {
        std::size_t run = 0;
        while (i + run < n && text[i + run] == c) ++run;
        if (run >= 3) {
          i += run;
          break;
        }
        if (run > 0) {
          for (; run > 0; --run) kinds[i++] = contents;
          continue;
        }
        kinds[i++] = contents;
        if (basic && text[i - 1] == '\\' && i < n) kinds[i++] = contents;
      }
      continue;
    }
    for (++i; i < n && text[i] != c && text[i] != '\n';) {
      kinds[i++] = contents;
      if (basic && text[i - 1] == '\\' && i < n && text[i] != '\n') kinds[i++] = contents;
    }
    if (i < n && text[i] == c) ++i;
  }
  return kinds;
}

namespace shell_model {

inline bool is_capital(char c) {
  return (c >= 'A' && c <= 'Z') || c == '_';
}

// A byte of the name that ends a heredoc: after a capital, capitals,
// digits and "_"; after a "_", lower-case letters too.
inline bool is_name(char c, bool after_underscore) {
  return is_capital(c) || (c >= '0' && c <= '9') || (after_underscore && c >= 'a' && c <= 'z');
}

// A line of a heredoc's text, from its start: tabs, then a name that begins
// with a capital or "_", its bytes either (lower-case letters in it after a
// "_" only where `lower_after_underscore`), which alone on its line ends the
// text: true then, `i` past its line feed. Otherwise the line is the text's,
// `i` left past its line feed.
inline bool heredoc_line(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i,
                         bool lower_after_underscore) {
  const std::size_t n = text.size();
  auto at = [&](std::size_t j) { return j < n ? text[j] : '\0'; };
  while (i < n && text[i] == '\t') kinds[i++] = brace_models::unescaped_text;
  if (is_capital(at(i))) {
    std::size_t end = i;
    while (is_name(at(end), lower_after_underscore && text[i] == '_') || at(end) == '\r') ++end;
    std::fill(kinds.begin() + static_cast<std::ptrdiff_t>(i),
              kinds.begin() + static_cast<std::ptrdiff_t>(end), brace_models::either);
    i = end;
    if (at(i) == '\n' || i == n) {
      ++i;
      return true;
    }
  }
  while (i < n && text[i] != '\n') kinds[i++] = brace_models::unescaped_text;
  if (i < n) kinds[i++] = brace_models::unescaped_text;
  return false;
}

// A string in double quotes from just past its quote, with its escapes,
// or one of a heredoc's line or of a hole's, to its closing quote: each
// byte `contents`.
inline void double_quoted(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i,
                          unsigned contents) {
  while (i < text.size() && text[i] != '"') {
    kinds[i++] = contents;
    if (text[i - 1] == '\\' && i < text.size()) kinds[i++] = contents;
  }
  if (i < text.size()) kinds[i++] = contents == kind_strings ? kind_code : contents;
}

// A string in single quotes from just past its quote, to its closing one.
inline void single_quoted(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i,
                          unsigned contents, unsigned closing) {
  while (i < text.size() && text[i] != '\'') kinds[i++] = contents;
  if (i < text.size()) kinds[i++] = closing;
}

// A hole of a string in double quotes, from just past its opening bytes:
// "$(...)", its parentheses counted to a depth of 2 and its strings
// followed; "${...}", its strings in double quotes followed; or "`...`".
// The string's text, but for its backslashes, which no view that keeps code
// keeps.
inline void hole(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i, char open) {
  const std::size_t n = text.size(), start = i;
  const char close = open == '(' ? ')' : open == '{' ? '}' : '`';
  for (int depth = 0; i < n;) {
    const char c = text[i];
    kinds[i++] = kind_strings;
    if (c == '\\') {
      if (i < n) kinds[i++] = kind_strings;
    } else if (c == close && depth-- == 0) {
      break;
    } else if (c == '(' && open == '(') {
      depth = std::min(depth + 1, 1);
    } else if (c == '"' && open != '`') {
      double_quoted(text, kinds, i, brace_models::unescaped_text);
    } else if (c == '\'' && open == '(') {
      single_quoted(text, kinds, i, kind_strings, kind_strings);
    }
  }
  brace_models::mark_hole(kinds, start, i);
}

// A string in double quotes from just past its quote: its escapes, and its
// holes after a "$" ("$(", "${") or at a "`".
inline void string_with_holes(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i) {
  const std::size_t n = text.size();
  while (i < n && text[i] != '"') {
    const char c = text[i];
    kinds[i++] = kind_strings;
    if (c == '\\') {
      if (i < n) kinds[i++] = kind_strings;
    } else if (c == '$') {
      while (i < n && text[i] == '$') kinds[i++] = kind_strings;
      if (i < n && (text[i] == '(' || text[i] == '{' || text[i] == '`')) {
        const char open = text[i];
        kinds[i++] = kind_strings;
        hole(text, kinds, i, open);
      }
    } else if (c == '`') {
      hole(text, kinds, i, '`');
    }
  }
  if (i < n) ++i;
}

} // namespace shell_model

// The shell: "#" where a word begins (at a line's start, after a blank or
// one of ";&|(`") to a line feed; a backslash protects the byte after it;
// strings in single quotes, with no escapes, and in double quotes, with
// escapes and holes ("$(...)", "${...}", "`...`"), running across lines;
// after a "$", "#" is a name, "'" opens a string with escapes and "{" a
// parameter whose strings are followed and whose backslashes protect the
// byte after them; and after "<<", a name that begins
// with a capital or "_", bare or quoted, opens a heredoc: the rest of its
// line is code, and its text runs from the next line to a line of a name
// alone (tabs before it), whose bytes are either: capitals, digits and "_"
// after a capital, and lower-case letters too after a "_".
inline std::vector<unsigned> shell_kinds(std::string_view text) {
  using namespace brace_models;
  using namespace shell_model;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  // The rest of a heredoc's line, and its text.
  auto heredoc = [&](std::size_t &i) {
    for (bool blank = text[i - 1] == ' ' || text[i - 1] == '\t'; i < n && text[i] != '\n';) {
      const char c = text[i];
      if (blank && c == '#') {
        for (; i < n && text[i] != '\n'; ++i) kinds[i] = kind_comments;
        break;
      }
      blank = std::string_view(" \t;|&").find(c) != std::string_view::npos;
      ++i;
      if (c == '"') double_quoted(text, kinds, i, kind_strings);
      if (c == '\'') single_quoted(text, kinds, i, unescaped_text, kind_code);
      if (c == '\\' && i < n) ++i;
    }
    if (i < n) ++i; // the line feed
    while (i < n && !heredoc_line(text, kinds, i, true)) {
    }
  };
  bool word_start = true;
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    if (word_start && c == '#') {
      for (; i < n && text[i] != '\n'; ++i) kinds[i] = kind_comments;
      continue;
    }
    ++i;
    word_start = std::string_view(" \t\n\r;&|(`").find(c) != std::string_view::npos;
    if (c == '\\') {
      if (i < n) ++i;
    } else if (c == '\'') {
      single_quoted(text, kinds, i, unescaped_text, kind_code);
    } else if (c == '"') {
      string_with_holes(text, kinds, i);
    } else if (c == '$') {
      // "$$..." then what the last "$" opens; the strings in double quotes
      // after it are the rest of the loop's
      if (at(i) == '#') {
        ++i;
      } else if (at(i) == '\'') {
        ++i;
        while (i < n && text[i] != '\'') {
          kinds[i++] = kind_strings;
          if (text[i - 1] == '\\' && i < n) kinds[i++] = kind_strings;
        }
        if (i < n) ++i;
      } else if (at(i) == '{') {
        for (++i; i < n && text[i] != '}';) {
          const char p = text[i++];
          if (p == '\\' && i < n) ++i;
          if (p == '"') double_quoted(text, kinds, i, kind_strings);
          if (p == '\'') single_quoted(text, kinds, i, unescaped_text, kind_code);
        }
        if (i < n) ++i;
      } else if (at(i) == '(') {
        ++i;
        word_start = true;
      }
    } else if (c == '<' && at(i) == '<') {
      ++i;
      if (at(i) == '<') {
        ++i;
        continue;
      }
      while (std::string_view("- \t\\").find(at(i)) != std::string_view::npos && i < n) ++i;
      if (at(i) == '<') { // "<< <": no heredoc
        ++i;
      } else if ((at(i) == '\'' || at(i) == '"') && is_capital(at(i + 1))) {
        for (++i; i < n && text[i] != '\'' && text[i] != '"' && text[i] != '\n';) ++i;
        if (at(i) == '\'' || at(i) == '"') ++i;
        heredoc(i);
        word_start = true;
      } else if (is_capital(at(i))) {
        while (i < n && std::string_view(" \t\n\"'\\").find(text[i]) == std::string_view::npos) ++i;
        heredoc(i);
        word_start = true;
      } else if (at(i) == '#') {
        ++i;
      }
    } else if (c == '<' && at(i) == '#') {
      ++i;
    }
  }
  return kinds;
}

namespace lua_model {

// The level of the long bracket that opens at `i` ("[", n "=", "["), or -1.
inline int opening_level(std::string_view text, std::size_t i) {
  if (i >= text.size() || text[i] != '[') return -1;
  std::size_t j = i + 1;
  while (j < text.size() && text[j] == '=') ++j;
  return j < text.size() && text[j] == '[' ? static_cast<int>(j - i - 1) : -1;
}

// The "=" after the "]" at `i`, and whether another "]" follows them.
inline std::size_t equals_after(std::string_view text, std::size_t i, bool &closed) {
  std::size_t j = i + 1;
  while (j < text.size() && text[j] == '=') ++j;
  closed = j < text.size() && text[j] == ']';
  return j - i - 1;
}

// A long bracket's text from just past its opening, to just past its
// closing, as `contents`, its closing bracket code. Levels from 2 up are one
// level, which a "]", two "=" or more and a "]" close; where `contents` is a
// string's, such a run's "]" and all but its last two "=" are either.
inline void long_bracket(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i,
                         int level, unsigned contents) {
  const std::size_t n = text.size();
  while (i < n) {
    if (text[i] != ']') {
      kinds[i++] = contents;
      continue;
    }
    bool closed = false;
    const std::size_t equals = equals_after(text, i, closed);
    const bool closes = closed && (level < 2 ? equals == std::size_t(level) : equals >= 2);
    if (level >= 2 && equals >= 2 && contents != kind_comments) {
      const std::size_t last_two = i + 1 + equals - 2;
      for (std::size_t j = i; j < last_two; ++j) kinds[j] = brace_models::either;
      for (std::size_t j = last_two; j < last_two + 2; ++j) kinds[j] = closes ? kind_code : contents;
      if (closes) {
        kinds[last_two + 2] = kind_code;
        i = last_two + 3;
        return;
      }
      i = last_two + 2;
      continue;
    }
    if (closes) {
      const unsigned closing = contents == kind_comments ? kind_comments : kind_code;
      for (std::size_t j = i; j < i + equals + 2; ++j) kinds[j] = closing;
      i += equals + 2;
      return;
    }
    kinds[i++] = contents;
  }
}

inline bool is_line_break(char c) {
  return c == '\n' || c == '\r';
}

} // namespace lua_model

// Lua: a "#" first line, which Lua skips; "--" to a line feed or a CR, or,
// where a long bracket opens right after it, to its closing bracket of the
// same level; long strings the same, their brackets code; strings in either
// quote, in which a backslash escapes the byte after it, a line break too
// (a CR and a line feed, in either order), "\z" skips the blanks after it
// (its "z" either), and which a line break ends, unless a "\z" came before
// it in the string.
inline std::vector<unsigned> lua_kinds(std::string_view text) {
  using namespace lua_model;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  std::size_t i = 0;
  if (n > 0 && text[0] == '#')
    for (; i < n && !is_line_break(text[i]); ++i) kinds[i] = kind_comments;
  while (i < n) {
    const char c = text[i];
    if (c == '-' && i + 1 < n && text[i + 1] == '-') {
      kinds[i] = kinds[i + 1] = kind_comments;
      i += 2;
      const int level = opening_level(text, i);
      if (level >= 0) {
        const std::size_t past = i + 2 + static_cast<std::size_t>(level);
        for (; i < past; ++i) kinds[i] = kind_comments;
        long_bracket(text, kinds, i, level, kind_comments);
      } else {
        for (; i < n && !is_line_break(text[i]); ++i) kinds[i] = kind_comments;
      }
    } else if (const int level = opening_level(text, i); level >= 0) {
      i += 2 + static_cast<std::size_t>(level);
      long_bracket(text, kinds, i, level, brace_models::unescaped_text);
    } else if (c == '"' || c == '\'') {
      bool skipped = false;
      for (++i; i < n && text[i] != c && (skipped || !is_line_break(text[i]));) {
        kinds[i++] = kind_strings;
        if (text[i - 1] != '\\' || i == n) continue;
        const char escaped = text[i];
        // "\z" stays whole wherever code does, so that it still skips the
        // line break after it when the view is read again
        kinds[i++] = escaped == 'z' ? brace_models::either : kind_strings;
        if (is_line_break(escaped) && i < n && is_line_break(text[i]) && text[i] != escaped)
          kinds[i++] = kind_strings;
        if (escaped != 'z') continue;
        skipped = true;
        while (i < n && std::string_view(" \t\n\r\f\v").find(text[i]) != std::string_view::npos)
          kinds[i++] = kind_strings;
      }
      if (i < n && text[i] == c) ++i;
    } else {
      ++i;
    }
  }
  return kinds;
}

namespace sql_model {

// The bytes that end a dollar quote's tag, and that no tag holds.
inline bool ends_tag(char c) {
  return std::string_view(" \t\n\r(),;:=.'\"[]+*<>|-/").find(c) != std::string_view::npos &&
         c != '\0';
}

inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The bytes of the tag that begins at `i`, just past a "$": none where a
// digit begins it.
inline std::size_t tag_length(std::string_view text, std::size_t i) {
  if (i < text.size() && is_digit(text[i])) return 0;
  std::size_t k = 0;
  while (i + k < text.size() && text[i + k] != '$' && !ends_tag(text[i + k])) ++k;
  return k;
}

// The text of a dollar quote of a tag, from `i`: its bytes the string's,
// each "$" in it and the bytes of a tag after it either, to a "$", any tag
// and a "$", whose last "$" is code.
inline void tagged_text(std::string_view text, std::vector<unsigned> &kinds, std::size_t &i) {
  const std::size_t n = text.size();
  while (i < n) {
    if (text[i] != '$') {
      kinds[i++] = brace_models::unescaped_text;
      continue;
    }
    const std::size_t k = tag_length(text, i + 1);
    std::fill(kinds.begin() + static_cast<std::ptrdiff_t>(i),
              kinds.begin() + static_cast<std::ptrdiff_t>(i + 1 + k), brace_models::either);
    i += 1 + k;
    if (k > 0 && i < n && text[i] == '$') {
      ++i; // the closing "$", code
      return;
    }
    // a "$" after it begins a tag anew; any other byte is the text's
  }
}

} // namespace sql_model

// SQL, as PostgreSQL and the standard read it: "--" to a line feed; block
// comments, nested to a depth of 3; strings in single quotes, in which "''"
// is a quote, and right after an "E" of code (even one that ends a longer
// name) a backslash escapes the byte after it; names in double quotes, code; and
// dollar quotes: "$$" to "$$", and "$", a tag and "$" to a "$", any tag
// and "$" (the tag is not remembered); and a backslash command of psql
// ("\\echo ..."), code to the line feed. A "$" and a digit is a parameter, code;
// a "$" and a tag that ends with no "$" is code, and so is the byte that
// ends the tag, unless code would open something at it.
inline std::vector<unsigned> sql_kinds(std::string_view text) {
  using namespace brace_models;
  using namespace sql_model;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  bool after_e = false; // the byte before was an "E" or "e" of code
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    const bool escapes = after_e;
    after_e = false;
    if (c == '-' && at(i + 1) == '-') {
      line_comment(text, kinds, i, true);
    } else if (c == '/' && at(i + 1) == '*') {
      block_comment(text, kinds, i, 3);
    } else if (c == '\'') {
      for (++i; i < n;) {
        if (text[i] == '\'') {
          if (at(i + 1) != '\'') break;
          kinds[i] = kinds[i + 1] = escapes ? kind_strings : unescaped_text;
          i += 2;
        } else if (escapes && text[i] == '\\') {
          kinds[i++] = kind_strings;
          if (i < n) kinds[i++] = kind_strings;
        } else {
          kinds[i++] = escapes ? kind_strings : unescaped_text;
        }
      }
      if (i < n) ++i;
    } else if (c == '"') {
      const std::size_t close = text.find('"', i + 1);
      i = close == std::string_view::npos ? n : close + 1;
    } else if (c == '\\') { // a backslash command of psql, to the line feed
      const std::size_t end = text.find('\n', i);
      i = end == std::string_view::npos ? n : end;
    } else if (c == '$' && at(i + 1) == '$') {
      const std::size_t close = text.find("$$", i + 2);
      const std::size_t end = close == std::string_view::npos ? n : close;
      std::fill(kinds.begin() + static_cast<std::ptrdiff_t>(i + 2),
                kinds.begin() + static_cast<std::ptrdiff_t>(end), unescaped_text);
      i = std::min(end + 2, n);
    } else if (c == '$' && is_digit(at(i + 1))) {
      i += 2;
    } else if (c == '$') {
      const std::size_t k = tag_length(text, i + 1);
      i += 1 + k;
      if (k > 0 && at(i) == '$') tagged_text(text, kinds, ++i);
    } else {
      after_e = c == 'E' || c == 'e';
      ++i;
    }
  }
  return kinds;
}

// CMake, as its language reference reads it: a "#" outside an argument's
// quotes and brackets, and not escaped by a backslash, opens a comment: a
// bracket comment where a bracket opens right after it ("[", n "=", "["),
// to the closing bracket of the same level, and else a line comment, to a
// line feed; a bracket argument where such a bracket opens an argument (at a
// line's start, after a blank or a parenthesis), its brackets code; and a
// quoted argument in '"', in which a backslash escapes the byte after it, a
// line feed too. Levels from 2 up are one, as Lua's are (lua_model). A quote
// inside an unquoted argument opens a quoted one, as the rows read it.
inline std::vector<unsigned> cmake_kinds(std::string_view text) {
  using namespace lua_model;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  bool argument_starts = true;
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    if (c == '#') {
      kinds[i++] = kind_comments;
      if (const int level = opening_level(text, i); level >= 0) {
        const std::size_t past = i + 2 + static_cast<std::size_t>(level);
        for (; i < past; ++i) kinds[i] = kind_comments;
        long_bracket(text, kinds, i, level, kind_comments);
        argument_starts = true;
      } else {
        for (; i < n && text[i] != '\n'; ++i) kinds[i] = kind_comments;
      }
    } else if (const int level = argument_starts ? opening_level(text, i) : -1; level >= 0) {
      i += 2 + static_cast<std::size_t>(level);
      long_bracket(text, kinds, i, level, brace_models::unescaped_text);
      argument_starts = false;
    } else if (c == '"') {
      for (++i; i < n && text[i] != '"'; ++i) {
        kinds[i] = kind_strings;
        if (text[i] == '\\' && i + 1 < n) kinds[++i] = kind_strings;
      }
      ++i;
      argument_starts = false;
    } else {
      argument_starts = std::string_view(" \t\r\n()").find(c) != std::string_view::npos;
      i += c == '\\' ? 2 : 1;
    }
  }
  return kinds;
}

namespace make_model {

inline bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

// Whether `word` stands at `i`, followed by a blank, a line feed or the end.
inline bool word_at(std::string_view text, std::size_t i, std::string_view word) {
  const std::size_t end = i + word.size();
  return text.substr(i).starts_with(word) &&
         (end == text.size() || is_blank(text[end]) || text[end] == '\n');
}

// Code to the line's end from `i`, a backslash escaping the byte after it
// (a line feed too, which carries the line on).
inline void to_line_end(std::string_view text, std::size_t &i) {
  while (i < text.size() && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
}

} // namespace make_model

// GNU make: a "#" opens a comment to a line feed that no backslash escapes,
// but where a backslash escapes the "#" itself, inside a reference or a
// function call ("$(" or "${", nested, counted to a depth of 3), in a
// recipe line and in a "define"'s text. A recipe line begins with a tab and
// follows a rule's line (one in which a ":", not ":=", comes before any
// "="), with no assignment since; a rule's text after its ";" is its
// recipe too. A "define" at a line's start, after blanks, takes the lines
// up to one of "endef" as its text.
inline std::vector<unsigned> make_kinds(std::string_view text) {
  using namespace make_model;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  bool in_rule = false, in_define = false;
  for (std::size_t i = 0; i < n; ++i) { // each pass a line, `i` left on its line feed
    enum { plain, rule, assignment } line = plain;
    std::size_t j = i;
    while (j < n && is_blank(text[j])) ++j;
    if (in_define) {
      // "endef", then a blank, a comment or the line's end: the rest of its
      // line is make's
      if (!word_at(text, j, "endef") && !text.substr(j).starts_with("endef#")) {
        while (i < n && text[i] != '\n') ++i;
        continue;
      }
      in_define = false;
      i = j + 5;
      line = assignment;
    } else if (in_rule && i < n && text[i] == '\t') {
      to_line_end(text, i);
      continue;
    } else if (word_at(text, j, "define")) {
      in_define = true;
      while (i < n && text[i] != '\n') ++i;
      continue;
    }
    int depth = 0;
    for (; i < n && text[i] != '\n'; ++i) {
      const char c = text[i];
      if (c == '\\') {
        ++i; // the byte it escapes, a line feed too, which carries the line on
        continue;
      }
      if (depth > 0) {
        if (c == '(' || c == '{') depth = std::min(depth + 1, 3);
        if (c == ')' || c == '}') --depth;
        continue;
      }
      if (c == '$' && i + 1 < n &&
          (text[i + 1] == '(' || text[i + 1] == '{' || text[i + 1] == '$')) {
        depth = text[++i] == '$' ? 0 : 1;
      } else if (c == '#') {
        for (; i < n && text[i] != '\n'; ++i) {
          kinds[i] = kind_comments;
          if (text[i] == '\\' && i + 1 < n) kinds[++i] = kind_comments;
        }
        break;
      } else if (c == ':' && line == plain) {
        while (i + 1 < n && text[i + 1] == ':') ++i;
        line = i + 1 < n && text[i + 1] == '=' ? assignment : rule;
        i += line == assignment;
      } else if (c == '=' && line == plain) {
        line = assignment;
      } else if (c == ';' && line == rule) {
        to_line_end(text, i);
        break;
      }
    }
    if (line != plain) in_rule = line == rule;
  }
  return kinds;
}

// A Dockerfile: a line whose first byte but blanks is "#" is a comment,
// whether or not an instruction goes on past it. A "\" escapes the byte
// after it, and before a line feed continues the instruction on the next
// line that is neither blank nor a comment, a quoted word with it: '"'
// quotes with escapes, "'" without, each to its closing quote or to a line
// feed that ends the instruction. Where a word begins (at a line's start or
// after a blank, outside quotes), "<<" or "<<-" and a name of capitals,
// digits and "_" that begins with a capital or "_", bare (then a blank, a
// line feed or one of ">|;&)") or quoted, opens a heredoc: the rest of the
// line is code, and its text runs from the next line to a line of a name
// alone (tabs before it), whose bytes are either.
inline std::vector<unsigned> dockerfile_kinds(std::string_view text) {
  using namespace brace_models;
  using namespace shell_model;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  // The end of a name of a heredoc that begins at `i`, or `i`.
  auto name_end = [&](std::size_t i) {
    std::size_t end = i;
    if (is_capital(at(end)))
      while (is_name(at(end), false)) ++end;
    return end;
  };
  char quote = 0; // the quote of a word that a "\" continued onto this line
  bool heredoc = false;
  for (std::size_t i = 0; i < n;) { // each pass a line
    if (heredoc) {
      heredoc = !heredoc_line(text, kinds, i, false);
      continue;
    }
    std::size_t first = i;
    while (first < n && blank(text[first])) ++first;
    if (at(first) == '#') {
      for (i = first; i < n && text[i] != '\n'; ++i) kinds[i] = kind_comments;
      ++i;
      continue;
    }
    if (at(first) == '\n' || first == n) { // a blank line, which a continued word goes on past
      i = first + 1;
      continue;
    }
    bool continued = false, word_start = true;
    for (i = first; i < n && text[i] != '\n';) {
      const char c = text[i];
      if (c == '\\') {
        continued = at(i + 1) == '\n';
        i += continued || quote == '\'' ? 1 : 2;
        word_start = false;
        continue;
      }
      if (quote != 0) {
        if (c == quote) quote = 0;
        ++i;
        word_start = false;
        continue;
      }
      if (c == '"' || c == '\'') {
        quote = c;
      } else if (word_start && c == '<' && at(i + 1) == '<') {
        std::size_t name = i + 2 + (at(i + 2) == '-');
        const char q = at(name) == '"' || at(name) == '\'' ? at(name) : 0;
        const std::size_t end = name_end(name + (q != 0));
        const bool bare = q == 0 && end > name &&
                          std::string_view(" \t\r>|;&)\n").find(at(end)) != std::string_view::npos;
        if (bare || (q != 0 && end > name + 1 && at(end) == q)) {
          heredoc = true;
          while (i < n && text[i] != '\n') ++i;
          break;
        }
        i = q != 0 ? name : end; // the quote opens a word, or the name is code
        word_start = false;
        continue;
      }
      word_start = c == ' ' || c == '\t';
      ++i;
    }
    if (!continued) quote = 0;
    ++i; // the line feed
  }
  return kinds;
}

namespace yaml_model {

inline constexpr std::size_t deepest = 10; // columns are counted up to it

inline bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

// A reading of YAML's text, line by line, from a line's start.
struct reader {
  std::string_view text;
  std::vector<unsigned> kinds;
  std::size_t i = 0;

  char at(std::size_t j) const { return j < text.size() ? text[j] : '\0'; }
  bool line_end() const { return i >= text.size() || text[i] == '\n'; }
  void comment() {
    while (!line_end()) kinds[i++] = kind_comments;
  }
  // A quoted scalar from its quote to just past the one that closes it.
  void quoted() {
    const char quote = text[i++];
    while (i < text.size()) {
      if (text[i] == quote && (quote == '"' || at(i + 1) != '\'')) {
        ++i;
        return;
      }
      const unsigned kind = quote == '"' ? kind_strings : brace_models::unescaped_text;
      if (text[i] == (quote == '"' ? '\\' : '\'')) kinds[i++] = kind; // an escape, or "''"
      if (i < text.size()) kinds[i++] = kind;
    }
  }
  // A plain scalar's rest, and the rest of its line: a "#" after a blank
  // is a comment, ": " begins a value (of a node at column 0), "," a new
  // scalar.
  int plain() {
    bool blank = false;
    while (!line_end()) {
      const char c = text[i];
      if (blank && c == '#') return comment(), -1;
      if (c == ',') return ++i, scalar_start();
      if (c == ':') {
        ++i;
        if (line_end()) return -1;
        if (is_blank(text[i])) return ++i, value(0);
        if (text[i] == ',') return ++i, scalar_start();
      }
      ++i; // a byte of the scalar, or the one after its ":"
      blank = c != ':' && is_blank(c);
    }
    return -1;
  }
  // Where a scalar may begin, after "[", "{" or ",".
  int scalar_start() {
    bool blank = false;
    while (!line_end()) {
      const char c = text[i];
      if (blank && c == '#') return comment(), -1;
      if (c == '\'' || c == '"') return quoted(), plain();
      if (!is_blank(c) && c != '[' && c != '{') return ++i, plain();
      blank = is_blank(c);
      ++i;
    }
    return -1;
  }
  // A node's value, after its ": ", the node at `column`: "|" or ">" opens
  // a block scalar, whose column it returns (or -1 for none).
  int value(std::size_t column) {
    while (!line_end() && is_blank(text[i])) ++i;
    if (line_end()) return -1;
    const char c = text[i];
    if (c == '#') return comment(), -1;
    if (c == '|' || c == '>') return header(column);
    if (c == '&' || c == '!') { // an anchor or a tag, and then the value
      while (!line_end() && !is_blank(text[i])) ++i;
      return value(column);
    }
    if (c == '\'' || c == '"') return quoted(), plain();
    ++i;
    return c == '[' || c == '{' ? scalar_start() : plain();
  }
  // A block scalar's header, from its "|" or ">": indicators, blanks and a
  // comment, and then the line's end; any other byte makes it a plain
  // scalar's.
  int header(std::size_t column) {
    ++i;
    while (!line_end() && std::string_view("-+123456789\r").find(text[i]) != std::string_view::npos) ++i;
    if (!line_end() && is_blank(text[i])) {
      while (!line_end() && (is_blank(text[i]) || text[i] == '\r')) ++i;
      if (at(i) == '#') comment();
    }
    if (!line_end()) return ++i, plain();
    return static_cast<int>(column);
  }
  // A plain scalar that begins at `column`, its first byte read: ": " after
  // it begins its value.
  int key(std::size_t column) {
    while (!line_end()) {
      const char c = text[i];
      if (c == ':') {
        ++i;
        if (line_end()) return -1;
        if (is_blank(text[i])) return ++i, value(column);
        ++i;
        continue;
      }
      ++i;
      if (is_blank(c)) {
        while (!line_end() && is_blank(text[i])) ++i;
        if (at(i) == '#') return comment(), -1;
        if (!line_end() && text[i] != ':') ++i;
      }
    }
    return -1;
  }
  // A line from its start, `column` columns in: the column of the block
  // scalar that it opens, or -1.
  int line(std::size_t column) {
    for (;; ++i) {
      const char c = at(i);
      if (c == ' ') {
        column = std::min(column + 1, deepest);
      } else if ((c == '-' || c == '?') && is_blank(at(i + 1))) {
        column = std::min(column + 2, deepest);
        ++i;
      } else if (c != '\t' && c != '\r') {
        break;
      }
    }
    if (line_end()) return -1;
    const char c = text[i];
    if (c == '#') return comment(), -1;
    if (c == '|' || c == '>') return header(column >= 2 ? column - 2 : 0);
    if (c == '\'' || c == '"') return quoted(), plain();
    if (c == '[' || c == '{') return ++i, scalar_start();
    if (c == ':') {
      ++i;
      if (line_end()) return -1;
      if (is_blank(text[i])) return ++i, value(column);
      return ++i, key(column);
    }
    if ((c == '-' || c == '?') && at(i + 1) == '\n') return ++i, -1;
    i += c == '-' || c == '?' ? 2 : 1; // "-" and a byte not a blank, a scalar's
    return key(column);
  }
  // A block scalar's text, from the line after its header: its lines are
  // blank or indented more than `column`; the column of the first that is
  // not, at its first byte but blanks.
  std::size_t block_text(std::size_t column) {
    while (i < text.size()) {
      std::size_t spaces = 0;
      while (at(i) == '\r' || (at(i) == ' ' && spaces < column)) spaces += text[i++] == ' ';
      if (i == text.size()) break;
      if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n') return spaces;
      if (text[i] == ' ') ++i; // the space past the column, code as the others
      while (!line_end()) kinds[i++] = brace_models::unescaped_text;
      if (i < text.size()) kinds[i++] = brace_models::unescaped_text;
    }
    return 0;
  }
};

} // namespace yaml_model

// YAML: a "#" at a line's start or after a blank is a comment, outside
// quoted and block scalars. A scalar in single quotes ("''" a quote in it)
// or double quotes (with escapes) runs across lines, and opens only where a
// scalar may begin: at a line's start, after "- ", "? " or ": ", and after
// "[", "{" or ",". "|" or ">" where a value begins, and its indicators and
// comment to the line's end, open a block scalar, whose text is the lines
// after it that are blank or indented more than its node: the key that
// ": " follows, or the "-" whose entry it is; the first line indented no
// more ends it, and is read as a line indented so; an anchor or a tag may
// come before the "|" or ">". A line's columns are its spaces and each "- "
// or "? " at its start, counted up to 10; a scalar after a quoted one, or
// inside a flow, is at column 0.
inline std::vector<unsigned> yaml_kinds(std::string_view text) {
  yaml_model::reader r{text, std::vector<unsigned>(text.size(), kind_code)};
  std::size_t column = 0;
  while (r.i < text.size()) {
    const int block = r.line(column);
    column = 0;
    if (r.i < text.size()) ++r.i; // the line feed
    if (block >= 0) column = r.block_text(static_cast<std::size_t>(block));
  }
  return std::move(r.kinds);
}
