// A model of PHP, written as a scanner over the text from PHP's lexical
// rules, and not from the rows: it gives every byte its kind of text, for
// classified_view (scanner_models.h). Nothing here may use the interpreter
// or read the rows.
#pragma once

#include "blanked.h"
#include "brace_language_models.h"

#include <string_view>
#include <vector>

// PHP: text outside PHP's code, code, from "<?php" and a blank (in any
// case) or "<?=" to "?>"; "//" and "#" comments to a line feed or CR or a
// "?>", "#[" an attribute's code; "/* */" that do not nest; strings of each
// of ' " and ` across lines, a backslash protecting the byte after it; and
// heredocs and nowdocs, from the line after "<<<" to a line that begins,
// after spaces and tabs, with a name of capitals, digits and "_" (capital
// or "_" first) followed by ";", ",", ")", "]" or a line end: any such
// name, as the rows read it, written as code and as text alike.
inline std::vector<unsigned> php_kinds(std::string_view text) {
  using namespace brace_models;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  auto is_cap = [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; };
  auto is_name = [&](char c) { return is_cap(c) || (c >= '0' && c <= '9'); };
  bool in_code = false;
  for (std::size_t i = 0; i < n;) {
    if (!in_code) { // text outside PHP: code, to an opening tag
      if (text.substr(i).starts_with("<?=")) {
        i += 3;
        in_code = true;
      } else if (text[i] == '<' && at(i + 1) == '?' && lower(at(i + 2)) == 'p' &&
                 lower(at(i + 3)) == 'h' && lower(at(i + 4)) == 'p' &&
                 (at(i + 5) == ' ' || at(i + 5) == '\t' || is_line_end(at(i + 5)))) {
        i += 6;
        in_code = true;
      } else {
        ++i;
      }
      continue;
    }
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("?>")) {
      i += 2;
      in_code = false;
    } else if (rest.starts_with("//") || (rest[0] == '#' && at(i + 1) != '[')) {
      while (i < n && !is_line_end(text[i]) && !text.substr(i).starts_with("?>"))
        kinds[i++] = kind_comments;
    } else if (rest.starts_with("/*")) {
      block_comment(text, kinds, i, 1);
    } else if (rest[0] == '\'' || rest[0] == '"' || rest[0] == '`') {
      ++i;
      quoted(text, kinds, i, rest[0], true);
    } else if (rest.starts_with("<<<")) {
      while (i < n && text[i] != '\n') ++i; // the "<<<" line, code
      if (i < n) ++i;
      for (bool line_start = true; i < n;) {
        const char c = text[i];
        if (line_start && (c == ' ' || c == '\t')) {
          kinds[i++] = unescaped_text;
          continue;
        }
        if (line_start && is_cap(c)) {
          while (i < n && is_name(text[i])) kinds[i++] = either;
          const char after = at(i);
          if (i < n && (after == ';' || after == ',' || after == ')' || after == ']' ||
                        is_line_end(after))) {
            ++i; // that byte is code, and the code goes on after it
            break;
          }
          line_start = false;
          continue;
        }
        kinds[i++] = unescaped_text;
        line_start = c == '\n';
      }
    } else {
      ++i;
    }
  }
  return kinds;
}
