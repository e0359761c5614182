// Kotlin's table: a row for each state, written once, and from it a table
// for each view (language_source.h), which keeps the bytes of its kinds as
// they stand and blanks the rest (a space, but a byte below 0x20 is copied);
// the quotes are code. Read by the third edition of the notation: "^" adds
// ten to a state, "&" writes the byte after it, and "~" makes the byte after
// it a key. The states, named in the rows:
//
//   start       code at the first byte, where "#" opens a script's "#!" line
//   code        code
//   slash       code, a "/" held until the next byte shows what it opens
//   line        a "//" comment, or the "#!" line
//   blockN      a block comment, nested N deep; _star just after a "*",
//               _slash just after a "/"
//   q1, q2      just after '"', and after '""': an empty string, or '"""'
//   str         a string "..."; _bs just after a backslash, _dollar after "$"
//   str_subN    inside its "${...}", N braces deep; _q inside a string
//               there, _bs just after a backslash in it
//   raw         a raw string """..."""; raw1 and raw2 with one and two '"'
//               held, raw_end after three that closed it; _dollar, _subN as
//               for str
//   chr         a character literal '...'; _bs just after a backslash
//
// Block comments nest, counted to a depth of 3: a "/*" deeper than that is
// no deeper, so the "*/" that closes it closes one of those outside it. A
// line feed or CR ends a line comment, and a string or character literal
// still open. A raw string has no escapes and runs on across lines to a run
// of three quotes or more, whose last three close it: all the run is written
// as code, and the quotes of a shorter run, held until the run ends, as the
// string's. A "${...}" is the string's text, its braces counted to a depth of
// 2 and a string inside it followed to its end. A backslash in a literal
// stays wherever code does.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<37> source = {{
    "#m3 /2 \"c^3 'c^^^5 .c1", // 0 start
    "/2 \"c^3 'c^^^5 .c1", // 1 code
    "*&/mm4 /&/mm3 \"&/cc^3 '&/cc^^^5 .&/cc1", // 2 slash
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
    "\"c^4 \\e^6 $s^7 \nc1 \rc1 .s^5", // 13 q1
    "\"c^^4 /2 'c^^^5 .c1", // 14 q2
    "\"c1 \\e^6 $s^7 \nc1 \rc1 .s^5", // 15 str
    "\nc1 \rc1 \\e^5 .s^5", // 16 str_bs
    "~{s^8 \"c1 \\e^6 $s^7 \nc1 \rc1 .s^5", // 17 str_dollar
    "~}s^5 ~{s^^1 \"s^9 \nc1 \rc1 .s^8", // 18 str_sub0
    "\"s^8 \\s^^0 \nc1 \rc1 .s^9", // 19 str_sub0_q
    "\nc1 \rc1 \\s^9 .s^9", // 20 str_sub0_bs
    "~}s^8 ~{s^^1 \"s^^2 \nc1 \rc1 .s^^1", // 21 str_sub1
    "\"s^^1 \\s^^3 \nc1 \rc1 .s^^2", // 22 str_sub1_q
    "\nc1 \rc1 \\s^^2 .s^^2", // 23 str_sub1_bs
    "\"h^^5 $s^^8 .s^^4", // 24 raw
    "\"h^^6 $&\"Ss^^8 .&\"Ss^^4", // 25 raw1
    "\"&\"C&\"Cc^^7 $&\"S&\"Ss^^8 .&\"S&\"Ss^^4", // 26 raw2
    "\"c^^7 /2 'c^^^5 .c1", // 27 raw_end
    "~{s^^9 \"h^^5 $s^^8 .s^^4", // 28 raw_dollar
    "~}s^^4 ~{s^^^2 \"s^^^0 .s^^9", // 29 raw_sub0
    "\"s^^9 \\s^^^1 .s^^^0", // 30 raw_sub0_q
    "\\s^^^0 .s^^^0", // 31 raw_sub0_bs
    "~}s^^9 ~{s^^^2 \"s^^^3 .s^^^2", // 32 raw_sub1
    "\"s^^^2 \\s^^^4 .s^^^3", // 33 raw_sub1_q
    "\\s^^^3 .s^^^3", // 34 raw_sub1_bs
    "'c1 \\e^^^6 \nc1 \rc1 .s^^^5", // 35 chr
    "\nc1 \rc1 \\e^^^5 .s^^^5", // 36 chr_bs
}, {
    "", "", "&/c", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "&\"S", "&\"S&\"S", "", "", "", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("kotlin") == std::size(source.rows),
              "the table of languages must give kotlin the states of its table");

} // namespace

extern const language_views kotlin_views = rendered_views_of<source>::tables;
