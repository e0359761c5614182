// The kinds of text a view keeps or blanks.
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
