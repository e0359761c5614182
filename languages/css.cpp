// CSS's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes are code.
//
//   0  text outside comments and strings (start)
//   1  text, a "/" held back until the next byte shows whether it opens a comment
//   2  inside a comment
//   3  inside a comment, just after a "*"
//   4  inside a string '...'
//   5  inside a string '...', just after a backslash
//   6  inside a string "..."
//   7  inside a string "...", just after a backslash
//   8  text, just after a backslash, which escapes the next byte
//
// CSS has block comments alone: "//" is text, as in url(//host/x.png). A
// newline (LF, CR or FF) ends a string that is still open; a backslash
// before it, CR LF included, continues the string. Outside strings a
// backslash escapes the byte after it, so neither "\/*" nor "\'" opens
// anything. The code view keeps each backslash of a string, so that a
// continued string stays one.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, as the states are listed above.
// clang-format off
constexpr language_table<9> source = {{
    "/1 'c4 \"c6 \\c8 .c0",
    "*&/mm2 /&/c1 '&/cc4 \"&/cc6 \\&/cc8 .&/cc0",
    "*m3 .m2",
    "*m3 /m0 .m2",
    "'c0 \nc0 \rc0 \fc0 \\e5 .s4",
    "\rs5 \\e4 .s4",
    "\"c0 \nc0 \rc0 \fc0 \\e7 .s6",
    "\rs7 \\e6 .s6",
    ".c0",
}, {
    "", "&/c", "", "", "", "", "", "", "",
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("css") == std::size(source.rows),
              "the table of languages must give css the states of its table");

} // namespace

extern const language_views css_views = rendered_views_of<source>::tables;
