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
// A row is well formed when the scan reaches a "." entry before the row's end,
// and every entry up to it ends in a digit that names an existing row.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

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

} // namespace row_notation

// The rows a table of `row_count` rows can hold. Entries after the first "."
// entry are never reached, so they are not checked.
constexpr bool row_is_well_formed(const char *row, int row_count) {
  using row_notation::is_digit;
  using row_notation::row_char;
  for (const char *at = row;;) {
    const int key = row_char(at);
    if (key == 0) return false;
    if (key == ' ') {
      ++at;
      continue;
    }
    for (; !is_digit(row_char(at)); ++at)
      if (row_char(at) == 0) return false;
    if (row_char(at) - '0' >= row_count) return false;
    if (key == '.') return true;
    ++at;
  }
}

// Every row of a table, for the number of rows the table has.
template <std::size_t row_count, std::size_t row_size>
constexpr bool table_is_well_formed(const char (&rows)[row_count][row_size]) {
  return std::all_of(std::begin(rows), std::end(rows), [](const char *row) {
    return row_is_well_formed(row, static_cast<int>(row_count));
  });
}
