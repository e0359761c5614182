// Swift's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes and a raw string's opening "#" are code. Read by the third edition
// of the notation: "^" adds ten to a state, "&" writes the byte after it,
// and "~" makes the byte after it a key. The states, named in the rows:
//
//   start       code at the first byte, where "#!" opens a script's first line
//   code        code
//   start_hash  the first byte, a "#", held until the next shows what it opens
//   slash       code, a "/" held until the next byte shows what it opens
//   line        a "//" comment
//   blockN      a block comment, nested N deep; _star just after a "*",
//               _slash just after a "/"
//   hash1, hash2  just after one "#", and after two or more
//   q1, q2      just after '"', and after '""': an empty string, or '"""'
//   str         a string "..."; _bs just after a backslash
//   str_pN      inside its "\(...)", N parentheses deep past the first; _q
//               inside a string there, _bs just after a backslash in it
//   tq          a string '"""...'; tq1 and tq2 with one and two '"' held;
//               _bs and _pN as for str
//   rN          a raw string of N "#", #"..."# or ##"..."##; rN_tq one of
//               three quotes, #"""..."""#; _qJ just after J quotes of its
//               closing run, _hK after those quotes and K "#", _bsK after a
//               backslash and K "#", _pN as for str
//   rN_q1, rN_q2  just after the opening '#"', and after '#""'
//
// A "#!" line first in the file is a line comment. Block comments nest, counted to a depth of 3: a "/*" deeper than that is
// no deeper, so the "*/" that closes it closes one of those outside it. A
// line feed or CR ends a line comment, and a string of one quote still open.
// A string of three quotes runs on across lines to its first three quotes; a
// quote in it is held until the next bytes show whether it is one of them.
// A raw string takes one or two "#" (more are taken as two) and ends at a
// quote and as many "#"; its quotes and those "#" are written as code and
// as its contents alike, since a quote shows whether it closes the string
// only some bytes on, and a backslash escapes only when as many "#" follow
// it. A "\(...)" is its string's text, its parentheses counted to a depth of
// 3 and a string inside it followed to its end. A backslash in a string that
// is not raw stays wherever code does.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<106> source = {{
    "#2 /3 \"c^6 .c1", // 0 start
    "/3 \"c^6 #c^4 .c1", // 1 code
    "!&#mm4 \"&#cc^^^^^^^0 #&#cc^5 /&#c3 .&#cc1", // 2 start_hash
    "*&/mm5 /&/mm4 \"&/cc^6 #&/cc^4 .&/cc1", // 3 slash
    "\nc1 \rc1 .m4", // 4 line
    "*m6 /m7 .m5", // 5 block1
    "/m1 *m6 .m5", // 6 block1_star
    "*m8 /m7 .m5", // 7 block1_slash
    "*m9 /m^0 .m8", // 8 block2
    "/m5 *m9 .m8", // 9 block2_star
    "*m^1 /m^0 .m8", // 10 block2_slash
    "*m^2 /m^3 .m^1", // 11 block3
    "/m8 *m^2 .m^1", // 12 block3_star
    "*m^1 /m^3 .m^1", // 13 block3_slash
    "\"c^^^^^^^0 #c^5 /3 .c1", // 14 hash1
    "\"c^^^^^^^^^^4 #c^5 /3 .c1", // 15 hash2
    "\"c^7 \\e^9 \nc1 \rc1 .s^8", // 16 q1
    "\"c^^9 /3 #c^4 .c1", // 17 q2
    "\"c1 \\e^9 \nc1 \rc1 .s^8", // 18 str
    "(s^^0 \nc1 \rc1 \\e^8 .s^8", // 19 str_bs
    ")s^8 (s^^3 \"s^^1 \nc1 \rc1 .s^^0", // 20 str_p0
    "\"s^^0 \\s^^2 \nc1 \rc1 .s^^1", // 21 str_p0_q
    "\nc1 \rc1 \\s^^1 .s^^1", // 22 str_p0_bs
    ")s^^0 (s^^6 \"s^^4 \nc1 \rc1 .s^^3", // 23 str_p1
    "\"s^^3 \\s^^5 \nc1 \rc1 .s^^4", // 24 str_p1_q
    "\nc1 \rc1 \\s^^4 .s^^4", // 25 str_p1_bs
    ")s^^3 (s^^6 \"s^^7 \nc1 \rc1 .s^^6", // 26 str_p2
    "\"s^^6 \\s^^8 \nc1 \rc1 .s^^7", // 27 str_p2_q
    "\nc1 \rc1 \\s^^7 .s^^7", // 28 str_p2_bs
    "\"h^^^0 \\e^^^2 .s^^9", // 29 tq
    "\"h^^^1 \\&\"Se^^^2 .&\"Ss^^9", // 30 tq1
    "\"&\"C&\"Cc1 \\&\"S&\"Se^^^2 .&\"S&\"Ss^^9", // 31 tq2
    "(s^^^3 \\e^^9 .s^^9", // 32 tq_bs
    ")s^^9 (s^^^6 \"s^^^4 .s^^^3", // 33 tq_p0
    "\"s^^^3 \\s^^^5 .s^^^4", // 34 tq_p0_q
    "\\s^^^4 .s^^^4", // 35 tq_p0_bs
    ")s^^^3 (s^^^9 \"s^^^7 .s^^^6", // 36 tq_p1
    "\"s^^^6 \\s^^^8 .s^^^7", // 37 tq_p1_q
    "\\s^^^7 .s^^^7", // 38 tq_p1_bs
    ")s^^^6 (s^^^9 \"s^^^^0 .s^^^9", // 39 tq_p2
    "\"s^^^9 \\s^^^^1 .s^^^^0", // 40 tq_p2_q
    "\\s^^^^0 .s^^^^0", // 41 tq_p2_bs
    "\"e^^^^3 \\s^^^^4 \nc1 \rc1 .s^^^^2", // 42 r1
    "#e1 \"e^^^^3 \\s^^^^4 \nc1 \rc1 .s^^^^2", // 43 r1_h0
    "#s^^^^5 \"e^^^^3 \\s^^^^4 \nc1 \rc1 .s^^^^2", // 44 r1_bs0
    "(s^^^^6 \nc1 \rc1 .s^^^^2", // 45 r1_bs1
    ")s^^^^2 (s^^^^9 \"s^^^^7 \nc1 \rc1 .s^^^^6", // 46 r1_p0
    "\"s^^^^6 \\s^^^^8 \nc1 \rc1 .s^^^^7", // 47 r1_p0_q
    "\nc1 \rc1 \\s^^^^7 .s^^^^7", // 48 r1_p0_bs
    ")s^^^^6 (s^^^^^2 \"s^^^^^0 \nc1 \rc1 .s^^^^9", // 49 r1_p1
    "\"s^^^^9 \\s^^^^^1 \nc1 \rc1 .s^^^^^0", // 50 r1_p1_q
    "\nc1 \rc1 \\s^^^^^0 .s^^^^^0", // 51 r1_p1_bs
    ")s^^^^9 (s^^^^^2 \"s^^^^^3 \nc1 \rc1 .s^^^^^2", // 52 r1_p2
    "\"s^^^^^2 \\s^^^^^4 \nc1 \rc1 .s^^^^^3", // 53 r1_p2_q
    "\nc1 \rc1 \\s^^^^^3 .s^^^^^3", // 54 r1_p2_bs
    "\"e^^^^^6 \\s^^^^^9 .s^^^^^5", // 55 r1_tq
    "\"e^^^^^7 \\s^^^^^9 .s^^^^^5", // 56 r1_tq_q1
    "\"e^^^^^8 \\s^^^^^9 .s^^^^^5", // 57 r1_tq_q2
    "#e1 \"e^^^^^8 \\s^^^^^9 .s^^^^^5", // 58 r1_tq_h0
    "#s^^^^^^0 \"e^^^^^6 \\s^^^^^9 .s^^^^^5", // 59 r1_tq_bs0
    "(s^^^^^^1 .s^^^^^5", // 60 r1_tq_bs1
    ")s^^^^^5 (s^^^^^^4 \"s^^^^^^2 .s^^^^^^1", // 61 r1_tq_p0
    "\"s^^^^^^1 \\s^^^^^^3 .s^^^^^^2", // 62 r1_tq_p0_q
    "\\s^^^^^^2 .s^^^^^^2", // 63 r1_tq_p0_bs
    ")s^^^^^^1 (s^^^^^^7 \"s^^^^^^5 .s^^^^^^4", // 64 r1_tq_p1
    "\"s^^^^^^4 \\s^^^^^^6 .s^^^^^^5", // 65 r1_tq_p1_q
    "\\s^^^^^^5 .s^^^^^^5", // 66 r1_tq_p1_bs
    ")s^^^^^^4 (s^^^^^^7 \"s^^^^^^8 .s^^^^^^7", // 67 r1_tq_p2
    "\"s^^^^^^7 \\s^^^^^^9 .s^^^^^^8", // 68 r1_tq_p2_q
    "\\s^^^^^^8 .s^^^^^^8", // 69 r1_tq_p2_bs
    "\"e^^^^^^^1 \\s^^^^4 \nc1 \rc1 .s^^^^2", // 70 r1_q1
    "\"e^^^^^5 #e1 \\s^^^^4 \nc1 \rc1 .s^^^^2", // 71 r1_q2
    "\"e^^^^^^^3 \\s^^^^^^^5 \nc1 \rc1 .s^^^^^^^2", // 72 r2
    "#e^^^^^^^4 \"e^^^^^^^3 \\s^^^^^^^5 \nc1 \rc1 .s^^^^^^^2", // 73 r2_h0
    "#e1 \"e^^^^^^^3 \\s^^^^^^^5 \nc1 \rc1 .s^^^^^^^2", // 74 r2_h1
    "#s^^^^^^^6 \"e^^^^^^^3 \\s^^^^^^^5 \nc1 \rc1 .s^^^^^^^2", // 75 r2_bs0
    "#s^^^^^^^7 \"e^^^^^^^3 \\s^^^^^^^5 \nc1 \rc1 .s^^^^^^^2", // 76 r2_bs1
    "(s^^^^^^^8 \nc1 \rc1 .s^^^^^^^2", // 77 r2_bs2
    ")s^^^^^^^2 (s^^^^^^^^1 \"s^^^^^^^9 \nc1 \rc1 .s^^^^^^^8", // 78 r2_p0
    "\"s^^^^^^^8 \\s^^^^^^^^0 \nc1 \rc1 .s^^^^^^^9", // 79 r2_p0_q
    "\nc1 \rc1 \\s^^^^^^^9 .s^^^^^^^9", // 80 r2_p0_bs
    ")s^^^^^^^8 (s^^^^^^^^4 \"s^^^^^^^^2 \nc1 \rc1 .s^^^^^^^^1", // 81 r2_p1
    "\"s^^^^^^^^1 \\s^^^^^^^^3 \nc1 \rc1 .s^^^^^^^^2", // 82 r2_p1_q
    "\nc1 \rc1 \\s^^^^^^^^2 .s^^^^^^^^2", // 83 r2_p1_bs
    ")s^^^^^^^^1 (s^^^^^^^^4 \"s^^^^^^^^5 \nc1 \rc1 .s^^^^^^^^4", // 84 r2_p2
    "\"s^^^^^^^^4 \\s^^^^^^^^6 \nc1 \rc1 .s^^^^^^^^5", // 85 r2_p2_q
    "\nc1 \rc1 \\s^^^^^^^^5 .s^^^^^^^^5", // 86 r2_p2_bs
    "\"e^^^^^^^^8 \\s^^^^^^^^^2 .s^^^^^^^^7", // 87 r2_tq
    "\"e^^^^^^^^9 \\s^^^^^^^^^2 .s^^^^^^^^7", // 88 r2_tq_q1
    "\"e^^^^^^^^^0 \\s^^^^^^^^^2 .s^^^^^^^^7", // 89 r2_tq_q2
    "#e^^^^^^^^^1 \"e^^^^^^^^^0 \\s^^^^^^^^^2 .s^^^^^^^^7", // 90 r2_tq_h0
    "#e1 \"e^^^^^^^^8 \\s^^^^^^^^^2 .s^^^^^^^^7", // 91 r2_tq_h1
    "#s^^^^^^^^^3 \"e^^^^^^^^8 \\s^^^^^^^^^2 .s^^^^^^^^7", // 92 r2_tq_bs0
    "#s^^^^^^^^^4 \"e^^^^^^^^8 \\s^^^^^^^^^2 .s^^^^^^^^7", // 93 r2_tq_bs1
    "(s^^^^^^^^^5 .s^^^^^^^^7", // 94 r2_tq_bs2
    ")s^^^^^^^^7 (s^^^^^^^^^8 \"s^^^^^^^^^6 .s^^^^^^^^^5", // 95 r2_tq_p0
    "\"s^^^^^^^^^5 \\s^^^^^^^^^7 .s^^^^^^^^^6", // 96 r2_tq_p0_q
    "\\s^^^^^^^^^6 .s^^^^^^^^^6", // 97 r2_tq_p0_bs
    ")s^^^^^^^^^5 (s^^^^^^^^^^1 \"s^^^^^^^^^9 .s^^^^^^^^^8", // 98 r2_tq_p1
    "\"s^^^^^^^^^8 \\s^^^^^^^^^^0 .s^^^^^^^^^9", // 99 r2_tq_p1_q
    "\\s^^^^^^^^^9 .s^^^^^^^^^9", // 100 r2_tq_p1_bs
    ")s^^^^^^^^^8 (s^^^^^^^^^^1 \"s^^^^^^^^^^2 .s^^^^^^^^^^1", // 101 r2_tq_p2
    "\"s^^^^^^^^^^1 \\s^^^^^^^^^^3 .s^^^^^^^^^^2", // 102 r2_tq_p2_q
    "\\s^^^^^^^^^^2 .s^^^^^^^^^^2", // 103 r2_tq_p2_bs
    "\"e^^^^^^^^^^5 \\s^^^^^^^5 \nc1 \rc1 .s^^^^^^^2", // 104 r2_q1
    "\"e^^^^^^^^7 #e^^^^^^^4 \\s^^^^^^^5 \nc1 \rc1 .s^^^^^^^2", // 105 r2_q2
}, {
    "", "", "&#c", "&/c", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "&\"S", "&\"S&\"S", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("swift") == std::size(source.rows),
              "the table of languages must give swift the states of its table");

} // namespace

extern const language_views swift_views = rendered_views_of<source>::tables;
