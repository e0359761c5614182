// cblank99's views of the same code: a table of rows for each set of the
// kinds of text it keeps, all with the states of its default table
// (state_rows_c99.cpp), chosen when it starts.
#pragma once

#include "filter.h"

// Every byte of the input is of one kind. A view keeps the bytes of the
// kinds in its set as they stand, and blanks the rest.
enum text_kind : unsigned {
  kind_code = 1,     // all that is not a comment or a literal's contents, its quotes included
  kind_comments = 2, // every byte of a comment, its "/*", "*/" and "//" included
  kind_strings = 4,  // what stands between a literal's quotes, escapes included
};

inline constexpr unsigned every_kind = kind_code | kind_comments | kind_strings;
inline constexpr unsigned default_kinds = kind_code | kind_strings;

// The table of each view, at the index of its set of kinds, 1 to every_kind;
// at default_kinds, cblank99's own table.
extern const state_table view_tables[every_kind + 1];
