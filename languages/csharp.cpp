// C#'s table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes, "@" and "$" are code. Read by the third edition of the notation:
// "^" adds ten to a state, "&" writes the byte after it, and "~" makes the
// byte after it a key. The states, named in the rows:
//
//   bol         code at a line's start, before anything but blanks and block
//               comments (start); _slash with a "/" held there
//   code        code
//   slash       code, a "/" held until the next byte shows what it opens
//   line        a "//" comment
//   block       a block comment; _star just after a "*"; block_bol one that
//               began at a line's start or holds a line end, after which the
//               line's start goes on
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
// Comments do not nest. A line feed or a CR ends a line, and with it a line
// comment, a directive, and a string or character literal still open. A
// byte below 0x20 counts as a blank at a line's start, and so does a block
// comment, so that blanking a comment or a control byte, which leaves blanks
// and the control byte, makes no "#" a directive that was not one. In a verbatim string '""' is a
// quote of its own. A raw string runs on across lines to as many quotes as opened it, three or
// four; in one of four, the quotes are written as code and as its contents alike. In an
// interpolated string, "{{" is a brace and "{" opens a hole, its text the string's, to its first
// "}", a string inside it followed to its end; an interpolated raw string's holes are its text. A
// "#" line is code in which "//" opens a comment and a quote opens nothing. A backslash in a
// literal stays wherever code does.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<45> source = {{
    "#c9~ c0/3\001c0\002c0\003c0\004c0\005c0\006c0\007c0\010c0\tc0\vc0\fc0\016c0\017c0\020c0\021c0\022c0\023c0\024c0\025c0\026c0\027c0\030c0\031c0\032c0\033c0\034c0\035c0\036c0\037c0\"c^1'c^^^^3@c^^3$c^^5\nc0\rc0.c1", // 0 bol
    "/2 \"c^1 'c^^^^3 @c^^3 $c^^5 \nc0 \rc0 .c1", // 1 code
    "*&/mm5 /&/mm4 \"&/cc^1 '&/cc^^^^3 @&/cc^^3 $&/cc^^5 \n&/cc0 \r&/cc0 .&/cc1", // 2 slash
    "*&/mm7 /&/mm4 \"&/cc^1 '&/cc^^^^3 @&/cc^^3 $&/cc^^5 \n&/cc0 \r&/cc0 .&/cc1", // 3 bol_slash
    "\nc0 \rc0 .m4", // 4 line
    "*m6 \nm7 \rm7 .m5", // 5 block
    "/m1 *m6 \nm7 \rm7 .m5", // 6 block_star
    "*m8 .m7", // 7 block_bol
    "/m0 *m8 .m7", // 8 block_bol_star
    "/^0 \nc0 \rc0 .c9", // 9 directive
    "/&/mm4 \n&/cc0 \r&/cc0 .&/cc9", // 10 directive_slash
    "\"c^2 \\e^5 \nc0 \rc0 .s^4", // 11 q1
    "\"c^3 /2 'c^^^^3 @c^^3 $c^^5 \nc0 \rc0 .c1", // 12 q2
    "\"c^9 .s^6", // 13 q3
    "\"c1 \\e^5 \nc0 \rc0 .s^4", // 14 str
    "\nc0 \rc0 \\e^4 .s^4", // 15 str_bs
    "\"h^7 .s^6", // 16 raw3
    "\"h^8 .&\"Ss^6", // 17 raw3_1
    "\"&\"C&\"Cc1 .&\"S&\"Ss^6", // 18 raw3_2
    "\"e^^0 .s^9", // 19 raw4
    "\"e^^1 .s^9", // 20 raw4_1
    "\"e^^2 .s^9", // 21 raw4_2
    "\"e1 .s^9", // 22 raw4_3
    "\"c^^7 $c^^4 /2 'c^^^^3 @c^^3 \nc0 \rc0 .c1", // 23 at
    "\"c^^^7 @c^^6 $c^^5 /2 'c^^^^3 \nc0 \rc0 .c1", // 24 at_dollar
    "\"c^^9 @c^^6 $c^^5 /2 'c^^^^3 \nc0 \rc0 .c1", // 25 dollar
    "\"c^^^7 $c^^4 @c^^3 /2 'c^^^^3 \nc0 \rc0 .c1", // 26 dollar_at
    "\"h^^8 .s^^7", // 27 verb
    "\"&\"Ss^^7 /&\"C2 '&\"Cc^^^^3 @&\"Cc^^3 $&\"Cc^^5 \n&\"Cc0 \r&\"Cc0 .&\"Cc1", // 28 verb_q
    "\"c^^^0 \\e^^^2 ~{s^^^3 \nc0 \rc0 .s^^^1", // 29 iq1
    "\"c^3 /2 'c^^^^3 @c^^3 $c^^5 \nc0 \rc0 .c1", // 30 iq2
    "\"c1 \\e^^^2 ~{s^^^3 \nc0 \rc0 .s^^^1", // 31 istr
    "\nc0 \rc0 \\e^^^1 .s^^^1", // 32 istr_bs
    "~{s^^^1 ~}s^^^1 \"s^^^5 \nc0 \rc0 .s^^^4", // 33 istr_brace
    "~}s^^^1 \"s^^^5 \nc0 \rc0 .s^^^4", // 34 istr_hole
    "\"s^^^4 \\s^^^6 \nc0 \rc0 .s^^^5", // 35 istr_hole_q
    "\nc0 \rc0 \\s^^^5 .s^^^5", // 36 istr_hole_bs
    "\"h^^^8 ~{s^^^9 .s^^^7", // 37 iverb
    "\"&\"Ss^^^7 /&\"C2 '&\"Cc^^^^3 @&\"Cc^^3 $&\"Cc^^5 \n&\"Cc0 \r&\"Cc0 .&\"Cc1", // 38 iverb_q
    "~{s^^^7 ~}s^^^7 \"s^^^^1 .s^^^^0", // 39 iverb_brace
    "~}s^^^7 \"s^^^^1 .s^^^^0", // 40 iverb_hole
    "\"s^^^^0 \\s^^^^2 .s^^^^1", // 41 iverb_hole_q
    "\\s^^^^1 .s^^^^1", // 42 iverb_hole_bs
    "'c1 \\e^^^^4 \nc0 \rc0 .s^^^^3", // 43 chr
    "\nc0 \rc0 \\e^^^^3 .s^^^^3", // 44 chr_bs
}, {
    "", "", "&/c", "&/c", "", "", "", "", "", "", "&/c", "", "", "", "", "", "", "&\"S", "&\"S&\"S", "", "", "", "", "", "", "", "", "", "&\"C", "", "", "", "", "", "", "", "", "", "&\"C", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("csharp") == std::size(source.rows),
              "the table of languages must give csharp the states of its table");

} // namespace

extern const language_views csharp_views = rendered_views_of<source>::tables;
