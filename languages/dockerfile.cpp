// A Dockerfile's table: a row for each state, written once, and from it a
// table for each view (language_source.h), which keeps the bytes of its
// kinds as they stand and blanks the rest (a space, but a byte below 0x20
// is copied). Read by the third edition of the notation: "^" adds ten to a
// state, and "~" makes the byte after it a key. The states, named in the
// rows:
//
//   bol         a line's start, and the blanks after it: a "#" here opens a
//               comment, inside an instruction continued by "\" too, and
//               "<<" may open a heredoc
//   line        an instruction's text
//   ws          after a blank of one, where "<<" may open a heredoc
//   comment     a comment, to the line feed (a parser directive is one)
//   dq, sq      a quoted word, in which "<<" opens nothing; _bs after a
//               "\" in it, which before a line feed continues the word on
//               the next line: _bol that line's start, _comment a comment
//               there
//   bs          just after a "\" of code
//   ltN         "<" and "<<", and "<<-": a name next opens a heredoc
//   ltd, lts    "<<" and a quote; hdname, hsname the name inside it
//   hname       a heredoc's name, bare
//   hrest       the rest of the line that opens a heredoc, code
//   hd_bol      a line's start in a heredoc's text: a name alone ends it
//   hd_name     a name of capitals, digits and "_" at a line's start there,
//               which ends the text if a line feed follows it
//   hd_body     the rest of a line of a heredoc's text
//
// Every line whose first byte but blanks is "#" is a comment, wherever an
// instruction continues, but in a heredoc's text, which is a string: a
// "#" anywhere else is an instruction's. A heredoc's name is not
// remembered: its text ends at the first line that holds a name alone,
// and a name of other characters opens none. The bytes of such a line are
// kept where code or strings are, as the line may be either until it ends.
#include "language_source.h"
#include "languages.h"

