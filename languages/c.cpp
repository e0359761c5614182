// The ten rows that make the machine a comment blanker for C99 and C++:
// cblank's machine, with line comments, and literals that end with their line.
//
//   0  text outside comments and literals (start)
//   1  text, a "/" held back until the next byte shows whether it opens a comment
//   2  inside a block comment
//   3  inside a block comment, just after a "*"
//   4  inside a character constant
//   5  inside a character constant, just after a backslash
//   6  inside a string literal
//   7  inside a string literal, just after a backslash
//   8  inside a line comment
//   9  inside a line comment, just after a backslash
//
// A line feed ends a line comment and is kept; so does it end a literal, which
// then harms one line at most. A backslash and a line feed, with a carriage
// return between them or not, splice the line: the comment or literal goes on.
// A quote right after "/" opens its literal.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, as the states are listed above.
// clang-format off
constexpr language_table<10> source = {{
    "/1 'c4 \"c6 .c0",
    "*&/mm2 /&/mm8 '&/cc4 \"&/cc6 .&/cc0",
    "*m3 .m2",
    "*m3 /m0 .m2",
    "'c0 \nc0 \\e5 .s4",
    "\rs5 \\e4 .s4",
    "\"c0 \nc0 \\e7 .s6",
    "\rs7 \\e6 .s6",
    "\nm0 \\m9 .m8",
    "\rm9 \\m9 .m8",
}, {
    "", "&/c", "", "", "", "", "", "", "", "",
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("c") == std::size(source.rows),
              "the table of languages must give c the states of its table");

} // namespace

extern const language_views c_views = rendered_views_of<source>::tables;
