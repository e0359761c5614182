// JSON5's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes are code.
//
//   0  text outside comments and strings (start)
//   1  text, a "/" held back until the next byte shows whether it opens a comment
//   2  inside a block comment
//   3  inside a block comment, just after a "*"
//   4  inside a line comment
//   5  inside a string '...'
//   6  inside a string '...', just after a backslash
//   7  inside a string "..."
//   8  inside a string "...", just after a backslash
//
// A line feed ends a line comment, and a string that is still open; a
// backslash before it, CR LF included, continues the string. Comments have
// no splices, and do not nest. The code view keeps each backslash of a
// string, so that a continued string stays one.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, as the states are listed above.
// clang-format off
constexpr language_table<9> source = {{
    "/1 'c5 \"c7 .c0",
    "*&/mm2 /&/mm4 '&/cc5 \"&/cc7 .&/cc0",
    "*m3 .m2",
    "*m3 /m0 .m2",
    "\nm0 .m4",
    "'c0 \nc0 \\e6 .s5",
    "\rs6 \\e5 .s5",
    "\"c0 \nc0 \\e8 .s7",
    "\rs8 \\e7 .s7",
}, {
    "", "&/c", "", "", "", "", "", "", "",
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("json5") == std::size(source.rows),
              "the table of languages must give json5 the states of its table");

} // namespace

extern const language_views json5_views = rendered_views_of<source>::tables;
