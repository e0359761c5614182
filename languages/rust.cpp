// Rust's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes, a literal's prefix and a raw string's opening "#" are code. Read
// by the third edition of the notation: "^" adds ten to a state, "&" writes
// the byte after it, and "~" makes the byte after it a key. The states,
// named in the rows:
//
//   code        code where a name may begin, so "r", "b" and "c" may open a
//               literal's prefix
//   name        code inside a name or a number
//   slash       code, a "/" held until the next byte shows what it opens
//   line        a "//" comment, a doc comment among them
//   blockN      a block comment, nested N deep; _star just after a "*",
//               _slash just after a "/"
//   str         a string "...", b"..." or c"..."; _bs just after a backslash
//   b, c, r     just after that letter, where it began a name
//   hashN       just after "r" and N "#"
//   raw0        a raw string r"..."
//   rawN        a raw string of N "#"; _qJ just after a '"' and J "#"
//   tick        just after a "'": a character literal or a lifetime
//   tick_x      after that "'" and a byte that goes on with a name, and as
//               far as the name goes
//   tick_sep    after that "'" and a byte that does not
//   chr         a character literal of more bytes; _bs just after a backslash
//
// Block comments nest, counted to a depth of 3: a "/*" deeper than that is
// no deeper, so the "*/" that closes it closes one of those outside it. A
// line feed ends a line comment, a CR alone being its own; strings run on
// across lines, and a backslash protects the byte after it. A raw string has no escapes: one of
// N "#" (up to 6) ends at a '"' and N "#", and in it each '"' and "#" is
// written as code and as its contents alike, since a '"' shows whether it
// closes the string only some bytes on. A "'" opens a character literal or
// names a lifetime or a label, told apart only after the bytes that follow
// it: the byte after it, and the rest of a name that it begins, are written
// as code and as a character alike, and a "'" after them closes the
// literal; so a character beyond ASCII ('é'), whose bytes step as a name's
// do, is one too. A name ends at a space, a byte below 0x20 or
// a punctuator, after which a prefix may begin one; a backslash in a literal
// stays wherever code does.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<57> source = {{
    "/2 \"c^6 'c5 rc^^0 bc^8 cc^9 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 $c0 .c1", // 0 code
    "/2 \"c^6 'c5 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 $c0 .c1", // 1 name
    "*&/mm7/&/mm6\"&/cc^6'&/cc5r&/cc^^0b&/cc^8c&/cc^9~ &/cc0\t&/cc0\n&/cc0\r&/cc0(&/cc0)&/cc0[&/cc0]&/cc0~{&/cc0~}&/cc0,&/cc0;&/cc0:&/cc0=&/cc0!&/cc0<&/cc0>&/cc0~|&/cc0&&/cc0+&/cc0-&/cc0%&/cc0^&/cc0~~&/cc0~.&/cc0#&/cc0?&/cc0@&/cc0$&/cc0.&/cc1", // 2 slash
    "'c0 /2 \"c^6 rc^^0 bc^8 cc^9 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 $c0 .c1", // 3 tick_sep
    "'c0 /2 \"c^6 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 $c0 .e4", // 4 tick_x
    "\\e^^^^^6 /e3 \"e3 'e3 ~ e3 \te3 \ne3 \re3 (e3 )e3 [e3 ]e3 ~{e3 ~}e3 ,e3 ;e3 :e3 =e3 !e3 <e3 >e3 ~|e3 &e3 +e3 -e3 *e3 %e3 ^e3 ~~e3 ~.e3 #e3 ?e3 @e3 $e3 .e4", // 5 tick
    "\nc0 .m6", // 6 line
    "*m8 /m9 .m7", // 7 block1
    "/m0 *m8 .m7", // 8 block1_star
    "*m^0 /m9 .m7", // 9 block1_slash
    "*m^1 /m^2 .m^0", // 10 block2
    "/m7 *m^1 .m^0", // 11 block2_star
    "*m^3 /m^2 .m^0", // 12 block2_slash
    "*m^4 /m^5 .m^3", // 13 block3
    "/m^0 *m^4 .m^3", // 14 block3_star
    "*m^3 /m^5 .m^3", // 15 block3_slash
    "\"c0 \\e^7 .s^6", // 16 str
    "\\e^6 .s^6", // 17 str_bs
    "rc^^0 \"c^6 'c5 /2 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 $c0 .c1", // 18 b
    "rc^^0 \"c^6 'c5 /2 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 $c0 .c1", // 19 c
    "\"c^^7 #c^^1 'c5 /2 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 ?c0 @c0 $c0 .c1", // 20 r
    "#c^^2 \"c^^8 /2 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 ?c0 @c0 $c0 .c1", // 21 hash1
    "#c^^3 \"c^^^0 /2 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 ?c0 @c0 $c0 .c1", // 22 hash2
    "#c^^4 \"c^^^3 /2 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 ?c0 @c0 $c0 .c1", // 23 hash3
    "#c^^5 \"c^^^7 /2 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 ?c0 @c0 $c0 .c1", // 24 hash4
    "#c^^6 \"c^^^^2 /2 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 ?c0 @c0 $c0 .c1", // 25 hash5
    "\"c^^^^8 /2 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c0 ]c0 ~{c0 ~}c0 ,c0 ;c0 :c0 =c0 !c0 <c0 >c0 ~|c0 &c0 +c0 -c0 *c0 %c0 ^c0 ~~c0 ~.c0 #c0 ?c0 @c0 $c0 .c1", // 26 hash6
    "\"c0 .s^^7", // 27 raw0
    "\"e^^9 .s^^8", // 28 raw1
    "#e0 \"e^^9 .s^^8", // 29 raw1_q0
    "\"e^^^1 .s^^^0", // 30 raw2
    "#e^^^2 \"e^^^1 .s^^^0", // 31 raw2_q0
    "#e0 \"e^^^1 .s^^^0", // 32 raw2_q1
    "\"e^^^4 .s^^^3", // 33 raw3
    "#e^^^5 \"e^^^4 .s^^^3", // 34 raw3_q0
    "#e^^^6 \"e^^^4 .s^^^3", // 35 raw3_q1
    "#e0 \"e^^^4 .s^^^3", // 36 raw3_q2
    "\"e^^^8 .s^^^7", // 37 raw4
    "#e^^^9 \"e^^^8 .s^^^7", // 38 raw4_q0
    "#e^^^^0 \"e^^^8 .s^^^7", // 39 raw4_q1
    "#e^^^^1 \"e^^^8 .s^^^7", // 40 raw4_q2
    "#e0 \"e^^^8 .s^^^7", // 41 raw4_q3
    "\"e^^^^3 .s^^^^2", // 42 raw5
    "#e^^^^4 \"e^^^^3 .s^^^^2", // 43 raw5_q0
    "#e^^^^5 \"e^^^^3 .s^^^^2", // 44 raw5_q1
    "#e^^^^6 \"e^^^^3 .s^^^^2", // 45 raw5_q2
    "#e^^^^7 \"e^^^^3 .s^^^^2", // 46 raw5_q3
    "#e0 \"e^^^^3 .s^^^^2", // 47 raw5_q4
    "\"e^^^^9 .s^^^^8", // 48 raw6
    "#e^^^^^0 \"e^^^^9 .s^^^^8", // 49 raw6_q0
    "#e^^^^^1 \"e^^^^9 .s^^^^8", // 50 raw6_q1
    "#e^^^^^2 \"e^^^^9 .s^^^^8", // 51 raw6_q2
    "#e^^^^^3 \"e^^^^9 .s^^^^8", // 52 raw6_q3
    "#e^^^^^4 \"e^^^^9 .s^^^^8", // 53 raw6_q4
    "#e0 \"e^^^^9 .s^^^^8", // 54 raw6_q5
    "'c0 \nc0 \\e^^^^^5 .s^^^^^5", // 55 chr
    "\\e^^^^^5 .s^^^^^5", // 56 chr_bs
}, {
    "", "", "&/c", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("rust") == std::size(source.rows),
              "the table of languages must give rust the states of its table");

} // namespace

extern const language_views rust_views = rendered_views_of<source>::tables;
