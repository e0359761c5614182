// Lua's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes and long brackets of a string are code. Read by the third edition
// of the notation: "^" adds ten to a state, "&" writes the byte after it,
// and "~" makes the byte after it a key. The states, named in the rows:
//
//   start       the first byte: a "#" there makes the first line a comment,
//               as Lua skips it
//   code        code
//   dash        just after a "-" of code, held: "--" opens a comment
//   line        a comment to the line's end
//   dq, sq      a string in '"' or "'"; _bs just after a backslash, _cr
//               and _lf after a backslash and a CR or a line feed (a line
//               break, with the other byte after it), _z after "\z" and
//               the blanks since, _zs the rest of a string that has held a
//               "\z" (_zs_bs just after a backslash in it)
//   sbrN        "[" and N "=" in code: a second "[" opens a long string
//   slL         a long string of level L; slL_N after "]" and N "=", held
//               till the next byte shows whether they close it
//   com         just after "--"
//   cbrN        "--[" and N "="; a second "[" opens a long comment
//   clL         a long comment of level L; clL_N after "]" and N "="
//
// A line feed or a CR ends a comment, and a string in quotes still open,
// but for one that has held a "\z": Lua reports a line break in a string as
// an error, and a view that blanks the string's text would, read again,
// give "\z" that text to skip, and that line break with it. A
// long bracket of level 0 or 1 ("[[", "[=[") is closed by its own level's;
// those of level 2 and more are one level, which "]", two "=" or more and
// "]" close. In a string of that level, the "]" of a run of "]" and two "="
// or more, and all but the last two "=", are written where either code or
// the string is kept: the bracket's if it closes, the string's if not.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<43> source = {{
    "#m3 -2 [c8 \"c4 'c6 .c1", // 0 start
    "-2 [c8 \"c4 'c6 .c1", // 1 code
    "-&-mm^1 [&-cc8 \"&-cc4 '&-cc6 .&-cc1", // 2 dash
    "\nc1 \rc1 .m3", // 3 line
    "\"c1 \\e5 \nc1 \rc1 .s4", // 4 dq
    "\\e4 ze^^^5 \rs^^^3 \ns^^^4 .s4", // 5 dq_bs
    "'c1 \\e7 \nc1 \rc1 .s6", // 6 sq
    "\\e6 ze^^^^0 \rs^^^8 \ns^^^9 .s6", // 7 sq_bs
    "[c9 =c^7 -2 \"c4 'c6 .c1", // 8 sbr0
    "]h^0 .s9", // 9 sl0
    "]&]Cc1 =&]Ss9 .&]Ss9", // 10 sl0_0
    "[m^2 \nc1 \rc1 .m3", // 11 com
    "[m^3 =m^5 \nc1 \rc1 .m3", // 12 cbr0
    "]m^4 .m^3", // 13 cl0
    "]m1 =m^3 .m^3", // 14 cl0_0
    "[m^9 =m^6 \nc1 \rc1 .m3", // 15 cbr1
    "[m^^2 =m^6 \nc1 \rc1 .m3", // 16 cbr2
    "[c^^6 =c^8 -2 \"c4 'c6 .c1", // 17 sbr1
    "[c^^9 =c^8 -2 \"c4 'c6 .c1", // 18 sbr2
    "]m^^0 .m^9", // 19 cl1
    "]m^^0 =m^^1 .m^9", // 20 cl1_0
    "]m1 =m^9 .m^9", // 21 cl1_1
    "]m^^3 .m^^2", // 22 cl2
    "]m^^3 =m^^4 .m^^2", // 23 cl2_0
    "]m^^3 =m^^5 .m^^2", // 24 cl2_1
    "]m1 =m^^5 .m^^2", // 25 cl2_2
    "]h^^7 .s^^6", // 26 sl1
    "]&]Sh^^7 =h^^8 .&]Ss^^6", // 27 sl1_0
    "]&]C&=Cc1 =&]S&=Ss^^6 .&]S&=Ss^^6", // 28 sl1_1
    "]h^^^0 .s^^9", // 29 sl2
    "]&]Sh^^^0 =h^^^1 .&]Ss^^9", // 30 sl2_0
    "]&]S&=Sh^^^0 =&]Eh^^^2 .&]S&=Ss^^9", // 31 sl2_1
    "]&=C&=Cc1 =&=Eh^^^2 .&=S&=Ss^^9", // 32 sl2_2
    "\ns4 \"c1 \\e5 \rc1 .s4", // 33 dq_cr
    "\rs4 \"c1 \\e5 \nc1 .s4", // 34 dq_lf
    "~ s^^^5 \ts^^^5 \ns^^^5 \rs^^^5 \fs^^^5 \vs^^^5 \"c1 \\e^^^7 .s^^^6", // 35 dq_z
    "\"c1 \\e^^^7 .s^^^6", // 36 dq_zs
    "\\e^^^6 ze^^^5 .s^^^6", // 37 dq_zs_bs
    "\ns6 'c1 \\e7 \rc1 .s6", // 38 sq_cr
    "\rs6 'c1 \\e7 \nc1 .s6", // 39 sq_lf
    "~ s^^^^0 \ts^^^^0 \ns^^^^0 \rs^^^^0 \fs^^^^0 \vs^^^^0 'c1 \\e^^^^2 .s^^^^1", // 40 sq_z
    "'c1 \\e^^^^2 .s^^^^1", // 41 sq_zs
    "\\e^^^^1 ze^^^^0 .s^^^^1", // 42 sq_zs_bs
}, {
    "", "", "&-c", "", "", "", "", "", "", "", "&]S", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "&]S", "&]S&=S", "", "&]S", "&]S&=S", "&=S&=S", "", "", "", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("lua") == std::size(source.rows),
              "the table of languages must give lua the states of its table");

} // namespace

extern const language_views lua_views = rendered_views_of<source>::tables;
