// Dart's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes and a raw string's "r" are code. Read by the third edition of the
// notation: "^" adds ten to a state, "&" writes the byte after it, and "~"
// makes the byte after it a key. The states, named in the rows, "a" for
// those of a string in "'" and "d" for those in '"':
//
//   start       code at the first byte, where "#" opens a script's "#!" line
//   code        code
//   slash       code, a "/" held until the next byte shows what it opens
//   line        a "//" comment, or the "#!" line
//   blockN      a block comment, nested N deep; _star just after a "*",
//               _slash just after a "/"
//   r           just after an "r", which makes a string after it raw
//   a_q1, a_q2  just after a quote, and after two: an empty string, or three
//   a_str       a string of one quote; _bs just after a backslash, _dollar
//               just after a "$"
//   a_str_subN  inside its "${...}", N braces deep; _a and _d inside a
//               string there, _bs just after a backslash in it
//   a_tq        a string of three quotes; a_tq1 and a_tq2 with one and two
//               quotes held; _bs, _dollar and _subN as for a_str
//   ra_...      as a_..., for a raw string, which has no escapes and no holes
//
// Block comments nest, counted to a depth of 3: a "/*" deeper than that is
// no deeper, so the "*/" that closes it closes one of those outside it. A
// line feed or CR ends a line comment, and a string of one quote still open.
// A string of three quotes runs on across lines to its first three quotes;
// a quote in it is held until the next bytes show whether it is one of
// them. A "${...}" is its string's text, its braces counted to a depth of 2
// and a string of either quote inside it followed to its end. An "r" right
// before a quote makes the string raw, whatever comes before the "r". A
// backslash in a literal that has escapes stays wherever code does.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<86> source = {{
    "#m3 /2 'c^4 \"c^^^^^0 rc^3 .c1", // 0 start
    "/2 'c^4 \"c^^^^^0 rc^3 .c1", // 1 code
    "*&/mm4 /&/mm3 '&/cc^4 \"&/cc^^^^^0 r&/cc^3 .&/cc1", // 2 slash
    "\nc1 \rc1 .m3", // 3 line
    "*m5 /m6 .m4", // 4 block1
    "/m1 *m5 .m4", // 5 block1_star
    "*m7 /m6 .m4", // 6 block1_slash
    "*m8 /m9 .m7", // 7 block2
    "/m4 *m8 .m7", // 8 block2_star
    "*m^0 /m9 .m7", // 9 block2_slash
    "*m^1 /m^2 .m^0", // 10 block3
    "/m7 *m^1 .m^0", // 11 block3_star
    "*m^0 /m^2 .m^0", // 12 block3_slash
    "'c^^^^4 \"c^^^^^^^^0 /2 rc^3 .c1", // 13 r
    "'c^5 \\e^7 $s^8 \nc1 \rc1 .s^6", // 14 a_q1
    "'c^^9 /2 \"c^^^^^0 rc^3 .c1", // 15 a_q2
    "'c1 \\e^7 $s^8 \nc1 \rc1 .s^6", // 16 a_str
    "\nc1 \rc1 \\e^6 .s^6", // 17 a_bs
    "~{s^9 'c1 \\e^7 $s^8 \nc1 \rc1 .s^6", // 18 a_dollar
    "~}s^6 ~{s^^4 's^^0 \"s^^2 \nc1 \rc1 .s^9", // 19 a_str_sub0
    "'s^9 \\s^^1 \nc1 \rc1 .s^^0", // 20 a_str_sub0_a
    "\nc1 \rc1 \\s^^0 .s^^0", // 21 a_str_sub0_a_bs
    "\"s^9 \\s^^3 \nc1 \rc1 .s^^2", // 22 a_str_sub0_d
    "\nc1 \rc1 \\s^^2 .s^^2", // 23 a_str_sub0_d_bs
    "~}s^9 ~{s^^4 's^^5 \"s^^7 \nc1 \rc1 .s^^4", // 24 a_str_sub1
    "'s^^4 \\s^^6 \nc1 \rc1 .s^^5", // 25 a_str_sub1_a
    "\nc1 \rc1 \\s^^5 .s^^5", // 26 a_str_sub1_a_bs
    "\"s^^4 \\s^^8 \nc1 \rc1 .s^^7", // 27 a_str_sub1_d
    "\nc1 \rc1 \\s^^7 .s^^7", // 28 a_str_sub1_d_bs
    "'h^^^0 \\e^^^2 $s^^^3 .s^^9", // 29 a_tq
    "'h^^^1 \\&'Se^^^2 $&'Ss^^^3 .&'Ss^^9", // 30 a_tq1
    "'&'C&'Cc1 \\&'S&'Se^^^2 $&'S&'Ss^^^3 .&'S&'Ss^^9", // 31 a_tq2
    "\\e^^9 .s^^9", // 32 a_tq_bs
    "~{s^^^4 'h^^^0 \\e^^^2 $s^^^3 .s^^9", // 33 a_tq_dollar
    "~}s^^9 ~{s^^^9 's^^^5 \"s^^^7 .s^^^4", // 34 a_tq_sub0
    "'s^^^4 \\s^^^6 .s^^^5", // 35 a_tq_sub0_a
    "\\s^^^5 .s^^^5", // 36 a_tq_sub0_a_bs
    "\"s^^^4 \\s^^^8 .s^^^7", // 37 a_tq_sub0_d
    "\\s^^^7 .s^^^7", // 38 a_tq_sub0_d_bs
    "~}s^^^4 ~{s^^^9 's^^^^0 \"s^^^^2 .s^^^9", // 39 a_tq_sub1
    "'s^^^9 \\s^^^^1 .s^^^^0", // 40 a_tq_sub1_a
    "\\s^^^^0 .s^^^^0", // 41 a_tq_sub1_a_bs
    "\"s^^^9 \\s^^^^3 .s^^^^2", // 42 a_tq_sub1_d
    "\\s^^^^2 .s^^^^2", // 43 a_tq_sub1_d_bs
    "'c^^^^5 \nc1 \rc1 .s^^^^6", // 44 ra_q1
    "'c^^^^7 /2 \"c^^^^^0 rc^3 .c1", // 45 ra_q2
    "'c1 \nc1 \rc1 .s^^^^6", // 46 ra_str
    "'h^^^^8 .s^^^^7", // 47 ra_tq
    "'h^^^^9 .&'Ss^^^^7", // 48 ra_tq1
    "'&'C&'Cc1 .&'S&'Ss^^^^7", // 49 ra_tq2
    "\"c^^^^^1 \\e^^^^^3 $s^^^^^4 \nc1 \rc1 .s^^^^^2", // 50 d_q1
    "\"c^^^^^^5 /2 'c^4 rc^3 .c1", // 51 d_q2
    "\"c1 \\e^^^^^3 $s^^^^^4 \nc1 \rc1 .s^^^^^2", // 52 d_str
    "\nc1 \rc1 \\e^^^^^2 .s^^^^^2", // 53 d_bs
    "~{s^^^^^5 \"c1 \\e^^^^^3 $s^^^^^4 \nc1 \rc1 .s^^^^^2", // 54 d_dollar
    "~}s^^^^^2 ~{s^^^^^^0 's^^^^^6 \"s^^^^^8 \nc1 \rc1 .s^^^^^5", // 55 d_str_sub0
    "'s^^^^^5 \\s^^^^^7 \nc1 \rc1 .s^^^^^6", // 56 d_str_sub0_a
    "\nc1 \rc1 \\s^^^^^6 .s^^^^^6", // 57 d_str_sub0_a_bs
    "\"s^^^^^5 \\s^^^^^9 \nc1 \rc1 .s^^^^^8", // 58 d_str_sub0_d
    "\nc1 \rc1 \\s^^^^^8 .s^^^^^8", // 59 d_str_sub0_d_bs
    "~}s^^^^^5 ~{s^^^^^^0 's^^^^^^1 \"s^^^^^^3 \nc1 \rc1 .s^^^^^^0", // 60 d_str_sub1
    "'s^^^^^^0 \\s^^^^^^2 \nc1 \rc1 .s^^^^^^1", // 61 d_str_sub1_a
    "\nc1 \rc1 \\s^^^^^^1 .s^^^^^^1", // 62 d_str_sub1_a_bs
    "\"s^^^^^^0 \\s^^^^^^4 \nc1 \rc1 .s^^^^^^3", // 63 d_str_sub1_d
    "\nc1 \rc1 \\s^^^^^^3 .s^^^^^^3", // 64 d_str_sub1_d_bs
    "\"h^^^^^^6 \\e^^^^^^8 $s^^^^^^9 .s^^^^^^5", // 65 d_tq
    "\"h^^^^^^7 \\&\"Se^^^^^^8 $&\"Ss^^^^^^9 .&\"Ss^^^^^^5", // 66 d_tq1
    "\"&\"C&\"Cc1 \\&\"S&\"Se^^^^^^8 $&\"S&\"Ss^^^^^^9 .&\"S&\"Ss^^^^^^5", // 67 d_tq2
    "\\e^^^^^^5 .s^^^^^^5", // 68 d_tq_bs
    "~{s^^^^^^^0 \"h^^^^^^6 \\e^^^^^^8 $s^^^^^^9 .s^^^^^^5", // 69 d_tq_dollar
    "~}s^^^^^^5 ~{s^^^^^^^5 's^^^^^^^1 \"s^^^^^^^3 .s^^^^^^^0", // 70 d_tq_sub0
    "'s^^^^^^^0 \\s^^^^^^^2 .s^^^^^^^1", // 71 d_tq_sub0_a
    "\\s^^^^^^^1 .s^^^^^^^1", // 72 d_tq_sub0_a_bs
    "\"s^^^^^^^0 \\s^^^^^^^4 .s^^^^^^^3", // 73 d_tq_sub0_d
    "\\s^^^^^^^3 .s^^^^^^^3", // 74 d_tq_sub0_d_bs
    "~}s^^^^^^^0 ~{s^^^^^^^5 's^^^^^^^6 \"s^^^^^^^8 .s^^^^^^^5", // 75 d_tq_sub1
    "'s^^^^^^^5 \\s^^^^^^^7 .s^^^^^^^6", // 76 d_tq_sub1_a
    "\\s^^^^^^^6 .s^^^^^^^6", // 77 d_tq_sub1_a_bs
    "\"s^^^^^^^5 \\s^^^^^^^9 .s^^^^^^^8", // 78 d_tq_sub1_d
    "\\s^^^^^^^8 .s^^^^^^^8", // 79 d_tq_sub1_d_bs
    "\"c^^^^^^^^1 \nc1 \rc1 .s^^^^^^^^2", // 80 rd_q1
    "\"c^^^^^^^^3 /2 'c^4 rc^3 .c1", // 81 rd_q2
    "\"c1 \nc1 \rc1 .s^^^^^^^^2", // 82 rd_str
    "\"h^^^^^^^^4 .s^^^^^^^^3", // 83 rd_tq
    "\"h^^^^^^^^5 .&\"Ss^^^^^^^^3", // 84 rd_tq1
    "\"&\"C&\"Cc1 .&\"S&\"Ss^^^^^^^^3", // 85 rd_tq2
}, {
    "", "", "&/c", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "&'S", "&'S&'S", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "&'S", "&'S&'S", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "&\"S", "&\"S&\"S", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "&\"S", "&\"S&\"S"
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("dart") == std::size(source.rows),
              "the table of languages must give dart the states of its table");

} // namespace

extern const language_views dart_views = rendered_views_of<source>::tables;
