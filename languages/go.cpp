// Go's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes and backquotes are code.
//
//   0  text outside comments and literals (start)
//   1  text, a "/" held back until the next byte shows whether it opens a comment
//   2  inside a block comment
//   3  inside a block comment, just after a "*"
//   4  inside a line comment
//   5  inside an interpreted string "..."
//   6  inside an interpreted string, just after a backslash
//   7  inside a rune '...'
//   8  inside a rune, just after a backslash
//   9  inside a raw string `...`, which runs on across lines
//
// Go has no line splices: a line feed ends a line comment, and an
// interpreted string or a rune that is still open, even right after a
// backslash. Comments do not nest. Go has no continued literal for a
// blanked backslash to break, so the code view blanks all between the
// quotes.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, as the states are listed above.
// clang-format off
constexpr language_table<10> source = {{
    "/1 \"c5 'c7 `c9 .c0",
    "*&/mm2 /&/mm4 \"&/cc5 '&/cc7 `&/cc9 .&/cc0",
    "*m3 .m2",
    "*m3 /m0 .m2",
    "\nm0 .m4",
    "\"c0 \nc0 \\s6 .s5",
    "\nc0 .s5",
    "'c0 \nc0 \\s8 .s7",
    "\nc0 .s7",
    "`c0 .s9",
}, {
    "", "&/c", "", "", "", "", "", "", "", "",
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("go") == std::size(source.rows),
              "the table of languages must give go the states of its table");

} // namespace

extern const language_views go_views = rendered_views_of<source>::tables;
