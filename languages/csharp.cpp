// C#'s table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes, "@" and "$" are code. Read by the third edition of the notation:
// "^" adds ten to a state, "&" writes the byte after it, and "~" makes the
// byte after it a key. The states, named in the rows:
//
//   bol         code at a line's start, before anything but blanks (start)
//   code        code
//   slash       code, a "/" held until the next byte shows what it opens
//   line        a "//" comment
//   block       a block comment; _star just after a "*"
//   directive   a "#" line, such as #region, whose text is code; _slash a
//               "/" held in it
//   q1, q2, q3  just after '"', '""' and '"""': a raw string of three quotes
//               or of four
//   str         a string "..."; _bs just after a backslash
//   raw3        a raw string """..."""; _1 and _2 with one and two '"' held
//   raw4        a raw string """"...""""; _1 to _3 after that many '"'
//   at, dollar  just after "@" or "$", and at_dollar after "@$" or "$@"
//   verb        a verbatim string @"..."; _q with a '"' held
//   iq1, iq2    just after $" and $""
//   istr        an interpolated string $"..."; _bs just after a backslash,
//               _brace just after a "{", _hole inside a hole {...}, _hole_q
//               in a string inside it, _hole_bs after a backslash there
//   iverb       an interpolated verbatim string $@"..."; the rest as istr
//   chr         a character literal '...'; _bs just after a backslash
//
// Comments do not nest. A line feed or CR ends a line comment, and a string
// or character literal still open. In a verbatim string '""' is a quote of
// its own. A raw string runs on across lines to as many quotes as opened it,
// three or four; in one of four, the quotes are written as code and as its
// contents alike. In an interpolated string, "{{" is a brace and "{" opens a
// hole, its text the string's, to its first "}", a string inside it followed
// to its end; an interpolated raw string's holes are its text. A "#" line is
// code in which "//" opens a comment and a quote opens nothing. A backslash
// in a literal stays wherever code does.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<42> source = {{
    "#c6 ~ c0 \tc0 /2 \"c8 'c^^^^0 @c^^0 $c^^2 \nc0 .c1", // 0 bol
    "/2 \"c8 'c^^^^0 @c^^0 $c^^2 \nc0 .c1", // 1 code
    "*&/mm4 /&/mm3 \"&/cc8 '&/cc^^^^0 @&/cc^^0 $&/cc^^2 \n&/cc0 .&/cc1", // 2 slash
    "\nc0 \rc1 .m3", // 3 line
    "*m5 .m4", // 4 block
    "/m1 *m5 .m4", // 5 block_star
    "/7 \nc0 .c6", // 6 directive
    "/&/mm3 \n&/cc0 .&/cc6", // 7 directive_slash
    "\"c9 \\e^2 \nc0 \rc1 .s^1", // 8 q1
    "\"c^0 /2 'c^^^^0 @c^^0 $c^^2 \nc0 .c1", // 9 q2
    "\"c^6 .s^3", // 10 q3
    "\"c1 \\e^2 \nc0 \rc1 .s^1", // 11 str
    "\nc0 \rc1 \\e^1 .s^1", // 12 str_bs
    "\"h^4 .s^3", // 13 raw3
    "\"h^5 .&\"Ss^3", // 14 raw3_1
    "\"&\"C&\"Cc1 .&\"S&\"Ss^3", // 15 raw3_2
    "\"e^7 .s^6", // 16 raw4
    "\"e^8 .s^6", // 17 raw4_1
    "\"e^9 .s^6", // 18 raw4_2
    "\"e1 .s^6", // 19 raw4_3
    "\"c^^4 $c^^1 /2 'c^^^^0 @c^^0 \nc0 .c1", // 20 at
    "\"c^^^4 @c^^3 $c^^2 /2 'c^^^^0 \nc0 .c1", // 21 at_dollar
    "\"c^^6 @c^^3 $c^^2 /2 'c^^^^0 \nc0 .c1", // 22 dollar
    "\"c^^^4 $c^^1 @c^^0 /2 'c^^^^0 \nc0 .c1", // 23 dollar_at
    "\"h^^5 .s^^4", // 24 verb
    "\"&\"Ss^^4 /&\"C2 '&\"Cc^^^^0 @&\"Cc^^0 $&\"Cc^^2 \n&\"Cc0 .&\"Cc1", // 25 verb_q
    "\"c^^7 \\e^^9 ~{s^^^0 \nc0 \rc1 .s^^8", // 26 iq1
    "\"c^0 /2 'c^^^^0 @c^^0 $c^^2 \nc0 .c1", // 27 iq2
    "\"c1 \\e^^9 ~{s^^^0 \nc0 \rc1 .s^^8", // 28 istr
    "\nc0 \rc1 \\e^^8 .s^^8", // 29 istr_bs
    "~{s^^8 ~}s^^8 \"s^^^2 .s^^^1", // 30 istr_brace
    "~}s^^8 \"s^^^2 .s^^^1", // 31 istr_hole
    "\"s^^^1 \\s^^^3 .s^^^2", // 32 istr_hole_q
    "\\s^^^2 .s^^^2", // 33 istr_hole_bs
    "\"h^^^5 ~{s^^^6 .s^^^4", // 34 iverb
    "\"&\"Ss^^^4 /&\"C2 '&\"Cc^^^^0 @&\"Cc^^0 $&\"Cc^^2 \n&\"Cc0 .&\"Cc1", // 35 iverb_q
    "~{s^^^4 ~}s^^^4 \"s^^^8 .s^^^7", // 36 iverb_brace
    "~}s^^^4 \"s^^^8 .s^^^7", // 37 iverb_hole
    "\"s^^^7 \\s^^^9 .s^^^8", // 38 iverb_hole_q
    "\\s^^^8 .s^^^8", // 39 iverb_hole_bs
    "'c1 \\e^^^^1 \nc0 \rc1 .s^^^^0", // 40 chr
    "\nc0 \rc1 \\e^^^^0 .s^^^^0", // 41 chr_bs
}, {
    "", "", "&/c", "", "", "", "", "&/c", "", "", "", "", "", "", "&\"S", "&\"S&\"S", "", "", "", "", "", "", "", "", "", "&\"C", "", "", "", "", "", "", "", "", "", "&\"C", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("csharp") == std::size(source.rows),
              "the table of languages must give csharp the states of its table");

} // namespace

extern const language_views csharp_views = rendered_views_of<source>::tables;
