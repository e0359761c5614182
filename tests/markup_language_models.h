// Models of XML and HTML, written as scanners over the text from each
// language's own reference, and not from the rows: each gives every byte its
// kind of text, for classified_view (scanner_models.h). Nothing here may use
// the interpreter or read the rows.
#pragma once

#include "brace_language_models.h"

#include <string_view>
#include <vector>

namespace xml_model {

// Marks `kinds` from `from` to `to` (or the end) as `kind`; gives `to`.
inline std::size_t mark(std::vector<unsigned> &kinds, std::size_t from, std::size_t to,
                        unsigned kind) {
  to = std::min(to, kinds.size());
  for (std::size_t i = from; i < to; ++i) kinds[i] = kind;
  return to;
}

// The end of what opens at `from` and closes at the first `close` from
// `search` on: just past it, or the text's end.
inline std::size_t end_of(std::string_view text, std::size_t search, std::string_view close) {
  const std::size_t at = text.find(close, std::min(search, text.size()));
  return at == std::string_view::npos ? text.size() : at + close.size();
}

// Markup from `i` (just past its "<" or "<!") to its ">", as code, the
// values in quotes in it the strings', their quotes code; where `subset`,
// a "[" in it opens an internal subset, to its "]". Gives where it ends.
inline std::size_t markup(std::string_view text, std::vector<unsigned> &kinds, std::size_t i,
                          bool subset);

// A comment from its "<!-", to the first "-->" after "<!--".
inline std::size_t comment(std::string_view text, std::vector<unsigned> &kinds, std::size_t at) {
  return mark(kinds, at, end_of(text, at + 4, "-->"), kind_comments);
}

// The internal subset of a "<!DOCTYPE", from just past its "[", to just
// past its "]": its comments, and its declarations, as markup; a "<" of any
// other kind is code, as the text of the subset is.
inline std::size_t internal_subset(std::string_view text, std::vector<unsigned> &kinds,
                                   std::size_t i) {
  while (i < text.size() && text[i] != ']') {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<!-"))
      i = comment(text, kinds, i);
    else if (rest.starts_with("<!"))
      i = markup(text, kinds, i + 2, false);
    else
      ++i;
  }
  return std::min(i + 1, text.size());
}

inline std::size_t markup(std::string_view text, std::vector<unsigned> &kinds, std::size_t i,
                          bool subset) {
  while (i < text.size() && text[i] != '>') {
    const char c = text[i++];
    if (c == '"' || c == '\'') {
      const std::size_t close = text.find(c, i);
      i = mark(kinds, i, close, brace_models::unescaped_text);
      if (i < text.size()) ++i;
    } else if (c == '[' && subset) {
      i = internal_subset(text, kinds, i);
    }
  }
  return std::min(i + 1, text.size());
}

} // namespace xml_model

// XML: comments, "<!--" to "-->"; CDATA sections, whose text is the
// string's; processing instructions, "<?" to "?>", code; tags, whose
// values in quotes are strings; and "<!DOCTYPE" and the like, whose
// literals are strings, with an internal subset in "[...]" that holds
// comments and declarations of its own. Where markup is cut short: "<!-"
// opens a comment; "<![" a CDATA section at its next "[", or nothing at a
// ">" before it.
inline std::vector<unsigned> xml_kinds(std::string_view text) {
  using namespace xml_model;
  std::vector<unsigned> kinds(text.size(), kind_code);
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<!-")) {
      i = comment(text, kinds, i);
    } else if (rest.starts_with("<![")) {
      const std::size_t open = text.find_first_of("[>", i + 3);
      if (open == std::string_view::npos || text[open] == '>') {
        i = open == std::string_view::npos ? text.size() : open + 1;
        continue;
      }
      const std::size_t close = text.find("]]>", open + 1);
      i = mark(kinds, open + 1, close, brace_models::unescaped_text);
      i = std::min(i + 3, text.size());
    } else if (rest.starts_with("<?")) {
      i = end_of(text, i + 2, "?>");
    } else if (rest.starts_with("<!")) {
      i = markup(text, kinds, i + 2, true);
    } else if (rest.starts_with("<")) {
      i = markup(text, kinds, i + 1, false);
    } else {
      ++i;
    }
  }
  return kinds;
}

namespace html_model {

inline char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Whether `word` stands at `at` in any case, followed by a blank, "/" or
// ">" (the byte after it given in `after`).
inline bool names(std::string_view text, std::size_t at, std::string_view word, char &after) {
  if (text.size() < at + word.size() + 1) return false;
  for (std::size_t k = 0; k < word.size(); ++k)
    if (lower(text[at + k]) != word[k]) return false;
  after = text[at + word.size()];
  return is_blank(after) || after == '/' || after == '>';
}

} // namespace html_model

// HTML: comments, "<!--" to "-->"; tags, "<" and what is no blank, digit,
// "=", "-", quote or ">" (and "<" again starts anew), to ">", whose values in
// quotes are
// strings; "<!DOCTYPE" and the like, whose literals are strings; and the
// text of <script> and <style>, in any case, code to "</script" or "</style"
// and a blank, "/" or ">", whose tag's rest is a tag's.
inline std::vector<unsigned> html_kinds(std::string_view text) {
  using namespace xml_model;
  using namespace html_model;
  std::vector<unsigned> kinds(text.size(), kind_code);
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const std::string_view rest = text.substr(i);
    char after = '\0';
    if (rest.starts_with("<!-")) {
      i = comment(text, kinds, i);
    } else if (rest.starts_with("<!")) {
      i = markup(text, kinds, i + 2, false);
    } else if (rest.size() >= 2 && rest[0] == '<' &&
               (is_blank(rest[1]) || (rest[1] >= '0' && rest[1] <= '9') || rest[1] == '=' ||
                rest[1] == '-' || rest[1] == '"' || rest[1] == '\'' || rest[1] == '>')) {
      i += 2;
    } else if (rest.starts_with("<<")) {
      ++i;
    } else if (rest.starts_with("<") && rest.size() >= 2) {
      std::string_view element;
      for (std::string_view word : {"script", "style"})
        if (names(text, i + 1, word, after)) element = word;
      if (element.empty()) {
        i = markup(text, kinds, i + 1, false);
        continue;
      }
      // its tag, and its text to its end tag
      i = markup(text, kinds, i + 1 + element.size(), false);
      for (; i < n; ++i)
        if (text[i] == '<' && i + 1 < n && text[i + 1] == '/' && names(text, i + 2, element, after))
          break;
      if (i == n) break;
      i += 2 + element.size();
      if (after != '>') i = markup(text, kinds, i, false);
    } else {
      ++i;
    }
  }
  return kinds;
}
