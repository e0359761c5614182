// A language written once: one table of rows in which each entry says, in
// place of action characters, what kind of text each byte it writes is. The
// rows of each view are made from it when the program is compiled, in the
// third edition of the notation, and the interpreter reads them as it reads
// any rows: nothing of this is read at run time.
//
// A source row is a row of the third edition whose entries write by kinds:
//   "c" "m" "s"  the byte read, as code, a comment or a string's contents;
//   "e"          the byte read as code or a string's contents: kept where
//                either is, as a backslash in a literal, which keeps the
//                literal one literal for a compiler that reads the code;
//   "&Xk"        the byte X, held back before, as kind k (one of the four);
//   "h"          the byte read held back as code or a string's contents,
//                not known yet: written at once where a view writes both
//                alike, and else held;
//   "&XK"        with K one of "C", "S", "E": the byte X that an "h" held,
//                written where the view held it, and nothing where it did
//                not.
// Keys (a "~" escape among them), "^", the digit and the spaces between
// entries stand as they are; a key may not be an action character. A
// view keeps a byte whose kind is among its kinds: "|" writes it, "&X" a
// held one; it blanks any other: "{" writes a space, or the byte itself
// below 0x20, and "& " a space for a held one.
//
// What each state holds at the end of the input is written in the same way,
// "&Xk" and "&XK" alone.
#pragma once

#include "compiled_form.h"
#include "row_notation.h"
#include "text_kinds.h"

#include <array>
#include <cstddef>
#include <iterator>

// The most bytes a state may hold at the end, and its NUL.
inline constexpr std::size_t held_size = 8;

// A language's one table: a source row for each state, and what each state
// holds, in the notation above.
template <std::size_t states> struct language_table {
  const char *rows[states];
  const char *held[states];
};

// One view's rows and held bytes; `well_made` is false where a source row
// broke the notation.
template <std::size_t states> struct rendered_view {
  alignas(row_block) char rows[states][row_block];
  char held[states][held_size];
  bool well_made;
};

namespace language_source {

// The kinds that a letter names, or 0.
constexpr unsigned kinds_of(char letter) {
  switch (letter) {
  case 'c':
  case 'C':
    return kind_code;
  case 'm':
    return kind_comments;
  case 's':
  case 'S':
    return kind_strings;
  case 'e':
  case 'E':
    return kind_code | kind_strings;
  default:
    return 0;
  }
}

constexpr bool is_deferred(char letter) {
  return letter == 'C' || letter == 'S' || letter == 'E';
}

// Whether `view` writes code and strings alike: then an "h" writes at once.
constexpr bool writes_alike(unsigned view) {
  return ((view & kind_code) != 0) == ((view & kind_strings) != 0);
}

// A row or a held text being written, as far as `size` lets it.
struct text_out {
  char *at;
  std::size_t size;
  std::size_t length = 0;
  bool fits = true;
};

constexpr void put(text_out &out, char c) {
  if (out.length + 1 < out.size)
    out.at[out.length++] = c;
  else
    out.fits = false;
}

// Writes, for `view`, the held byte `byte` of kind letter `kind` that a
// "&" names (in a row, with its "&"); false where `kind` is no kind.
constexpr bool render_held_byte(char byte, char kind, unsigned view, text_out &out, bool row) {
  if (kinds_of(kind) == 0 || byte == '\0') return false;
  if (is_deferred(kind) && writes_alike(view)) return true;
  if (row) put(out, '&');
  put(out, (view & kinds_of(kind)) != 0 ? byte : ' ');
  return true;
}

// Copies the key of the entry at `at`, as it stands, and moves past it;
// false where it is no key of a source row. `alone` is set for a digit
// key, an entry of its own.
constexpr bool render_key(const char *&at, text_out &out, bool &alone) {
  alone = false;
  if (*at == row_notation::key_escape) {
    put(out, *at++);
    if (*at == '\0') return false;
    put(out, *at++);
    return true;
  }
  const char key = *at++;
  if (key == '|' || key == '{' || key >= '}') return false;
  put(out, key);
  alone = row_notation::is_digit(key);
  return true;
}

// Writes, for `view`, the write item `c` that stands at `at` (moved past it):
// the byte read of a kind, an "h", or a held byte; false where it is none.
constexpr bool render_write(char c, const char *&at, unsigned view, text_out &out) {
  if (c == row_notation::late_byte) {
    const char byte = *at++;
    return byte != '\0' && render_held_byte(byte, *at++, view, out, true);
  }
  if (c == 'h') {
    if (writes_alike(view)) put(out, (view & kind_code) != 0 ? '|' : '{');
    return true;
  }
  if (kinds_of(c) == 0 || is_deferred(c)) return false;
  put(out, (view & kinds_of(c)) != 0 ? '|' : '{');
  return true;
}

// What the entry writes after its key, to its digit, for `view`: no more
// bytes than a step of the compiled form holds.
constexpr bool render_writes(const char *&at, unsigned view, text_out &out) {
  for (int writes = 0; writes <= compiled_writes_max;) {
    const char c = *at++;
    if (c == '\0') return false;
    if (row_notation::is_digit(c) || c == row_notation::tens_char) {
      put(out, c);
      if (row_notation::is_digit(c)) return true;
    } else if (!render_write(c, at, view, out)) {
      return false;
    } else {
      ++writes;
    }
  }
  return false;
}

// The source row `source` as `view` reads it, into `out`, a row's block.
constexpr bool render_row(const char *source, unsigned view, text_out &out) {
  for (const char *at = source; *at != '\0';) {
    if (*at == ' ') {
      put(out, *at++);
      continue;
    }
    bool alone = false;
    if (!render_key(at, out, alone)) return false;
    if (!alone && !render_writes(at, view, out)) return false;
  }
  return out.fits;
}

// What a state holds at the end, as `view` writes it, into `out`.
constexpr bool render_held(const char *source, unsigned view, text_out &out) {
  for (const char *at = source; *at != '\0'; at += 3)
    if (at[0] != row_notation::late_byte || at[1] == '\0' ||
        !render_held_byte(at[1], at[2], view, out, false))
      return false;
  return out.fits;
}

} // namespace language_source

