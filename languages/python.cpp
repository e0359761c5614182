// Python's table: a row for each state, written once, and from it a table
// for each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes, three of them for a triple-quoted string, are code. Read by the
// third edition of the notation: "^" adds ten to a state, "&" writes the byte
// after it, and "~" makes the byte after it a key.
//
//   0  code (start)
//   1  a "#" comment, which a line feed or a CR ends
//   2  just after a "'" that opened a string
//   3  just after "''": an empty string, or the start of "'''"
//   4  inside a '...' string
//   5  inside a '...' string, just after a backslash
//   6  inside a '...' string, just after a backslash and a CR
//   7  inside a '''...''' string
//   8  inside a '''...''' string, one "'" read
//   9  inside a '''...''' string, two "'" read
//  10  inside a '''...''' string, just after a backslash
//  11 to 19: the same for '"'
//
// A backslash protects the byte after it in every string, raw strings too,
// so a prefix changes nothing of where a string ends; a backslash and a line
// feed, or CR LF, continue a string of one quote, and a line feed ends one
// that is still open. In the views that write code and strings apart, the
// quotes read inside a triple-quoted string are held until the next byte
// shows whether they close it: they are then written with "&", as code or
// as the string's own. A backslash in a string stays wherever code does, so
// that a string a backslash continues stays one.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, as the states are listed above.
// clang-format off
constexpr language_table<20> source = {{
    "#m1 'c2 \"c^1 .c0",
    "\nc0 \rc0 .m1",
    "'c3 \\e5 \nc0 .s4",
    "'c7 #m1 \"c^1 .c0",
    "'c0 \\e5 \nc0 .s4",
    "\rs6 \\e4 .s4",
    "\ns4 'c0 \\e5 .s4",
    "'h8 \\e^0 .s7",
    "'h9 \\&'Se^0 .&'Ss7",
    "'&'C&'Cc0 \\&'S&'Se^0 .&'S&'Ss7",
    "\\e7 .s7",
    "\"c^2 \\e^4 \nc0 .s^3",
    "\"c^6 #m1 'c2 .c0",
    "\"c0 \\e^4 \nc0 .s^3",
    "\rs^5 \\e^3 .s^3",
    "\ns^3 \"c0 \\e^4 .s^3",
    "\"h^7 \\e^9 .s^6",
    "\"h^8 \\&\"Se^9 .&\"Ss^6",
    "\"&\"C&\"Cc0 \\&\"S&\"Se^9 .&\"S&\"Ss^6",
    "\\e^6 .s^6",
}, {
    "", "", "", "", "", "", "", "", "&'S", "&'S&'S", "", "", "", "", "", "", "", "&\"S",
    "&\"S&\"S", "",
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("python") == std::size(source.rows),
              "the table of languages must give python the states of its table");

} // namespace

extern const language_views python_views = rendered_views_of<source>::tables;
