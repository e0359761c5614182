// TOML's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes are code. Read by the third edition of the notation: "^" adds ten
// to a state, "&" writes the byte after it, and "~" makes the byte after it
// a key. The states, named in the rows, "b" for those of a basic string in
// '"' and "l" for those of a literal string in "'":
//
//   code        code: keys, values, tables' names
//   comment     a "#" comment, to the line feed
//   b1, b2      just after a quote, and after two: an empty string, or three
//   b_str       a string of one quote; _bs just after a backslash
//   b_ml        a string of three quotes; b_ml1 and b_ml2 with one and two
//               quotes held; _bs just after a backslash; _end after three
//               that closed it
//   l_...       as b_..., for a literal string, which has no escapes
//
// A line feed ends a comment, and a string of one quote still open (a CR
// before it stands in either). A string of three quotes runs on across
// lines to a run of three quotes or more, whose last three close it: all
// the run is written as code, and the quotes of a shorter run, held until
// the run ends, as the string's. A backslash in a basic string stays
// wherever code does.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<18> source = {{
    "#m1 \"c2 'c^1 .c0", // 0 code
    "\nc0 .m1", // 1 comment
    "\"c3 \\e5 \nc0 .s4", // 2 b1
    "\"c6 #m1 'c^1 .c0", // 3 b2
    "\"c0 \\e5 \nc0 .s4", // 4 b_str
    "\nc0 \\e4 .s4", // 5 b_bs
    "\"h7 \\e9 .s6", // 6 b_ml
    "\"h8 \\&\"Se9 .&\"Ss6", // 7 b_ml1
    "\"&\"C&\"Cc^0 \\&\"S&\"Se9 .&\"S&\"Ss6", // 8 b_ml2
    "\\e6 .s6", // 9 b_ml_bs
    "\"c^0 #m1 'c^1 .c0", // 10 b_ml_end
    "'c^2 \nc0 .s^3", // 11 l1
    "'c^4 #m1 \"c2 .c0", // 12 l2
    "'c0 \nc0 .s^3", // 13 l_str
    "'h^5 .s^4", // 14 l_ml
    "'h^6 .&'Ss^4", // 15 l_ml1
    "'&'C&'Cc^7 .&'S&'Ss^4", // 16 l_ml2
    "'c^7 #m1 \"c2 .c0", // 17 l_ml_end
}, {
    "", "", "", "", "", "", "", "&\"S", "&\"S&\"S", "", "", "", "", "", "", "&'S", "&'S&'S", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("toml") == std::size(source.rows),
              "the table of languages must give toml the states of its table");

} // namespace

extern const language_views toml_views = rendered_views_of<source>::tables;
