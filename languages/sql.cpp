// SQL's table, as PostgreSQL and the standard read it: a row for each state,
// written once, and from it a table for each view (language_source.h),
// which keeps the bytes of its kinds as they stand and blanks the rest (a
// space, but a byte below 0x20 is copied); the quotes of a string are code,
// and a name in double quotes is code. Read by the third edition of the
// notation: "^" adds ten to a state, "&" writes the byte after it, and "~"
// makes the byte after it a key. The states, named in the rows:
//
//   code        code
//   body        the text of a dollar quote of a tag; cand after a "$" in it,
//               cand_tag after a "$" and a tag
//   dash        just after a "-" of code, held: "--" opens a comment
//   line        a comment to the line feed
//   slash       just after a "/" of code, held: "/*" opens a comment
//   blockK      a block comment K deep (to 3); starK and bslashK after a
//               "*" and a "/" in it
//   sq          a string; sq_q after a quote in it, held: "''" is a quote
//               of its text
//   esq         a string after an "E", in which a backslash escapes the
//               byte after it; esq_q as sq_q, esq_bs after a backslash
//   ee          just after an "E" or "e" of code
//   dq          a name in double quotes
//   meta        a backslash command of psql ("\echo ..."), code to the line
//               feed
//   dol         just after a "$" of code: "$$" opens a dollar quote, and a
//               tag and a "$" one of a tag; a digit makes a parameter
//   dtag        a "$" and a tag, in code
//   dd          the text of a dollar quote of no tag; dd_c after a "$" in
//               it, held
//
// A dollar quote's tag is not remembered: any "$", tag and "$" closes one of
// a tag, and only "$$" one of none. Each "$" and tag inside a tagged quote's
// text is written where code or the string is kept, the "$" that closes it
// as code.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<28> source = {{
    "-2 /4 'c5 \"c7 $c8 Ec9 ec9 \\c^^3 .c0", // 0 code
    "$e^^6 .s1", // 1 body
    "-&-mm3 /&-c4 '&-cc5 \"&-cc7 $&-cc8 E&-cc9 e&-cc9 \\&-cc^^3 .&-cc0", // 2 dash
    "\nc0 .m3", // 3 line
    "*&/mm^3 -&/c2 /&/c4 '&/cc5 \"&/cc7 $&/cc8 E&/cc9 e&/cc9 \\&/cc^^3 .&/cc0", // 4 slash
    "'h6 .s5", // 5 sq
    "'&'Ss5 -&'C2 /&'C4 \"&'Cc7 $&'Cc8 E&'Cc9 e&'Cc9 \\&'Cc^^3 .&'Cc0", // 6 sq_q
    "\"c0 .c7", // 7 dq
    "$c^2~0c0~1c0~2c0~3c0~4c0~5c0~6c0~7c0~8c0~9c0~ c0\tc0\nc0\rc0(c0)c0,c0;c0:c0=c0~.c0'c5\"c7[c0]c0+c0*c0<c0>c0~|c0-2/4.c^^4", // 8 dol
    "'c^0 -2 /4 \"c7 $c8 Ec9 ec9 \\c^^3 .c0", // 9 ee
    "'h^1 \\e^^2 .s^0", // 10 esq
    "'&'Ss^0 -&'C2 /&'C4 \"&'Cc7 $&'Cc8 E&'Cc9 e&'Cc9 \\&'Cc^^3 .&'Cc0", // 11 esq_q
    "$h^^5 .s^2", // 12 dd
    "*m^4 /m^5 .m^3", // 13 block1
    "/m0 *m^4 .m^3", // 14 star1
    "*m^6 /m^5 .m^3", // 15 bslash1
    "*m^7 /m^8 .m^6", // 16 block2
    "/m^3 *m^7 .m^6", // 17 star2
    "*m^9 /m^8 .m^6", // 18 bslash2
    "*m^^0 /m^^1 .m^9", // 19 block3
    "/m^6 *m^^0 .m^9", // 20 star3
    "*m^9 /m^^1 .m^9", // 21 bslash3
    "\\e^0 .s^0", // 22 esq_bs
    "\nc0 .c^^3", // 23 meta
    "$c1~ c0\tc0\nc0\rc0(c0)c0,c0;c0:c0=c0~.c0'c5\"c7[c0]c0+c0*c0<c0>c0~|c0-2/4.c^^4", // 24 dtag
    "$&$Cc0 .&$Ss^2", // 25 dd_c
    "$e^^6~ s1\ts1\ns1\rs1(s1)s1,s1;s1:s1=s1~.s1's1\"s1[s1]s1+s1*s1<s1>s1~|s1-s1/s1~0s1~1s1~2s1~3s1~4s1~5s1~6s1~7s1~8s1~9s1.e^^7", // 26 cand
    "$c0~ s1\ts1\ns1\rs1(s1)s1,s1;s1:s1=s1~.s1's1\"s1[s1]s1+s1*s1<s1>s1~|s1-s1/s1.e^^7", // 27 cand_tag
}, {
    "", "", "&-c", "", "&/c", "", "&'C", "", "", "", "", "&'C", "", "", "", "", "", "", "", "", "", "", "", "", "", "&$S", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("sql") == std::size(source.rows),
              "the table of languages must give sql the states of its table");

} // namespace

extern const language_views sql_views = rendered_views_of<source>::tables;
