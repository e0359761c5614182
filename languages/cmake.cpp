// CMake's table: a row for each state, written once, and from it a table for
// each view (language_source.h), which keeps the bytes of its kinds as they
// stand and blanks the rest (a space, but a byte below 0x20 is copied); the
// quotes and brackets of an argument are code. Read by the third edition of
// the notation: "^" adds ten to a state, "&" writes the byte after it, and
// "~" makes the byte after it a key. The states, named in the rows:
//
//   start       where an argument may begin: at a line's start, after a
//               blank or a parenthesis
//   mid         inside an unquoted argument
//   esc         just after a backslash of code, whose byte is code
//   obN         "[" and N "=" where an argument begins: a second "[" opens
//               a bracket argument
//   slL         a bracket argument of level L; slL_N after "]" and N "=",
//               held till the next byte shows whether they close it
//   dq          a quoted argument; _bs just after a backslash
//   hash        just after a "#": "[", N "=" and "[" open a bracket comment
//   cbN         "#[" and N "="; a second "[" opens a bracket comment
//   line        a line comment, to the line feed
//   clL         a bracket comment of level L; clL_N after "]" and N "="
//
// A "#" outside an argument's quotes and brackets opens a comment, in an
// unquoted argument too, but for one escaped by a backslash. A bracket of
// level 0 or 1 ("[[", "[=[") is closed by its own level's; those of level
// 2 and more are one level, which "]", two "=" or more and "]" close. In an
// argument of that level, the "]" of a run of "]" and two "=" or more, and
// all but the last two "=", are written where either code or the argument
// is kept: the bracket's if it closes, the argument's if not.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<31> source = {{
    "#m4 \"c2 \\c6 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 [c7 .c1", // 0 start
    "#m4 \"c2 \\c6 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 .c1", // 1 mid
    "\"c1 \\e3 .s2", // 2 dq
    "\\e2 .s2", // 3 dq_bs
    "[m^0 \nc0 .m5", // 4 hash
    "\nc0 .m5", // 5 line
    ".c1", // 6 esc
    "[c8 =c^3 #m4 \"c2 \\c6 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 .c1", // 7 ob0
    "]h9 .s8", // 8 sl0
    "]&]Cc1 =&]Ss8 .&]Ss8", // 9 sl0_0
    "[m^1 =m^5 \nc0 .m5", // 10 cb0
    "]m^2 .m^1", // 11 cl0
    "]m0 =m^1 .m^1", // 12 cl0_0
    "[c^^4 =c^4 #m4 \"c2 \\c6 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 .c1", // 13 ob1
    "[c^^7 =c^4 #m4 \"c2 \\c6 ~ c0 \tc0 \nc0 \rc0 (c0 )c0 .c1", // 14 ob2
    "[m^7 =m^6 \nc0 .m5", // 15 cb1
    "[m^^0 =m^6 \nc0 .m5", // 16 cb2
    "]m^8 .m^7", // 17 cl1
    "]m^8 =m^9 .m^7", // 18 cl1_0
    "]m0 =m^7 .m^7", // 19 cl1_1
    "]m^^1 .m^^0", // 20 cl2
    "]m^^1 =m^^2 .m^^0", // 21 cl2_0
    "]m^^1 =m^^3 .m^^0", // 22 cl2_1
    "]m0 =m^^3 .m^^0", // 23 cl2_2
    "]h^^5 .s^^4", // 24 sl1
    "]&]Sh^^5 =h^^6 .&]Ss^^4", // 25 sl1_0
    "]&]C&=Cc1 =&]S&=Ss^^4 .&]S&=Ss^^4", // 26 sl1_1
    "]h^^8 .s^^7", // 27 sl2
    "]&]Sh^^8 =h^^9 .&]Ss^^7", // 28 sl2_0
    "]&]S&=Sh^^8 =&]Eh^^^0 .&]S&=Ss^^7", // 29 sl2_1
    "]&=C&=Cc1 =&=Eh^^^0 .&=S&=Ss^^7", // 30 sl2_2
}, {
    "", "", "", "", "", "", "", "", "", "&]S", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "&]S", "&]S&=S", "", "&]S", "&]S&=S", "&=S&=S"
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("cmake") == std::size(source.rows),
              "the table of languages must give cmake the states of its table");

} // namespace

extern const language_views cmake_views = rendered_views_of<source>::tables;
