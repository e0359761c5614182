// The row notation: how a state row is read.
//
// A row is a list of entries, separated by spaces or not at all. An entry is
// a key, then action characters and filler, and ends at its first decimal
// digit, which names the next state. The key "." matches every byte; any
// other key matches the byte equal to it. Each action character writes one
// byte: "|" the byte read, "{" the byte read if it is a control byte (below
// 0x20) and a space otherwise, and anything above "|" a "/". Everything else
// is filler.
//
// That is the first edition, the one cblank's rows are read by. The second
// edition adds two characters, which the first reads as filler, and which
// count only after an entry's key:
//   "^"  adds ten to the state the entry's digit names, each one ten more:
//        "^^3" names state 23, and "x|^2" writes an "x" and goes to state 12;
//   "&"  writes the character after it, which is read as nothing else and
//        may be anything but a digit: "'&'|5" writes a held quote and then
//        the byte read, and "&&1" writes an "&".
// No row of the first edition holds either where it would count, so every
// row means the same in both.
//
// The third edition adds one character more, which counts only where an
// entry's key stands:
//   "~"  makes the byte after it the entry's key, and only its key: any byte
//        from 1 to 255, a space, a digit, ".", an action character or "~"
//        itself, which then matches the byte equal to it and writes
//        nothing: "~ |3" copies a space and goes to state 3, "~5|^1" a
//        "5" and goes to state 11, "~.|0" matches "." alone.
// No row of the second edition holds a "~" (the first's writer of "/" that
// no row uses), so every row means the same in both. In a well-formed row of
// the third edition a "~" stands only as an escape or as the key it makes,
// which lets a vector scan tell every escape at once.
//
// A row is well formed when the scan reaches a "." entry before the row's end,
// and every entry up to it ends in a digit that names an existing row.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

enum class notation_edition { first = 1, second = 2, third = 3 };

// The edition that cblank99, the library and the bindings read every
// language's tables by; cblank reads its own by the first.
inline constexpr notation_edition tables_edition = notation_edition::third;

namespace row_notation {

// Row characters compare as signed bytes, whatever the signedness of char:
// one of 0x80 and above is then never a digit or an action character, and as
// a key it matches no byte read (1 to 255).
constexpr int row_char(const char *at) {
  return static_cast<signed char>(*at);
}

constexpr bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// The second edition's characters, and the third's.
inline constexpr int tens_char = '^';
inline constexpr int late_byte = '&';
inline constexpr int key_escape = '~';

} // namespace row_notation

namespace row_notation {

// The state that the entry whose key is at `at` names, read by `edition`,
// with `at` left on its digit; -1 if the row ends first, if an "&" has no
// character after it but a digit, which would end the entry, or, in the
// third edition, if a "~" stands after the key.
template <notation_edition edition> constexpr int entry_state(const char *&at) {
  if (edition == notation_edition::third && row_char(at) == key_escape) {
    if (*++at == '\0') return -1; // the escaped key: any byte but the row's end
  } else if (is_digit(row_char(at))) {
    return row_char(at) - '0'; // a digit key
  }
  int tens = 0;
  for (++at; !is_digit(row_char(at)); ++at) {
    const int c = row_char(at);
    if (c == 0) return -1;
    if (edition == notation_edition::first) continue;
    if (c == tens_char) tens += 10;
    if (edition == notation_edition::third && c == key_escape) return -1;
    if (c == late_byte && (row_char(++at) == 0 || is_digit(row_char(at)))) return -1;
    if (edition == notation_edition::third && row_char(at) == key_escape) return -1;
  }
  return tens + row_char(at) - '0';
}

} // namespace row_notation

// The rows a table of `row_count` rows can hold, read by `edition`. Entries
// after the first "." entry are never reached, so they are not checked.
template <notation_edition edition = notation_edition::first>
constexpr bool row_is_well_formed(const char *row, int row_count) {
  using row_notation::row_char;
  for (const char *at = row;;) {
    const int key = row_char(at);
    if (key == 0) return false;
    if (key == ' ') {
      ++at;
      continue;
    }
    const int state = row_notation::entry_state<edition>(at);
    if (state < 0 || state >= row_count) return false;
    if (key == '.') {
      // In the third edition no "~" stands in what is never read either.
      if (edition == notation_edition::third)
        for (++at; *at != '\0'; ++at)
          if (row_char(at) == row_notation::key_escape) return false;
      return true;
    }
    ++at;
  }
}

// Every row of a table, for the number of rows the table has.
template <notation_edition edition = notation_edition::first, std::size_t row_count,
          std::size_t row_size>
constexpr bool table_is_well_formed(const char (&rows)[row_count][row_size]) {
  return std::all_of(std::begin(rows), std::end(rows), [](const char *row) {
    return row_is_well_formed<edition>(row, static_cast<int>(row_count));
  });
}
