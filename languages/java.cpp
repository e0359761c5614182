// Java's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes, three of them for a text block, are code.
//
//   0  code (start)
//   1  code, a "/" held back until the next byte shows whether it opens a comment
//   2  just after a '"' that opened a string
//   3  just after '""': an empty string, or the start of a text block
//   4  inside a string "..."
//   5  inside a text block """..."""
//   6  inside a string, just after a backslash
//   7  inside a character literal '...'
//   8  inside a character literal, just after a backslash
//   9  inside a text block, one '"' read
//  10  inside a text block, just after a backslash
//  11  inside a text block, two '"' read
//  12  inside a block comment
//  13  inside a block comment, just after a "*"
//  14  inside a line comment
//
// A line feed or a CR ends a line comment, and a string or character
// literal still open, even right after a backslash; a text block runs on
// across lines to its first '"""' that no backslash protects. Comments do
// not nest. In the views that write code and strings apart, the quotes read
// inside a text block are held until the next byte shows whether they close
// it, and then written with "&", as code or as the block's own. A backslash
// in a literal stays wherever code does. Unicode escapes (\u0022) are read
// as the characters they spell out, not as the ones they stand for.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, as the states are listed above.
// clang-format off
constexpr language_table<15> source = {{
    "/1 \"c2 'c7 .c0",
    "*&/mm^2 /&/mm^4 \"&/cc2 '&/cc7 .&/cc0",
    "\"c3 \\e6 \nc0 \rc0 .s4",
    "\"c5 /1 'c7 .c0",
    "\"c0 \\e6 \nc0 \rc0 .s4",
    "\"h9 \\e^0 .s5",
    "\nc0 \rc0 \\e4 .s4",
    "'c0 \\e8 \nc0 \rc0 .s7",
    "\nc0 \rc0 \\e7 .s7",
    "\"h^1 \\&\"Se^0 .&\"Ss5",
    "\\e5 .s5",
    "\"&\"C&\"Cc0 \\&\"S&\"Se^0 .&\"S&\"Ss5",
    "*m^3 .m^2",
    "*m^3 /m0 .m^2",
    "\nc0 \rc0 .m^4",
}, {
    "", "&/c", "", "", "", "", "", "", "", "&\"S", "", "&\"S&\"S", "", "", "",
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("java") == std::size(source.rows),
              "the table of languages must give java the states of its table");

} // namespace

extern const language_views java_views = rendered_views_of<source>::tables;
