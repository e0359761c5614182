// SQL's table, as PostgreSQL and the standard read it: a row for each state,
// written once, and from it a table for each view (language_source.h),
// which keeps the bytes of its kinds as they stand and blanks the rest (a
// space, but a byte below 0x20 is copied); the quotes of a string are code,
// and a name in double quotes is code. Read by the third edition of the
// notation: "^" adds ten to a state, "&" writes the byte after it, and "~"
// makes the byte after it a key. The states, named in the rows:
//
//   code        code
//   bodyN       the text of a dollar quote whose tag's length is N, modulo
//               4 (4 for 0); cN_K after a "$" and K bytes of a tag in it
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
//   dtagN       a "$" and N bytes of a tag (modulo 4)
//   dd          the text of a dollar quote of no tag; dd_c after a "$" in
//               it, held
//
// A dollar quote's tag is not remembered: only its length, modulo 4, so
// that one tag inside the text of another of another length is its text.
// Each "$" and tag inside a tagged quote's text is written where code or the
// string is kept, the "$" that closes it as code.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<52> source = {{
    "-5 /7 'c8 \"c^0 $c^1 Ec^2 ec^2 \\c^^6 .c0", // 0 code
    "$e^^^2 .s1", // 1 body1
    "$e^^^7 .s2", // 2 body2
    "$e^^^^2 .s3", // 3 body3
    "$e^^^^7 .s4", // 4 body4
    "-&-mm6 /&-c7 '&-cc8 \"&-cc^0 $&-cc^1 E&-cc^2 e&-cc^2 \\&-cc^^6 .&-cc0", // 5 dash
    "\nc0 .m6", // 6 line
    "*&/mm^6 -&/c5 /&/c7 '&/cc8 \"&/cc^0 $&/cc^1 E&/cc^2 e&/cc^2 \\&/cc^^6 .&/cc0", // 7 slash
    "'h9 .s8", // 8 sq
    "'&'Ss8 -&'C5 /&'C7 \"&'Cc^0 $&'Cc^1 E&'Cc^2 e&'Cc^2 \\&'Cc^^6 .&'Cc0", // 9 sq_q
    "\"c0 .c^0", // 10 dq
    "$c^5~0c0~1c0~2c0~3c0~4c0~5c0~6c0~7c0~8c0~9c0~ c0\tc0\nc0\rc0(c0)c0,c0;c0:c0=c0~.c0'c8\"c^0[c0]c0+c0*c0<c0>c0~|c0-5/7.c^^7", // 11 dol
    "'c^3 -5 /7 \"c^0 $c^1 Ec^2 ec^2 \\c^^6 .c0", // 12 ee
    "'h^4 \\e^^5 .s^3", // 13 esq
    "'&'Ss^3 -&'C5 /&'C7 \"&'Cc^0 $&'Cc^1 E&'Cc^2 e&'Cc^2 \\&'Cc^^6 .&'Cc0", // 14 esq_q
    "$h^^^1 .s^5", // 15 dd
    "*m^7 /m^8 .m^6", // 16 block1
    "/m0 *m^7 .m^6", // 17 star1
    "*m^9 /m^8 .m^6", // 18 bslash1
    "*m^^0 /m^^1 .m^9", // 19 block2
    "/m^6 *m^^0 .m^9", // 20 star2
    "*m^^2 /m^^1 .m^9", // 21 bslash2
    "*m^^3 /m^^4 .m^^2", // 22 block3
    "/m^9 *m^^3 .m^^2", // 23 star3
    "*m^^2 /m^^4 .m^^2", // 24 bslash3
    "\\e^3 .s^3", // 25 esq_bs
    "\nc0 .c^^6", // 26 meta
    "$c1~ c0\tc0\nc0\rc0(c0)c0,c0;c0:c0=c0~.c0'c8\"c^0[c0]c0+c0*c0<c0>c0~|c0-5/7.c^^8", // 27 dtag1
    "$c2~ c0\tc0\nc0\rc0(c0)c0,c0;c0:c0=c0~.c0'c8\"c^0[c0]c0+c0*c0<c0>c0~|c0-5/7.c^^9", // 28 dtag2
    "$c3~ c0\tc0\nc0\rc0(c0)c0,c0;c0:c0=c0~.c0'c8\"c^0[c0]c0+c0*c0<c0>c0~|c0-5/7.c^^^0", // 29 dtag3
    "$c4~ c0\tc0\nc0\rc0(c0)c0,c0;c0:c0=c0~.c0'c8\"c^0[c0]c0+c0*c0<c0>c0~|c0-5/7.c^^7", // 30 dtag4
    "$&$Cc0 .&$Ss^5", // 31 dd_c
    "$e^^^2~ s1\ts1\ns1\rs1(s1)s1,s1;s1:s1=s1~.s1's1\"s1[s1]s1+s1*s1<s1>s1~|s1-s1/s1~0s1~1s1~2s1~3s1~4s1~5s1~6s1~7s1~8s1~9s1.e^^^3", // 32 c1_0
    "$c0~ s1\ts1\ns1\rs1(s1)s1,s1;s1:s1=s1~.s1's1\"s1[s1]s1+s1*s1<s1>s1~|s1-s1/s1.e^^^4", // 33 c1_1
    "$e^^^2~ s1\ts1\ns1\rs1(s1)s1,s1;s1:s1=s1~.s1's1\"s1[s1]s1+s1*s1<s1>s1~|s1-s1/s1.e^^^5", // 34 c1_2
    "$e^^^2~ s1\ts1\ns1\rs1(s1)s1,s1;s1:s1=s1~.s1's1\"s1[s1]s1+s1*s1<s1>s1~|s1-s1/s1.e^^^6", // 35 c1_3
    "$e^^^2~ s1\ts1\ns1\rs1(s1)s1,s1;s1:s1=s1~.s1's1\"s1[s1]s1+s1*s1<s1>s1~|s1-s1/s1.e^^^3", // 36 c1_4
    "$e^^^7~ s2\ts2\ns2\rs2(s2)s2,s2;s2:s2=s2~.s2's2\"s2[s2]s2+s2*s2<s2>s2~|s2-s2/s2~0s2~1s2~2s2~3s2~4s2~5s2~6s2~7s2~8s2~9s2.e^^^8", // 37 c2_0
    "$e^^^7~ s2\ts2\ns2\rs2(s2)s2,s2;s2:s2=s2~.s2's2\"s2[s2]s2+s2*s2<s2>s2~|s2-s2/s2.e^^^9", // 38 c2_1
    "$c0~ s2\ts2\ns2\rs2(s2)s2,s2;s2:s2=s2~.s2's2\"s2[s2]s2+s2*s2<s2>s2~|s2-s2/s2.e^^^^0", // 39 c2_2
    "$e^^^7~ s2\ts2\ns2\rs2(s2)s2,s2;s2:s2=s2~.s2's2\"s2[s2]s2+s2*s2<s2>s2~|s2-s2/s2.e^^^^1", // 40 c2_3
    "$e^^^7~ s2\ts2\ns2\rs2(s2)s2,s2;s2:s2=s2~.s2's2\"s2[s2]s2+s2*s2<s2>s2~|s2-s2/s2.e^^^8", // 41 c2_4
    "$e^^^^2~ s3\ts3\ns3\rs3(s3)s3,s3;s3:s3=s3~.s3's3\"s3[s3]s3+s3*s3<s3>s3~|s3-s3/s3~0s3~1s3~2s3~3s3~4s3~5s3~6s3~7s3~8s3~9s3.e^^^^3", // 42 c3_0
    "$e^^^^2~ s3\ts3\ns3\rs3(s3)s3,s3;s3:s3=s3~.s3's3\"s3[s3]s3+s3*s3<s3>s3~|s3-s3/s3.e^^^^4", // 43 c3_1
    "$e^^^^2~ s3\ts3\ns3\rs3(s3)s3,s3;s3:s3=s3~.s3's3\"s3[s3]s3+s3*s3<s3>s3~|s3-s3/s3.e^^^^5", // 44 c3_2
    "$c0~ s3\ts3\ns3\rs3(s3)s3,s3;s3:s3=s3~.s3's3\"s3[s3]s3+s3*s3<s3>s3~|s3-s3/s3.e^^^^6", // 45 c3_3
    "$e^^^^2~ s3\ts3\ns3\rs3(s3)s3,s3;s3:s3=s3~.s3's3\"s3[s3]s3+s3*s3<s3>s3~|s3-s3/s3.e^^^^3", // 46 c3_4
    "$e^^^^7~ s4\ts4\ns4\rs4(s4)s4,s4;s4:s4=s4~.s4's4\"s4[s4]s4+s4*s4<s4>s4~|s4-s4/s4~0s4~1s4~2s4~3s4~4s4~5s4~6s4~7s4~8s4~9s4.e^^^^8", // 47 c4_0
    "$e^^^^7~ s4\ts4\ns4\rs4(s4)s4,s4;s4:s4=s4~.s4's4\"s4[s4]s4+s4*s4<s4>s4~|s4-s4/s4.e^^^^9", // 48 c4_1
    "$e^^^^7~ s4\ts4\ns4\rs4(s4)s4,s4;s4:s4=s4~.s4's4\"s4[s4]s4+s4*s4<s4>s4~|s4-s4/s4.e^^^^^0", // 49 c4_2
    "$e^^^^7~ s4\ts4\ns4\rs4(s4)s4,s4;s4:s4=s4~.s4's4\"s4[s4]s4+s4*s4<s4>s4~|s4-s4/s4.e^^^^^1", // 50 c4_3
    "$c0~ s4\ts4\ns4\rs4(s4)s4,s4;s4:s4=s4~.s4's4\"s4[s4]s4+s4*s4<s4>s4~|s4-s4/s4.e^^^^8", // 51 c4_4
}, {
    "", "", "", "", "", "&-c", "", "&/c", "", "&'C", "", "", "", "", "&'C", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "&$S", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("sql") == std::size(source.rows),
              "the table of languages must give sql the states of its table");

} // namespace

extern const language_views sql_views = rendered_views_of<source>::tables;