namespace {

// One row a line, each named after it as the states are listed above.
// clang-format off
constexpr language_table<25> source = {{
    "~ c0 \tc0 \rc0 #m3 <c7 \nc0 \"c4 'c5 \\c6 .c1", // 0 bol
    "\nc0 ~ c2 \tc2 \"c4 'c5 \\c6 .c1", // 1 line
    "<c7 \nc0 ~ c2 \tc2 \"c4 'c5 \\c6 .c1", // 2 ws
    "\nc0 .m3", // 3 comment
    "\"c1 \\c^1 \nc0 .c4", // 4 dq
    "'c1 \\c^2 \nc0 .c5", // 5 sq
    "\nc0 .c1", // 6 bs
    "<c^7 \nc0 ~ c2 \tc2 \"c4 'c5 \\c6 .c1", // 7 lt1
    "\ns9 .s8", // 8 hd_body
    "\ts9\ns9Ae^0Be^0Ce^0De^0Ee^0Fe^0Ge^0He^0Ie^0Je^0Ke^0Le^0Me^0Ne^0Oe^0Pe^0Qe^0Re^0Se^0Te^0Ue^0Ve^0We^0Xe^0Ye^0Ze^0_e^0.s8", // 9 hd_bol
    "\nc0\re^0Ae^0Be^0Ce^0De^0Ee^0Fe^0Ge^0He^0Ie^0Je^0Ke^0Le^0Me^0Ne^0Oe^0Pe^0Qe^0Re^0Se^0Te^0Ue^0Ve^0We^0Xe^0Ye^0Ze^0_e^0~0e^0~1e^0~2e^0~3e^0~4e^0~5e^0~6e^0~7e^0~8e^0~9e^0.s8", // 10 hd_name
    "\nc^3 .c4", // 11 dq_bs
    "\nc^5 'c1 \\c^2 .c5", // 12 sq_bs
    "~ c^3 \tc^3 \rc^3 \nc^3 #m^4 \"c1 \\c^1 .c4", // 13 dq_bol
    "\nc^3 .m^4", // 14 dq_comment
    "~ c^5 \tc^5 \rc^5 \nc^5 #m^6 'c1 \\c^2 .c5", // 15 sq_bol
    "\nc^5 .m^6", // 16 sq_comment
    "-c^8\"c^9'c^^1Ac^^3Bc^^3Cc^^3Dc^^3Ec^^3Fc^^3Gc^^3Hc^^3Ic^^3Jc^^3Kc^^3Lc^^3Mc^^3Nc^^3Oc^^3Pc^^3Qc^^3Rc^^3Sc^^3Tc^^3Uc^^3Vc^^3Wc^^3Xc^^3Yc^^3Zc^^3_c^^3\nc0~ c2\tc2\\c6.c1", // 17 lt2
    "\"c^9'c^^1Ac^^3Bc^^3Cc^^3Dc^^3Ec^^3Fc^^3Gc^^3Hc^^3Ic^^3Jc^^3Kc^^3Lc^^3Mc^^3Nc^^3Oc^^3Pc^^3Qc^^3Rc^^3Sc^^3Tc^^3Uc^^3Vc^^3Wc^^3Xc^^3Yc^^3Zc^^3_c^^3\nc0~ c2\tc2\\c6.c1", // 18 lt3
    "Ac^^0Bc^^0Cc^^0Dc^^0Ec^^0Fc^^0Gc^^0Hc^^0Ic^^0Jc^^0Kc^^0Lc^^0Mc^^0Nc^^0Oc^^0Pc^^0Qc^^0Rc^^0Sc^^0Tc^^0Uc^^0Vc^^0Wc^^0Xc^^0Yc^^0Zc^^0_c^^0\"c1\\c^1\nc0.c4", // 19 ltd
    "\"c^^4Ac^^0Bc^^0Cc^^0Dc^^0Ec^^0Fc^^0Gc^^0Hc^^0Ic^^0Jc^^0Kc^^0Lc^^0Mc^^0Nc^^0Oc^^0Pc^^0Qc^^0Rc^^0Sc^^0Tc^^0Uc^^0Vc^^0Wc^^0Xc^^0Yc^^0Zc^^0_c^^0~0c^^0~1c^^0~2c^^0~3c^^0~4c^^0~5c^^0~6c^^0~7c^^0~8c^^0~9c^^0\\c^1\nc0.c4", // 20 hdname
    "Ac^^2Bc^^2Cc^^2Dc^^2Ec^^2Fc^^2Gc^^2Hc^^2Ic^^2Jc^^2Kc^^2Lc^^2Mc^^2Nc^^2Oc^^2Pc^^2Qc^^2Rc^^2Sc^^2Tc^^2Uc^^2Vc^^2Wc^^2Xc^^2Yc^^2Zc^^2_c^^2'c1\\c^2\nc0.c5", // 21 lts
    "'c^^4Ac^^2Bc^^2Cc^^2Dc^^2Ec^^2Fc^^2Gc^^2Hc^^2Ic^^2Jc^^2Kc^^2Lc^^2Mc^^2Nc^^2Oc^^2Pc^^2Qc^^2Rc^^2Sc^^2Tc^^2Uc^^2Vc^^2Wc^^2Xc^^2Yc^^2Zc^^2_c^^2~0c^^2~1c^^2~2c^^2~3c^^2~4c^^2~5c^^2~6c^^2~7c^^2~8c^^2~9c^^2\\c^2\nc0.c5", // 22 hsname
    "\nc9~ c^^4\tc^^4\rc^^4>c^^4~|c^^4;c^^4&c^^4)c^^4Ac^^3Bc^^3Cc^^3Dc^^3Ec^^3Fc^^3Gc^^3Hc^^3Ic^^3Jc^^3Kc^^3Lc^^3Mc^^3Nc^^3Oc^^3Pc^^3Qc^^3Rc^^3Sc^^3Tc^^3Uc^^3Vc^^3Wc^^3Xc^^3Yc^^3Zc^^3_c^^3~0c^^3~1c^^3~2c^^3~3c^^3~4c^^3~5c^^3~6c^^3~7c^^3~8c^^3~9c^^3\"c4'c5\\c6.c1", // 23 hname
    "\nc9 .c^^4", // 24 hrest
}, {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
}};
// clang-format on

static_assert(rendered_views_of<source>::well_formed,
              "every source row must be of the notation, and each view it makes well formed");
static_assert(listed_states("dockerfile") == std::size(source.rows),
              "the table of languages must give dockerfile the states of its table");

} // namespace

extern const language_views dockerfile_views = rendered_views_of<source>::tables;