// The view of `source` that keeps `view`, a set of kinds.
template <std::size_t states>
constexpr rendered_view<states> render_view(const language_table<states> &source, unsigned view) {
  rendered_view<states> r{};
  r.well_made = true;
  for (std::size_t s = 0; s < states; ++s) {
    language_source::text_out row{r.rows[s], row_block};
    language_source::text_out held{r.held[s], held_size};
    r.well_made = r.well_made && language_source::render_row(source.rows[s], view, row) &&
                  language_source::render_held(source.held[s], view, held);
  }
  for (std::size_t s = 0; s < states; ++s)
    r.well_made =
        r.well_made && row_is_well_formed<tables_edition>(r.rows[s], static_cast<int>(states));
  return r;
}

// Every view of `source`, a constant: each made in a constant evaluation of
// its own, as compilers bound the work of one; whether each is well formed
// as the programs read it; and the tables, as state_table gives them.
template <const auto &source> struct rendered_views_of {
  static constexpr std::size_t states = std::size(source.rows);
  static constexpr rendered_view<states> code = render_view(source, kind_code);
  static constexpr rendered_view<states> comments = render_view(source, kind_comments);
  static constexpr rendered_view<states> code_comments =
      render_view(source, kind_code | kind_comments);
  static constexpr rendered_view<states> strings = render_view(source, kind_strings);
  static constexpr rendered_view<states> code_strings =
      render_view(source, kind_code | kind_strings);
  static constexpr rendered_view<states> comments_strings =
      render_view(source, kind_comments | kind_strings);
  static constexpr rendered_view<states> everything = render_view(source, every_kind);
  static constexpr const rendered_view<states> *views[every_kind + 1] = {
      nullptr,  &code,         &comments,         &code_comments,
      &strings, &code_strings, &comments_strings, &everything};
  static constexpr bool well_formed = [] {
    bool all = true;
    for (unsigned view = 1; view <= every_kind; ++view) all = all && views[view]->well_made;
    return all;
  }();
  static constexpr auto held = [] {
    std::array<std::array<const char *, states>, every_kind + 1> pointers{};
    for (unsigned view = 1; view <= every_kind; ++view)
      for (std::size_t s = 0; s < states; ++s) pointers[view][s] = views[view]->held[s];
    return pointers;
  }();
  static constexpr auto tables = [] {
    std::array<state_table, every_kind + 1> tables{};
    for (unsigned view = 1; view <= every_kind; ++view)
      tables[view] = {views[view]->rows, held[view].data()};
    return tables;
  }();
};

// A language's views, at the index of the kinds each keeps, 1 to every_kind,
// as its file defines them and languages.h names them.
using language_views = std::array<state_table, every_kind + 1>;
