// Scala's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes are code. Read by the third edition of the notation: "^" adds ten
// to a state, "&" writes the byte after it, and "~" makes the byte after it
// a key. The states, named in the rows:
//
//   code        code where no name goes on, so a quote opens a string
//   name        code inside a name or a number, where a quote opens an
//               interpolated string: s"...", f"...", raw"..."
//   slash       code, a "/" held until the next byte shows what it opens
//   line        a "//" comment
//   blockN      a block comment, nested N deep; _star just after a "*",
//               _slash just after a "/"
//   q1, q2      just after '"', and after '""': an empty string, or '"""'
//   str         a string "..."; _bs just after a backslash
//   raw         a string """..."""; raw1 and raw2 with one and two '"'
//               held, raw_end after three that closed it
//   iq1, iq2    as q1 and q2, for an interpolated string
//   istr, iraw  an interpolated string of one quote and of three; _dollar
//               just after a "$", _subN inside a "${...}", N braces deep,
//               _q inside a string there, _bs just after a backslash in it
//   tick        just after a "'": a character literal, or a symbol or a
//               quoted name ('sym, '{...})
//   tick_x      after that "'" and a byte that goes on with a name, and as
//               far as the name goes
//   tick_sep    after that "'" and a byte that does not
//   chr         a character literal of more bytes; _bs just after a backslash
//   backtick    a name in backquotes
//
// Block comments nest, counted to a depth of 3: a "/*" deeper than that is
// no deeper, so the "*/" that closes it closes one of those outside it. A
// line feed or CR ends a line comment, and a string of one quote still
// open. A string of three quotes has no escapes and runs on across lines to
// a run of three quotes or more, whose last three close it: all the run is
// written as code, and the quotes of a shorter run, held until the run
// ends, as the string's. A string right after a name is interpolated: "$$"
// and '$"' are its text, and a "${...}" is its text too, its braces counted
// to a depth of 2 and a string inside it followed to its end. A "'" opens
// a character literal or a symbol, told apart only after the bytes that
// follow it: the byte after it, and the rest of a name that it begins, are
// written as code and as a character alike, and a "'" after them closes the
// literal. A backslash in a literal stays wherever code does.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<48> source = {{
    "/2 \"c^8 'c3 `c^^^^7 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 \\c0 .c1", // 0 code
    "/2 \"c^^6 'c3 `c^^^^7 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 \\c0 .c1", // 1 name
    "*&/mm9/&/mm8\"&/cc^8'&/cc3`&/cc^^^^7~ &/cc0\t&/cc0\n&/cc0\r&/cc0(&/cc0)&/cc0[&/cc0]&/cc0~{&/cc0~}&/cc0,&/cc0;&/cc0:&/cc0=&/cc0!&/cc0<&/cc0>&/cc0~|&/cc0&&/cc0+&/cc0-&/cc0%&/cc0^&/cc0~~&/cc0~.&/cc0#&/cc0?&/cc0@&/cc0\\&/cc0.&/cc1", // 2 slash
    "\\e7\nc0\rc0/e4\"e4'e4`e4~ e4\te4(e4)e4[e4]e4~{e4~}e4,e4;e4:e4=e4!e4<e4>e4~|e4&e4+e4-e4*e4%e4^e4~~e4~.e4#e4?e4@e4.e5", // 3 tick
    "'c0 /2 \"c^8 `c^^^^7 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 \\c0 .c1", // 4 tick_sep
    "'c0 /2 \"c^^6 `c^^^^7 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 \\c0 .e5", // 5 tick_x
    "'c0 \\e7 \nc0 \rc0 .s6", // 6 chr
    "\nc0 \rc0 \\e6 .s6", // 7 chr_bs
    "\nc0 \rc0 .m8", // 8 line
    "*m^0 /m^1 .m9", // 9 block1
    "/m0 *m^0 .m9", // 10 block1_star
    "*m^2 /m^1 .m9", // 11 block1_slash
    "*m^3 /m^4 .m^2", // 12 block2
    "/m9 *m^3 .m^2", // 13 block2_star
    "*m^5 /m^4 .m^2", // 14 block2_slash
    "*m^6 /m^7 .m^5", // 15 block3
    "/m^2 *m^6 .m^5", // 16 block3_star
    "*m^5 /m^7 .m^5", // 17 block3_slash
    "\"c^9 \\e^^1 \nc0 \rc0 .s^^0", // 18 q1
    "\"c^^2 /2 'c3 `c^^^^7 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 \\c0 .c1", // 19 q2
    "\"c0 \\e^^1 \nc0 \rc0 .s^^0", // 20 str
    "\nc0 \rc0 \\e^^0 .s^^0", // 21 str_bs
    "\"h^^3 .s^^2", // 22 raw
    "\"h^^4 .&\"Ss^^2", // 23 raw1
    "\"&\"C&\"Cc^^5 .&\"S&\"Ss^^2", // 24 raw2
    "\"c^^5 /2 'c3 `c^^^^7 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 \\c0 .c1", // 25 raw_end
    "\"c^^7 \\e^^9 $s^^^0 \nc0 \rc0 .s^^8", // 26 iq1
    "\"c^^^7 /2 'c3 `c^^^^7 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 \\c0 .c1", // 27 iq2
    "\"c0 \\e^^9 $s^^^0 \nc0 \rc0 .s^^8", // 28 istr
    "\nc0 \rc0 \\e^^8 .s^^8", // 29 istr_bs
    "~{s^^^1 \"s^^8 $s^^8 \nc0 \rc0 \\e^^9 .s^^8", // 30 istr_dollar
    "~}s^^8 ~{s^^^4 \"s^^^2 \nc0 \rc0 .s^^^1", // 31 istr_sub0
    "\"s^^^1 \\s^^^3 \nc0 \rc0 .s^^^2", // 32 istr_sub0_q
    "\nc0 \rc0 \\s^^^2 .s^^^2", // 33 istr_sub0_bs
    "~}s^^^1 ~{s^^^4 \"s^^^5 \nc0 \rc0 .s^^^4", // 34 istr_sub1
    "\"s^^^4 \\s^^^6 \nc0 \rc0 .s^^^5", // 35 istr_sub1_q
    "\nc0 \rc0 \\s^^^5 .s^^^5", // 36 istr_sub1_bs
    "\"h^^^8 $s^^^^0 .s^^^7", // 37 iraw
    "\"h^^^9 $&\"Ss^^^^0 .&\"Ss^^^7", // 38 iraw1
    "\"&\"C&\"Cc^^5 $&\"S&\"Ss^^^^0 .&\"S&\"Ss^^^7", // 39 iraw2
    "~{s^^^^1 \"s^^^7 $s^^^7 .s^^^7", // 40 iraw_dollar
    "~}s^^^7 ~{s^^^^4 \"s^^^^2 .s^^^^1", // 41 iraw_sub0
    "\"s^^^^1 \\s^^^^3 .s^^^^2", // 42 iraw_sub0_q
    "\\s^^^^2 .s^^^^2", // 43 iraw_sub0_bs
    "~}s^^^^1 ~{s^^^^4 \"s^^^^5 .s^^^^4", // 44 iraw_sub1
    "\"s^^^^4 \\s^^^^6 .s^^^^5", // 45 iraw_sub1_q
    "\\s^^^^5 .s^^^^5", // 46 iraw_sub1_bs
    "`c0 \nc0 \rc0 .c^^^^7", // 47 backtick
}, {
    "", "", "&/c", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "&\"S", "&\"S&\"S", "", "", "", "", "", "", "", "", "", "", "", "", "", "&\"S", "&\"S&\"S", "", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("scala") == std::size(source.rows),
              "the table of languages must give scala the states of its table");

} // namespace

extern const language_views scala_views = rendered_views_of<source>::tables;
